// The title news: news not yet due are hidden, the badge counts the unread ones and drops at once
// when one is opened, ids of news no longer served are forgotten, a failed fetch keeps the
// badge; a link opens the first link of its key, a survey address is filled with escaped values
// (a template that does not read opens nothing), and a clicked link's rewards come once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/NewsScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/usecases/UseCase_ViewTitleNews.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "items/RewardManager.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/FakeServer.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"
#include "save/UserData.h"

namespace solvane {
namespace title_news_test {

constexpr int32_t kDia = 102000000;

class NewsMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    OnePlayData* one() const override { return run; }
    // Not owned: SetUp() points it at the fixture's run_, and one() returns null until then.
    OnePlayData* run = nullptr;
};

class NewsServer : public FakeServer {
public:
    bool isLoggedIn() const override { return loggedIn; }
    engine::Task<std::pair<int32_t, std::optional<std::vector<TarvoTitleNews>>>>
    FetchTitleNewsAsync() override {
        ++calls;
        // The reply comes a frame after the request, so a caller that awaits it ends only if
        // frames are stepped in the meantime.
        co_await engine::Tasks::DelayFrame(1);
        // Both values are read after the wait and copied, so the served list stays in place for
        // the next fetch. The list is filled in even with a nonzero code, so a failure of that
        // kind rests on the code alone.
        co_return std::pair<int32_t, std::optional<std::vector<TarvoTitleNews>>>{code, news};
    }
    bool loggedIn = true;
    int code = 0;
    int calls = 0;
    std::vector<TarvoTitleNews> news;
};

// Keeps the click callback it is given, so a test can open a news by calling it, and holds the
// titles of the last rebuild only.
struct RecordingList : ITitleNewsListUI {
    void SetOnClicked(std::function<void(const TarvoTitleNews&, TitleNewsRowUI*)> cb) override {
        onClicked = std::move(cb);
    }
    void RebuildUI(const std::vector<TarvoTitleNews>& list) override {
        titles.clear();
        for (const TarvoTitleNews& n : list) titles.push_back(n.title);
    }
    void Show() override { shown = true; }
    bool IsShown() const override { return shown; }
    std::function<void(const TarvoTitleNews&, TitleNewsRowUI*)> onClicked;
    std::vector<std::string> titles;
    bool shown = false;
};

// One object is both the maker and the message window: InstantiateUI() hands out the object
// itself, so each opened news writes to the same body, and a newly set link callback replaces the
// one before.
struct RecordingMessage : INewsMessageUI, INewsMessageMaker {
    INewsMessageUI* InstantiateUI() override { return this; }
    void Setup(std::function<void(const std::string&)> cb) override { onClickLink = std::move(cb); }
    void UpdateUI(const TarvoTitleNews& news) override { body = news.body; }
    void Show() override { ++shows; }
    std::function<void(const std::string&)> onClickLink;
    std::string body;
    int shows = 0;
};

// The links argument is the inside of a JSON array, with its objects separated by commas. When it
// is empty the body is plain, such as "text of a"; otherwise "@@@" and an object with the "links"
// array follow the text.
TarvoTitleNews News(const std::string& id, DateTime posted, const std::string& links = "") {
    ServerNewsItem item;
    item.title = "title " + id;
    item.body = "text of " + id + (links.empty() ? "" : "@@@{\"links\": [" + links + "]}");
    item.newsId = id;
    item.timestamp = posted;
    return TarvoTitleNews(item);
}

class TitleNewsFlowTest : public RecordTest {
protected:
    // The mode gets its run, and root_ its world and use cases, before the two use cases are set
    // up with root_, so code that reaches through root_ finds them in place.
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        run_.Validate();
        mode_.run = &run_;
        world_.currentMode = &mode_;
        root_.world = &world_;
        root_.useCase = &useCases_;
        rewards_.Setup();
        useCases_.receiveReward.Setup(&root_);
        news().Setup(&root_);
        // The clock lies between the two posting dates used below: news of December 1 are due,
        // while one of December 20 is not until a test moves the clock.
        server_.now = DateTime(2026, 12, 10, 0, 0, 0);
    }
    UseCase_ViewTitleNews& news() { return useCases_.ViewTitleNews; }
    CachedData& cache() { return manager().Get<CachedData>(SaveRecordSlot::cache); }
    int badge() { return useCases_.option.badgedNewsNumber; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0f / 60.0f);
    }
    // Runs a whole fetch from plain test code: a small coroutine awaits the task and writes its
    // result to out, which is declared before runner and so outlives it. A fetch that has not
    // ended after the frames fails the expectation and returns false.
    bool Fetch() {
        auto task = news().FetchTitleNewsAsync();
        std::optional<bool> out;
        // The task is passed as a parameter, which keeps it in the coroutine's own frame across
        // the waits; a capture would stay in the lambda object instead.
        auto run = [](engine::Task<bool> t, std::optional<bool>& o) -> engine::Task<> {
            o = co_await t;
        };
        engine::Task<> runner = run(std::move(task), out);
        Frames(3);
        EXPECT_TRUE(out);
        return out.value_or(false);
    }
    // Clicks a news as the list would, but with no row object. It dereferences serverNews, so a
    // successful Fetch() must come first. FAIL() leaves only this function; the calling test goes
    // on.
    void Open(const std::string& id) {
        for (const TarvoTitleNews& n : *news().serverNews)
            if (n.newsId == id) return list_.onClicked(n, nullptr);
        FAIL() << id << " is not listed";
    }
    void Surveys() {
        auto task = news().CheckSurveyReusltAsync();
        Frames(3);
    }

    OnePlayData run_;
    NewsMode mode_;
    World world_;
    Main root_;
    UseCases useCases_;
    RewardManager rewards_;
    NewsServer server_;
    RecordingList list_;
    // Each slot is declared after the object it points to, so it is destroyed before that object.
    engine::ScopedService<ITitleNewsListUI> listSlot_{&list_};
    RecordingMessage message_;
    engine::ScopedService<INewsMessageMaker> messageSlot_{&message_};
};

