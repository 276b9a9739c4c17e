// The event menu: row states from the title data, campaign badges, the start of an event, ticket
// recovery and the ranking panel, on the real main scene with its stand-in event screens.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/MainParts.h"
#include "app/UseCases.h"
#include "app/screens/EventScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_GameEvent.h"
#include "battle/Fighter.h"
#include "battle/World.h"
#include "engine/Task.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "runend/RunEndFixture.h"
#include "save/OnePlayData.h"
#include "save/SessionData.h"
#include "screens/dialogs/EventDetailUI.h"
#include "screens/dialogs/EventRankingUI.h"
#include "screens/dialogs/EventShopUI.h"
#include "screens/menu/EventListUI.h"
#include "screens/menu/GeneralShopInnerListUI.h"
#include "ui/MyButton.h"

namespace {

using solvane::EventRowState;

// A backend whose ranking reads answer set codes and entries.
struct RankingServer : CountingServer {
    // Answers from the fields below: a nonzero topCode comes back with no result, otherwise the
    // preset entries come back with code 0. The name is taken by value, so the coroutine's frame
    // owns it.
    engine::Task<std::pair<int32_t, std::optional<solvane::TopRankingResult>>> GetTopRanking(
        std::string name) override {
        reads.push_back(name);
        if (topCode != 0)
            co_return std::pair<int32_t, std::optional<solvane::TopRankingResult>>{topCode,
                                                                                   std::nullopt};
        solvane::TopRankingResult top;
        top.entries = entries;
        co_return std::pair<int32_t, std::optional<solvane::TopRankingResult>>{0, top};
    }
    engine::Task<std::pair<int32_t, std::optional<std::vector<solvane::LeaderboardEntry>>>>
    GetSelfRanking(std::string name) override {
        reads.push_back(name);
        using Reply = std::pair<int32_t, std::optional<std::vector<solvane::LeaderboardEntry>>>;
        if (selfCode != 0) co_return Reply{selfCode, std::nullopt};
        co_return Reply{0, entries};
    }
    // 0 means success. Keeping a code for each kind of read lets a test fail one and not the
    // other.
    int32_t topCode = 0;
    int32_t selfCode = 0;
    std::vector<solvane::LeaderboardEntry> entries;
    std::vector<std::string> reads;
};

// A story catalogue whose event-start story waits until the test lets it finish.
struct WaitingStory : solvane::Story {
    struct Asset : solvane::StoryAsset {
        bool RestartOnSuspend() const override { return false; }
    };
    void Setup(solvane::Main*) override {}
    solvane::StoryAsset* ChooseWithPriority(solvane::EvTriggerType trigger, int32_t) override {
        return trigger == solvane::EvTriggerType::GameEventStart ? &asset : nullptr;
    }
    engine::Task<> Play(solvane::StoryAsset&, bool, bool) override {
        // Counted before the wait, so a second start shows up while the first story is still
        // playing.
        ++plays;
        // The condition points at the finished field, so the story object has to live until the
        // wait ends.
        const bool* done = &finished;
        std::function<bool()> waiting = [done] { return !*done; };
        co_await engine::Tasks::WaitWhile(waiting);
    }
    Asset asset;
    bool finished = false;
    int plays = 0;
};

// Texts that read as their keys, formatted with their whole-number arguments after a space.
struct KeyArgTexts : KeyTexts {
    std::string Format(std::string_view key,
                       const std::vector<solvane::TextArg>& args) const override {
        std::string out(key);
        // Arguments that are not int64_t are dropped. A key "a" with the number 1001 gives "a
        // 1001", which is how the ranking test can read an error code from the toast.
        for (const auto& a : args)
            if (const auto* n = std::get_if<int64_t>(&a)) out += " " + std::to_string(*n);
        return out;
    }
};

// Installs its own server and texts after the base SetUp and opens the unlock flag of every event,
// so a row's state depends on the title data and the clock. Tests here set the time on ranks, not
// on the base's server.
class GameEventTest : public RunEndTest {
protected:
    void SetUp() override {
        RunEndTest::SetUp();
        solvane::Mgr::SetServer(&ranks);
        ranks.fetched = true;
        ranks.now = solvane::DateTime(2027, 1, 4, 12, 0, 0);
        solvane::Mgr::SetToastMiddle(toast);
        solvane::MasterText::SetSource(&argTexts);
        list = dynamic_cast<solvane::EventListUI*>(solvane::Screens::Find<solvane::IEventListUI>());
        detail = dynamic_cast<solvane::EventDetailUI*>(
            solvane::Screens::Find<solvane::IEventDetailUI>());
        ASSERT_TRUE(list && detail);
        // Every event of the shipped table needs the same flag.
        for (const auto& e : events()) play().flag.SetOn(e.unlockFlag);
    }
    // Clears the shared toast pointer and ends the running event before the base tears down, so an
    // event started by one test does not carry into the next through the session object.
    void TearDown() override {
        solvane::Mgr::SetToastMiddle(nullptr);
        solvane::SessionData::Current().FinishCurrentEvent();
        RunEndTest::TearDown();
    }
    // Returns the table's own rows and not a copy, which lets a test compare the address of a row
    // with currentEventMaster.
    static const std::vector<solvane::GameEventMaster>& events() {
        return solvane::MasterManager::Current().gameEventTable.rows;
    }
    solvane::UseCase_GameEvent& uc() { return main->useCase->gameEvent; }
    // Each row reads as event id, minimum version, status. A new call replaces the rows of the one
    // before, so an event left out of it counts as missing.
    void GiveEvents(std::vector<solvane::OneEventTitleData> rows) {
        auto data = std::make_shared<solvane::EventTitleData>();
        data->events = std::move(rows);
        solvane::TitleDataEntry<solvane::EventTitleData> entry;
        entry.code = solvane::TarvoServerCode::Success();
        entry.data = data;
        uc().OnServerTitleDataReceived(entry);
    }
    void GiveCampaign(int32_t eventId, solvane::CampaignType type, bool today) {
        auto data = std::make_shared<solvane::CampaignTitleData>();
        solvane::OneCampaignTitleData row;
        row.eventId = eventId;
        row.type = type;
        const auto weekday = static_cast<int>(ranks.now.GetDayOfWeek());
        // The day that is not today is the next weekday modulo 7, so weekday 6 wraps to 0 and
        // stays in range.
        row.repeatDays = {static_cast<solvane::DayOfWeek>(today ? weekday : (weekday + 1) % 7)};
        data->events = {row};
        solvane::TitleDataEntry<solvane::CampaignTitleData> entry;
        entry.code = solvane::TarvoServerCode::Success();
        entry.data = data;
        uc().OnServerCampaignTitleDataReceived(entry);
    }
    solvane::GameEventData& eventData(std::size_t i) { return play().eventId2data.at(i); }

