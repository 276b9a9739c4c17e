/*
 * Ends a run, after the hero's death or by the player's choice, and pays out what it earned. A
 * death waits for open overlays, may offer a retry for an advert, and otherwise joins the path of
 * a chosen return: RunRebirthGuarded catches failures around OnRebirthProc1Async, which works out
 * the rewards and shows the results, and OnRebirthAsync then grants, saves and starts the
 * after-death sequence. Both entry points share the latch isReturning, so a second request is
 * dropped while one is under way. The run is reached through currentMode(), which is asked again
 * after an advert and after the result screens.
 */
#include "app/usecases/UseCase_Return.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/AdsPopupUI.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "growth/LevelLogic.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterTables.h"
#include "masterdata/MasterText.h"
#include "masterdata/PlayerParamTable.h"
#include "modes/IGameMode.h"
#include "modes/RebirthRewards.h"
#include "platform/AnalyticsManager.h"
#include "run/RunEnd.h"
#include "run/RunFlowSeams.h"
#include "save/CachedData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "server/ServerManager.h"
#include "ui/OverlayUI.h"

namespace solvane {

// The hero's death as the battle reports it.
struct UseCase_Return::Parts : UseCase_Return_OnYouDead {
    // The plain reference is enough because the owner holds this object in parts_, so it cannot
    // outlive the owner.
    explicit Parts(UseCase_Return& owner) : owner_(owner) {}
    void OnYouDead(bool skipRetry, bool skipStory) override {
        owner_.OnYouDead(skipRetry, skipStory);
    }

private:
    UseCase_Return& owner_;
};

namespace {

// Callers pass the result straight to their waits; with no main or no use cases they get a default
// token instead of having to check.
engine::CancellationToken Token(Main* main) {
    if (main && main->useCase) return main->useCase->GetCancellationTokenOnDestroy();
    return {};
}

// A world lock released on every way out (a world gone meanwhile is not touched).
class WorldLock {
public:
    // With no world, id_ stays at -1 and Release has nothing to undo.
    explicit WorldLock(World* world) : world_(world) {
        if (world) id_ = world->Lock();
    }
    ~WorldLock() { Release(); }
    // Two copies would hold the same id and unlock it twice.
    WorldLock(const WorldLock&) = delete;
    WorldLock& operator=(const WorldLock&) = delete;
    // Resetting id_ makes a second call do nothing, so an early Release followed by the destructor
    // unlocks once.
    void Release() {
        if (World* w = world_.get(); w && id_ >= 0) w->Unlock(id_);
        id_ = -1;
    }

private:
    engine::WeakRef<World> world_;
    int id_ = -1;
};

// Log text for the granted rewards: amounts 10, 0 and 2 for ids 3, 5 and 7 give "3 x 10, 7 x 2".
// The cast drops fractions, so 2.9 is logged as 2.
std::string RewardsText(const RebirthRewards& rewards) {
    std::string text;
    for (const auto& [id, amount] : rewards.rewardIds) {
        if (!(amount > 0)) continue;
        text += (text.empty() ? "" : ", ") + std::to_string(id) + " x " +
                std::to_string(static_cast<long long>(amount.Value()));
    }
    return text.empty() ? "none" : text;
}

}  // namespace

UseCase_Return::UseCase_Return() : parts_(std::make_unique<Parts>(*this)) {}

UseCase_Return::~UseCase_Return() {
    // The destructor body runs before members are destroyed, so parts_ is still alive when its
    // pointer is handed over here.
    engine::Service<UseCase_Return_OnYouDead>::Clear(parts_.get());
}

// main is set before the handler is registered, so a death reported through the service finds it
// in place.
void UseCase_Return::Setup(Main* mainRoot) {
    main = mainRoot;
    engine::Service<UseCase_Return_OnYouDead>::Set(parts_.get());
}

// Null when there is no main, no world or no mode, and callers must check for it. Ask again after
// a long wait rather than keep the old pointer.
IGameMode* UseCase_Return::currentMode() const {
    return main && main->world ? main->world->currentMode : nullptr;
}

// The latch is set before the task starts, so a second report in the same frame is already
// dropped.
void UseCase_Return::OnYouDead(bool skipRetry, bool skipStory) {
    if (isReturning) return;
    isReturning = true;
    OnYouDeadAsync(skipRetry, skipStory).Forget();
}

// The confirm button of the return screen ends here. The run goes straight to the rebirth, without
// the delay and the retry offer of a death, and with its stories.
void UseCase_Return::OnReturn() {
    if (isReturning) return;
    isReturning = true;
    RunRebirthGuarded(true, false).Forget();
}

// Decides between a retry and the end of the run. The inner block bounds the world lock: it is
// released before RunRebirthGuarded starts, and also when the retry branch returns early.
engine::Task<> UseCase_Return::OnYouDeadAsync(bool skipRetry, bool skipStory) {
    const engine::CancellationToken token = Token(main);
    {
        WorldLock lock(main ? main->world : nullptr);
        if (!skipStory) {
            UIManager* uiManager = Mgr::UIOrNull();
            // The condition is false when there is no UI manager or overlay stack, so the wait
            // then ends at once.
            co_await engine::Tasks::WaitWhile(
                [uiManager] {
                    return uiManager && uiManager->overlayStackUI &&
                           uiManager->overlayStackUI->IsAnyShown();
                },
                engine::FramePhase::BeforeUpdate, token);
        }
        {
            // Scoped to the delay alone, so this lock is gone before the popup is shown.
            RunEndUiLock pause(main);
            co_await engine::Tasks::Delay(1200, engine::DelayType::Scaled, token);
        }
        IGameMode* mode = currentMode();
        OnePlayData* one = mode ? mode->one() : nullptr;
        // A retry reloads the run from its record: a mode whose run does not resume would start
        // afresh instead, so only a resumable mode offers it.
        const bool offerRetry = !skipRetry && mode && mode->CanAdsRetry() && mode->CanResume() &&
                                one && !one->stats.isYouRebirth;
        // isYouRebirth is set by PlayRetryAdsAsync, so a run that has used its retry goes straight
        // to its end at the next death.
        if (offerRetry) {
            IAdsPopupUI& popup = Screens::Get<IAdsPopupUI>();
            popup.Setup([this](int32_t index) { return PlayRetryAdsAsync(index); }, mode);
            std::string iconKey;
            std::string name;
            // An index outside the table leaves icon and name empty instead of reading past the
            // end: with 5 rows, 0 to 4 are accepted.
            if (const PlayerParamTable* table = MasterTables::playerTable();
                table && mode->YouPlayerIndex() >= 0 && mode->YouPlayerIndex() < table->Count()) {
                iconKey = (*table)[mode->YouPlayerIndex()].iconKey();
                name = (*table)[mode->YouPlayerIndex()].name();
            }
            popup.UpdateUI(0, iconKey, MasterText::Format("you-rebirth-msg", {name}), -1, 0,
                           AdsType::YouRebirth);
            popup.UpdateAdsButtonText(MasterText::Get("you_rebirth"));
            popup.Show();
            co_await engine::Tasks::WaitWhile([&popup] { return popup.IsShown(); },
                                              engine::FramePhase::BeforeUpdate, token);
            // Returning here skips the rebirth, so this death pays nothing, and the cleared latch
            // lets the next death be handled. Closed without the movie, the popup leads on to the
            // normal end of the run below.
            if (popup.isShowMovie) {
                // The retry flow has taken over and reloads the scene.
                isReturning = false;
                co_return;
            }
        }
    }
    co_await RunRebirthGuarded(false, skipStory);
}

// Runs from the popup's button while OnYouDeadAsync waits for the popup to close. An advert
// already playing, or one not watched to its end, leaves the record as it was.
engine::Task<> UseCase_Return::PlayRetryAdsAsync(int index) {
    (void)index;
    if (!main || !main->useCase || main->useCase->watchAds.IsWatching()) co_return;
    const auto [watched, usedKey] = co_await main->WatchMovieAd(AdsType::YouRebirth, false);
    (void)usedKey;
    if (!watched) co_return;
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!mode || !one) co_return;
    // The order matters: the mode first puts the running state into the record, then the flag and
    // the dungeon reset are applied on top, and Save writes them all before the scene reloads from
    // that record.
    mode->SavePlayingData();
    one->stats.isYouRebirth = true;
    if (main->world) one->dungeon.ResetYouAndMonster(*main->world);
    one->Save(false);
    engine::Log::Info("UseCase_Return: retry watched, the run reloads");
    main->ReloadScene().Forget();
}