TEST_F(TitleNewsFlowTest, TheBadgeCountsUnreadServedNewsAndAFailedFetchKeepsIt) {
    const DateTime dec1(2026, 12, 1, 0, 0, 0);
    // At December 10 two of these four count: "future" is ten days early, and the last one's id is
    // a single space.
    server_.news = {News("future", DateTime(2026, 12, 20, 0, 0, 0)), News("a", dec1),
                    News("b", dec1), News(" ", dec1)};
    engine::LogCapture log;
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(news().serverNews->size(), 2u) << "a future news and a blank id are hidden";
    EXPECT_TRUE(log.Contains("公開前のお知らせを除外: future")) << "a warning, not an error";
    EXPECT_EQ(log.Errors(), 1) << "only the blank id is a fault";
    EXPECT_EQ(badge(), 2);

    auto opening = news().OpenNewsAsync();
    Frames(3);
    EXPECT_EQ(list_.titles, (std::vector<std::string>{"title a", "title b"}));
    Open("a");
    EXPECT_EQ(badge(), 1) << "at once";
    EXPECT_EQ(message_.body, "text of a");
    Open("a");
    EXPECT_EQ(badge(), 1) << "a second opening changes nothing";

    // The clock is now a day past the posting of "future", and "a" is no longer served.
    server_.now = DateTime(2026, 12, 21, 0, 0, 0);
    server_.news = {News("future", DateTime(2026, 12, 20, 0, 0, 0)), News("b", dec1)};
    // Marks "b" as read without opening it, so the badge of 1 below can only stand for "future".
    cache().readNewsSet.insert("b");
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(badge(), 1) << "the future news is due now";
    EXPECT_FALSE(cache().readNewsSet.contains("a")) << "a news gone from the backend is forgotten";
    EXPECT_TRUE(cache().readNewsSet.contains("b"));

    // Each cause of failure is tried alone: first logged out with code 0, then logged in with code
    // 1123. The list is dropped both times while the badge stays at 1.
    for (const bool offline : {true, false}) {
        server_.loggedIn = !offline;
        server_.code = offline ? 0 : 1123;
        EXPECT_FALSE(Fetch());
        EXPECT_EQ(badge(), 1) << "the badge keeps its count";
        EXPECT_FALSE(news().serverNews.has_value());
    }
}

