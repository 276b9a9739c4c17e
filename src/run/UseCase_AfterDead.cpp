/*
 * Runs the stretch between a finished run and the next one as a single coroutine: darkening,
 * stories, the after-death shop, the choice and set-up of the next mode, the backup and the start.
 * The coroutine and the shop meet in isAfterDeadShown: opening the shop sets it, closing it clears
 * it, and the coroutine waits in between. The shop's rows depend on the route of the run that
 * ended, which is stored before the panels are bound. During the sequence the world is locked and
 * the UI lock is handed back only where the player has to act. An event run skips the shop part
 * and goes straight to the next mode.
 */
#include "app/usecases/UseCase_AfterDead.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/Bar.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/ResourceManager.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/BarScreens.h"
#include "app/screens/MenuScreens.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/ShopScreens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerRecords.h"
#include "masterdata/ShopTable.h"
#include "modes/IGameMode.h"
#include "run/AfterDeadShop.h"
#include "run/RunEnd.h"
#include "save/AnalyticsData.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UniqueSoldierRecruitingData.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

SaveManager& Save() {
    return Mgr::Save();
}
PlayData& Play() {
    return Save().Get<PlayData>(SaveRecordSlot::play);
}
CachedData& Cached() {
    return Save().Get<CachedData>(SaveRecordSlot::cache);
}

// Without a main or its use cases the waits get a default token that is tied to no object.
engine::CancellationToken Token(Main* main) {
    if (main && main->useCase) return main->useCase->GetCancellationTokenOnDestroy();
    return {};
}

// The full cover over the in-place set-up of the next mode.
ILoadingUI* LoadingOverlay() {
    return Screens::Find<ILoadingUI>();
}

}  // namespace

UseCase_AfterDead::UseCase_AfterDead() = default;
UseCase_AfterDead::~UseCase_AfterDead() = default;

// The bar comes from main or, failing that, from the place root if the object there really is a
// Bar. Without a bar camera the later camera moves are skipped.
void UseCase_AfterDead::Setup(Main* mainRoot) {
    main = mainRoot;
    bar = mainRoot ? mainRoot->bar : nullptr;
    if (!bar && mainRoot && mainRoot->placeRoot) bar = dynamic_cast<Bar*>(mainRoot->placeRoot->bar);
    barCameraTran = bar && bar->barCamObject ? bar->barCamObject->transform() : nullptr;
}

void UseCase_AfterDead::OnUpdate() {
    IGeneralShopUI& shop = Screens::Get<IGeneralShopUI>();
    if (shop.IsShown()) shop.OnUpdate();
}