// Shows the confirm screen and holds the world lock until it is hidden again.
engine::Task<> UseCase_Return::OnReturnPanelShowAsync() {
    SaveManager* save = Mgr::SaveOrNull();
    if (save) {
        auto& play = save->Get<PlayData>(SaveRecordSlot::play);
        // The flag is saved at once, before it is known whether the screen can open, and just on
        // the first call.
        if (play.flag.IsFalse(FlagType::FirstShowReturnPanel)) {
            play.flag.SetOn(FlagType::FirstShowReturnPanel);
            play.Save(false);
        }
    }
    IReturnConfirmUI& screen = Screens::Get<IReturnConfirmUI>();
    // A second call leaves here; the first one is still waiting and keeps its own world lock.
    if (screen.IsShown()) co_return;
    WorldLock lock(main ? main->world : nullptr);
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!mode || !one) co_return;
    // These figures are for display. OnRebirthProc1Async calculates the rewards anew when the
    // return is confirmed.
    RebirthRewards rewards = mode->CalculateResultRewards(one->dungeon.Depth(), true);
    screen.Setup([this] { OnReturn(); }, [this]() -> engine::Task<> { return PlayAdsAsync(); });
    screen.UpdateUI(rewards, one->stats.isShowReturnGemAds, rewards.firstRebirth);
    screen.Show();
    co_await engine::Tasks::WaitWhile([&screen] { return screen.IsShown(); },
                                      engine::FramePhase::BeforeUpdate, Token(main));
}

