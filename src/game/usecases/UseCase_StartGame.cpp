/*
 * Takes a scene from loaded saves to a running game: it settles which mode to play, builds and
 * validates the mode object, sets up world, UI and use cases around it, then plays the opening
 * steps such as policy, stories and a pending chest. SetupAndStartGameAsync drives this under a
 * world lock and awaits RunStartUpSteps, which changes mode through SetupAndChangeGameModeAsync
 * and SetupGameModeAsync. currentMode_ owns the mode, while the world and managers work with a
 * plain pointer to it. Setup has to supply a root with a use-case registry first, because the
 * coroutines dereference both unchecked.
 */
#include "app/usecases/UseCase_StartGame.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/GameModeFactory.h"
#include "app/GameProgressValidator.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/ResourceManager.h"
#include "app/SessionManager.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/WorldCamera.h"
#include "battle/DepthChecker.h"
#include "battle/Fighter.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "platform/AnalyticsManager.h"
#include "platform/VendorManagers.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UniqueSoldierRecruitingData.h"
#include "save/UserData.h"

namespace solvane {

namespace {

// The start-up's world lock is released on every way out, also when the scene is torn down
// under a waiting task (the world may be gone by then).
class WorldLockGuard {
public:
    // A null world takes no lock, and id_ stays at -1, which makes Release do nothing.
    explicit WorldLockGuard(World* world) : world_(world) {
        if (world) id_ = world->Lock();
    }
    ~WorldLockGuard() { Release(); }
    WorldLockGuard(const WorldLockGuard&) = delete;
    WorldLockGuard& operator=(const WorldLockGuard&) = delete;
    void Release() {
        // Resetting id_ after the unlock makes a second call harmless, so the destructor may
        // follow an explicit Release without unlocking twice.
        if (World* world = world_.get(); world && id_ >= 0) world->Unlock(id_);
        id_ = -1;
    }

private:
    engine::WeakRef<World> world_;
    int id_ = -1;
};

// The reference points into the save manager's own record, so don't hold it across a co_await; T
// has to be the type stored in that slot.
template <class T>
T& Record(SaveRecordSlot slot) {
    return Mgr::Save().Get<T>(slot);
}

// Cancels the waits of a task once the use-case registry (and with it the task's owner) goes.
engine::CancellationToken DestroyToken(Main* main) {
    // Without a registry the caller gets a default token, tied to no owner.
    if (main && main->useCase) return main->useCase->GetCancellationTokenOnDestroy();
    return {};
}

// Config stores plain volumes while the mixer takes decibels, hence the conversion. Both start-up
// routes call this once the mode is set up.
void SetMixerLevels() {
    engine::AudioMixer* mixer = Mgr::MixserOrNull();
    if (!mixer) return;
    const ConfigData& config = Record<ConfigData>(SaveRecordSlot::config);
    mixer->SetFloat("BGM", Utils::CalcMixerdB(config.volumeBgm));
    mixer->SetFloat("SE", Utils::CalcMixerdB(config.volumeSe));
}

void DismissNotifications() {
    if (NotificationManager* notification = Mgr::NotificationOrNull())
        notification->DismissAllDisplayed();
}

// Looked up anew on each use, so no pointer to the overlay is carried over a wait.
IAssetsLoadingUI* LoadingOverlay() {
    UIManager* ui = Mgr::UIOrNull();
    return ui ? ui->assetsLoadingUI : nullptr;
}

}  // namespace

UseCase_StartGame::UseCase_StartGame() = default;
UseCase_StartGame::~UseCase_StartGame() {
    // Ends the camera subscription made in SetupGameModeAsync, whose handler holds raw pointers to
    // the camera and the depth checker.
    if (cameraMovedSource_) cameraMovedSource_->onCameraMoved.Unsubscribe(cameraMovedToken_);
}

// Tolerates a null root by leaving world and ui null, which later steps check for; main itself
// must be set before a start.
void UseCase_StartGame::Setup(Main* mainRoot) {
    main = mainRoot;
    world = mainRoot ? mainRoot->world : nullptr;
    ui = mainRoot ? mainRoot->ui : nullptr;
    isStartGame = false;
}

// Picks the mode in order of priority: a choice already pending in the session, a resumable event,
// the last cached mode, then Hard or Normal. The result is stored as the pending choice, so
// repeated calls agree until SetupGameModeAsync clears it.
GameModeType UseCase_StartGame::CheckNextGameMode() {
    SessionData& session = SessionData::Current();
    if (session.nextModeType != GameModeType::None) return session.nextModeType;

    CachedData& cached = Record<CachedData>(SaveRecordSlot::cache);
    const int eventId = cached.currentEventId;
    // -1 means no event was running when the cache was last written.
    if (eventId != -1) {
        const GameEventMaster* event = MasterManager::Current().gameEventTable.Find(eventId);
        if (event && event->canResume) {
            session.nextModeType = event->gameModeType;
            session.ChangeCurrentEvent(eventId, CampaignType::None);
        } else {
            // Reached for an unknown id and also for an event that exists but can't be resumed.
            // The id is cleared and saved at once, so the next launch doesn't try it again.
            engine::Log::Warning("指定の eventId は存在しないため、読み込めなかった:" +
                                 std::to_string(eventId));
            session.FinishCurrentEvent();
            cached.currentEventId = -1;
            cached.Save(false);
        }
    }
    // Still None when there was no usable event, or when the event's own mode type is None.
    if (session.nextModeType == GameModeType::None) {
        if (cached.currentMode == GameModeType::None) {
            const bool hard =
                Record<PlayData>(SaveRecordSlot::play).flag.IsTrue(FlagType::HardUnlocked);
            session.nextModeType = hard ? GameModeType::Hard : GameModeType::Normal;
        } else {
            session.nextModeType = cached.currentMode;
        }
    }
    return session.nextModeType;
}

// May return null when no factory is registered; CheckModeValidation accepts that, and the set-up
// then runs without a mode object.
std::unique_ptr<IGameMode> UseCase_StartGame::CreateGameMode(GameModeType modeType, int eventId) {
    GameModeFactory* factory = engine::Service<GameModeFactory>::Find();
    if (!factory) {
        engine::Log::Warning("no game mode is registered; the game starts without a run");
        return nullptr;
    }
    return factory->Create(main, modeType, eventId);
}

// Does more than check: it builds the mode and installs it as currentMode_, parking the previous
// one in replacedMode_. A null mode counts as valid, so false means that an existing mode rejected
// itself.
bool UseCase_StartGame::CheckModeValidation(GameModeType modeType) {
    // The old mode lives on until the world has been given the new one.
    if (currentMode_) replacedMode_ = std::move(currentMode_);
    currentMode_ = CreateGameMode(modeType, SessionData::Current().currentEventIndex);
    return !currentMode_ || currentMode_->CheckValidation();
}

// Runs the start-up steps and turns their outcome into one of three ends: a quiet exit on
// cancellation, an error report, or isStartGame with the crash keys set.
engine::Task<> UseCase_StartGame::SetupAndStartGameAsync(GameModeType modeType) {
    bool awaited = false;
    bool failed = false;
    // The error is carried out of the inner block so that the world is already unlocked when it is
    // rethrown or reported.
    std::exception_ptr error;
    {
        WorldLockGuard lock(world);
        try {
            bool firstModeLoad = false;
            auto steps = RunStartUpSteps(modeType, firstModeLoad);
            // Read before the co_await: a task not yet complete here has suspended, so control has
            // gone back to the caller, and that decides how a failure is delivered.
            awaited = !steps.IsCompleted();
            co_await steps;
        } catch (...) {
            error = std::current_exception();
            failed = true;
        }
    }
    if (failed) {
        // Cancellation means the owner is going away, so it isn't reported as a failed start.
        if (engine::detail::IsCancellation(error)) co_return;
        // Before the first wait the start step sees the failure itself; later nobody would,
        // and the game would hang behind the loading screen.
        if (!awaited) std::rethrow_exception(error);
        // Rethrowing is how the stored pointer becomes a typed exception whose details the error
        // handler can use.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            if (main && main->useCase) main->useCase->handleFatalError.OnStartGameFailed(e);
        }
        co_return;
    }
    isStartGame = true;
    engine::Log::Info("UseCase_StartGame: isStartGame (mode " + std::string(EnumName(modeType)) +
                      ")");
    SetCrashReportKeys(modeType);
}

