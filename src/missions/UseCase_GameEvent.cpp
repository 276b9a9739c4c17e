/*
 * Connects the event menu to the backend: the title data handlers keep what arrives,
 * OnServerStatusUpdated turns it into row states, and a click on a row leads to the detail panel,
 * from which a run, a ranking or a shop opens. Setup has to come first, since it stores main and
 * hangs the callbacks on the screens. currentEventMaster, set by clicks, tells the ranking tabs
 * and the shop which event they serve. Starting an event, opening the ranking and fetching it are
 * coroutines, each guarded by its own flag against a second run. OnUpdate refills tickets,
 * visiting one event per frame.
 */
#include "app/usecases/UseCase_GameEvent.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/EventScreens.h"
#include "app/screens/MenuScreens.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "battle/Fighter.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/ShopTable.h"
#include "masterdata/types/EnumFlags.h"
#include "masterdata/types/ShopUnlockType.h"
#include "modes/IGameMode.h"
#include "save/DebugData.h"
#include "save/ElapsedTime.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "server/ServerManager.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace {

// A missing save manager or debug record counts as debug off.
bool EventDebugOn() {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::debug)) return false;
    return save->Get<DebugData>(SaveRecordSlot::debug).IsDebug();
}

// The campaign entry of the event when today's server weekday is one of its days.
const OneCampaignTitleData* TodaysCampaign(const CampaignTitleData* campaigns, int32_t eventId) {
    const ServerManager* server = Mgr::ServerOrNull();
    if (!campaigns || !server) return nullptr;
    const OneCampaignTitleData* entry = campaigns->FindCampaignData(eventId);
    // Sunday is only a starting value; no entry is returned unless the server has supplied the
    // real weekday.
    DayOfWeek today = DayOfWeek::Sunday;
    if (!entry || !server->TryGetServerTimeDayOfWeek(today)) return nullptr;
    return CampaignTitleData::IsCampaignDayOfWeek(*entry, today) ? entry : nullptr;
}

// The badge lasts until midnight after today (server date).
DateTime CampaignUntil() {
    // Mgr::Server() is used without a check because callers come here only once TodaysCampaign has
    // returned an entry, which requires a server. At 18:30 on 5 May this gives 6 May 00:00.
    return Mgr::Server().serverTimeNow().Date().AddDays(1);
}

void EventToast(const std::string& text, float seconds) {
    if (ToastManager* toast = Mgr::ToastOrNull()) toast->ShowMsg(text, seconds);
}

void EventMiddleToast(const std::string& text, float seconds) {
    if (ToastManager* toast = Mgr::ToastMiddleOrNull()) toast->ShowMsg(text, seconds);
}

}  // namespace

void UseCase_GameEvent::Setup(Main* mainRoot) {
    // A second run would subscribe the ticket and disconnect handlers again, and each event would
    // then be handled twice.
    if (isSetup) return;
    main = mainRoot;
    isOpeningRanking = false;
    if (IEventListUI* list = Screens::Find<IEventListUI>())
        list->SetRowCallback([this](const GameEventMaster& e) { OnEventClick(e); });
    if (IEventRankingUI* ranking = Screens::Find<IEventRankingUI>()) {
        // The tab is chosen without notifying, so that preparing the panel doesn't start a ranking
        // fetch.
        ranking->SelectTabWithoutNotify(0);
        ranking->SetTabCallback([this](int tab) { OnClickWeeklyRanking(tab); });
    }
    if (IEventDetailUI* detail = Screens::Find<IEventDetailUI>()) {
        IEventDetailUI::Handlers handlers;
        // The handlers look up main->useCase when they are called, so a null there turns a click
        // into nothing instead of a crash.
        handlers.onChallenge = [this](const GameEventMaster& e) { OnChallengeClicked(e); };
        handlers.onRanking = [this](const GameEventMaster& e) { OnRankingClicked(e); };
        handlers.onUniqueFormation = [this](const GameEventMaster& e) {
            if (main && main->useCase) main->useCase->viewUniqueSoldierParty.Show(e.eventId);
        };
        handlers.onShop = [this](const GameEventMaster& e) { OnShopClicked(e); };
        // The special screen is a screen of its own that is not built yet; its button does
        // nothing here.
        detail->Setup(std::move(handlers));
        // The callback keeps the raw screen pointer and its subscription id is dropped, so the
        // detail screen has to live as long as this use case.
        SubscribeTicketRecovery(
            [detail](int32_t index, int32_t tickets) { detail->OnTicketRecovery(index, tickets); });
    }
    // Gives the rows a first state from whatever is known now, before any title data has to
    // arrive.
    OnServerStatusUpdated();
    // The login is set up before this use case and lives as long as it (one registry).
    if (main && main->useCase)
        main->useCase->login.onServerDisconnected.Subscribe([this] { OnServerDisconnected(); });
    validLimitedSecretBossList.clear();
    isSetup = true;
}

