/*
 * Runs a timed challenge inside a run, from the draw that starts it to the paid result.
 * CheckStartTimeAttackAsync decides by option and ability chance, OnUpdate counts the time, and at
 * the limit EndTimeAttackAsync closes the mode and leads to the result, the ranking and the
 * rewards. The running state lives in PlayData, so a challenge goes on after a restart. Note that
 * the member timeAttackMilisec is the limit, while the PlayData field of the same name is the
 * elapsed count.
 */
#include "app/usecases/UseCase_TimeAttack.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <string>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/EventScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/UpgradeScreens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/TimeSpan.h"
#include "growth/AbilityManager.h"
#include "masterdata/GameConfig.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/ElapsedTime.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "server/ServerManager.h"
#include "ui/HudRoot.h"
#include "ui/MainHud.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace {

// A missing cache record counts as not received.
bool DailyRewardReceived() {
    const CachedData* cached = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache);
    return cached && cached->dailyData.isRecieveTimeAttackDailyReward;
}

TimeAttackUI* TimeAttackHud() {
    HudRoot* root = HudRoot::Instance();
    return root ? root->timeAttackUI() : nullptr;
}

}  // namespace

void UseCase_TimeAttack::Setup(Main* mainRoot) {
    main = mainRoot;
    const PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    // The app was closed during a time attack: it goes on from the saved count.
    if (play && play->inTimeAttackMode) {
        ShowHud(true);
        if (TimeAttackUI* hud = TimeAttackHud())
            hud->UpdateUI(timeAttackMilisec, play->timeAttackMilisec);
    }
}

// Has to follow a change of mode: GetAbilityType picks the hard or the normal ability from
// currentMode, and the result uses it when there is no world.
void UseCase_TimeAttack::SetupNewMode(World* world) {
    currentMode = world ? world->currentMode : nullptr;
}

AbilityType UseCase_TimeAttack::GetAbilityType() const {
    return currentMode && currentMode->type() == GameModeType::Hard ? AbilityType::HardTimeAttack
                                                                    : AbilityType::TimeAttack;
}

// The HUD and the hidden power-up row switch together, so each start needs a matching call with
// false to bring the row back.
void UseCase_TimeAttack::ShowHud(bool shown) {
    if (TimeAttackUI* hud = TimeAttackHud()) {
        if (shown)
            hud->ShowUI();
        else
            hud->HideUI();
    }
    // The power-up row that a time attack leaves out of play.
    if (IPowerUpListUI* list = Screens::Find<IPowerUpListUI>())
        list->SetRowVisible(kPowerUpRowHidden, !shown);
}

engine::Task<> UseCase_TimeAttack::CheckStartTimeAttackAsync() {
    const ConfigData* config = SavedRecordOrNull<ConfigData>(SaveRecordSlot::config);
    const int32_t option = config ? static_cast<int32_t>(config->timeAttackOptionNo) : 0;
    // Option 2 turns the challenge off, and option 1 allows it only until the daily reward is
    // taken. Other values go on to the draw, as does a missing config, which is read as 0.
    if (option == 2 || (option == 1 && DailyRewardReceived())) co_return;
    const AbilityManager* ability = Mgr::AbilityOrNull();
    const int64_t chance = ability ? ability->Get(GetAbilityType()) : 0;
    // The chance is a percentage: with 30, a draw of 29 starts the challenge and a draw of 30 does
    // not. Zero or less never starts and 100 or more starts without a draw.
    if (chance <= 0) co_return;
    // Only a chance between the ends draws, so runs without the ability keep their sequence.
    if (chance < 100 && engine::Random::Range(0, 100) >= chance) co_return;
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!play) co_return;
    // The count is cleared before the story, but inTimeAttackMode is set only after it, so
    // OnUpdate adds no time while the story plays.
    play->timeAttackMilisec = 0;
    if (main && main->story) {
        engine::Task<bool> story =
            main->story->PlayNextStoryAsync(main, EvTriggerType::TimeAttack, true);
        co_await story;
    }
    ShowHud(true);
    play->inTimeAttackMode = true;
    play->Save(false);
    engine::Log::Info("UseCase_TimeAttack: a time attack began");
}

void UseCase_TimeAttack::OnUpdate() {
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    const World* world = main ? main->world : nullptr;
    // Time counts only while the world runs; a stopped world freezes the challenge without ending
    // it.
    if (!play || !play->inTimeAttackMode || !world || world->IsStopped()) return;
    // Seconds become whole milliseconds and the fraction is cut off: a frame of 0.0166 s adds 16.
    const auto add = static_cast<int64_t>(static_cast<double>(engine::Time::deltaTime()) * 1000.0);
    AddClampedMillisecs(play->timeAttackMilisec, add);
    if (TimeAttackUI* hud = TimeAttackHud())
        hud->UpdateUI(timeAttackMilisec, play->timeAttackMilisec);
    // EndTimeAttackAsync clears inTimeAttackMode before its first wait, so later frames return at
    // the guard above and do not end the challenge again.
    if (play->timeAttackMilisec >= timeAttackMilisec) EndTimeAttackAsync().Forget();
}

