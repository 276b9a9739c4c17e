/*
 * Writes a story's progress into the records held by the save manager. SetFlag changes memory
 * only, so its flag reaches storage with the next save of the play record, for instance by
 * EvSavePlayData or SetMainGoalIndex. The commands complete without waiting for anything.
 */
#include "story/commands/ProgressCommands.h"

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/BattleScreens.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "foundation/Mgr.h"
#include "modes/IGameMode.h"
#include "save/ConsumeData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane::events {

engine::Task<> SetFlag::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    // Taken by reference, so the change lands in the shared record and not in a copy.
    FlagData& flags = Mgr::Save().Get<PlayData>(SaveRecordSlot::play).flag;
    if (isOn)
        flags.SetOn(flagType);
    else
        flags.SetOff(flagType);
    co_return;
}

engine::Task<> EvSavePlayData::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    Mgr::Save().Get<PlayData>(SaveRecordSlot::play).Save(false);
    co_return;
}

engine::Task<> SetMainGoalIndex::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    PlayData& play = Mgr::Save().Get<PlayData>(SaveRecordSlot::play);
    play.mainGoalIndex = index;
    play.Save(false);
    World* world = runner.world();
    // Without a running mode or a BossDefeatParts screen only the display is skipped; the goal is
    // already saved.
    if (world && world->currentMode)
        if (BossDefeatParts* goal = Screens::Find<BossDefeatParts>())
            goal->CheckNewGoal(*world->currentMode);
    co_return;
}

engine::Task<> EvSaveConsumeData::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    Mgr::Save().Get<ConsumeData>(SaveRecordSlot::consume).Save(false);
    co_return;
}

}  // namespace solvane::events