engine::Task<> UseCase_AfterDead::StartAfterDeadAsync(GameModeType prevMode, bool skipStory,
                                                      bool instantStart) {
    // A second call during a running sequence ends here, before it takes any lock or changes the
    // stored mode and route.
    if (isAfterDeadRunning) co_return;
    isAfterDeadRunning = true;
    prevModeType = prevMode;
    // The shop's row lists filter by this route, so it has to be set before SetupLineup and before
    // the shop asks for rows.
    prevRouteType = AcquisitionRouteTypeExtensions::From(prevMode);
    RunEndUiLocks& uiLocks = RunEndUiLocks::Get();
    // The sequence releases one UI lock more than it takes: the rebirth processing takes it
    // before a sequence in play; a sequence resumed at start-up takes it here.
    if (instantStart) uiLocks.Take();
    // The world is held weakly because it may go away during the many waits below; after them it
    // is asked for again. The number from Lock is what Unlock needs at the end.
    engine::WeakRef<World> world(main ? main->world : nullptr);
    const int worldLock = world ? world->Lock() : -1;
    if (bar) bar->SetCameraDefaultPos();
    if (Play().flag.IsTrue(FlagType::BartenderSilent))
        Play().flag.SetOff(FlagType::BartenderSilent);

    const engine::CancellationToken token = Token(main);
    // The lambda keeps a reference to the token; both live in the coroutine's frame, so it stays
    // valid across the waits.
    auto wait = [&token](int ms) {
        return engine::Tasks::Delay(ms, engine::DelayType::Scaled, engine::FramePhase::BeforeUpdate,
                                    token);
    };
    IAfterDeadDarken& darken = Screens::Get<IAfterDeadDarken>();
    IRebirthMenuFooterBtnUI& footer = Screens::Get<IRebirthMenuFooterBtnUI>();
    RunMusic* music = Screens::Find<RunMusic>();
    Story* story = main ? main->story : nullptr;
    SessionData& session = SessionData::Current();
    std::exception_ptr failure;
    try {
        // Saved before the first wait and cleared only near the end, so a sequence cut off in
        // between leaves the record set.
        Cached().isAfterDead = true;
        Cached().Save(false);
        if (!instantStart) {
            if (music) music->FadeOutBgm(1.0f);
            co_await wait(500);
        }
        if (!session.IsInEvent()) {
            darken.Show();
            darken.ShowBlack();
            // Three paths follow from here. A bar that is locked with no story due gets the long
            // dark opening; a due story makes it the tutorial; an unlocked bar gets the short
            // opening.
            bool barUnlocked = Play().flag.IsTrue(FlagType::UnlockMenuBar);
            // A story before the rebirth shop is due while the bar is locked: the bar tutorial,
            // which the story itself leads into the bar.
            const bool barTutorial =
                !skipStory && !barUnlocked && story &&
                story->ChooseWithPriority(EvTriggerType::BeforeRebirthShop, 0) != nullptr;
            // From here on the tutorial counts as unlocked, which keeps it out of the dark opening
            // below.
            barUnlocked = barUnlocked || barTutorial;
            if (!barUnlocked) {
                // The opening lasts 5000 + 3000 ms, 8 s in all, until the flag is set, and 2500 +
                // 1500 ms, 4 s, afterwards.
                const bool metDevil = Play().flag.IsTrue(FlagType::FirstMeetDevil);
                co_await wait(metDevil ? 2500 : 5000);
                darken.StartParticles();
                co_await wait(metDevil ? 1500 : 3000);
                if (!skipStory && story)
                    co_await story->PlayNextStoryAsync(main, EvTriggerType::AfterDead, false);
                darken.HideBlack();
                darken.StopParticles();
            }
            if (main && main->ui)
                main->ui->UpdateHeaderCurrencies(BigInteger(0), Play().gem, Play().dia,
                                                 Play().emerald);
            SetupLineup();
            IGeneralShopUI& shop = Screens::Get<IGeneralShopUI>();
            // The Emerald tab is hidden after a Normal run, and shown and selected after a Hard
            // one. These checks come after SetupLineup, so that binding the shop cannot undo the
            // selected tab. Other modes leave the tabs as they were.
            if (prevMode == GameModeType::Normal)
                shop.SetToggleVisible(IGeneralShopUI::kEmerald, false);
            if (prevMode == GameModeType::Hard) {
                shop.SetToggleVisible(IGeneralShopUI::kEmerald, true);
                shop.OnToggled(IGeneralShopUI::kEmerald);
            }
            if (GameModeTypeExtensions::IsNormalOrHard(prevMode))
                shop.SetToggleVisible(IGeneralShopUI::kBoss,
                                      Play().flag.IsTrue(FlagType::UnlockSecretBoss));
            if (barTutorial) {
                // The player needs the UI during the tutorial, so the lock is given back here and
                // taken again after the story. That way all three branches reach the Release below
                // with the same count.
                uiLocks.Release();
                darken.StartParticles();
                co_await wait(5000);
                darken.StopParticles();
                darken.FadeOutBlack(3.0f);
                AnalyticsData& analytics = Save().Get<AnalyticsData>(SaveRecordSlot::analytics);
                analytics.barNewbie = true;
                ServerManager* server = Mgr::ServerOrNull();
                // The server's clock is used only once its time has been fetched; otherwise the
                // local UTC time is recorded.
                analytics.unlockedBarUtcDateTime = server && server->hasServerTimeFetched()
                                                       ? server->UtcNow()
                                                       : DateTime::UtcNow();
                analytics.Save(false);
                co_await story->PlayNextStoryAsync(main, EvTriggerType::BeforeRebirthShop, false);
                footer.OnClickBar();
                uiLocks.Take();
            } else if (!barUnlocked) {
                // The dark opening has already played on this path, so the shop opens without
                // further waiting.
                footer.OnClickAfterDeadShop();
                ShowAfterDeadShop();
            } else {
                // This path takes 1000 + 1500 + 1500 = 4000 ms. The last wait is as long as the
                // 1.5 s fade, so the UI is released when the black is gone.
                co_await wait(1000);
                darken.StartParticles();
                co_await wait(1500);
                darken.FadeOutBlack(1.5f);
                darken.StopParticles();
                footer.OnClickBar();
                ShowAfterDeadShop();
                co_await wait(1500);
            }
            // Starting with one lock, the count goes to 0 here, back to 1 when the shop is closed,
            // and to 0 at the end of the sequence.
            uiLocks.Release();
            // In the tutorial branch the story for this trigger has already been played, so it is
            // not started twice.
            if (!skipStory && !barTutorial && story)
                co_await story->PlayNextStoryAsync(main, EvTriggerType::BeforeRebirthShop, true);
            auto& recruiting =
                Save().Get<UniqueSoldierRecruitingData>(SaveRecordSlot::uniqueSoldierRecruiting);
            // A recruitment still marked as running in the save is taken up before the guide is
            // shown and before the wait for the shop.
            if (recruiting.recruiting && main && main->useCase)
                co_await main->useCase->recruit.RecruitAsync(recruiting.priceType);
            ShowSeasonalShopGuide();
            // HideAfterDeadShop ends this wait by clearing the flag. If the shop is already
            // closed, or was never opened, the wait does not hold the sequence up.
            co_await engine::Tasks::WaitWhile([this] { return isAfterDeadShown; },
                                              engine::FramePhase::BeforeUpdate, token);
            uiLocks.Take();
            // The shop's own close ends the phase too: the rebirth menu and its footer go as
            // after the rebirth button.
            if (main && main->useCase)
                main->useCase->handleRebirthMenu.OnClickRebirth();
            else
                footer.Hide();
            // The guide may still be up if the player left without following it, so it is taken
            // down with the shop.
            if (main && main->useCase)
                main->useCase->viewTapGuide.HideIfNeed(FlagType::Tutorial_SeasonalShop, false);
            if (!skipStory && story)
                co_await story->PlayNextStoryAsync(main, EvTriggerType::AfterDeadShop, true);
            darken.Hide();
        }

        // A mode chosen in advance wins. With None, the next run is Hard if HardUnlocked is set
        // and Normal otherwise. The result goes to both the cache and the session, because the
        // set-up below asks the session for it.
        CachedData& cached = Cached();
        const GameModeType next =
            cached.nextModeAfterRebirth == GameModeType::None
                ? (Play().flag.IsTrue(FlagType::HardUnlocked) ? GameModeType::Hard
                                                              : GameModeType::Normal)
                : cached.nextModeAfterRebirth;
        cached.currentMode = next;
        session.nextModeType = next;
        cached.Save(false);
        // An event run ends here: the next run is an ordinary one.
        if (session.IsInEvent() && main && main->useCase)
            main->useCase->gameEvent.OnEventFinished();

        if (ILoadingUI* loading = LoadingOverlay()) loading->Show();
        // The cover gets 334 ms before the lights go out and the mode is exchanged beneath it.
        co_await wait(334);
        if (bar) bar->DeactivateGlobalLights();
        if (main && main->useCase)
            co_await main->useCase->startGame.SetupAndChangeGameModeAsync(session.GetNextMode(),
                                                                          instantStart);
        co_await engine::Tasks::Yield(engine::FramePhase::BeforeUpdate, token);
        // The world is looked up again after the set-up and one more frame; if it is gone, the
        // background step is left out.
        if (World* w = world.get(); w && w->bgManager) w->bgManager->UpdateInstantly();

        const double backupStart = engine::Time::timeAsDouble();
        if (main && main->useCase) {
            // A failed backup is only logged; the next run starts all the same.
            const auto [ok, code] = co_await main->useCase->backupAndRestore.BackupAsync(false);
            if (ok)
                engine::Log::Info("<color=green>Backup SaveData Success</color>");
            else
                engine::Log::Error("Backup SaveData Fails: " + code.name());
        }
        // The cover stays for at least 400 ms from the start of the backup. A backup of 150 ms is
        // followed by a wait of 250 ms, one of 600 ms by none.
        const int elapsedMs =
            static_cast<int>((engine::Time::timeAsDouble() - backupStart) * 1000.0);
        if (elapsedMs < 400) co_await wait(400 - elapsedMs);

        if (ILoadingUI* loading = LoadingOverlay()) loading->Hide();
        if (music) music->StartBgmPlayer1(3.0f);
        co_await wait(1200);
        Cached().isAfterDead = false;
        Cached().Save(false);
        uiLocks.Release();
    } catch (...) {
        // The error is kept rather than thrown on at once, so that the world is unlocked and the
        // running flag cleared on this path too.
        failure = std::current_exception();
    }
    if (World* w = world.get()) {
        w->Unlock(worldLock);
        w->Resume();
    }
    // Cleared before the error is thrown on; otherwise each later call would return at its first
    // line.
    isAfterDeadRunning = false;
    // After a failure nothing below runs, so the next mode's OnStart is not called.
    if (failure) std::rethrow_exception(failure);

    if (main && main->useCase) {
        const StageBossMaster* stageBoss = nullptr;
        main->useCase->progressDepth.TryCheckBossHp(stageBoss);
    }
    // The mode is read only now, because the set-up above may have replaced it. If it refuses to
    // start, neither the return story nor the time attack check follows.
    IGameMode* mode = main && main->world ? main->world->currentMode : nullptr;
    if (!mode || !mode->OnStart(main)) co_return;
    engine::Log::Info("UseCase_AfterDead: the next run started (" +
                      std::string(EnumName(mode->type())) + ")");
    if (!GameModeTypeExtensions::IsNormalOrHard(session.prevModeType)) co_return;
    bool played = false;
    if (story) {
        engine::Task<bool> afterReturn =
            story->PlayNextStoryAsync(main, EvTriggerType::AfterReturn, true);
        // Without a story object played stays false, and the time attack check runs as it does
        // when no story was due.
        played = co_await afterReturn;
    }
    // A time attack may begin with the new run when no story took its place.
    if (!played && main && main->useCase) {
        engine::Task<> check = main->useCase->timeAttack.CheckStartTimeAttackAsync();
        co_await check;
    }
}