engine::Task<> UseCase_Return::PlayAdsAsync() {
    if (!main) co_return;
    const auto [watched, usedKey] = co_await main->WatchMovieAd(AdsType::Return, false);
    (void)usedKey;
    if (!watched) co_return;
    IGameMode* mode = currentMode();
    // The flag goes into the record and is saved before the message appears. The next time the
    // return screen opens, it is passed to UpdateUI.
    if (OnePlayData* one = mode ? mode->one() : nullptr) {
        one->stats.isShowReturnGemAds = true;
        one->Save(false);
    }
    Screens::Get<MessageDialog>().Show("return-ads-complete-title", "return-ads-complete-mgs");
    // Hiding the screen ends the wait in OnReturnPanelShowAsync, which releases the world lock.
    Screens::Get<IReturnConfirmUI>().Hide();
}

// Both ways to end a run pass through here, so an exception from any later step, including the
// missing run reported by std::logic_error, arrives in one place.
engine::Task<> UseCase_Return::RunRebirthGuarded(bool isReturn, bool skipStory) {
    std::exception_ptr failure;
    try {
        co_await OnRebirthProc1Async(isReturn, skipStory);
    } catch (...) {
        failure = std::current_exception();
    }
    // After a real failure the latch is opened so that the run can be ended again. A cancellation
    // is not reported and leaves the latch set.
    if (failure && !engine::detail::IsCancellation(failure)) {
        isReturning = false;
        RunEndFailed(main, failure, "rebirth");
    }
}

engine::Task<> UseCase_Return::OnRebirthProc1Async(bool isReturn, bool skipStory) {
    // Stopped first, so that the battle does not go on while the results are worked out and shown.
    if (main && main->world) main->world->stop = true;
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!mode || !one) throw std::logic_error("the run end found no run");
    // Calculated once before the run's soldiers are changed below; the same object then serves the
    // score, the screens, the achievements and the grant.
    RebirthRewards rewards = mode->CalculateResultRewards(one->dungeon.Depth(), isReturn);
    FoldSummonsIntoSummoners(*one);
    std::vector<UniqueSoldierData*> party = LoadRunParty(*one);
    LevelLogic::ApplyGainExp(*one, rewards.charaResultList, party);
    engine::Task<> sendScore = SendEventScoreAsync(*mode, rewards);
    co_await sendScore;

    // skipStory leaves out the screens and stories alone. Experience and score are dealt with
    // above, and the rewards are still granted in OnRebirthAsync.
    if (!skipStory) {
        co_await mode->ShowResultAsync(rewards);
        SaveManager& save = Mgr::Save();
        if (save.Get<PlayData>(SaveRecordSlot::play).flag.IsTrue(FlagType::TrainingSoldier))
            co_await GameModeUtil::ShowExpGainUIAsync(*mode, Screens::Get<IExpGainUI>(), rewards);
        if (main && main->useCase) {
            co_await main->useCase->viewUniqueSoldierResult.ShowUniqueSoldierResultUIAsync();
            // The farewell of the soldiers whose life ended in this run.
            main->useCase->viewUniqueRecord.SetTargetsAndEvaluateRecord(one->chara.uniquePlayers);
            co_await main->useCase->viewUniqueRecord.ShowUniqueRecordUIAsync(true, true);
        }
        if (main && main->story) {
            // A chosen return takes precedence over the event: returning during an event plays
            // BeforeReturn, dying in one plays YouDeadEvent, and dying elsewhere plays YouDead.
            const EvTriggerType trigger = isReturn ? EvTriggerType::BeforeReturn
                                          : SessionData::Current().IsInEvent()
                                              ? EvTriggerType::YouDeadEvent
                                              : EvTriggerType::YouDead;
            co_await main->story->PlayNextStoryAsync(main, trigger, true);
        }
    }
    // Done before OnRebirthAsync, while the mode still has its run; OnFinish is called there.
    if (main && main->useCase)
        main->useCase->viewLeaderboard.UpdateAchievementOnReturn(*mode, rewards);
    co_await OnRebirthAsync(false, rewards, skipStory);
}

