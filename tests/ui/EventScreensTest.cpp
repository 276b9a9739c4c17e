// The event screens: the event tab's list (row order, states, badges), an event's page (tickets,
// recovery line, challenge button), its leaderboard (100 rows at most, rewards only for the period
// ranking, the own row, typed names shown as typed) and the login bonus screens (days taken, the
// strip's next step, one walk at a time, the check mark).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/UIManager.h"
#include "app/screens/Screens.h"
#include "common/game/TempSaveFolder.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "screens/dialogs/EventDetailUI.h"
#include "screens/dialogs/EventRankingUI.h"
#include "screens/dialogs/EventShopUI.h"
#include "screens/dialogs/LoginBonusUI.h"
#include "screens/menu/EventListUI.h"
#include "screens/menu/GeneralShopInnerListUI.h"
#include "screens/menu/MenuUI.h"
#include "server/CampaignTitleData.h"
#include "server/ScriptedServerManager.h"
#include "server/ServerManager.h"
#include "server/TitleData.h"
#include "ui/Badges.h"
#include "ui/CurrencyUI.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"
#include "ui/OverlayUI.h"

namespace solvane {
namespace {

// Texts with their arguments in brackets, so a test reads what was filled in.
const std::pair<const char*, const char*> kEventTexts[] = {
    {"event-recovery-desc", "{0}h{1}m"},
    {"until-event-ends", "{0}d{1}h{2}m"},
    {"game-event-ranking-unit", "#{0}"},
    {"event-ranking-unit-1", "{0} waves"},
    {"event-result-require-ticket", "no reward without {0}"},
    {"event-challenge-require-ticket", "{0} needed"},
    {"login-bonus-days", "Day {0}"},
    {"game-event-no-reward", "game-event-no-reward"},
    {"game-event-ranking-no-name", "game-event-ranking-no-name"},
    {"ranking-weekly", "ranking-weekly"},
    {"challenging", "challenging"},
    {"cant-challenge", "cant-challenge"},
    {"login-bonus-header", "login-bonus-header"},
    {"event-not-found", "event-not-found"},
    {"server-not-connected", "server-not-connected"},
    {"event-in-maintenance", "event-in-maintenance"},
    {"event-need-update", "event-need-update"},
};

// Fixture that wires the real master tables and save to a scripted server and a small text table,
// all reached through Mgr. The screens read these globals, so SetUp has to fill them before a test
// builds a screen, and TearDown has to take the pointers back before the members they point at are
// destroyed.
class EventScreensTest : public uitest::UiTest {
protected:
    // The order matters: texts come first through a scene load, then the master tables, then the
    // save, whose event list is sized from the tables, and the canvas last.
    void SetUp() override {
        auto texts = std::make_shared<LocalizationTable>();
        for (const auto& [key, en] : kEventTexts) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            texts->rows.push_back(row);
        }
        // The callback borrows the local texts and writes local_, so the load below has to run
        // while SetUp is still on the stack. SetLanguage dereferences local_, which nothing but
        // this callback fills.
        engine::SceneManager::RegisterScene("Boot", [&] {
            local_ = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
            local_->tables = {texts};
        });
        engine::SceneManager::LoadScene("Boot");
        Frame();
        local_->SetLanguage("en");
        Mgr::SetLocal(local_);
        master_.LoadTables();
        master_.Load();
        Mgr::SetMaster(&master_);
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        save_->OnGameStart();
        // One save entry per event row, so a test can index eventId2data by event id without
        // growing it first. The size comes from the loaded tables, which is why this follows Load
        // and OnGameStart.
        play().eventId2data.resize(master_.gameEventTable.rows.size());
        // The fixed "now" that the time-left texts and the start and end dates in these tests are
        // measured against: 4 January 2027, noon.
        server_.SetServerTimeNow(DateTime(2027, 1, 4, 12, 0, 0));
        Mgr::SetServer(&server_);
        // Made after the scene load, since loading a scene clears what was in the scene before.
        canvas_ = MakeCanvas("root");
    }
    void TearDown() override {
        // SessionData::Current() is shared state that outlives the fixture. A run or player id
        // left in it would make the next test's challenge button or own row come out differently.
        SessionData::Current().FinishCurrentEvent();
        SessionData::Current().backendPlayerId.clear();
        Mgr::SetServer(nullptr);
        Mgr::SetLocal(nullptr);
        Mgr::SetMaster(nullptr);
        Mgr::SetSave(nullptr);
        save_.reset();
    }
    // Looks the record up in the save on each call, so it works only between SetUp and TearDown;
    // outside them save_ is null.
    PlayData& play() { return save_->Get<PlayData>(SaveRecordSlot::play); }
    // Takes the id as a row position in the table. An id past the end throws from at() instead of
    // reading out of bounds.
    const GameEventMaster& event(int id) { return master_.gameEventTable.rows.at(id); }

