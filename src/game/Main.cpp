/*
 * Drives the main scene from set-up to reload. Awake prepares managers, save data, language,
 * master data and screens in a fixed order, then Start launches the game as a task, and Update
 * does nothing until that start has set isStartGame. From then on Update runs the use cases in a
 * fixed sequence each frame, leaving out the play-related ones while the world is stopped.
 * Changing mode stores the next mode in the session and reloads the active scene. Most
 * collaborators are optional pointers, checked before use.
 */
#include "app/Main.h"

#include <stdexcept>

#include "app/Bar.h"
#include "app/FontManager.h"
#include "app/GameProgressValidator.h"
#include "app/MainParts.h"
#include "app/MgrHost.h"
#include "app/ScreenManager.h"
#include "app/SessionManager.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "battle/FighterStrategy.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Utf8.h"
#include "engine/input/Input.h"
#include "engine/world/Physics2D.h"
#include "foundation/FloatToInt.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/SolvaneStringUtils.h"
#include "foundation/scene/LocalizationManager.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "platform/AnalyticsManager.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {

// The result is one of "ja", "en" or "ko". A blank saved code falls back to the system language,
// and the same check covers both sources: a saved or system "fr" becomes "en" with a warning.
std::string Main::ChooseLanguage(const std::string& saved) {
    std::string lang = engine::IsBlank(saved) ? SolvaneStringUtils::GetSystemLanguageCode() : saved;
    if (lang != "ja" && lang != "en" && lang != "ko") {
        engine::Log::Warning("Unknown lang code: " + lang);
        lang = "en";
    }
    return lang;
}

// A set-up failure is reported through the fatal error use case if there is one, and is rethrown
// either way, so the caller still sees it.
void Main::Awake() {
    try {
        SetupSteps();
    } catch (const std::exception& e) {
        if (useCase) {
            // A failure before the focus step still takes the whole scene down.
            useCase->handleFatalError.main = this;
            useCase->handleFatalError.OnStartGameFailed(e);
        }
        throw;
    }
}

// The order matters: the steps further down use the managers, save record and master data prepared
// by the earlier ones. Anything thrown here ends up in Awake's handler.
void Main::SetupSteps() {
    // The table rows are read once per process, before the registry's set-up builds the
    // characters from the player rows.
    // A faulty table would leave the game running on empty rows: it stops the start instead.
    MgrState& state = MgrState::Get();
    if (MasterManager* master = Mgr::MasterOrNull(); master && !master->tablesLoaded())
        state.masterTableErrors = master->LoadTables();
    // This check sits outside the load above because the errors are kept in MgrState: a later main
    // scene in the same process that skips loading still stops on them. The message carries the
    // first error only.
    if (!state.masterTableErrors.empty())
        throw std::runtime_error("master table failed to load: " + state.masterTableErrors.front());

    Mgr::Setup();
    if (UIManager* uiManager = Mgr::UIOrNull()) uiManager->Setup(mainCam);
    if (useCase) useCase->OnMainAwaked(this);
    if (ScreenManager* screen = Mgr::ScreenOrNull()) screen->Setup(worldCamera);

    SaveManager& save = Mgr::Save();
    // OnGameStart comes before any record is read below. Its result also decides whether progress
    // is validated, which is skipped on a first launch.
    firstLaunch = save.OnGameStart();
    if (!firstLaunch) GameProgressValidator::ValidateOnSaveDataLoaded();
    // This is a reference into the save manager's record, so the language assigned further down
    // changes the record itself.
    ConfigData& config = save.Get<ConfigData>(SaveRecordSlot::config);

    const auto [width, height] =
        SolvaneConst::GetGraphicsQualitySettingOrDefault(config.graphicsQualityMode);
    if (ScreenManager* screen = Mgr::ScreenOrNull()) screen->SetResolution(width, height);

    // The checked code replaces the stored one, so text and fonts both get the same supported
    // language, and an unknown saved code doesn't survive the set-up.
    config.lang = ChooseLanguage(config.lang);
    if (LocalizationManager* local = Mgr::LocalOrNull()) local->SetLanguage(config.lang);
    if (FontManager* font = Mgr::FontOrNull()) font->SetLanguage(config.lang);

    // Load comes first because the ability manager is set up from the master data.
    Mgr::Master().Load();
    if (AbilityManager* ability = Mgr::AbilityOrNull()) ability->Setup(Mgr::Master());
    // Every fighter looks its strategy object up in this table; a new main scene gets new ones.
    FighterStrategyManager::Setup();

    if (ui) {
        ui->Setup(this);
        ui->SetupTalkScreens(this);
    }
    if (story) story->Setup(this);
    if (useCase) useCase->Setup(this);
    if (placeRoot && placeRoot->bar) {
        // The place root holds a more general pointer. If it isn't a Bar, the member bar is left
        // as it was and Update skips the bar step when that is null.
        if (auto* placeBar = dynamic_cast<Bar*>(placeRoot->bar)) {
            placeBar->Setup(this);
            bar = placeBar;
        }
    }
    engine::Log::InfoF("Main: set-up done (first launch: {})", firstLaunch);
}