// Only keeps the data, and a failed fetch drops the earlier data as well. The rows change at the
// next OnServerStatusUpdated.
void UseCase_GameEvent::OnServerTitleDataReceived(const TitleDataEntry<EventTitleData>& entry) {
    eventTitleData = entry.code.IsSuccess() ? entry.data : nullptr;
}

void UseCase_GameEvent::OnServerLoginBonusTitleDataReceived(
    const TitleDataEntry<SpecialLoginBonusTitleData>& entry) {
    specialLoginBonusTitleData = entry.code.IsSuccess() ? entry.data : nullptr;
    IEventListUI* list = Screens::Find<IEventListUI>();
    if (!specialLoginBonusTitleData) {
        // An empty list removes the rows, so none stay behind for data that is no longer held.
        if (list) list->CreateLoginBonusRows({}, nullptr);
        return;
    }
    if (list) {
        // The rows are handed over in table order, because OnServerStatusUpdated later addresses
        // them by their index in that table.
        std::vector<const OneSpecialLoginBonusTitleData*> rows;
        for (const auto& row : specialLoginBonusTitleData->rows) rows.push_back(&row);
        list->CreateLoginBonusRows(rows, [this](const OneSpecialLoginBonusTitleData& row) {
            if (main && main->useCase) main->useCase->viewSpecialLoginBonus.ShowLoginBonusUI(row);
        });
    }
    if (main && main->useCase && main->useCase->viewSpecialLoginBonus.IsBonusLeftToRetrieve())
        UnlockEventMenu();
}

void UseCase_GameEvent::OnServerLimitedBossTitleDataReceived(
    const TitleDataEntry<LimitedSecretBossTitleData>& entry) {
    // The list holds raw pointers into the rows of the held title data, so it is emptied before
    // that data is replaced; otherwise it would point into freed rows.
    validLimitedSecretBossList.clear();
    limitedSecretBossTitleData = entry.code.IsSuccess() ? entry.data : nullptr;
    IEventListUI* list = Screens::Find<IEventListUI>();
    if (!limitedSecretBossTitleData) {
        if (list) list->CreateLimitedBossRows({}, nullptr);
        return;
    }
    const UseCases* u = main ? main->useCase : nullptr;
    // Only rows that are valid and fit the app version get in, and without the use cases none do.
    // A row's index on screen is therefore its place in this list, not in the title data.
    for (const OneLimitedSecretBossTitleData& row : limitedSecretBossTitleData->rows)
        if (row.CheckValidation() && u && u->checkAppVersion.CheckAppVersion(row.appVersion))
            validLimitedSecretBossList.push_back(&row);
    if (list)
        list->CreateLimitedBossRows(
            validLimitedSecretBossList, [this](const OneLimitedSecretBossTitleData& row) {
                if (main && main->useCase)
                    main->useCase->viewLimitedBossInfo.ShowLimitedBossInfo(row);
            });
    if (u && u->viewLimitedBossInfo.IsBossAppears()) UnlockEventMenu();
}