    // Declared ahead of save_, so the temporary folder exists before the save manager is created
    // and is removed after it is gone.
    solvane::testing::TempSaveFolder folder_{"solvane-event-screens-"};
    LocalizationManager* local_ = nullptr;
    MasterManager master_;
    std::unique_ptr<SaveManager> save_;
    ScriptedServerManager server_;
    engine::Canvas* canvas_ = nullptr;
};

std::string Shown(const engine::Text* text) {
    return text ? engine::RichText::PlainText(text->text()) : std::string("<none>");
}

// Shown as far as the screen is concerned (the screen itself stays hidden in these tests).
bool Active(const engine::Component* c) {
    // Reads the object's own flag and ignores its parents, which is what lets a part count as
    // shown inside a hidden screen. A null component counts as not shown.
    return c && c->gameObject()->activeSelf();
}

// --- the event shop ---

TEST_F(EventScreensTest, TheEventShopShowsTheEventsGemsOnlyForAnEventWithACurrency) {
    // A local that Mgr points at from here on, so the last line of the test has to set the UI back
    // to null before ui goes out of scope.
    UIManager ui;
    ui.overlayStackUI =
        engine::GameObject::Create("Stack", canvas_->transform())->AddComponent<OverlayStackUI>();
    Mgr::SetUI(&ui);
    // Registers the opener that the lookup on the next line finds; the test never holds the
    // concrete opener type.
    BuildEventShopOpener();
    IEventShopOpener* opener = Screens::Find<IEventShopOpener>();
    ASSERT_NE(opener, nullptr);
    struct Case {
        int eventId;
        bool currency;
    };
    // Event 0 covers the shop without a currency and event 1 the shop with one. The loop body
    // opens and destroys its own shop, so the second case starts with no shop registered.
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.eventId);
        const GameEventMaster& ev = event(c.eventId);
        ASSERT_EQ(ev.hasCurrency, c.currency);
        // Event 0 sells nothing: both shops list event 1's entries.
        const std::vector<const ShopMaster*>& entries = event(1).eventShopMasters;
        ASSERT_FALSE(entries.empty());
        play().eventId2data[static_cast<std::size_t>(c.eventId)].gem = BigInteger(40);
        auto* shop = dynamic_cast<EventShopUI*>(opener->NewEventShop());
        ASSERT_NE(shop, nullptr);
        int asked = 0;
        // Counts how often the shop asks for its list. One Setup has to ask exactly once, and the
        // row count must then match that list, even for event 0, which borrows event 1's entries.
        shop->SetGetShopMasters([&entries, &asked] {
            ++asked;
            return entries;
        });
        // Comes before Setup, because the event decides whether there is a currency master and the
        // rows' refresh already reads the currency display.
        shop->SetEventMasterId(ev);
        EXPECT_EQ(shop->currencyMaster != nullptr, c.currency);
        // What the currency read when the rows were refreshed.
        std::vector<std::string> seen;
        // The second callback is used as a probe: it runs while the rows refresh and notes what
        // the currency showed at that moment. This is how the test can tell the order of two steps
        // that look the same once both are done.
        shop->Setup([](const ShopMaster&) {},
                    [&seen, shop](const ShopMaster&) {
                        seen.push_back(Active(shop->currencyUI) ? Shown(shop->currencyUI->valueText)
                                                                : std::string("hidden"));
                        return true;
                    });
        EXPECT_EQ(asked, 1) << "the rows come from the flow's list";
        EXPECT_EQ(shop->innerPanel->rows.size(), entries.size());
        EXPECT_EQ(Screens::Find<IEventShopUI>(), shop) << "the open shop takes the refreshes";

        play().eventId2data[static_cast<std::size_t>(c.eventId)].gem = BigInteger(75);
        // Drops the readings taken during Setup, so front() below is the first one after the
        // balance went from 40 to 75. Had the rows been refreshed before the currency was written,
        // it would still read "40".
        seen.clear();
        shop->OnItemOrCurrencyChanged();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(Active(shop->currencyUI), c.currency);
        // The currency is written before the rows are refreshed.
        EXPECT_EQ(seen.front(), c.currency ? std::string("75") : std::string("hidden"));
        // Destroying the shop must also take it out of the screen registry; the lookup after it
        // returning null proves that no later refresh can reach a dead screen.
        engine::Object::DestroyImmediate(shop->gameObject());
        EXPECT_EQ(Screens::Find<IEventShopUI>(), nullptr);
    }
    Mgr::SetUI(nullptr);
}

// --- the leaderboard ---

