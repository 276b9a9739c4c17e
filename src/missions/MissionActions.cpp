/*
 * Registers the verb that starts the test time attack, after checking in turn that the build and
 * the game allow it.
 */
#include "missions/MissionActions.h"

#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "foundation/ActionScript.h"
#include "foundation/Mgr.h"
#include "masterdata/GameConfig.h"

namespace solvane {

void RegisterMissionActions(ActionVerbs& verbs) {
    ActionVerb timeAttack;
    timeAttack.name = "time-attack";
    timeAttack.run = [](const ActionCall&) {
        const GameConfig* config = Mgr::ConfigOrNull();
        // A missing config is refused just like a non-development one.
        if (!config || !config->development)
            throw ActionScriptError("time-attack is a development command");
        // Exists is asked before Instance, so the verb fails with a script error when there is no
        // world.
        Main* main = World::Exists() ? World::Instance()->main : nullptr;
        UseCases* u = main ? main->useCase : nullptr;
        if (!u || !u->startGame.isStartGame) throw ActionScriptError("the game has not started");
        u->timeAttack.Test_StartTimeAttack();
    };
    verbs.Add(std::move(timeAttack));
}

}  // namespace solvane
