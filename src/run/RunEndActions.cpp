/*
 * Registers two script verbs for driving a run's end: `die` reports the player's death to the
 * running game, and `press` pushes a named button on a shown screen. Both look their service up
 * when called, so they can be registered before a run or a screen exists. A verb that cannot act
 * throws an ActionScriptError.
 */
#include "run/RunEndActions.h"

#include <string>
#include <utility>

#include "engine/Service.h"
#include "foundation/ActionScript.h"
#include "foundation/ScriptButtons.h"
#include "run/RunFlowSeams.h"

namespace solvane {

namespace {

// A screen's button may take a while to appear (a pause, a fade): `press` waits this long.
constexpr int64_t kPressWaitFrames = 600;

// Names are joined as "a, b"; a missing service and an empty offer both read "none", so the
// failure message never ends blank.
std::string OfferedList() {
    auto* buttons = engine::Service<ScriptButtons>::Find();
    std::string out;
    if (buttons)
        for (const std::string& name : buttons->Offered()) out += (out.empty() ? "" : ", ") + name;
    return out.empty() ? "none" : out;
}

}  // namespace

void RegisterRunEndActions(ActionVerbs& verbs) {
    ActionVerb die;
    die.name = "die";
    die.run = [](const ActionCall&) {
        auto* runEnd = engine::Service<UseCase_Return_OnYouDead>::Find();
        if (!runEnd) throw ActionScriptError("no run is under way");
        runEnd->OnYouDead(false, false);
    };
    verbs.Add(std::move(die));

    ActionVerb press;
    press.name = "press";
    press.usage = "BUTTON";
    press.minArgs = press.maxArgs = 1;
    // A missing button service counts as not ready instead of failing, so the wait also covers the
    // time before it is registered.
    press.ready = [](const ActionCall& call) {
        auto* buttons = engine::Service<ScriptButtons>::Find();
        return buttons && buttons->IsOffered(call.args[0]);
    };
    press.maxWaitFrames = kPressWaitFrames;
    press.waitFailure = [](const ActionCall& call) {
        return "no shown screen offered the button \"" + call.args[0] + "\" within " +
               std::to_string(kPressWaitFrames) + " frames (offered now: " + OfferedList() + ")";
    };
    press.run = [](const ActionCall& call) {
        auto* buttons = engine::Service<ScriptButtons>::Find();
        // Tested again because the button may have gone since `ready` saw it.
        if (!buttons || !buttons->Press(call.args[0]))
            throw ActionScriptError("no shown screen offers the button \"" + call.args[0] + "\"");
    };
    verbs.Add(std::move(press));
}

}  // namespace solvane