TEST_F(EventScreensTest, TheRankingFillsAtMostItsHundredRowsAndPaysOnlyThePeriodRanking) {
    // The hundred row objects exist as soon as the screen is built; UpdateUI then shows as many as
    // there are entries.
    EventRankingUI* ranking = BuildEventRankingUI(canvas_->transform());
    ASSERT_EQ(ranking->rows.size(), 100u);
    const GameEventMaster& weekly = event(1);
    ASSERT_EQ(weekly.rankingResetTiming, RankingResetTiming::Weekly);
    struct Case {
        std::size_t entries;
        bool weekly;
        int shown;
    };
    // The order is part of the test. 150 entries are cut to 100 rows, and the next case with 3
    // must hide the 97 rows left over from it. The last case keeps the 3 entries but switches to
    // the total ranking.
    for (const Case& c : {Case{150, true, 100}, Case{3, true, 3}, Case{3, false, 3}}) {
        std::vector<LeaderboardEntry> top;
        for (std::size_t i = 0; i < c.entries; ++i)
            top.push_back(
                {"p" + std::to_string(i), "id" + std::to_string(i), static_cast<int32_t>(i), 1000});
        // Positions in the entries count from 0 while the screen counts from 1, so the entry at
        // position 0 reads "#1".
        ranking->UpdateUI(weekly, top, c.weekly);
        EXPECT_EQ(ranking->ShownRowCount(), c.shown) << c.entries;
        // Rank 1 earns the first reward row in the period ranking; the total ranking pays none.
        EventRankingRowUI* first = ranking->rows[0];
        EXPECT_EQ(Active(first->rewardsUI), c.weekly);
        EXPECT_EQ(Active(first->rewardText), !c.weekly);
        if (!c.weekly) {
            EXPECT_EQ(Shown(first->rewardText), "game-event-no-reward");
        }
        EXPECT_EQ(Shown(first->rankText), "#1");
    }
    // The last update in the loop showed the total ranking, yet the period tab stays visible: it
    // depends on the event's reset timing, not on the ranking being looked at.
    EXPECT_TRUE(Active(ranking->shortRankingToggle));
    EXPECT_EQ(Shown(ranking->shortRankingText), "ranking-weekly");
    // An empty list is valid input. It leaves no row shown, although the update before it filled
    // three.
    ranking->UpdateUI(event(0), {}, false);
    EXPECT_FALSE(Active(ranking->shortRankingToggle))
        << "an event without resets has no period tab";
    EXPECT_EQ(ranking->ShownRowCount(), 0);
}

// Player names are foreign text put inside the screen's own markup. The names here contain tags
// that would enlarge the text, close the yellow colour early or turn it bold if they were read as
// markup.
TEST_F(EventScreensTest, NamesShowAsTypedAndTheOwnRowIsYellow) {
    EventRankingUI* ranking = BuildEventRankingUI(canvas_->transform());
    // The own row is found by player id, not by name: the third entry has the id "me" while its
    // name is "</color><b>me".
    SessionData::Current().backendPlayerId = "me";
    const std::vector<LeaderboardEntry> top = {
        {"<size=80>x", "other", 0, 10}, {"", "nameless", 1, 9}, {"</color><b>me", "me", 2, 8}};
    ranking->UpdateUI(event(1), top, true);
    struct Case {
        std::size_t row;
        const char* shown;
        bool self;
    };
    for (const Case& c :
         {Case{0, "<size=80>x", false}, Case{1, "game-event-ranking-no-name", false},
          Case{2, "</color><b>me", true}}) {
        const engine::Text* name = ranking->rows[c.row]->nameText;
        EXPECT_EQ(Shown(name), c.shown) << c.row;
        // Parses the final markup into runs and checks all of them, so a tag that slips through in
        // the middle of a name is caught too. 0xffff00ff is opaque yellow in RGBA order, and the
        // own row must have it on its whole name.
        for (const engine::TextRun& run : engine::RichText::Parse(name->text())) {
            EXPECT_EQ(run.size.unit, engine::FontSizeUnit::Inherit) << c.row;
            EXPECT_FALSE(run.bold) << c.row;
            EXPECT_EQ(run.color == 0xffff00ffu, c.self) << c.row;
        }
        const auto rank = engine::RichText::Parse(ranking->rows[c.row]->rankText->text());
        // Guards the rank[0] access below, since a text without runs would give an empty vector.
        ASSERT_FALSE(rank.empty());
        EXPECT_EQ(rank[0].color == 0xffff00ffu, c.self) << c.row;
    }
}