// Doesn't touch the badges. The list shows them at the next OnServerStatusUpdated, and the detail
// panel reads the data at each click.
void UseCase_GameEvent::OnServerCampaignTitleDataReceived(
    const TitleDataEntry<CampaignTitleData>& entry) {
    campaignTitleData = entry.code.IsSuccess() ? entry.data : nullptr;
}

// Set once, after the first tutorial, when a calendar or a limited boss has something to offer.
void UseCase_GameEvent::UnlockEventMenu() {
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    // Ends early when the menu is already unlocked, so the footer is refreshed only on the actual
    // change and the handlers may call this each time data arrives.
    if (!play || play->flag.IsFalse(FlagType::Tutorial1) ||
        play->flag.IsTrue(FlagType::UnlockMenuEvent))
        return;
    play->flag.SetOn(FlagType::UnlockMenuEvent);
    if (MainMenuUI* menu = Screens::Find<MainMenuUI>()) menu->UpdateFooterUnlock();
}

// Sets the state of each row from the unlock flag, the connection and the backend's status, tested
// in that order. It reads the stored title data without fetching, so call it again whenever one of
// these changes.
void UseCase_GameEvent::OnServerStatusUpdated() {
    IEventListUI* list = Screens::Find<IEventListUI>();
    const PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!list || !play) return;
    // Both are needed: with the time but no event data, or the reverse, unlocked rows show
    // ServerNotLogined.
    const bool connected = HasFetchedServerTime() && eventTitleData;
    const bool debug = EventDebugOn();
    for (const GameEventMaster& event : MasterManager::Current().gameEventTable.rows) {
        // The lock comes before everything else, so even in debug mode a locked event stays hidden
        // or not found.
        if (play->flag.IsFalse(event.unlockFlag)) {
            list->UpdateEventRow(
                event, event.hideIfLocked ? EventRowState::Hidden : EventRowState::NotFound);
            continue;
        }
        if (!connected) {
            list->UpdateEventRow(event, EventRowState::ServerNotLogined);
            continue;
        }
        // Debug skips maintenance, status and minimum version, but still needs the connection
        // tested above.
        if (debug) {
            list->UpdateEventRow(event, EventRowState::Enabled);
        } else {
            const OneEventTitleData* entry = eventTitleData->FindEventData(event.eventId);
            if (!entry || entry->status == ServerEventStatus::InMaintenance)
                list->UpdateEventRow(event, EventRowState::InMaintenance);
            else if (entry->status == ServerEventStatus::Active)
                list->UpdateEventRow(event, event.version < entry->minVersion
                                                ? EventRowState::NeedUpdate
                                                : EventRowState::Enabled);
            // Any other status leaves the row as it was.
        }
        if (const OneCampaignTitleData* campaign =
                TodaysCampaign(campaignTitleData.get(), event.eventId))
            list->ShowCampaignBadge(event.eventId, CampaignUntil(), *campaign);
        else
            list->HideCampaignBadge(event.eventId);
    }
    const bool timed = HasFetchedServerTime();
    // Cut to midnight, so the ranges below are tested against the day and not the hour. Without
    // server time the value is a mere filler, since timed is tested first.
    const DateTime today = timed ? Mgr::Server().serverTimeNow().Date() : DateTime::MinValue;
    if (specialLoginBonusTitleData) {
        const auto& rows = specialLoginBonusTitleData->rows;
        for (std::size_t i = 0; i < rows.size(); ++i)
            list->UpdateLoginBonusRow(i, !timed ? EventRowState::ServerNotLogined
                                         : rows[i].IsTimeInRange(today) ? EventRowState::Enabled
                                                                        : EventRowState::Hidden);
    }
    // Uses the filtered list, whose order matches the rows made by CreateLimitedBossRows.
    for (std::size_t i = 0; i < validLimitedSecretBossList.size(); ++i)
        list->UpdateLimitedBossRow(
            i, timed && validLimitedSecretBossList[i]->CheckLimitedPeriod(today));
}