// Two routes: after a death it sets the mode up, shows the after-death screen and stops there;
// otherwise it goes on through first-launch steps, stories and pending actions. firstModeLoad
// refers to a local of the awaiting caller and is written on the second route.
engine::Task<> UseCase_StartGame::RunStartUpSteps(GameModeType modeType, bool& firstModeLoad) {
    UseCases& u = *main->useCase;
    const engine::CancellationToken token = DestroyToken(main);

    if (IAssetsLoadingUI* loading = LoadingOverlay()) loading->Show();
    if (AnalyticsManager* analytics = Mgr::AnalyticsOrNull()) {
        // The callback keeps a pointer to this member of the registry, not to the coroutine's
        // locals, since it can fire after this task has ended.
        UseCase_HandleDynamicLink* links = &u.handleDynamicLink;
        analytics->Setup([links](const std::string& link) { links->OnDynamicLink(link); });
    }
    if (ResourceManager* res = Mgr::ResOrNull())
        co_await res->LoadAssetsAsync("StartUp", ResType::Persistent);
    u.openChest.SetupSampler();

    // Records are looked up afresh after every wait: a restored backup replaces them.
    auto cached = []() -> CachedData& { return Record<CachedData>(SaveRecordSlot::cache); };
    auto play = []() -> PlayData& { return Record<PlayData>(SaveRecordSlot::play); };
    // This branch ends with its own co_return, so the policy screen, stories, OnStart and pending
    // chest below are skipped.
    if (cached().isAfterDead) {
        co_await SetupAndChangeGameModeAsync(modeType, false);
        co_await u.setupExLibrary.SetupLibrariesAsync();
        // Login runs in the background; start-up neither waits for it nor depends on its result.
        u.login.LoginAsync(false).Forget();
        SetMixerLevels();
        GameProgressValidator::Validate(main);
        if (IAssetsLoadingUI* loading = LoadingOverlay()) loading->Hide();
        DismissNotifications();
        if (ui) ui->ShowDefendHud(false);
        // Started but not awaited yet, so that isStartGame can turn true as soon as the screen
        // closes, while the rest of this task may still be running. The caller's world lock lasts
        // until that task ends.
        auto afterDead = u.afterDead.StartAfterDeadAsync(cached().currentMode, false, true);
        co_await engine::Tasks::WaitWhile([&u] { return u.afterDead.IsAfterDeadShown(); },
                                          engine::FramePhase::BeforeUpdate, token);
        isStartGame = true;
        co_await afterDead;
        co_return;
    }

    firstModeLoad = co_await SetupAndChangeGameModeAsync(modeType, false);
    // The overlay comes down before the art-style choice and the later dialogs, which need the
    // player to see and answer them.
    if (IAssetsLoadingUI* loading = LoadingOverlay()) loading->Hide();
    if (Record<ConfigData>(SaveRecordSlot::config).elieArtStyle == -1)
        co_await u.selectArtStyle.ShowSelectEleiAsync();
    co_await StartGameAsync();

    // The flag is set once the policy step is over, so false marks a launch where it hasn't been
    // completed. The world stays stopped from here until the delay after the save.
    if (play().flag.IsFalse(FlagType::FirstLaunch)) {
        if (world) world->stop = true;
        ModalScreen* privacy = ui ? ui->privacyPolicyUI() : nullptr;
        if (privacy) privacy->Show();
        // Passed as it showed (nobody to ask): no frame is waited.
        if (privacy && privacy->IsShown()) {
            co_await engine::Tasks::WaitWhile([privacy] { return privacy->IsShown(); },
                                              engine::FramePhase::BeforeUpdate, token);
        }
        play().flag.SetOn(FlagType::FirstLaunch);
        // Saved at once: the accepted policy is not asked again after an early exit.
        play().Save(false);
        co_await engine::Tasks::Delay(1000, engine::DelayType::Scaled, token);
        if (world) world->stop = false;
    }
    co_await u.setupExLibrary.SetupLibrariesAsync();

    Story* story = main->story;
    // At most one of the next three story attempts should run: the GameStart story, then a
    // suspended one that allows a restart, then the stage 7 story. Each later attempt checks that
    // nothing was played before it.
    bool played = false;
    if (story) played = co_await story->PlayNextStoryAsync(main, EvTriggerType::GameStart, true);
    if (story && !played && !cached().playingStoryKey.empty()) {
        StoryAsset* suspended = story->FindStory(cached().playingStoryKey);
        if (suspended && suspended->RestartOnSuspend()) {
            co_await story->Play(*suspended, false, true);
            played = true;
        }
    }
    // With mainGoalIndex 7 and Stage7Clear unset the story is played; with 6 it isn't.
    if (story && play().mainGoalIndex > 6 && !played &&
        play().flag.IsFalse(FlagType::Stage7Clear)) {
        if (StoryAsset* stage7 = story->FindStory("story-21-stage7"))
            co_await story->Play(*stage7, false, true);
    }
    if (world && world->worldCam) world->worldCam->autoFocus = true;

    // Having no mode counts as started. When OnStart returns false, the remaining steps are
    // skipped, but the task still ends normally and the caller sets isStartGame.
    IGameMode* mode = world ? world->currentMode : nullptr;
    const bool started = !mode || mode->OnStart(main);
    DismissNotifications();
    if (!started) co_return;

    // Limited to a mode whose data load reported a first load, so resuming a run doesn't trigger
    // ModeStart stories.
    if (firstModeLoad && story)
        co_await story->PlayNextStoryAsync(main, EvTriggerType::ModeStart, true);
    u.returnBonus.SetNextMaxReturnBonus();
    // Copied by value, so the chest's data stays intact through the wait even if the cache record
    // is replaced. A negative type means no chest is being opened.
    if (const OpeningChestData chest = cached().openingChest; chest.type >= 0)
        co_await u.openChest.OpenChestAsync(chest.groupType, chest.type, false, chest.seed);
    auto& recruiting = Record<UniqueSoldierRecruitingData>(SaveRecordSlot::uniqueSoldierRecruiting);
    if (recruiting.recruiting) {
        u.handleMenu.OnMenuClick(MenuType::Bar);
        co_await u.recruit.RecruitAsync(recruiting.priceType);
    }
}