    RankingServer ranks;
    KeyArgTexts argTexts;
    solvane::EventListUI* list = nullptr;
    solvane::EventDetailUI* detail = nullptr;
};

TEST_F(GameEventTest, RowsFollowTheTitleDataAndTheServerClock) {
    const solvane::GameEventMaster& event = events().at(0);
    const int32_t version = event.version;
    using Status = solvane::ServerEventStatus;
    struct Case {
        const char* what;
        bool serverTime;
        bool titleData;
        std::vector<solvane::OneEventTitleData> rows;
        EventRowState state;
    };
    const Case cases[] = {
        {"no title data", true, false, {}, EventRowState::ServerNotLogined},
        {"no server time", false, true, {{0, 0, Status::Active}}, EventRowState::ServerNotLogined},
        {"missing from eventData",
         true,
         true,
         {{1, 0, Status::Active}},
         EventRowState::InMaintenance},
        {"in maintenance",
         true,
         true,
         {{0, 0, Status::InMaintenance}},
         EventRowState::InMaintenance},
        {"minVersion = version",
         true,
         true,
         {{0, version, Status::Active}},
         EventRowState::Enabled},
        {"minVersion = version + 1",
         true,
         true,
         {{0, version + 1, Status::Active}},
         EventRowState::NeedUpdate},
        // A status the game does not know leaves the row as it was (open, from the case before
        // last... here: needs an update).
        {"unknown status", true, true, {{0, 0, static_cast<Status>(7)}}, EventRowState::NeedUpdate},
    };
    for (const Case& c : cases) {
        ranks.fetched = c.serverTime;
        if (c.titleData)
            GiveEvents(c.rows);
        else
            uc().OnServerTitleDataReceived({});
        uc().OnServerStatusUpdated();
        EXPECT_EQ(list->RowState(event.eventId), c.state) << c.what;
    }
    // A locked event is hidden or shown as not found, whatever the backend says.
    play().flag.SetOff(event.unlockFlag);
    // These rows are active with minimum version 0, which would open them if unlocked, so the flag
    // alone decides what the list shows.
    GiveEvents({{0, 0, Status::Active}, {1, 0, Status::Active}, {2, 0, Status::Active}});
    uc().OnServerStatusUpdated();
    for (const auto& e : events())
        EXPECT_EQ(list->RowState(e.eventId),
                  e.hideIfLocked ? EventRowState::Hidden : EventRowState::NotFound)
            << e.eventId;
}

TEST_F(GameEventTest, ACampaignDayBadgesTheRowEvenForTypeNoneButTheDetailOnlyForARealOne) {
    const solvane::GameEventMaster& event = events().at(0);
    GiveEvents({{event.eventId, 0, solvane::ServerEventStatus::Active}});
    struct Case {
        solvane::CampaignType type;
        bool today;
        bool rowBadge;
        bool detailBadge;
    };
    // The first case is the one that parts the two badges: type None on its day marks the row and
    // leaves the detail without a badge.
    for (const Case& c : {Case{solvane::CampaignType::None, true, true, false},
                          Case{solvane::CampaignType::Exp2Times, true, true, true},
                          Case{solvane::CampaignType::Exp2Times, false, false, false}}) {
        GiveCampaign(event.eventId, c.type, c.today);
        uc().OnServerStatusUpdated();
        EXPECT_EQ(list->HasCampaignBadge(event.eventId), c.rowBadge);
        uc().OnEventClick(event);
        EXPECT_TRUE(detail->IsShown());
        EXPECT_EQ(detail->campaignShown(), c.detailBadge);
        // Hidden again, so that IsShown in the next case is due to its own click.
        detail->Hide();
    }
}

TEST_F(GameEventTest, TheChallengeStartsOnceAndNotInASecretFightOrWithTheHeroDown) {
    const solvane::GameEventMaster& event = events().at(0);
    solvane::SessionData& session = solvane::SessionData::Current();
    solvane::OnePlayData* one = main->world->currentMode->one();
    ASSERT_TRUE(one);

    // In a secret-boss fight: only the toast.
    one->dungeon.secretBossIndex = 3;
    uc().OnEventClick(event);
    uc().OnChallengeClicked(event);
    EXPECT_EQ(toastText(), "toast-unable-attend-event");
    EXPECT_FALSE(session.IsInEvent());
    EXPECT_TRUE(detail->IsShown());
    one->dungeon.secretBossIndex = -1;

    // The hero is down: only the panel closes.
    solvane::Fighter* you = main->world->You();
    ASSERT_TRUE(you);
    const double hp = you->hp;
    you->hp = 0;
    // The detail is still open from the refused try above, so no new click on the event is needed.
    uc().OnChallengeClicked(event);
    EXPECT_FALSE(detail->IsShown());
    EXPECT_FALSE(session.IsInEvent());
    EXPECT_FALSE(main->world->IsStopped());
    // Restored, as a hero at 0 would have the next try refused too.
    you->hp = hp;

    // Two quick taps while the start's story plays: one start.
    WaitingStory story;
    // The waiting story is a local of this test, so the scene's own pointer is kept here and put
    // back before the test ends.
    solvane::Story* kept = main->story;
    main->story = &story;
    uc().OnEventClick(event);
    uc().OnChallengeClicked(event);
    // The second tap arrives while the first start still waits on the story and the session is not
    // yet in an event, so the session state alone could not tell the two apart.
    uc().OnChallengeClicked(event);
    EXPECT_EQ(story.plays, 1);
    EXPECT_TRUE(main->world->IsStopped());  // the world lock holds during the story
    EXPECT_FALSE(session.IsInEvent());
    // The start holds the story it plays; the scene may go with the mode change that follows.
    main->story = kept;
    // The start resumes in the frame after the story is let go, and that is when the session
    // enters the event.
    story.finished = true;
    Frame();
    EXPECT_TRUE(session.IsInEvent());
    EXPECT_EQ(session.currentEventIndex, event.eventId);
    EXPECT_EQ(session.nextModeType, event.gameModeType);
}

TEST_F(GameEventTest, TicketsComeBackEveryThreeHoursOneEventAFrame) {
    const int64_t count = static_cast<int64_t>(events().size());
    ASSERT_GE(count, 2);
    const int32_t max = solvane::SolvaneConst::MaxEventTicket;
    const int32_t recover = solvane::SolvaneConst::EventGemRecoverMsecs;
    std::vector<std::pair<int32_t, int32_t>> raised;
    // The callback writes to the local vector by reference, so it is unsubscribed before the
    // vector goes out of scope.
    const int id = uc().SubscribeTicketRecovery(
        [&raised](int32_t index, int32_t tickets) { raised.emplace_back(index, tickets); });
    struct Case {
        const char* what;
        int32_t ticket;
        int32_t elapsed;
        double frameSeconds;
        int32_t ticketAfter;
        int32_t elapsedAfter;
    };
    // Event 1 is handled on frames 1, 1 + count, ...; each visit adds count frames' worth.
    const Case cases[] = {
        {"at the cap no time accrues", max, 5, 1.0, max, 5},
        {"10,800,500 ms: one ticket, the rest lost", 0, recover + 500 - 1000 * int32_t(count), 1.0,
         1, 0},
        {"a seven-hour frame: two at once, capped", 2, 0, 7 * 3600.0 / double(count), max, 0},
        {"a counter at the top of its range", 0, INT_MAX, 1.0, max, 0},
        {"short of three hours", 1, 0, 1.0, 1, 1000 * int32_t(count)},
    };
    for (const Case& c : cases) {
        eventData(1).ticket = c.ticket;
        eventData(1).gemElapsedMillisecs = c.elapsed;
        engine::Time::BeginFrame(c.frameSeconds);
        // 1 + count leaves 1 when divided by count, so this frame is the turn of event 1.
        uc().OnUpdate(1 + count);
        EXPECT_EQ(static_cast<int32_t>(eventData(1).ticket), c.ticketAfter) << c.what;
        EXPECT_EQ(static_cast<int32_t>(eventData(1).gemElapsedMillisecs), c.elapsedAfter) << c.what;
    }
    // One call for each visit that gains, with the new total and not the amount: the seven-hour
    // frame earns two tickets and raises once. Visits that gain nothing raise nothing.
    EXPECT_EQ(raised, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, max}, {1, max}}));
    // The other events wait for their own frames.
    eventData(0).ticket = 0;
    eventData(0).gemElapsedMillisecs = 0;
    engine::Time::BeginFrame(1.0);
    // Frame 1 belongs to event 1, so event 0 stays at 0. The frame numbered count leaves no
    // remainder, reaches event 0 and adds count seconds at once.
    uc().OnUpdate(1);
    EXPECT_EQ(static_cast<int32_t>(eventData(0).gemElapsedMillisecs), 0);
    uc().OnUpdate(count);
    EXPECT_EQ(static_cast<int32_t>(eventData(0).gemElapsedMillisecs), 1000 * count);
    uc().UnsubscribeTicketRecovery(id);
}