// Covers the player's own line with no entry, with an entry, and with the time left unknown. A
// null entry is a valid argument and means the player is not on the board.
TEST_F(EventScreensTest, TheOwnLineWithoutAnEntryAndTheTimeLeft) {
    EventRankingUI* ranking = BuildEventRankingUI(canvas_->transform());
    EventYourScoreAreaUI* own = ranking->yourRankAreaUI;
    const GameEventMaster& weekly = event(1);
    // From the server's noon on the 4th to 14:30 on the 6th is two days, two hours and thirty
    // minutes, hence "2d2h30m" below.
    const std::optional<DateTime> reset = DateTime(2027, 1, 6, 14, 30, 0);
    // The texts for a missing entry are the same in both rankings; the period flag changes nothing
    // here but whether the time left is shown. The period case comes last so that the line is
    // still visible when its text is read.
    for (bool period : {false, true}) {
        own->UpdateUI(weekly, nullptr, reset, period);
        EXPECT_EQ(Shown(own->rankTextUI), "---");
        EXPECT_EQ(Shown(own->scoreTextUI), "0 waves");
        EXPECT_EQ(Shown(own->rewardTextUI), "game-event-no-reward");
        EXPECT_FALSE(Active(own->rewardsUI));
        EXPECT_EQ(Active(own->leftTimeUI), period);
    }
    EXPECT_EQ(Shown(own->leftTimeUI->leftTimeTextUI), "2d2h30m");
    const LeaderboardEntry first{"me", "me", 0, 5};
    // Position 0 is a real first place and must not be mistaken for having no entry: it reads
    // "#1", and the rewards replace the no-reward text.
    own->UpdateUI(weekly, &first, reset, true);
    EXPECT_EQ(Shown(own->rankTextUI), "#1");
    EXPECT_TRUE(Active(own->rewardsUI));
    EXPECT_FALSE(Active(own->rewardTextUI));
    // Without the server's time or a reset the parts read "--".
    ScriptedServerManager unfetched;
    // Takes the two causes one at a time: first a server with a known time but no reset, then a
    // reset with a server whose time was never set. Either one alone is enough for the dashes.
    for (ServerManager* server :
         {static_cast<ServerManager*>(&server_), static_cast<ServerManager*>(&unfetched)}) {
        Mgr::SetServer(server);
        own->UpdateUI(weekly, &first, server == &server_ ? std::nullopt : reset, true);
        EXPECT_EQ(Shown(own->leftTimeUI->leftTimeTextUI), "--d--h--m");
    }
    // The local server dies at the end of this test, so Mgr goes back to the fixture's server
    // before then.
    Mgr::SetServer(&server_);
}

// --- an event's page ---

TEST_F(EventScreensTest, TheRecoveryLineCountsDownTheThreeHours) {
    // A ticket takes three hours, 10,800,000 ms. With 5,400,000 gathered the same amount is left,
    // so the line reads "1h30m". With 12,000,000 gathered the rest would be negative and is held
    // at "0h0m". At three tickets the line is hidden.
    EventDetailUI* detail = BuildEventDetailUI(canvas_->transform());
    detail->UpdateUI(event(1));
    struct Case {
        int32_t tickets;
        int32_t gathered;
        const char* line;  // null: hidden
    };
    for (const Case& c :
         {Case{3, 0, nullptr}, Case{2, 10'800'000, "0h0m"}, Case{2, 12'000'000, "0h0m"},
          Case{2, 5'400'000, "1h30m"}, Case{0, 0, "3h0m"}}) {
        play().eventId2data[1].ticket = c.tickets;
        play().eventId2data[1].gemElapsedMillisecs = c.gathered;
        // Called after the save fields were changed directly, with no new UpdateUI: the line is
        // worked out from the save again on each call.
        detail->UpdateTicketRecoveryTime();
        EXPECT_EQ(Active(detail->recoverLeftTimeUI), c.line != nullptr) << c.tickets;
        if (c.line) {
            EXPECT_EQ(Shown(detail->recoverLeftTimeUI), c.line);
        }
    }
}