engine::Task<> UseCase_TimeAttack::EndTimeAttackAsync() {
    const PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    // Read before FinishTimeAttackMode, which sets the saved count back to 0.
    const int32_t count = play ? static_cast<int32_t>(play->timeAttackMilisec) : 0;
    FinishTimeAttackMode();
    engine::Task<> result = ShowResultAndReceiveRewardsAsync(count);
    co_await result;
}

void UseCase_TimeAttack::FinishTimeAttackMode() {
    ShowHud(false);
    if (PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play)) {
        play->timeAttackMilisec = 0;
        play->inTimeAttackMode = false;
        play->Save(false);
    }
}

// Depth outweighs time: it fills the places from 10000 up, with minutes in the hundreds and
// seconds below. Depth 120 with 65000 ms left gives 1200000 + 100 + 5 = 1200105. A negative part
// adds nothing.
int32_t UseCase_TimeAttack::GetTimeAttackScore(int32_t depth, int64_t leftMillisecs) {
    const TimeSpan left = TimeSpan::FromMilliseconds(static_cast<double>(leftMillisecs));
    const int32_t minutes = left.Minutes();
    const int32_t seconds = left.Seconds();
    int64_t score = static_cast<int64_t>(depth) * 10000;
    if (minutes >= 0 && minutes <= 59) score += minutes * 100;
    if (seconds >= 0 && seconds <= 59) score += seconds;
    // The sum is made in 64 bits and then clamped: a depth of 214749 gives 2147490000, which is
    // over the 32-bit limit.
    return static_cast<int32_t>(std::clamp<int64_t>(score, INT32_MIN, INT32_MAX));
}

// Adds up every row reached, not just the deepest, and keeps the highest rank among them. With
// rows at 50, 100 and 150, a depth of 100 collects the first two, and equal reward ids are summed.
UseCase_TimeAttack::Rewards UseCase_TimeAttack::CollectRewards(int32_t depth, int32_t routeType) {
    Rewards out;
    const TimeAttackRewardTable& table = MasterManager::Current().GetTimeAttackRewardTable(
        static_cast<AcquisitionRouteType>(routeType));
    for (const TimeAttackRewardMaster& row : table.rows) {
        // Stopping here needs the rows in ascending order of depth; a shallower row after a deeper
        // one would be missed.
        if (row.depth > depth) break;
        out.amounts[row.rewardId] += row.value;
        if (static_cast<int32_t>(row.rankType) > static_cast<int32_t>(out.rank))
            out.rank = row.rankType;
    }
    return out;
}

