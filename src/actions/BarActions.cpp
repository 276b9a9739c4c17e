#include "actions/BarActions.h"

#include <string>
#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "foundation/ActionScript.h"

namespace solvane {

void RegisterBarActions(ActionVerbs& verbs) {
    ActionVerb draw;
    draw.name = "tutorial-draw";
    draw.check = [](const std::vector<std::string>&) {
        return engine::Application::developmentBuild()
                   ? std::string()
                   : std::string("tutorial-draw is for development builds only");
    };
    draw.run = [](const ActionCall&) {
        Main* main = World::Exists() ? World::Instance()->main : nullptr;
        UseCases* u = main ? main->useCase : nullptr;
        if (!u || !u->startGame.isStartGame) throw ActionScriptError("the game has not started");
        u->recruit.SetNextTutorialDraw();
    };
    verbs.Add(std::move(draw));

    // The player leaving the app and coming back: what a phone tells the game on switching
    // away and back (the time away counts from the loss of focus).
    ActionVerb focus;
    focus.name = "focus";
    focus.usage = "on|off";
    focus.minArgs = focus.maxArgs = 1;
    focus.check = [](const std::vector<std::string>& args) {
        return args[0] == "on" || args[0] == "off" ? std::string()
                                                   : std::string("focus takes on or off");
    };
    focus.run = [](const ActionCall& call) { engine::Runtime::SetFocus(call.args[0] == "on"); };
    verbs.Add(std::move(focus));
}

}  // namespace solvane