// Tickets, a running event and the clear limit decide together whether the button can be pressed,
// which notice shows and whether the cost turns red. The table changes one of them at a time from
// a case where all is well.
TEST_F(EventScreensTest, TheChallengeButtonFollowsTicketsRunsAndTheClearLimit) {
    EventDetailUI* detail = BuildEventDetailUI(canvas_->transform());
    const GameEventMaster& ticketless = event(0);
    const GameEventMaster& limited = event(1);
    ASSERT_TRUE(ticketless.canTicketlessChallenge);
    ASSERT_FALSE(limited.canTicketlessChallenge);
    ASSERT_GT(limited.maxClearCount, 0);
    // One situation and what the page should show for it; the field what names the case in a
    // failure message.
    struct Case {
        const char* what;
        const GameEventMaster* event;
        int32_t tickets;
        int32_t clears;
        bool inRun;
        bool button;
        const char* notice;  // null: hidden
        bool redCost;
    };
    // Both cases without a ticket show a red cost, but the ticketless event keeps its button and
    // merely warns about the reward. The clear limit is reached at maxClearCount itself, not one
    // above it.
    const Case cases[] = {
        {"tickets", &limited, 3, 0, false, true, nullptr, false},
        {"no ticket, ticketless", &ticketless, 0, 0, false, true, "no reward without", true},
        {"no ticket", &limited, 0, 0, false, false, "needed", true},
        {"in a run", &limited, 3, 0, true, false, nullptr, false},
        {"over the clears", &limited, 3, limited.maxClearCount, false, false, "cant-challenge",
         false},
    };
    for (const Case& c : cases) {
        // The same id indexes the save's event list and marks the running event, so for these rows
        // the event id and the list position have to agree.
        const int id = c.event->eventId;
        play().eventId2data[static_cast<std::size_t>(id)].ticket = c.tickets;
        play().eventId2data[static_cast<std::size_t>(id)].clearCount = c.clears;
        // Each case either starts or ends the run. Without the ending branch the run from "in a
        // run" would carry over into "over the clears" and hide what that case is testing.
        if (c.inRun)
            SessionData::Current().currentEventIndex = id;
        else
            SessionData::Current().FinishCurrentEvent();
        detail->UpdateUI(*c.event);
        detail->UpdateEventTicketUI();
        EXPECT_EQ(detail->challengeBtn->interactable(), c.button) << c.what;
        EXPECT_EQ(Active(detail->ticketInsufficientTextUI), c.notice != nullptr) << c.what;
        if (c.notice) {
            // Searches for a part of the text, because the notice also holds the ticket's name,
            // which comes from the tables.
            EXPECT_NE(Shown(detail->ticketInsufficientTextUI).find(c.notice), std::string::npos)
                << c.what;
        }
        EXPECT_EQ(detail->ticketConsumeNumberUI->color() == EventDetailUI::kRed, c.redCost)
            << c.what;
        if (c.inRun) {
            EXPECT_EQ(Shown(detail->challengeTextUI), "challenging");
            EXPECT_EQ(detail->challengeTextUI->color(), EventDetailUI::kRed);
        }
    }
    // The annotation keeps clear of the special button.
    for (const GameEventMaster* e : {&ticketless, &limited}) {
        // The annotation's right edge moves with hasSpecial, so the same page object has to set it
        // again on each event change and cannot rely on its built layout.
        detail->UpdateUI(*e);
        EXPECT_EQ(detail->annotationRect()->offsetMax().x,
                  e->hasSpecial ? EventDetailUI::kAnnotationEdgeWithSpecial
                                : EventDetailUI::kAnnotationEdge);
        EXPECT_EQ(Active(detail->specialBtn), e->hasSpecial);
        EXPECT_EQ(Active(detail->shopBtn), e->hasShop);
    }
}

// --- the event tab's list ---

class EventListTest : public EventScreensTest {
protected:
    // Builds on the parent's SetUp for the canvas and the tables. The menu needs its event panel
    // in place before BuildEventListUI runs, because the list is built from the menu.
    void SetUp() override {
        EventScreensTest::SetUp();
        auto* menuObject = engine::GameObject::Create("Menu", canvas_->transform());
        menu_ = menuObject->AddComponent<MenuUI>();
        menu_->eventListUI.object =
            engine::GameObject::Create("EventPanel", menuObject->transform());
        hudRect(menu_->eventListUI.object);
        list_ = BuildEventListUI(*menu_);
        ASSERT_NE(list_, nullptr);
        // Records the tapped event ids in order, so a test can check both that a tap arrived and
        // which event it was for.
        list_->Setup([this](const GameEventMaster& e) { clicked_.push_back(e.eventId); });
    }
    static void hudRect(engine::GameObject* go) {
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({700, 360});
    }
    // A boss row that differs from others just in key and start date. The shared end date lies
    // after the fixture's "now".
    static OneLimitedSecretBossTitleData Boss(const std::string& key, const std::string& start) {
        OneLimitedSecretBossTitleData row;
        row.key = key;
        row.startDate = start;
        row.endDate = "2027-02-01 00:00:00";
        return row;
    }
    static OneSpecialLoginBonusTitleData Bonus(const std::string& key, const std::string& start) {
        OneSpecialLoginBonusTitleData row;
        row.key = key;
        row.startDate = start;
        row.endDate = "2027-02-01 00:00:00";
        return row;
    }
    // The row names under the content, top first.
    std::vector<std::string> Order() const {
        // Reads the children in sibling order, which is the order on screen. Row names carry a
        // number, so the result shows both the kind of a row and which input it came from.
        std::vector<std::string> names;
        for (engine::Transform* child : list_->content->children())
            names.push_back(child->gameObject()->name());
        return names;
    }
    MenuUI* menu_ = nullptr;
    EventListUI* list_ = nullptr;
    std::vector<int> clicked_;
};