// A panel takes three functions: the row source, a refresh of the whole list and a refresh of a
// single row. Quest and Boss need no refresh, Soldier rows are judged as a list, and Func and
// Emerald rows one by one. Called again in each sequence that reaches the shop, it replaces the
// earlier bindings.
void UseCase_AfterDead::SetupLineup() {
    IGeneralShopUI& shop = Screens::Get<IGeneralShopUI>();
    auto& panels = shop.innerPanels;
    panels[IGeneralShopUI::kQuest] = {[this] { return GetQuestShopMasters(); }, {}, {}};
    panels[IGeneralShopUI::kSoldier] = {
        [this] { return GetSoldierShopMasters(); },
        [](std::vector<ShopRowState>& rows) {
            // The state is built anew for each refresh, so flags and soldier locks changed by a
            // purchase are seen at once.
            AfterDeadShopState state;
            const SaveManager& save = Mgr::Save();
            const auto& play = save.Get<PlayData>(SaveRecordSlot::play);
            const auto& config = save.Get<ConfigData>(SaveRecordSlot::config);
            state.meetsFlagCondition = [](const ShopMaster& m) {
                const IPlayerRecords* records = PlayerRecords::Get();
                // Without player records a row's flag condition counts as met.
                return !records || m.MeetsFlagCondition(records->Flags());
            };
            state.isCharacterUnlocked = [&play](int c) { return play.flag.IsCharacterUnlocked(c); };
            state.isCharacterLocked = [&config](int c) { return config.IsCharacterLocked(c); };
            AfterDeadShop::RefreshSoldierRows(rows, state);
        },
        {}};
    auto modeState = [] {
        AfterDeadShopState state;
        // Read at each row refresh, so a next mode chosen while the shop is open shows in the rows
        // straight away.
        state.nextModeAfterRebirth =
            Mgr::Save().Get<CachedData>(SaveRecordSlot::cache).nextModeAfterRebirth;
        return state;
    };
    panels[IGeneralShopUI::kFunc] = {
        [this] { return GetFuncShopMasters(); },
        {},
        [modeState](ShopRowState& row) { AfterDeadShop::RefreshFuncRow(row, modeState()); }};
    panels[IGeneralShopUI::kBoss] = {[this] { return GetBossShopMasters(); }, {}, {}};
    panels[IGeneralShopUI::kEmerald] = {
        [this] { return GetEmeraldShopMasters(); },
        {},
        [modeState](ShopRowState& row) { AfterDeadShop::RefreshEmeraldRow(row, modeState()); }};
    UseCases* u = main ? main->useCase : nullptr;
    // The end button goes through HideAfterDeadShop, since hiding the screen alone would leave the
    // sequence waiting. Without use cases clicks do nothing and no row can be bought.
    shop.Setup(
        [u](const ShopMaster& m) {
            if (u) u->viewShopMenu.OnPurchaseClicked(&m);
        },
        [this] { HideAfterDeadShop(); },
        [u](const ShopMaster& m) { return u && u->purchase.CanPurchase(m); });
}

