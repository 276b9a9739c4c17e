/*
 * Adds a script verb whose check parses and bounds both arguments, and whose run parses them again
 * and adds the chests through the use case of the Main object it finds.
 */
#include "items/ChestActions.h"

#include <string>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "app/UseCases.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "foundation/ActionScript.h"
#include "foundation/SolvaneConst.h"

namespace solvane {

namespace {

// Succeeds only for a whole number within plus or minus 1000000; on failure value is left as it
// was.
bool ParseInt(const std::string& text, int& value) {
    try {
        std::size_t used = 0;
        const long parsed = std::stol(text, &used);
        // stol stops at the first character that is no digit, so comparing used rejects "3x"; the
        // range test has to come before the narrowing cast.
        if (used != text.size() || parsed < -1000000 || parsed > 1000000) return false;
        value = static_cast<int>(parsed);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void RegisterChestActions(ActionVerbs& verbs) {
    ActionVerb chest;
    chest.name = "chest";
    chest.usage = "TYPE N";
    chest.minArgs = chest.maxArgs = 2;
    chest.check = [](const std::vector<std::string>& args) -> std::string {
        int type = 0;
        int count = 0;
        if (!ParseInt(args[0], type) || type < 0 || type >= SolvaneConst::ChestTypeNumber)
            return "the chest kind \"" + args[0] + "\" is not 0 to " +
                   std::to_string(SolvaneConst::ChestTypeNumber - 1);
        if (!ParseInt(args[1], count) || count < 1)
            return "the count \"" + args[1] + "\" is not a whole number from 1";
        return {};
    };
    chest.run = [](const ActionCall& call) {
        // Looked up at each run, not at registration, so the verb can be registered before the
        // game is set up.
        Main* main = engine::Object::FindObjectOfType<Main>();
        if (!main || !main->useCase) throw ActionScriptError("the game is not set up");
        int type = 0;
        int count = 0;
        // The results go untested here: run relies on check having accepted the same arguments.
        ParseInt(call.args[0], type);
        ParseInt(call.args[1], count);
        engine::Log::InfoF("action script: chest {} x {} at frame {}", type, count, call.frame);
        main->useCase->openChest.AddChest(type, count);
    };
    verbs.Add(std::move(chest));
}

}  // namespace solvane