// Checks the sorting inside a group and the order of the groups. Each build call puts its group at
// the top, so the caller's order decides which group comes first: bonuses are created here before
// bosses, and the bosses end up above them.
TEST_F(EventListTest, BossesThenBonusesThenEventsAndARebuildComesToTheTop) {
    ASSERT_EQ(list_->EventCount(), master_.gameEventTable.rows.size());
    EXPECT_EQ(Shown(list_->FindEventRow(1)->versionText), "v1.2");
    // The number in a row name is the position in this input, not the rank on screen. "early" at
    // position 2 comes first, "late" at 0 second, and "broken" at 1 last, as its date can't be
    // read.
    const std::vector<OneSpecialLoginBonusTitleData> bonuses = {
        Bonus("late", "2027-01-05 00:00:00"), Bonus("broken", "not a date"),
        Bonus("early", "2027-01-01 00:00:00")};
    const std::vector<OneLimitedSecretBossTitleData> bosses = {Boss("b2", "2027-01-03 00:00:00"),
                                                               Boss("b1", "2027-01-02 00:00:00")};
    // The list takes pointers to the title data, so these vectors must outlive the calls and must
    // not grow after the addresses were taken; both source vectors are const.
    std::vector<const OneSpecialLoginBonusTitleData*> bonusRows;
    for (const auto& b : bonuses) bonusRows.push_back(&b);
    std::vector<const OneLimitedSecretBossTitleData*> bossRows;
    for (const auto& b : bosses) bossRows.push_back(&b);
    list_->CreateLoginBonusRow(bonusRows, nullptr);
    list_->CreateLimitedBossRow(bossRows, nullptr);
    // Bosses and bonuses by start date (an unreadable one last), events by their order.
    EXPECT_EQ(Order(), (std::vector<std::string>{
                           "LimitedBossRow1", "LimitedBossRow0", "LoginBonusRow2", "LoginBonusRow0",
                           "LoginBonusRow1", "EventRow0", "EventRow1", "EventRow2"}));
    // The same call again must replace the group and not add to it: the counts further down still
    // find three bonus rows.
    list_->CreateLoginBonusRow(bonusRows, nullptr);
    EXPECT_EQ(Order().front(), "LoginBonusRow2") << "a rebuilt group comes to the top";
    // A failed arrival after a good one takes that kind's rows away, nothing else.
    list_->ClearLimitedBossRow();
    // The counts are read one frame after the clear, so removal work that waits for the frame has
    // been done by then.
    Frame();
    EXPECT_EQ(list_->LimitedBossCount(), 0u);
    EXPECT_EQ(list_->SpecialLoginBonusCount(), 3u);
    EXPECT_EQ(list_->EventCount(), master_.gameEventTable.rows.size());
    EXPECT_EQ(Order().size(), 3u + master_.gameEventTable.rows.size());
}

// Follows three marks on the list: the mission badge on a boss row, the campaign badge on an event
// row and the secret boss message.
TEST_F(EventListTest, BadgesPeriodsAndTheSecretBossMessage) {
    // No boss rows: the badge call does nothing and the tab wears no badge.
    list_->SetLimitedMissionBadge(0, true);
    EXPECT_FALSE(list_->OnUpdate());
    OneLimitedSecretBossTitleData undated = Boss("undated", "");
    list_->CreateLimitedBossRow({&undated}, nullptr);
    EXPECT_EQ(Shown(list_->GetLimitedBossEventRowUI(0)->periodText), "---");
    list_->SetLimitedMissionBadge(0, true);
    // OnUpdate reports whether the tab itself should wear a badge. It returned false with no boss
    // rows and must turn true once a row has one.
    EXPECT_TRUE(list_->OnUpdate());
    EXPECT_TRUE(list_->GetLimitedBossEventRowUI(0)->iconBadge->activeSelf());

    // The campaign badge is made once and keeps its first end time.
    OneCampaignTitleData campaign;
    campaign.eventId = 1;
    campaign.type = CampaignType::Exp2Times;
    const DateTime first(2027, 1, 5, 0, 0, 0);
    // Called twice with different end times on purpose. The second call must neither add a second
    // badge under the locator nor move the end time from the 5th to the 6th.
    list_->ShowCampaignBadge(1, first, campaign);
    list_->ShowCampaignBadge(1, DateTime(2027, 1, 6, 0, 0, 0), campaign);
    EventRowUI* row = list_->FindEventRow(1);
    ASSERT_NE(row->badge.get(), nullptr);
    EXPECT_EQ(row->badge->tomorrow, first);
    EXPECT_EQ(row->campaignBadgeLocator->childCount(), 1);
    EXPECT_TRUE(list_->HasCampaignBadge());
    list_->HideCampaignBadge(1);
    EXPECT_FALSE(list_->HasCampaignBadge());

    // Event 1's offer shows from the best depth of the main score's top on.
    EventRowUI* one = list_->FindEventRow(1);
    // Tests both sides of the limit, which is inclusive: one below the top score value hides the
    // message, the value itself shows it.
    const int32_t top = event(1).maxMainScoreValue;
    for (const auto& [depth, shown] : {std::pair{top - 1, false}, std::pair{top, true}}) {
        play().eventId2data[1].maxDepth = depth;
        one->UpdateMsg(1);
        EXPECT_EQ(one->msgObj->activeSelf(), shown) << depth;
    }
}

