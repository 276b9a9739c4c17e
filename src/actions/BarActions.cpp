#include "actions/BarActions.h"

#include <string>
#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "engine/Application.h"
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
}

}  // namespace solvane