// The common part of a normal start: boss music, login, volumes, then a refresh of stage,
// background and stage display after a short wait.
engine::Task<> UseCase_StartGame::StartGameAsync() {
    UseCases& u = *main->useCase;
    // A stored run that stands in a boss fight (a secret fight resumes with its clock).
    const StageBossMaster* stageBoss = nullptr;
    if (u.progressDepth.TryCheckBossHp(stageBoss) && stageBoss)
        u.progressDepth.SetBossBgm(*stageBoss);
    u.login.LoginAsync(false).Forget();
    SetMixerLevels();
    co_await engine::Tasks::Delay(1, engine::DelayType::Scaled, DestroyToken(main));
    if (main->stageChecker) main->stageChecker->OnUpdate();
    if (world && world->bgManager) world->bgManager->UpdateInstantly();
    if (ui) ui->CheckAllStageDisp();
    GameProgressValidator::Validate(main);
}

// GameMode reports the requested type, even if validation fell back to Normal; the run's figures
// come from the mode actually installed and are left out when it has no run data.
void UseCase_StartGame::SetCrashReportKeys(GameModeType requested) {
    AnalyticsManager* analytics = Mgr::AnalyticsOrNull();
    if (!analytics) return;
    analytics->SetCrashReportKey("GameMode", std::string(EnumName(requested)), true);
    OnePlayData* one = currentMode_ ? currentMode_->one() : nullptr;
    if (one) {
        analytics->SetCrashReportKey("Depth", std::to_string(one->dungeon.Depth()), true);
        analytics->SetCrashReportKey(
            "SoldiersCount", std::to_string(static_cast<int>(one->chara.totalNumber)), true);
    }
    // "UserId" is the backend player id, set by a successful login; the custom login id and the
    // device id never go to the crash reporter.
}