// The guide needs a fetched server time, Stage10Clear set, the tutorial not yet done and at least
// one current seasonal shop. It also needs the footer's button as a place to point at; without it
// nothing is shown.
void UseCase_AfterDead::ShowSeasonalShopGuide() {
    UseCases* u = main ? main->useCase : nullptr;
    ServerManager* server = Mgr::ServerOrNull();
    if (!u || !server || !server->hasServerTimeFetched()) return;
    const FlagData& flags = Play().flag;
    if (flags.IsTrue(FlagType::Tutorial_SeasonalShop) || flags.IsFalse(FlagType::Stage10Clear))
        return;
    if (u->viewSeasonalShopMenuMenu.currentShops.empty()) return;
    IRebirthMenuFooterBtnUI* footer = Screens::Find<IRebirthMenuFooterBtnUI>();
    engine::RectTransform* rect = footer ? footer->SeasonalShopBtnRectTransform() : nullptr;
    if (rect && u->viewTapGuide.ShowIfNeed(FlagType::Tutorial_SeasonalShop, rect))
        engine::Log::Info("UseCase_AfterDead: the seasonal shop guide is shown");
}

// isShopShow guards against opening twice, while isAfterDeadShown is what the sequence waits on.
// The second is set last, when the footer and the shop are up.
void UseCase_AfterDead::ShowAfterDeadShop() {
    if (isShopShow) return;
    isShopShow = true;
    if (barCameraTran) {
        engine::Vector3 p = barCameraTran->position();
        // Open, the bar camera sits at 9.94, closed at 10.4, so it moves by 0.46. Only y changes.
        p.y = 9.94f;
        barCameraTran->SetPosition(p);
    }
    IRebirthMenuFooterBtnUI& footer = Screens::Get<IRebirthMenuFooterBtnUI>();
    footer.UpdateUnlock();
    footer.Show();
    // The day's pack button would sit over the shop; it returns when the shop closes.
    if (auto* daily = Screens::Find<IRecommendDailyPackBtn>()) daily->Hide();
    Screens::Get<IGeneralShopUI>().Show();
    // The party is edited only between runs: the bar locks its row again at the next mode start.
    if (IBarListUI* barList = Screens::Find<IBarListUI>()) barList->UpdatePartyLock(false);
    isAfterDeadShown = true;
}

