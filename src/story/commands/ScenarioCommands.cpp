#include "story/commands/ScenarioCommands.h"

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "items/RewardManager.h"
#include "save/CachedData.h"
#include "save/SaveManager.h"

namespace solvane::events {

namespace {

UseCases* ScenarioUseCases(EvRunner& runner) {
    Main* main = runner.main();
    return main ? main->useCase : nullptr;
}

}  // namespace

engine::Task<> UpdateUnlockBottomMenu::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    Main* main = runner.main();
    if (main && main->ui) main->ui->UpdateFooterUnlock();
    co_return;
}

engine::Task<> EvUpdateUnlockMenu::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (SolvaneUI* ui = runner.ui()) ui->UpdateFooterUnlock();
    co_return;
}

engine::Task<> YouDie::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (nextMode != -1) {
        if (RewardManager* rewards = Mgr::RewardOrNull()) {
            World* world = runner.world();
            rewards->AddReward(kModeChangeRewardBase + nextMode, BigInteger(1),
                               world ? world->currentMode : nullptr);
        }
        if (SaveManager* save = Mgr::SaveOrNull())
            save->Get<CachedData>(SaveRecordSlot::cache).Save(false);
    }
    if (UseCases* useCase = ScenarioUseCases(runner)) useCase->doReturn.OnYouDead(true, !isReturn);
    co_return;
}

engine::Task<> YouReturn::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (UseCases* useCase = ScenarioUseCases(runner)) useCase->doReturn.OnReturn();
    co_return;
}

}  // namespace solvane::events
