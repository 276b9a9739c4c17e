#include "run/RunEndActions.h"

#include <string>
#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "foundation/ActionScript.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "platform/VendorManagers.h"
#include "run/RunFlowSeams.h"

namespace solvane {

namespace {

// A screen's button may take a while to appear (the after-death darkness lasts 8 s): `press`
// waits this long.
constexpr int64_t kPressWaitFrames = 1800;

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
    // A run may be ending on its own when the line comes due (the hero fell a moment before): the
    // button only works in a run under way, so the death waits for the next one to start.
    die.ready = [](const ActionCall&) {
        Main* main = engine::Object::FindObjectOfType<Main>();
        return main && main->useCase && main->useCase->startGame.isStartGame &&
               !main->useCase->doReturn.isReturning &&
               !main->useCase->afterDead.IsAfterDeadRunning();
    };
    die.maxWaitFrames = kPressWaitFrames;
    die.waitFailure = [](const ActionCall&) {
        return std::string("no run was under way within the wait");
    };
    die.run = [](const ActionCall& call) {
        auto* runEnd = engine::Service<UseCase_Return_OnYouDead>::Find();
        if (!runEnd) throw ActionScriptError("no run is under way");
        engine::Log::InfoF("action script: die at frame {}", call.frame);
        runEnd->OnYouDead(false, false);
    };
    verbs.Add(std::move(die));

    ActionVerb back;
    back.name = "return";
    back.run = [](const ActionCall&) {
        Main* main = engine::Object::FindObjectOfType<Main>();
        if (!main || !main->useCase || !main->useCase->startGame.isStartGame)
            throw ActionScriptError("no run is under way");
        main->useCase->doReturn.OnReturn();
    };
    verbs.Add(std::move(back));

    ActionVerb ads;
    ads.name = "ads";
    ads.usage = "OUTCOME";
    ads.minArgs = ads.maxArgs = 1;
    ads.check = [](const std::vector<std::string>& args) -> std::string {
        if (platform::ParseTestAdOutcome(args[0])) return {};
        return "unknown outcome \"" + args[0] +
               "\" (success, load_failure, load_timeout, show_failure, cancel)";
    };
    ads.run = [](const ActionCall& call) {
        AdsManager* manager = Mgr::AdsOrNull();
        if (!manager) throw ActionScriptError("the ads service is not set up");
        manager->generalRewardAdUnit.SetTestOutcome(*platform::ParseTestAdOutcome(call.args[0]));
    };
    verbs.Add(std::move(ads));

    ActionVerb press;
    press.name = "press";
    press.usage = "BUTTON";
    press.minArgs = press.maxArgs = 1;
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
        if (!buttons || !buttons->Press(call.args[0]))
            throw ActionScriptError("no shown screen offers the button \"" + call.args[0] + "\"");
    };
    verbs.Add(std::move(press));
}

}  // namespace solvane