// Drops everything the backend supplied. The final status update has to come last, so that the
// rows are drawn from the emptied state.
void UseCase_GameEvent::OnServerDisconnected() {
    eventTitleData = nullptr;
    specialLoginBonusTitleData = nullptr;
    if (IEventListUI* list = Screens::Find<IEventListUI>()) list->CreateLoginBonusRows({}, nullptr);
    // Passing a failed entry to the normal handler reuses its clearing of the list, the data and
    // the rows in the right order.
    TitleDataEntry<LimitedSecretBossTitleData> none;
    none.code = TarvoServerCode::NotLogin();
    OnServerLimitedBossTitleDataReceived(none);
    campaignTitleData = nullptr;
    OnServerStatusUpdated();
}

void UseCase_GameEvent::OnEventClick(const GameEventMaster& event) {
    // Set before the screen is looked up; OnClickWeeklyRanking later uses it to know which event
    // its tabs belong to.
    currentEventMaster = &event;
    IEventDetailUI* detail = Screens::Find<IEventDetailUI>();
    if (!detail) return;
    detail->UpdateUI(event);
    const OneCampaignTitleData* campaign = TodaysCampaign(campaignTitleData.get(), event.eventId);
    // An entry of type None is treated like no campaign, and the badge is hidden explicitly
    // because the same panel serves all events.
    if (campaign && campaign->type != CampaignType::None)
        detail->UpdateCampaignBadge(*campaign, CampaignUntil());
    else
        detail->HideCampaignBadge();
    detail->Show();
}

// Refuses the start while the current run's dungeon has a secret boss. Any missing link on the way
// to that run, such as no current mode, means there is nothing to refuse.
void UseCase_GameEvent::OnChallengeClicked(const GameEventMaster& event) {
    const World* world = main ? main->world : nullptr;
    const IGameMode* mode = world ? world->currentMode : nullptr;
    const OnePlayData* one = mode ? mode->one() : nullptr;
    if (one && one->dungeon.HasSecretBoss()) {
        EventToast(MasterText::Get("toast-unable-attend-event"), 2.0f);
        return;
    }
    StartEventAsync(event).Forget();
}