// Each closed state swaps the start button for its own notice and makes the row refuse taps.
// Enabled stands last in the table so that the row is open when the tap below is sent.
TEST_F(EventListTest, RowStatesShowTheirNoticeAndOnlyAnOpenRowTaps) {
    EventRowUI* row = list_->FindEventRow(0);
    struct Case {
        EventRowState state;
        const char* notice;
    };
    for (const Case& c : {Case{EventRowState::NotFound, "event-not-found"},
                          Case{EventRowState::ServerNotLogined, "server-not-connected"},
                          Case{EventRowState::InMaintenance, "event-in-maintenance"},
                          Case{EventRowState::NeedUpdate, "event-need-update"},
                          Case{EventRowState::Enabled, nullptr}}) {
        list_->UpdateEventRow(event(0), c.state);
        EXPECT_EQ(row->maintenanceObj->activeSelf(), c.notice != nullptr);
        EXPECT_EQ(row->startBtnObj->activeSelf(), c.notice == nullptr);
        EXPECT_EQ(row->IsTappable(), c.notice == nullptr);
        if (c.notice) {
            EXPECT_EQ(Shown(row->maintenanceTextUI), c.notice);
        }
    }
    row->button->onClick.Invoke();
    // Comparing the whole list also proves that the states before the tap triggered no click of
    // their own.
    EXPECT_EQ(clicked_, (std::vector<int>{0}));
    // Hidden differs from the closed states: the whole row goes away instead of showing a notice.
    list_->UpdateEventRow(event(0), EventRowState::Hidden);
    EXPECT_FALSE(row->gameObject()->activeSelf());
}

// --- the login bonus screens ---

OneSpecialLoginBonusTitleData Calendar(int days) {
    // Builds a calendar of the given length around the fixture's "now". Five days give the amounts
    // 1, 10, 20, 30 and 40, and the flag that draws an outline falls on every third day, here just
    // the day at index 2.
    OneSpecialLoginBonusTitleData row;
    row.key = "winter";
    row.startDate = "2027-01-01 00:00:00";
    row.endDate = "2027-01-31 23:59:59";
    for (int i = 0; i < days; ++i)
        row.rewards.push_back({101000000, i == 0 ? 1 : 10 * i, i % 3 == 2});
    return row;
}

// Walks one calendar from two days taken to all taken. The count of taken days is also the index
// of today's row, because rows count from 0: with two taken, rows 0 and 1 are dimmed and row 2 is
// today, labelled "Day 3".
TEST_F(EventScreensTest, TheCalendarShowsTakenDaysTodayAndItsOkButton) {
    SpecialLoginBonusUI* ui = BuildSpecialLoginBonusUI(canvas_->transform());
    const OneSpecialLoginBonusTitleData calendar = Calendar(5);
    ui->Setup(nullptr, calendar, "");
    ASSERT_EQ(ui->rows.size(), 5u);
    EXPECT_FALSE(Active(ui->okButton));
    ui->UpdateUI(2, false);
    for (std::size_t i = 0; i < 5; ++i) {
        SpecialLoginBonusRowUI* row = ui->rows[i];
        const bool today = i == 2;
        EXPECT_EQ(row->canvasGroup->alpha(), i < 2 ? 0.5f : 1.0f) << i;
        EXPECT_EQ(row->receiveRewardBtn->gameObject()->activeSelf(), today) << i;
        EXPECT_EQ(row->dayText->color(),
                  today ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1))
            << i;
        EXPECT_EQ(Shown(row->dayText), "Day " + std::to_string(i + 1));
        EXPECT_EQ(row->outline->activeSelf(), i % 3 == 2) << i;
    }
    // Today's background pulses to 1.1 and back.
    engine::Transform* bg = ui->rows[2]->bgImage->transform();
    // Eighteen frames at sixty a second are 0.3 seconds, the top of the pulse. The tolerance
    // allows for the frame steps not hitting the peak exactly.
    for (int i = 0; i < 18; ++i) Frame();
    EXPECT_NEAR(bg->localScale().x, 1.1f, 0.01f);
    // A reward of one is shown without an amount.
    EXPECT_FALSE(ui->rows[0]->itemIcon->valueObj->activeSelf());
    EXPECT_TRUE(ui->rows[1]->itemIcon->valueObj->activeSelf());
    // As many days taken as there are (or more): every day is taken and OK shows.
    for (int taken : {5, 9}) {
        // The count is clamped to the number of days, so 9 taken of 5 is stored as 5 and no row
        // past the end is looked up as today.
        ui->UpdateUI(taken, false);
        EXPECT_EQ(ui->receivedCount, 5);
        EXPECT_TRUE(ui->isTodayReceived);
        EXPECT_TRUE(Active(ui->okButton));
        for (SpecialLoginBonusRowUI* row : ui->rows) {
            EXPECT_FALSE(row->receiveRewardBtn->gameObject()->activeSelf());
            EXPECT_EQ(row->canvasGroup->alpha(), 0.5f);
        }
    }
    // Compared exactly, because the pulse was cut off at some size between 1 and 1.1 and the scale
    // has to be put back, not just left where it stopped.
    EXPECT_EQ(bg->localScale().x, 1.0f) << "a received day stops pulsing at its own size";
}