// An event run posts its score to the event's boards behind the small loading screen; whether
// the backend took it does not change the run's end.
engine::Task<> UseCase_Return::SendEventScoreAsync(IGameMode& mode, RebirthRewards& rewards) {
    const SessionData& session = SessionData::Current();
    if (!session.IsInEvent() || session.debugStopRanking || !main || !main->useCase) co_return;
    const GameEventMaster* event =
        MasterManager::Current().gameEventTable.Find(session.currentEventIndex);
    // An event index missing from the table sends nothing, and the run ends as usual.
    if (!event) co_return;
    const int32_t score = mode.GetFinalEventScoreValue(*event, rewards);
    UIManager* ui = Mgr::UIOrNull();
    if (ui) ui->Lock();
    ISimpleLoadingUI& loading = Screens::Get<ISimpleLoadingUI>();
    loading.Show(MasterText::Get("game-event-sending-score"));
    std::exception_ptr failure;
    try {
        engine::Task<bool> send =
            main->useCase->gameEvent.SendScoreAsync(session.currentEventIndex, score);
        // The returned bool is dropped. An exception is kept until the loading screen is hidden
        // and the UI unlocked, then thrown on to RunRebirthGuarded.
        co_await send;
    } catch (...) {
        failure = std::current_exception();
    }
    loading.Hide();
    if (ui) ui->Unlock();
    if (failure) std::rethrow_exception(failure);
}

// Makes the end of the run permanent. Everything granted goes into the play record first, then the
// mode finishes, then the records are saved, and the after-death sequence starts last.
engine::Task<> UseCase_Return::OnRebirthAsync(bool isReturn, RebirthRewards& rewards,
                                              bool skipStory) {
    (void)isReturn;
    // Taken here and released by the after-death sequence, which also owns the stop flag.
    RunEndUiLocks::Get().Take();
    if (main && main->world) main->world->stop = true;
    if (main && main->ui) main->ui->LockStageDisp();

    // Looked up again because result screens and stories may have run since the caller fetched its
    // pointers.
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!mode || !one) throw std::logic_error("the run end found no run");
    SaveManager& save = Mgr::Save();
    auto& play = save.Get<PlayData>(SaveRecordSlot::play);
    auto& cached = save.Get<CachedData>(SaveRecordSlot::cache);
    SessionData& session = SessionData::Current();

    // A time attack cut short by the rebirth gives no score and no reward.
    if (play.inTimeAttackMode && main && main->useCase)
        main->useCase->timeAttack.FinishTimeAttackMode();
    GrantRunRewards(main, rewards);
    ApplyRunExperience(*one, play, rewards);
    // Must precede the check for hard mode below, so that a flag earned in this very run already
    // counts there.
    for (FlagType flag : rewards.flags) play.flag.SetOn(flag);
    play.mission.IncrementValue(MissionCategory::Rebirth, 1);
    play.playStats.IncreaseValue(PlayStatsCategory::Rebirth, 1);
    if (session.IsInEvent() && rewards.modeClear) CountEventClear(play, session);
    play.ResetMaterialChest();
    engine::Log::InfoF("UseCase_Return: run end at depth {}, rewards: {}", one->dungeon.Depth(),
                       RewardsText(rewards));
    // The run's parts the last steps still need, before the mode lets go of its record.
    std::vector<int32_t> partyIds = RunPartyIds(*one);
    // From here on the run's record is no longer used; partyIds carries what KeepRunPartyAlive
    // needs.
    mode->OnFinish(main);

    // Kept before the switch to Hard, because the after-death sequence is given the mode the run
    // was played in.
    const GameModeType prevMode = cached.currentMode;
    if (play.flag.IsTrue(FlagType::HardUnlocked) && play.flag.IsFalse(FlagType::StoryHardStart))
        cached.currentMode = GameModeType::Hard;
    // Comes after the last change to both records, including the mode chosen just above.
    save.SavePlayAndCacheData(true);
    auto& index = save.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    index.Save(true);
    KeepRunPartyAlive(index, *mode, partyIds);
    if (ServerManager* server = Mgr::ServerOrNull()) server->WriteRebirthEvent();

    // Reopened once the result is saved, so OnYouDead and OnReturn accept the next run's end.
    isReturning = false;
    session.returnCount += 1;
    session.isBarVisitCountIncrementReserved = true;
    if (AnalyticsManager* analytics = Mgr::AnalyticsOrNull())
        analytics->SetCrashReportKey("ReturnCount", std::to_string(session.returnCount), true);
    // Not awaited: this task finishes while the sequence goes on with the UI lock and the stop
    // flag it has taken over.
    if (main && main->useCase) StartAfterDeadGuarded(main, prevMode, skipStory, false).Forget();
    co_return;
}

}  // namespace solvane