// Undoes the opening and lets the waiting sequence go on. A call while the shop is closed does
// nothing, so the black layer does not come up by mistake.
void UseCase_AfterDead::HideAfterDeadShop() {
    if (!isShopShow) return;
    isShopShow = false;
    // The black comes up before the shop goes, so the lane does not show through between the two.
    Screens::Get<IAfterDeadDarken>().ShowBlack();
    if (barCameraTran) {
        engine::Vector3 p = barCameraTran->position();
        p.y = 10.4f;
        barCameraTran->SetPosition(p);
    }
    UpdateCurrencySortingOrder(113);
    Screens::Get<IGeneralShopUI>().Hide();
    isAfterDeadShown = false;
    const UseCase_RecommendItem* recommend =
        main && main->useCase ? &main->useCase->recommendItem : nullptr;
    // The button returns only if there is a daily recommendation to offer; without use cases it
    // stays hidden.
    if (auto* daily = Screens::Find<IRecommendDailyPackBtn>())
        if (recommend && recommend->HasDailyRecommended()) daily->Show();
}

void UseCase_AfterDead::UpdateCurrencySortingOrder(int sortingNo) {
    (void)sortingNo;
}

void UseCase_AfterDead::UpdateUI(float cameraPosY, float menuY, float menuHeight) {
    (void)menuY;
    (void)menuHeight;
    // Only the height is taken over; the camera keeps its x and z.
    if (barCameraTran) {
        engine::Vector3 p = barCameraTran->position();
        p.y = cameraPosY;
        barCameraTran->SetPosition(p);
    }
}