TEST_F(GameEventTest, TheRankingOpensOnItsTabShowsTheOwnRankAndGivesBackTheStop) {
    auto* panel =
        dynamic_cast<solvane::EventRankingUI*>(solvane::Screens::Find<solvane::IEventRankingUI>());
    ASSERT_TRUE(panel);
    solvane::SessionData::Current().backendPlayerId = "me";
    const solvane::GameEventMaster* overall = nullptr;
    const solvane::GameEventMaster* weekly = nullptr;
    // The conditional picks which pointer takes the address, so the last matching row of each kind
    // is kept.
    for (const auto& e : events())
        (e.rankingResetTiming == solvane::RankingResetTiming::None ? overall : weekly) = &e;
    ASSERT_TRUE(overall && weekly);
    struct Case {
        const solvane::GameEventMaster* event;
        int tab;
        int64_t ownValue;
        bool held;
    };
    // Tab 0 reads statsKey and tab 1 statsKeyTotal: an event without a reset opens on 1, a
    // resetting one on 0. The second case gives the own entry the zero value, which counts as no
    // rank, and starts with the world already stopped.
    for (const Case& c :
         {Case{overall, 1, 12, false}, Case{weekly, 0, weekly->zeroStatsValue, true}}) {
        // Positions count from 0, so the own entry at position 1 is shown as rank 2. Its id
        // matches the player id set above.
        ranks.entries = {{"other", "p2", 0, 90}, {"me", "me", 1, c.ownValue}};
        ranks.reads.clear();
        main->world->stop = c.held;
        engine::LogCapture log;
        uc().currentEventMaster = c.event;
        uc().CreateRankinAsync(*c.event).Forget();
        EXPECT_EQ(panel->toggleGroup->CurrentActiveIndex(), c.tab);
        // Two reads are expected, the top list and the own rank, both for the board of the open
        // tab. The limit of ten frames makes a missing read fail the check below and not hang the
        // test.
        for (int i = 0; i < 10 && ranks.reads.size() < 2; ++i) Frame();
        EXPECT_EQ(ranks.reads, (std::vector<std::string>{
                                   c.tab == 0 ? c.event->statsKey : c.event->statsKeyTotal,
                                   c.tab == 0 ? c.event->statsKey : c.event->statsKeyTotal}));
        EXPECT_TRUE(main->world->stop);
        EXPECT_TRUE(log.Contains(c.ownValue == c.event->zeroStatsValue ? "own none" : "own 2"));
        panel->Hide();
        // Closed once its fade has run out.
        for (int i = 0; i < 30 && uc().isOpeningRanking; ++i) Frame();
        EXPECT_FALSE(uc().isOpeningRanking);
        EXPECT_EQ(main->world->stop, c.held) << "the stop is given back as it was found";
    }
    // The second case ended with the stop still held, so it is released before the fetches below.
    main->world->stop = false;

    // Both reads failing: the top read's code.
    ranks.topCode = 1001;
    ranks.selfCode = 1002;
    uc().FetchAndShowRanking(*weekly, true).Forget();
    for (int i = 0; i < 10 && uc().isFetchingRanking; ++i) Frame();
    EXPECT_EQ(toastText(), "game-event-failed-ranking-fetch 1001");
    // With the top read working again, the own read's failure is enough to give the message, now
    // with its own code.
    ranks.topCode = 0;
    uc().FetchAndShowRanking(*weekly, true).Forget();
    for (int i = 0; i < 10 && uc().isFetchingRanking; ++i) Frame();
    EXPECT_EQ(toastText(), "game-event-failed-ranking-fetch 1002");
    EXPECT_FALSE(uc().isFetchingRanking);
}