// Builds the requested mode, falls back to Normal if it is rejected, and hands over to
// SetupGameModeAsync. The result tells whether the mode's data load was a first load.
engine::Task<bool> UseCase_StartGame::SetupAndChangeGameModeAsync(GameModeType next,
                                                                  bool forceInitialize) {
    if (!CheckModeValidation(next)) {
        next = GameModeType::Normal;
        // The event that mode would have run in ends with it.
        SessionData::Current().FinishCurrentEvent();
        // Assigned directly, which destroys the rejected mode; the world was never given it. The
        // mode it still uses stays parked in replacedMode_.
        currentMode_ = CreateGameMode(GameModeType::Normal, -1);
    }
    // The session still names the previous mode here, since SetNewMode runs later; None means
    // there was none whose talk views need removing.
    if (SessionData::Current().CurrentModeType() != GameModeType::None && ui)
        ui->DestroyAllTalkCharaViews();
    co_await engine::Tasks::Yield(engine::FramePhase::BeforeUpdate, DestroyToken(main));
    co_return co_await SetupGameModeAsync(next, forceInitialize);
}

// Order matters: the mode's data is loaded first, then the managers, the world, and last the use
// cases and UI that read from the world. The yields spread the work over several frames.
engine::Task<bool> UseCase_StartGame::SetupGameModeAsync(GameModeType newModeType,
                                                         bool forceInitialize) {
    UseCases& u = *main->useCase;
    const engine::CancellationToken token = DestroyToken(main);
    auto yield = [&token] { return engine::Tasks::Yield(engine::FramePhase::BeforeUpdate, token); };
    // A non-owning pointer used across all the yields below, so currentMode_ must not be destroyed
    // while this coroutine runs.
    IGameMode* mode = currentMode_.get();

    SessionData& session = SessionData::Current();
    // Uses up the pending choice; otherwise CheckNextGameMode would keep returning it.
    session.nextModeType = GameModeType::None;
    session.SetNewMode(newModeType);

    bool firstLoad = false;
    if (newModeType != GameModeType::None && mode)
        firstLoad = mode->OnDataLoad(main, forceInitialize);

    AbilityManager* ability = Mgr::AbilityOrNull();
    CharaManager* chara = Mgr::CharaOrNull();
    // Both managers are given the mode before their caches are rebuilt from it; null is passed on
    // as well when there is no mode.
    if (ability) ability->SetCurrentMode(mode);
    if (chara) chara->SetCurrentMode(mode);
    co_await yield();

    if (ability && mode) ability->UpdateAllEquipCache(*mode);
    co_await yield();

    if (chara && mode) chara->UpdateAll();
    u.battleUnique.OnReflectUniqueAbility();
    if (main->stageChecker) main->stageChecker->Setup(main, mode);

    if (newModeType != GameModeType::None && world) {
        world->Setup(main);
        world->Initialize(mode, session.currentEventIndex, firstLoad);
    }
    replacedMode_.reset();
    if (ui) ui->ShowDefendHud(newModeType == GameModeType::Defender);

    if (ui) ui->UpdateGameOptionUI();
    u.secretBoss.SetupNewMode(world);
    u.useSkill.Reload();
    u.tapUnit.SetupNewMode(world);
    u.tapUnit.Reload();
    co_await yield();

    u.viewPlayerList.SetupCurrentMode(world);
    co_await yield();

    // Prefers the mode the world reports and falls back to the local one when there is no world.
    // It is evaluated on each call, so it follows a world that changes or goes away between
    // yields.
    auto worldMode = [this, mode] { return world ? world->currentMode : mode; };
    u.viewPlayerList.Reload();
    u.usePotion.SetupNewMode(worldMode());
    u.viewPlayerAbility.SetupCurrentMode(world);
    u.drawGacha.SetupNewMode(world);
    u.talk.UpdateUnlock();
    u.talk.CheckEventChat();
    u.mission.CheckIfNewMissionAdded();
    u.mission.CheckDaily();
    u.mission.CheckNormalMission();
    u.powerUp.SetupNewMode(world);
    u.powerUp.Reload();
    u.cooking.SetupNewMode(world);
    u.cooking.Reload();
    u.quest.SetupNewMode(world);
    u.quest.Reload();
    u.recommendItem.SetRecommendDailyPack(false);
    co_await yield();

    u.viewShopMenu.SetupNewMode(world);
    co_await yield();

    u.viewShopMenu.OnItemOrCurrencyChanged(-1);
    u.purchase.OnCoinCalculated();
    u.switchGameSpeed.currentMode = worldMode();
    u.switchGameSpeed.OnArtifactReflected();
    u.timeAttack.SetupNewMode(world);
    u.gameEvent.CheckFooterCampaign();
    u.onAppFocusChanged.SetupCurrentMode(world);
    u.useSortie.Reload();
    u.viewSeasonalShopMenuMenu.SetupNewMode(world);
    u.viewSeasonalShopMenuMenu.OnItemOrCurrencyChanged();
    u.adsTreasure.ReturnAll();
    u.handleMenu.SetupNewMode(world);
    if (main->depthChecker) main->depthChecker->Setup(main);
    if (IDraggableCamera* camera = main->draggableCam) {
        // One subscription per scene, however many modes it sets up.
        if (cameraMovedSource_) cameraMovedSource_->onCameraMoved.Unsubscribe(cameraMovedToken_);
        DepthChecker* depth = main->depthChecker;
        cameraMovedToken_ = camera->onCameraMoved.Subscribe([depth, camera] {
            if (depth) depth->OnCameraMoved(camera->GetX());
        });
        cameraMovedSource_ = camera;
        // Fired once by hand, so the depth checker learns the camera's position without waiting
        // for it to move.
        camera->InvokeOnCameraMoved();
    }

    if (ui) {
        const PlayData& play = Record<PlayData>(SaveRecordSlot::play);
        // Coins belong to the run and show as 0 without one, while the other three currencies come
        // from the lasting play record.
        OnePlayData* one = worldMode() ? worldMode()->one() : nullptr;
        ui->UpdateHeaderCurrencies(one ? one->stats.coin : BigInteger(0), play.gem, play.dia,
                                   play.emerald);
        UseCase_OpenChest* openChest = &u.openChest;
        std::array<std::function<void()>, 5> actions;
        // Order and length have to match the five actions: button i opens groups[i], so button 1
        // opens AF. Each closure copies its group, because the loop's array is gone by the time a
        // button is pressed.
        const ChestGroupType groups[] = {ChestGroupType::Material, ChestGroupType::AF,
                                         ChestGroupType::Event, ChestGroupType::AFChoose,
                                         ChestGroupType::AFSecret};
        for (std::size_t i = 0; i < actions.size(); ++i)
            actions[i] = [openChest, group = groups[i]] {
                openChest->OpenNextChest(group, -1, false);
            };
        ui->SetupRewardButtons(std::move(actions));
        ui->SetupIndicator(main);
    }
    if (main->stageChecker) main->stageChecker->OnUpdate();
    if (ui) ui->SetStageDispGameMode(mode);
    if (world && world->bgManager) world->bgManager->UpdateInstantly();
    if (ui) {
        ui->HideAllOverlays();
        ui->ResetMenuScrollRectPositions();
    }

    // Done after the world is initialized, since the boss has to exist to be found. With
    // defeatBossIndex 3, currentBossHpIndex 4 and hit points left, boss 4 is restored; with 4 and
    // 4 it is already beaten and nothing happens.
    if (world && worldMode() && worldMode()->one()) {
        const DungeonData& dungeon = worldMode()->one()->dungeon;
        if (dungeon.defeatBossIndex < dungeon.currentBossHpIndex &&
            dungeon.currentBossHp > BigInteger(0)) {
            Fighter* boss =
                world->FindAreaBoss(Utils::ToAreaIndexFromBossIndex(dungeon.currentBossHpIndex));
            RestoreInterruptedBoss(dungeon, boss, world->You());
        }
    }

    if (PlaceRoot* places = main->placeRoot) {
        if (IPlace* place = places->GetPlace(PlaceType::World)) place->OnModeStart();
        if (IPlace* place = places->GetPlace(PlaceType::Bar)) place->OnModeStart();
    }
    co_return firstLoad;
}