TEST_F(TitleNewsFlowTest, ALinkOpensTheFirstOfItsKeyAndASurveyIsFilledWithEscapedValues) {
    // The space and the ampersand have a meaning of their own in a query string, so the name must
    // arrive as a+b%26c; a bare ampersand would end the name value early.
    manager().Get<UserData>(SaveRecordSlot::user).userName = "a b&c";
    // The key "s" comes twice, with different addresses, to show which one is taken. "plain" and
    // "bad" both hold a placeholder: with linkType 0 the address opens unchanged, braces included,
    // while with linkType 1 it has to be filled, and {9} cannot be.
    const std::string links =
        R"({"key": "s", "url": "https://example.test/form?name={1}&n={8}", "linkType": 1,)"
        R"( "rewards": [{"rewardId": 102000000, "value": 50}]},)"
        R"({"key": "s", "url": "https://example.test/second", "linkType": 0, "rewards": []},)"
        R"({"key": "plain", "url": "https://example.test/{1}", "linkType": 0, "rewards": []},)"
        R"({"key": "bad", "url": "https://example.test/{9}", "linkType": 1, "rewards": []},)"
        R"({"key": "free", "url": "https://example.test/free", "linkType": 0, "rewards": []})";
    server_.news = {News("n", DateTime(2026, 12, 1, 0, 0, 0), links),
                    News("plain", DateTime(2026, 12, 1, 0, 0, 0))};
    ASSERT_TRUE(Fetch());
    Open("n");
    struct Case {
        const char* key;
        const char* opened;  // null: nothing opens
        const char* logged;
    };
    for (const Case& c : {Case{"s", "OpenURL: https://example.test/form?name=a+b%26c&n=0", nullptr},
                          Case{"plain", "OpenURL: https://example.test/{1}", nullptr},
                          Case{"bad", nullptr, "アンケートの URL を組み立てられません"},
                          Case{"missing", nullptr, "リンク情報が正しく取得できませんでした。"}}) {
        SCOPED_TRACE(c.key);
        // A new capture for each case, so a line logged by an earlier key cannot satisfy the
        // checks of this one.
        engine::LogCapture log;
        message_.onClickLink(c.key);
        EXPECT_EQ(log.Contains("OpenURL:"), c.opened != nullptr);
        if (c.opened) {
            EXPECT_TRUE(log.Contains(c.opened));
        }
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        EXPECT_TRUE(cache().clickLinkSet.contains(c.key)) << "remembered even when nothing opens";
    }
    // A news without links: a tap only logs.
    Open("plain");
    EXPECT_EQ(message_.body, "text of plain");
    engine::LogCapture log;
    // This key opened a page while "n" was open. Under "plain" it is not found, so a tap is looked
    // up in the news opened last, not in the whole served list.
    message_.onClickLink("s");
    EXPECT_TRUE(log.Contains("リンク情報が正しく取得できませんでした。"));
}

TEST_F(TitleNewsFlowTest, AClickedSurveyIsRewardedOnceAndALinkWithoutRewardsGrantsNothing) {
    const std::string links =
        R"({"key": "s", "url": "https://example.test/s", "linkType": 1,)"
        R"( "rewards": [{"rewardId": 102000000, "value": 50}]},)"
        R"({"key": "free", "url": "https://example.test/free", "linkType": 0, "rewards": []})";
    server_.news = {News("n", DateTime(2026, 12, 1, 0, 0, 0), links)};
    ASSERT_TRUE(Fetch());
    Open("n");
    engine::LogCapture log;
    message_.onClickLink("s");
    message_.onClickLink("s");
    message_.onClickLink("free");
    message_.onClickLink("gone");  // a key whose link is no longer served
    int opened = 0;
    // Each line equal to the text adds 1; Contains() could not tell one opening from two.
    for (const auto& line : log.Lines()) opened += line.text == "OpenURL: https://example.test/s";
    EXPECT_EQ(opened, 2) << "opened twice";
    PlayData& play = manager().Get<PlayData>(SaveRecordSlot::play);
    // Two checks follow two clicks on "s". A grant for each click or for each check would give 100
    // or more instead of 50.
    Surveys();
    Surveys();
    EXPECT_EQ(play.dia.Value(), 50) << "rewarded once";
    EXPECT_TRUE(cache().receivedLinkRewardSet.contains("s"));
    EXPECT_TRUE(cache().receivedLinkRewardSet.contains("free")) << "remembered, nothing granted";
    // The two sets part here: the click on "gone" is stored, but a key with no served link does
    // not pass on to the received set.
    EXPECT_FALSE(cache().receivedLinkRewardSet.contains("gone"));
    EXPECT_TRUE(cache().clickLinkSet.contains("gone"));

    // The grant and its mark were saved: a restart does not grant again.
    Restart();
    manager().OnGameStart();
    // Read through manager() again rather than through play, which was taken before the restart.
    EXPECT_EQ(manager().Get<PlayData>(SaveRecordSlot::play).dia.Value(), 50);
    EXPECT_TRUE(
        manager().Get<CachedData>(SaveRecordSlot::cache).receivedLinkRewardSet.contains("s"));
}

}  // namespace title_news_test
}  // namespace solvane