void UseCase_AfterDead::OnItemOrCurrencyChanged() {
    Screens::Get<IGeneralShopUI>().OnItemOrCurrencyChanged();
}

// Quest rows depend on the saved automatic quest setting and not, like the other four lists, on
// the route of the last run.
std::vector<const ShopMaster*> UseCase_AfterDead::GetQuestShopMasters() const {
    return AfterDeadShop::Quest(AfterDeadShopRows::FromMaster(MasterManager::Current()),
                                Mgr::Save().Get<PlayData>(SaveRecordSlot::play).isQuestAuto);
}

// This list and the three below use the route stored when the sequence began, so one asked for
// earlier would be filtered by the run before.
std::vector<const ShopMaster*> UseCase_AfterDead::GetSoldierShopMasters() const {
    return AfterDeadShop::Soldier(AfterDeadShopRows::FromMaster(MasterManager::Current()),
                                  prevRouteType);
}

std::vector<const ShopMaster*> UseCase_AfterDead::GetFuncShopMasters() const {
    return AfterDeadShop::Func(AfterDeadShopRows::FromMaster(MasterManager::Current()),
                               prevRouteType);
}

std::vector<const ShopMaster*> UseCase_AfterDead::GetEmeraldShopMasters() const {
    return AfterDeadShop::Emerald(AfterDeadShopRows::FromMaster(MasterManager::Current()),
                                  prevRouteType);
}

// These rows are listed whether or not the Boss tab is visible; the UnlockSecretBoss flag governs
// the tab alone.
std::vector<const ShopMaster*> UseCase_AfterDead::GetBossShopMasters() const {
    return AfterDeadShop::Boss(AfterDeadShopRows::FromMaster(MasterManager::Current()),
                               prevRouteType);
}

}  // namespace solvane