// Puts a half-fought boss back with its saved hit points and, if one was saved, its position. It
// repeats the caller's conditions, so a direct call with a finished fight changes nothing.
void UseCase_StartGame::RestoreInterruptedBoss(const DungeonData& dungeon, Fighter* boss,
                                               const Fighter* you) {
    if (!boss) return;
    if (!(dungeon.defeatBossIndex < dungeon.currentBossHpIndex) ||
        !(dungeon.currentBossHp > BigInteger(0)))
        return;
    boss->SetHp(dungeon.currentBossHp);
    // Hit points are restored even without a saved position; the boss then stays where the world
    // placed it.
    if (!dungeon.BossPositionSaved()) return;
    const float oldX = boss->x;
    const float heroX = you ? you->x : 0.0f;
    // Keeps the boss at least 1.3 ahead of the hero. With the hero at 5.0, a saved 4 becomes 6.3
    // and a saved 9 stays 9; without a hero, 0 is used.
    const float newX = std::max(static_cast<float>(dungeon.currentBossX), heroX + 1.3f);
    // Taken from the move itself: from 8.0 to 6.3 gives -1, and no change at all also gives -1.
    const float direction = newX - oldX > 0.0f ? 1.0f : -1.0f;
    // A floor of -1 applies last: a hero at -3 and a saved -5 give -1.7, which is raised to -1.
    boss->SetX(std::max(newX, -1.0f));
    // Called after SetX with the old position, so the boss's own move handling sees both ends of
    // the jump.
    boss->OnMoved(oldX, direction);
}

}  // namespace solvane