// Closes the panel, ends time attack, plays the opening story, switches the session to the event
// and then changes the mode. The event is held by reference across the story, so the master row
// has to outlive the wait.
engine::Task<> UseCase_GameEvent::StartEventAsync(const GameEventMaster& event) {
    if (isStartingEvent) co_return;
    World* world = main ? main->world : nullptr;
    if (!world) co_return;
    // From here on each way out has to give this lock back.
    const int lock = world->Lock();
    IEventDetailUI* detail = Screens::Find<IEventDetailUI>();
    const Fighter* you = world->You();
    // A dead player can't start an event. This exit lies before the try block, so it unlocks by
    // itself.
    if (you && you->isDead()) {
        if (detail) detail->Hide();
        world->Unlock(lock);
        co_return;
    }
    isStartingEvent = true;
    // The exception is kept and thrown again further down, so the flag and the lock are given back
    // on success and failure alike.
    std::exception_ptr failure;
    try {
        if (detail) detail->Hide();
        const PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
        if (play && play->inTimeAttackMode && main->useCase)
            main->useCase->timeAttack.FinishTimeAttackMode();
        if (main->story) {
            if (StoryAsset* story =
                    main->story->ChooseWithPriority(EvTriggerType::GameEventStart, event.eventId)) {
                engine::Task<> played = main->story->Play(*story, false, true);
                // The story runs to its end before the session switches. Meanwhile isStartingEvent
                // turns away further clicks.
                co_await played;
            }
        }
        const ServerManager* server = Mgr::ServerOrNull();
        // The campaign is read after the story and fixed in the session for this run; without a
        // server it is None.
        const CampaignType campaign =
            server ? event.GetCurrentCampaignType(campaignTitleData.get(), *server)
                   : CampaignType::None;
        SessionData::Current().ChangeCurrentEvent(event.eventId, campaign);
        if (world->currentMode) world->currentMode->SavePlayingData();
        if (event.canResume) {
            // The event starts afresh: its resumable run goes.
            OnePlayDataEvent stored(event.eventId);
            stored.Setup();
            stored.RemoveSaveFile();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    isStartingEvent = false;
    world->Unlock(lock);
    if (failure) {
        // A start cut short leaves the player where they were.
        SessionData::Current().FinishCurrentEvent();
        std::rethrow_exception(failure);
    }
    // Reached only when nothing failed, and after this method's world lock has been released.
    main->ChangeNewMode(event.gameModeType);
}

void UseCase_GameEvent::OnEventFinished() {
    SessionData::Current().FinishCurrentEvent();
}

// Also sets currentEventMaster, because GetShopMasters reads it whenever the shop asks for its
// rows.
void UseCase_GameEvent::OnShopClicked(const GameEventMaster& event) {
    currentEventMaster = &event;
    IEventShopOpener* opener = Screens::Find<IEventShopOpener>();
    IEventShopUI* shop = opener ? opener->NewEventShop() : nullptr;
    if (!shop) return;
    // The shop receives a function and not a finished list, so it can ask again and see rows whose
    // unlock condition has been met since.
    shop->SetGetShopMasters([this] { return GetShopMasters(); });
    shop->SetEventMasterId(event);
    UseCases* u = main ? main->useCase : nullptr;
    shop->Setup(
        [u](const ShopMaster& m) {
            if (!u) return;
            u->purchase.OnPurchaseClickedWithCallback(&m, [](bool ok) {
                if (!ok) return;
                // The shop is looked up afresh when the purchase ends, so no pointer to a screen
                // is kept over the wait. A failed purchase refreshes nothing.
                if (IEventShopUI* open = Screens::Find<IEventShopUI>())
                    open->OnItemOrCurrencyChanged();
            });
        },
        [u](const ShopMaster& m) { return u && u->purchase.CanPurchase(m); });
    shop->Show();
}

// Lists the event's unlocked rows, each followed directly by the secret boss rows that match it.
// Without a chosen event the list is empty.
std::vector<const ShopMaster*> UseCase_GameEvent::GetShopMasters() const {
    std::vector<const ShopMaster*> rows;
    if (!currentEventMaster) return rows;
    const auto& secretRows = MasterManager::Current().secretBossDefinitionShopTable;
    for (const ShopMaster* row : currentEventMaster->eventShopMasters) {
        if (!row || !UnlockTypeExtensions::Meets(row->unlockType, row->unlockValue)) continue;
        rows.push_back(row);
        // A secret row belongs to a shop row when the last three digits of its shopId equal the
        // last two of the rewardId: shopId 12045 gives 45 and matches rewardId 345. It must also
        // have the Event bit in its route.
        for (const ShopMaster* secret : secretRows)
            if (secret && SharesBit(secret->routeType, AcquisitionRouteType::Event) &&
                secret->shopId % 1000 == row->rewardId % 100)
                rows.push_back(secret);
    }
    return rows;
}

// --- tickets ---

void UseCase_GameEvent::OnUpdate(std::int64_t frameCount) {
    auto& events = MasterManager::Current().gameEventTable.rows;
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (events.empty() || !play) return;
    const auto count = static_cast<int64_t>(events.size());
    // The position in the event table also indexes the saved data and is what subscribers receive;
    // it is not the eventId.
    const int64_t index = frameCount % count;
    // The saved list may be shorter than the table; such an event is skipped.
    if (index < 0 || index >= static_cast<int64_t>(play->eventId2data.size())) return;
    GameEventData& data = play->eventId2data[static_cast<std::size_t>(index)];
    // At the maximum no time is added, so the counter stands still until a ticket is spent.
    if (data.ticket >= SolvaneConst::MaxEventTicket) return;
    // Each event is visited every `count` frames, so it takes the time of all of them.
    const auto add = static_cast<int64_t>(static_cast<double>(engine::Time::unscaledDeltaTime()) *
                                          1000.0 * static_cast<double>(count));
    // The time away may have left the counter near the top of its range: clamp, never wrap.
    AddClampedMillisecs(data.gemElapsedMillisecs, add);
    const int32_t elapsed = data.gemElapsedMillisecs;
    if (elapsed < SolvaneConst::EventGemRecoverMsecs) return;
    // Whole intervals only: after 2.5 intervals 2 tickets come back, and the counter then starts
    // again from 0.
    const int32_t recovered = std::max(1, elapsed / SolvaneConst::EventGemRecoverMsecs);
    data.gemElapsedMillisecs = 0;
    // Added in 64 bits so the sum can't overflow before it is clamped to between 1 and the
    // maximum.
    const int64_t tickets = static_cast<int64_t>(static_cast<int32_t>(data.ticket)) + recovered;
    data.ticket = static_cast<int32_t>(
        std::clamp<int64_t>(tickets, 1, static_cast<int64_t>(SolvaneConst::MaxEventTicket)));
    play->Save(false);
    const auto eventIndex = static_cast<int32_t>(index);
    const int32_t now = data.ticket;
    // The loop walks the subscriber list itself, so a callback must not subscribe or unsubscribe
    // while it runs.
    for (const Subscriber& s : onTicketRecovery_)
        if (s.callback) s.callback(eventIndex, now);
}

// The returned id is the only handle for unsubscribing. Ids count up and are not reused after
// removal.
int UseCase_GameEvent::SubscribeTicketRecovery(OnTicketRecovery callback) {
    const int id = nextSubscriberId_++;
    onTicketRecovery_.push_back({id, std::move(callback)});
    return id;
}

// An unknown id removes nothing.
void UseCase_GameEvent::UnsubscribeTicketRecovery(int id) {
    std::erase_if(onTicketRecovery_, [id](const Subscriber& s) { return s.id == id; });
}

// --- ranking ---

void UseCase_GameEvent::OnRankingClicked(const GameEventMaster& event) {
    CreateRankinAsync(event).Forget();
}

void UseCase_GameEvent::OnClickWeeklyRanking(int tabIndex) {
    // Tab 0 is the weekly ranking and tab 1 the total one. Before an event has been chosen, a tab
    // click does nothing.
    if (!currentEventMaster || (tabIndex != 0 && tabIndex != 1)) return;
    FetchAndShowRanking(*currentEventMaster, tabIndex == 0).Forget();
}

// Stops the world and holds back the stage banner while the ranking is fetched and its panel
// shown, then restores both. The event is held by reference across the waits, so its row must stay
// alive.
engine::Task<> UseCase_GameEvent::CreateRankinAsync(const GameEventMaster& event) {
    if (isOpeningRanking) co_return;
    World* world = main ? main->world : nullptr;
    // The stop and the banner lock are given back as they were found: a flow that held them
    // before the panel opened keeps them.
    const bool wasStopped = world && world->stop;
    const bool wasLocked = main && main->ui && main->ui->IsStageDispLocked();
    if (world) world->stop = true;
    if (main && main->ui) main->ui->LockStageDisp();
    isOpeningRanking = true;
    std::exception_ptr failure;
    try {
        // An event whose ranking never resets opens on the total tab, the others on the weekly
        // one.
        const bool weekly = event.rankingResetTiming != RankingResetTiming::None;
        IEventRankingUI* ranking = Screens::Find<IEventRankingUI>();
        // A notified tab change would start a fetch through OnClickWeeklyRanking, and the fetch
        // below would then return at once because of isFetchingRanking.
        if (ranking) ranking->SelectTabWithoutNotify(weekly ? 0 : 1);
        engine::Task<> fetch = FetchAndShowRanking(event, weekly);
        // The panel is shown only after the fetch, so it opens with its entries already filled in.
        co_await fetch;
        if (ranking) {
            engine::Task<> shown = ranking->ShowAsync();
            co_await shown;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    isOpeningRanking = false;
    // Runs after a failure too, since the exception was only stored; otherwise the game would stay
    // stopped.
    if (main && main->ui) main->ui->SetStageDispLock(wasLocked);
    if (world && !wasStopped) world->stop = false;
    if (failure) std::rethrow_exception(failure);
}

// Loads one statistic's top list and the player's own part of it, then fills the panel. A failure
// code ends in a toast, while an exception is passed on once the UI lock and the loading screen
// are released.
engine::Task<> UseCase_GameEvent::FetchAndShowRanking(const GameEventMaster& event, bool weekly) {
    // Both the opening panel and the tabs come here; a request made during a fetch is dropped, not
    // queued.
    if (isFetchingRanking) co_return;
    const std::string statistic = weekly ? event.statsKey : event.statsKeyTotal;
    UIManager* ui = Mgr::UIOrNull();
    if (ui) ui->Lock();
    isFetchingRanking = true;
    ISimpleLoadingUI* loading = Screens::Find<ISimpleLoadingUI>();
    std::exception_ptr failure;
    try {
        if (loading) loading->Show("");
        if (main && main->useCase) {
            const UseCase_Login* login = &main->useCase->login;
            // Waits until a login check in progress has finished before the server is asked for
            // the rankings.
            std::function<bool()> checking = [login] { return login->isChecking(); };
            co_await engine::Tasks::WaitWhile(checking);
        }
        ServerManager& server = Mgr::Server();
        auto topTask = server.GetTopRanking(statistic);
        const auto top = co_await topTask;
        auto selfTask = server.GetSelfRanking(statistic);
        const auto self = co_await selfTask;
        const std::string failKey = "game-event-failed-ranking-fetch";
        // Success needs code 0 and data. When both requests fail, only the top list's code is
        // shown.
        if (top.first != 0 || !top.second) {
            EventMiddleToast(MasterText::Format(failKey, {int64_t{top.first}}), 2.0f);
        } else if (self.first != 0 || !self.second) {
            EventMiddleToast(MasterText::Format(failKey, {int64_t{self.first}}), 2.0f);
        } else {
            const LeaderboardEntry* own = nullptr;
            const std::string& playerId = SessionData::Current().backendPlayerId;
            // The reply can hold entries of other players, so the player's own is picked by id.
            for (const LeaderboardEntry& e : *self.second)
                if (e.playerId == playerId) {
                    own = &e;
                    break;
                }
            // A score equal to the event's zero value counts as not ranked, so the rank area gets
            // null just as when no entry was found.
            if (own && own->statValue == event.zeroStatsValue) own = nullptr;
            if (IEventRankingUI* ranking = Screens::Find<IEventRankingUI>()) {
                ranking->UpdateUI(event, top.second->entries, weekly);
                ranking->UpdateYourRankArea(event, own, top.second->nextReset, weekly);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The flag and the lock are released before the exception is thrown again, or no later ranking
    // could be fetched.
    isFetchingRanking = false;
    if (ui) ui->Unlock();
    if (loading) loading->Hide();
    if (failure) std::rethrow_exception(failure);
}

// Reports a refused score as false after logging both code and message. An exception from the
// sending isn't caught here and reaches whoever awaits the task.
engine::Task<bool> UseCase_GameEvent::SendScoreAsync(std::int32_t eventIndex, std::int32_t score) {
    engine::Task<std::pair<TarvoServerCode, std::string>> send =
        Mgr::Server().SendScoreEvAsync(eventIndex, score);
    const auto [code, message] = co_await send;
    if (!code.IsSuccess()) {
        engine::Log::Error("ランキングの登録に失敗: " + code.ToString());
        engine::Log::Error(message);
        co_return false;
    }
    co_return true;
}

}  // namespace solvane