// The parameter holds elapsed milliseconds, as EndTimeAttackAsync passes the saved count. The time
// left is worked out below as the limit minus this value.
engine::Task<> UseCase_TimeAttack::ShowResultAndReceiveRewardsAsync(int32_t leftSeconds) {
    const int32_t count = leftSeconds;
    World* world = main ? main->world : nullptr;
    IGameMode* mode = world ? world->currentMode : currentMode;
    // The stop and the banner lock are given back as they were found: a flow that held them
    // before the result keeps them.
    const bool wasStopped = world && world->stop;
    const bool wasLocked = main && main->ui && main->ui->IsStageDispLocked();
    if (world) world->stop = true;
    if (main && main->ui) main->ui->LockStageDisp();
    UIManager* ui = Mgr::UIOrNull();
    bool uiLocked = false;
    std::exception_ptr failure;
    // A failure is kept and thrown again only at the end, so the locks and the world's stop are
    // given back on that way too.
    try {
        const OnePlayData* one = mode ? mode->one() : nullptr;
        const int32_t depth = one ? one->dungeon.Depth() : 0;
        if (ui) {
            ui->Lock();
            uiLocked = true;
        }
        ToastManager* toast = Mgr::ToastMiddleOrNull();
        if (toast) toast->ShowMsgWithoutHide(MasterText::Get("toast-get-ranking-msg"), 0.5f);
        if (main && main->useCase) {
            const UseCase_Login* login = &main->useCase->login;
            // Waits for a running login check, but no longer than 9 seconds. The clock is
            // unscaled, so the limit does not depend on the game's time scale.
            const double until = engine::Time::unscaledTimeAsDouble() + 9.0;
            std::function<bool()> checking = [login, until] {
                return login->isChecking() && engine::Time::unscaledTimeAsDouble() < until;
            };
            co_await engine::Tasks::WaitWhile(checking);
        }
        const int32_t route = mode ? static_cast<int32_t>(mode->routeType()) : 0;
        // Read once, before the flag is set below. If the day's reward was already taken, the
        // result is still sent and shown, but with no amounts.
        const bool received = DailyRewardReceived();
        Rewards rewards;
        if (!received) rewards = CollectRewards(depth, route);

        // -1 stands for unknown. It stays if the score was not sent or a reading failed, and a
        // position of -1 brings up the failure toast.
        int32_t total = -1;
        int32_t position = -1;
        ServerManager* server = Mgr::ServerOrNull();
        const GameModeType modeType = mode ? mode->type() : GameModeType::Normal;
        if (server && server->hasServerTimeFetched() && !SessionData::Current().debugStopRanking) {
            const int32_t score =
                GetTimeAttackScore(depth, static_cast<int64_t>(timeAttackMilisec) - count);
            auto send = server->SendScoreTAAsync(modeType, score);
            const auto [code, message] = co_await send;
            if (code.IsSuccess()) {
                co_await engine::Tasks::Delay(2000, engine::DelayType::Unscaled);
                auto totalRead = server->GetRankingTotalNum(modeType);
                const auto totalReply = co_await totalRead;
                // Positions from the server start at 0, so an entry at 41 is shown as 42.
                if (totalReply.first == 0 && totalReply.second && !totalReply.second->empty())
                    total = totalReply.second->front().position + 1;
                auto mineRead = server->GetMyRanking(modeType);
                const auto mine = co_await mineRead;
                if (mine.first == 0 && mine.second && !mine.second->empty())
                    position = mine.second->front().position + 1;
            } else {
                engine::Log::Error("ランキングの登録に失敗: " + code.ToString());
                engine::Log::Error(message);
            }
        }
        if (toast) {
            if (position == -1)
                toast->ShowMsg(MasterText::Get("toast-get-ranking-msg-fails"), 2.0f);
            else
                toast->HideMsg(0.5f);
        }
        ITimeAttackResultUI* screen = Screens::Find<ITimeAttackResultUI>();
        ITimeAttackResultUI::Result shown;
        shown.total = total;
        shown.position = position;
        shown.depth = depth;
        shown.rank = rewards.rank;
        shown.mode = modeType;
        shown.rewards = rewards.amounts;
        shown.count = count;
        engine::Log::InfoF(
            "UseCase_TimeAttack: result depth {}, score {}, rank {}, rewards {}", depth,
            GetTimeAttackScore(depth, static_cast<int64_t>(timeAttackMilisec) - count),
            static_cast<int32_t>(rewards.rank), rewards.amounts.size());
        if (screen) {
            screen->UpdateUI(shown);
            screen->Show();
        }
        // The day's reward is used up only if there was something to pay. A result too shallow for
        // the first row leaves it open for a later challenge.
        if (!received && !rewards.amounts.empty()) {
            if (CachedData* cached = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache))
                cached->dailyData.isRecieveTimeAttackDailyReward = true;
        }
        if (main)
            for (const auto& [rewardId, amount] : rewards.amounts)
                main->ReceiveReward(rewardId, BigInteger(amount), false);
        // Comes after the rewards, so the run is saved with them already received.
        if (mode) mode->SavePlayingData();
        // Input has to be free before the wait below, or the player could not close the result
        // screen. Clearing uiLocked keeps the cleanup from unlocking twice.
        if (ui) ui->Unlock();
        uiLocked = false;
        if (screen) {
            std::function<bool()> open = [screen] { return !screen->IsClosed(); };
            co_await engine::Tasks::WaitWhile(open);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after success and after failure alike; uiLocked is still true only if the block
    // above broke off before its own unlock.
    if (uiLocked && ui) ui->Unlock();
    if (main && main->ui) main->ui->SetStageDispLock(wasLocked);
    if (world && !wasStopped) world->stop = false;
    if (failure) std::rethrow_exception(failure);
}

// Starts a challenge with 5 seconds left, without the option check, the draw or the story. Does
// nothing outside a development config.
void UseCase_TimeAttack::Test_StartTimeAttack() {
    const GameConfig* config = Mgr::ConfigOrNull();
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!config || !config->development || !play) return;
    play->timeAttackMilisec = timeAttackMilisec - 5000;
    ShowHud(true);
    play->inTimeAttackMode = true;
    play->Save(false);
}

void UseCase_TimeAttack::Test_FinishTimeAttack() {
    const GameConfig* config = Mgr::ConfigOrNull();
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!config || !config->development || !play) return;
    // Only moves the count to the limit. The next OnUpdate ends the challenge in the usual way,
    // provided one is running and the world is not stopped.
    play->timeAttackMilisec = timeAttackMilisec;
}

}  // namespace solvane