void Main::Start() {
    try {
        if (!useCase) return;
        const GameModeType mode = useCase->startGame.CheckNextGameMode();
        // The task runs on after Start returns. Failures after its first wait therefore don't
        // reach the catch below.
        auto startUp = useCase->startGame.SetupAndStartGameAsync(mode);
        // A failure before the task's first wait is this step's own.
        if (startUp.Status() == engine::TaskStatus::Faulted) startUp.GetResult();
        startUp.Forget();
    } catch (const std::exception& e) {
        if (useCase) useCase->handleFatalError.OnStartGameFailed(e);
        throw;
    }
}

void Main::Update() {
    // Frames can arrive while the start-up task is still waiting; none of the use cases may run
    // before it has finished its part.
    if (!useCase || !useCase->startGame.isStartGame) return;
    UseCases& u = *useCase;
    // Step is given the name of the part about to run. A newly added call needs its own, or it
    // would run under the previous part's name.
    Step("afterDead");
    u.afterDead.OnUpdate();
    if (bar) {
        Step("bar");
        bar->OnUpdateWhenHidden();
    }
    // Unscaled time keeps the report interval independent of the game's time scale. The counter
    // restarts from zero, so any overshoot is dropped.
    elpsedRefleshTime += engine::Time::unscaledDeltaTime();
    if (elpsedRefleshTime > RefleshInterval) {
        elpsedRefleshTime = 0;
        if (auto* analytics = Mgr::AnalyticsOrNull())
            analytics->SetCrashReportKey(std::string(SolvaneConst::CrashReportKey::AppSessionTime),
                                         Format("{0}", engine::Time::realtimeSinceStartup()));
    }
    // Taken once per frame: if a handler below stops the world, the remaining play steps and the
    // quest's low update still run in this frame. No world counts as running.
    const bool running = !world || !world->IsStopped();
    if (running) {
        // Physics has to see the current object positions before the two tap handlers look for
        // what was touched; frames without a touch skip the cost.
        if (engine::Input::touchCount() > 0) engine::Physics2D::SyncTransforms();
        Step("tapUnit");
        u.tapUnit.OnUpdate();
        Step("tapPlayer");
        u.tapPlayer.OnUpdate();
        Step("powerUp");
        u.powerUp.OnUpdate();
        Step("quest");
        u.quest.OnUpdate();
        Step("useSkill");
        u.useSkill.OnUpdate();
        Step("usePotion");
        u.usePotion.OnUpdate();
        Step("useSortie");
        u.useSortie.OnUpdate();
    }
    Step("mission");
    u.mission.OnUpdate();
    Step("handleMenu");
    u.handleMenu.OnUpdate();
    Step("viewPlayerList");
    u.viewPlayerList.OnUpdate();
    Step("login");
    u.login.OnUpdate();
    Step("returnBonus");
    u.returnBonus.OnUpdate();
    Step("checkChangeDate");
    u.checkChangeDate.OnUpdate();
    Step("viewLimitedBossInfo");
    u.viewLimitedBossInfo.OnUpdate();
    Step("viewUniqueSoldierDetail");
    u.viewUniqueSoldierDetail.OnUpdate();
    // The world is tested again here rather than through running, so this step depends on the
    // mode's answer and not on whether the world is stopped.
    if (world && world->currentMode && world->currentMode->CanPopAdsTreasure()) {
        Step("adsTreasure");
        u.adsTreasure.OnUpdate();
    }
    Step("viewShopMenu");
    u.viewShopMenu.OnUpdate();
    Step("recommendItem");
    u.recommendItem.OnUpdate();
    Step("timeAttack");
    u.timeAttack.OnUpdate();
    Step("secretBoss");
    u.secretBoss.OnUpdate();
    Step("drawGacha");
    u.drawGacha.OnUpdate();
    Step("recruit");
    u.recruit.OnUpdate();
    Step("pressBackKey");
    u.pressBackKey.OnUpdate();
    Step("handleRebirthMenu");
    u.handleRebirthMenu.OnUpdate();
    Step("viewSeasonalShopMenuMenu");
    u.viewSeasonalShopMenuMenu.OnUpdate();
    // Slower work is done on every tenth frame.
    if (engine::Time::frameCount() % 10 == 0) {
        Step("indicator.OnLowUpdate");
        if (ui) ui->OnIndicatorLowUpdate();
        Step("viewShopMenu.OnLowUpdate");
        u.viewShopMenu.OnLowUpdate();
        if (running) {
            Step("quest.OnLowUpdate");
            // Passes an estimate of the time covered by ten frames, taken from this frame alone: a
            // delta of 0.0625 gives 625.
            u.quest.OnLowUpdate(TruncateToInt(engine::Time::deltaTime() * 1000.0f * 10.0f));
        }
    }
    Step("stageChecker");
    if (stageChecker) stageChecker->OnUpdate();
    Step("ui");
    if (ui) ui->OnUpdate();
}