// The first half checks the target calculation by itself, the second a strip too short to scroll.
// The case for 7 of 9 gives -1, which lies outside the 0 to 1 of a normalized scroll position.
TEST_F(EventScreensTest, TheStripScrollsToTheNextStepAndOneWalkRunsAtATime) {
    struct Step {
        int32_t taken;
        std::size_t days;
        float target;
    };
    for (const Step& s : {Step{0, 9, 0}, Step{3, 9, 0.4f}, Step{7, 9, -1}, Step{1, 4, 0.4f}})
        EXPECT_FLOAT_EQ(SpecialLoginBonusUI::NextStepTarget(s.taken, s.days), s.target)
            << s.taken << " of " << s.days;

    SpecialLoginBonusUI* ui = BuildSpecialLoginBonusUI(canvas_->transform());
    ui->answerWhenNobodyCan = false;
    int received = 0;
    const OneSpecialLoginBonusTitleData two = Calendar(2);
    ui->Setup([&received] { ++received; }, two, "");
    // No day taken out of two, so the walk ends on the second day and there is no strip left to
    // scroll.
    ui->UpdateUI(0, false);
    ui->Show();
    ui->FocusToNextStep();
    EXPECT_TRUE(ui->panel->activeSelf()) << "the cover holds touches while the strip may move";
    const float before = ui->scrollRect->horizontalNormalizedPosition();
    // The second call comes before a frame has passed, so the first walk is still running. It must
    // be ignored, or the callback would count two rewards.
    ui->ReceiveReward();
    ui->ReceiveReward();  // a second tap during the walk
    // One second of frames, enough for the walk to finish. The cover has to go even though nothing
    // scrolled, otherwise it would go on blocking touches on the OK button.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(ui->panel->activeSelf()) << "a two-day strip never scrolls, yet the cover goes";
    EXPECT_EQ(ui->scrollRect->horizontalNormalizedPosition(), before);
    EXPECT_TRUE(Active(ui->okButton));
}

// Checks the animation at three moments: right at its start, after a third of a second and after
// two thirds. The OK button stays locked until the half second in between has passed.
TEST_F(EventScreensTest, TheDailyBonusPutsItsCheckMarkAndFreesOkAfterHalfASecond) {
    LoginBonusUI* ui = BuildLoginBonusUI(canvas_->transform());
    // The saved index counts from 0, so index 2 is the row whose label reads "Day 3".
    play().dailyBonus.currentIndex = 2;
    ui->UpdateUI();
    EXPECT_EQ(Shown(ui->titleText), "login-bonus-header");
    EXPECT_EQ(ui->day, 2);
    ui->rows[2]->UpdateUI(3, "gem", 50, false);
    EXPECT_EQ(Shown(ui->rows[2]->dayText), "Day 3");
    EXPECT_FALSE(ui->rows[2]->checkMark->activeSelf());
    // The task is started and not awaited. Its part before the first wait runs inside this call,
    // which is why the lock, the check mark and its starting size of 0.5 can be checked without a
    // frame in between.
    ui->LoginBounusAnimAsync().Forget();
    EXPECT_FALSE(ui->okButton->interactable());
    EXPECT_TRUE(ui->rows[2]->checkMark->activeSelf());
    EXPECT_FLOAT_EQ(ui->rows[2]->checkMark->transform()->localScale().x, 0.5f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(ui->okButton->interactable()) << "a third of a second in";
    // Forty frames in all, about 0.67 seconds: past the half second, so the button is free and the
    // mark has reached its full size.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(ui->okButton->interactable());
    EXPECT_FLOAT_EQ(ui->rows[2]->checkMark->transform()->localScale().x, 1.0f);
}

}  // namespace
}  // namespace solvane