TEST_F(GameEventTest, TheShopButtonOpensAnEventShopWithTheEventsRowsAndItsCloseDestroysIt) {
    const solvane::GameEventMaster& ev = events().at(1);
    ASSERT_TRUE(ev.hasCurrency);
    eventData(1).gem = solvane::BigInteger(12);
    // Fills the panel for this event directly, without a click on its row, so the shop button has
    // an event to work with.
    detail->UpdateUI(ev);
    // The second round shows that a closed shop leaves nothing behind that keeps a new one from
    // opening.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        engine::LogCapture log;
        detail->OnShopClicked();
        auto* shop =
            dynamic_cast<solvane::EventShopUI*>(solvane::Screens::Find<solvane::IEventShopUI>());
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(uc().currentEventMaster, &ev);
        EXPECT_EQ(shop->eventId, 1);
        EXPECT_EQ(shop->innerPanel->rows.size(), uc().GetShopMasters().size());
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_TRUE(shop->IsShown());
        EXPECT_TRUE(log.Contains("EventShopUI: event 1, "));
        EXPECT_TRUE(log.Contains("EventShopUI: currency 12"));
        shop->closeBtn->onClick.Invoke();
        // Once this loop has seen the shop go, the pointer above no longer leads to a live panel,
        // so the check below looks it up anew.
        for (int i = 0; i < 30 && solvane::Screens::Find<solvane::IEventShopUI>(); ++i) Frame();
        EXPECT_EQ(solvane::Screens::Find<solvane::IEventShopUI>(), nullptr)
            << "closed, the copy goes";
    }
}

}  // namespace