void Main::OnDestroy() {
    if (useCase) useCase->OnMainDestroyed(this);
}

void Main::ReceiveReward(int rewardId, const BigInteger& value, bool save) {
    if (useCase) useCase->receiveReward.ReceiveReward(rewardId, value, save);
}

// The first value tells whether the reward may be given, the second whether a magic key paid for
// it. A key gives {true, true}, a watched ad {true, false}, and a refusal or an unwatched ad
// {false, false}.
engine::Task<std::pair<bool, bool>> Main::WatchMovieAd(AdsType adsType, bool inCoolTime) {
    IGameMode* mode = world ? world->currentMode : nullptr;
    SaveManager* save = Mgr::SaveOrNull();
    PlayData* play = save ? &save->Get<PlayData>(SaveRecordSlot::play) : nullptr;
    if (mode && mode->CanUseMagicKey() && play && play->hasMagickKey()) {
        // For the two shop types a key is spent only during the cool time; outside it they go on
        // to the ad. Other types may use a key at any time.
        const bool allowed =
            (adsType == AdsType::ShopRoulette || adsType == AdsType::ShopDia) ? inCoolTime : true;
        // Outside the cool time a player whose ads are removed keeps the key and goes through
        // WatchAdsAsync instead. During the cool time the key is spent regardless, as no ad can be
        // watched then.
        if (allowed && (inCoolTime || !play->flag.IsAdsRemoved())) {
            // The count is lowered and saved before the rows are refreshed, so they show the new
            // number.
            play->magicKey = play->magicKey - 1;
            play->Save(false);
            if (useCase) {
                useCase->viewShopMenu.UpdateAdsRowUI();
                const ShopMaster* shop =
                    MasterManager::Current().GetShopMaster(SolvaneConst::shopIdMagicKey);
                if (shop) useCase->viewShopMenu.UpdateShowHeldRowUI(shop->rewardId);
            }
            co_return std::pair<bool, bool>{true, true};
        }
    }
    // Reached in the cool time when no key was spent: the request is refused without showing an
    // ad.
    if (inCoolTime) co_return std::pair<bool, bool>{false, false};
    if (!useCase) co_return std::pair<bool, bool>{false, false};
    const bool watched = co_await useCase->watchAds.WatchAdsAsync(adsType);
    co_return std::pair<bool, bool>{watched, false};
}

void Main::ChangeNewMode(GameModeType newMode) {
    // The mode is stored in the session manager before the reload starts, not in this object,
    // which belongs to the scene being replaced.
    if (auto* session = Mgr::SessionOrNull()) session->data.nextModeType = newMode;
    ReloadScene().Forget();
}

// Contains no wait, so once started it runs straight through. The world is stopped and the loading
// display shown first, then records are saved, and only after that is the world told about the
// reload.
engine::Task<> Main::ReloadScene() {
    if (world) world->stop = true;
    if (ui) {
        ui->LockStageDisp();
        ui->ShowLoading();
    }
    // The run record goes with the mode at the reload: what changed in it is saved now, while
    // the mode still holds it (the other records are saved again at the start-up if need be).
    if (SaveManager* save = Mgr::SaveOrNull()) save->SaveChangedRecords();
    if (world) world->OnBeforeSceneReloaded();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
    co_return;
}

}  // namespace solvane
