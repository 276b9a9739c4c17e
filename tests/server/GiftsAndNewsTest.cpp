// The client's gifts (inventory read through the catalogue) and title news, over the embedded
// backend with the operators' requests granting items and publishing news.
#include <gtest/gtest.h>

#include <memory>

#include "common/game/TempSaveFolder.h"
#include "engine/Log.h"
#include "engine/TaskScheduler.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "masterdata/GameConfig.h"
#include "masterdata/MasterManager.h"
#include "platform/backend/EmbeddedBackend.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "server/BackendServerManager.h"
#include "server/ServerFrames.h"

namespace solvane {
namespace {

// Reward ids that the loaded master tables can resolve. The tests use 999999 for an id that they
// can't.
constexpr int32_t kCoin = 100000000;
constexpr int32_t kGem = 101000000;

class GiftsTest : public ::testing::Test {
protected:
    // Builds the whole chain from the config up to a logged-in server. The config is registered
    // before the save manager is made, and the save and master data are registered before the
    // login, so that each part finds what it needs through Mgr.
    void SetUp() override {
        config_.development = true;
        config_.DebugBackendTitleId = "dev-title";
        Mgr::SetConfig(&config_);
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        save_->OnGameStart();
        master_.LoadTables();
        Mgr::SetMaster(&master_);
        master_.Load();
        auto backend = std::make_unique<platform::EmbeddedBackend>(backendFolder());
        // The server takes over the backend below. This plain pointer is kept so that tests can
        // still act as the operators, and it is valid only while server_ exists.
        backend_ = backend.get();
        server_ = std::make_unique<BackendServerManager>(std::move(backend), "DEVICE");
        server_->Setup();
        ASSERT_EQ(Await(server_->LoginAsync(false)).first, 0);
        player_ = SessionData::Current().backendPlayerId;
        // Removes the login from the log, so that the counts in a test start at zero.
        backend_->ClearRequestLog();
    }
    // The order matters: pending tasks are dropped first, then the server they may still use, then
    // Mgr's pointers are cleared before the save manager they lead to is freed. The error code
    // overload keeps a failed delete from throwing.
    void TearDown() override {
        engine::TaskScheduler::Reset();
        server_.reset();
        Mgr::SetMaster(nullptr);
        Mgr::SetSave(nullptr);
        save_.reset();
        std::error_code ec;
        std::filesystem::remove_all(backendFolder(), ec);
    }
    // Lies beside the temporary save folder, not inside it, so TearDown has to remove it
    // separately.
    std::filesystem::path backendFolder() const { return folder_.path().string() + "-backend"; }
    // Runs the task to its end by driving server frames, at most 40 unless a test asks for more.
    // Nothing is delivered without these frames.
    template <class T>
    T Await(engine::Task<T> task, int frames = 40) {
        return testing::AwaitFrames(std::move(task), frames,
                                    [this] { testing::ServerFrame(*server_); });
    }
    void Catalog(nlohmann::json items) {
        ASSERT_TRUE(
            backend_->Operate("SetCatalogItems", {{"titleId", "dev-title"}, {"items", items}})
                .ok());
    }
    // Returns the id of the new instance, which differs for each grant of the same item. On
    // failure the test is marked as failed and the id is empty. Without an expiry the field is
    // left out altogether.
    std::string Grant(const std::string& itemId, std::optional<int64_t> expires = std::nullopt) {
        nlohmann::json fields = {
            {"titleId", "dev-title"}, {"playerId", player_}, {"itemId", itemId}};
        if (expires) fields["expiration"] = *expires;
        const auto reply = backend_->Operate("GrantItem", fields);
        EXPECT_TRUE(reply.ok()) << reply.errorText;
        return reply.ok() ? reply.body["itemInstanceId"].get<std::string>() : "";
    }
    // `custom` is text that holds JSON, not a nested object, which lets a test put malformed text
    // into an otherwise valid entry. Without it the field is missing, which is a case of its own.
    static nlohmann::json Gift(const std::string& id, std::optional<std::string> custom,
                               const std::string& itemClass = "Gift") {
        nlohmann::json item = {
            {"itemId", id}, {"itemClass", itemClass}, {"description", id + "-name"}};
        if (custom) item["customData"] = *custom;
        return item;
    }
    int CatalogFetches() const {
        int n = 0;
        // Finding the name at position 0 means that the line begins with it. Failed fetches are
        // logged too and count as well.
        for (const auto& line : backend_->requestLog()) n += line.rfind("GetCatalogItems", 0) == 0;
        return n;
    }
    // For calls that are expected to succeed: an error code fails the test, and the empty list
    // returned then only keeps the code below running.
    std::vector<SolvaneGift> Gifts() {
        auto [code, gifts] = Await(server_->FetchUserGiftsAsync());
        EXPECT_EQ(code, 0);
        return gifts.value_or(std::vector<SolvaneGift>{});
    }

    testing::TempSaveFolder folder_{"solvane-gifts-"};
    GameConfig config_;
    MasterManager master_;
    std::unique_ptr<SaveManager> save_;
    // Not owned; the server holds the backend.
    platform::EmbeddedBackend* backend_ = nullptr;
    std::unique_ptr<BackendServerManager> server_;
    std::string player_;
};

// Follows the number of catalogue fetches over several calls on one growing inventory. The counts
// are totals since SetUp, so a step without a fetch repeats the previous number.
TEST_F(GiftsTest, TheCatalogueIsFetchedAtMostOncePerCallForTheFirstGiftItLacks) {
    const std::string reward = R"({"giftType": "Reward", "id": 100000000, "value": 1})";
    Catalog({Gift("a", reward)});
    Grant("a");
    EXPECT_EQ(Gifts().size(), 1u);
    EXPECT_EQ(CatalogFetches(), 1) << "the first call makes the cache";
    EXPECT_EQ(Gifts().size(), 1u);
    EXPECT_EQ(CatalogFetches(), 1) << "nothing missing: no fetch";

    // Two items of an id the cache lacks: one fetch, and both are gifts.
    Catalog({Gift("b", reward)});
    Grant("b");
    Grant("b");
    // One "a" and two "b". The first "b" triggers the fetch and the second finds the id in the new
    // cache, so the total rises from 1 to 2.
    EXPECT_EQ(Gifts().size(), 3u);
    EXPECT_EQ(CatalogFetches(), 2);

    // A failed refetch empties the cache: the gifts after it in the call are skipped with their
    // line, and the next call, meeting a missing id, fetches again.
    Catalog({Gift("c", reward)});
    Grant("c");
    // The failure applies to the next fetch only, so the call after it succeeds without any reset.
    backend_->FailNext(platform::BackendOp::GetCatalogItems, 1123);
    engine::LogCapture capture;
    // The three older gifts were read before "c" was met, so they stay. Only "c" is lost, and the
    // call itself still returns code 0.
    EXPECT_EQ(Gifts().size(), 3u);
    EXPECT_EQ(CatalogFetches(), 3);
    EXPECT_TRUE(capture.Contains("カタログデータの取得に失敗"));
    EXPECT_TRUE(capture.Contains("未定義の Gift です: c"));
    // Now "c" is found as well, at the cost of one more fetch.
    EXPECT_EQ(Gifts().size(), 4u);
    EXPECT_EQ(CatalogFetches(), 4);
}

// Puts all entries into one inventory and reads it with a single call. That way each bad entry
// also proves that it leaves its neighbours alone.
TEST_F(GiftsTest, CustomDataGivesTheKindIdAndRewardsAndABadEntryCostsOnlyItsGift) {
    struct Case {
        const char* id;
        std::optional<std::string> custom;
        std::optional<GiftType> type;  // none: no gift
        // -1 stands for a gift without an id of its own. Rows without a gift hold 0, which is not
        // compared.
        int32_t giftId;
        std::vector<int32_t> amounts;
        // A part of the expected line, not the whole of it.
        const char* line;  // the error line, none when silent
    };
    const std::string coin = std::to_string(kCoin), gem = std::to_string(kGem);
    // The kind may be a name in any letter case, a number or a number as text; a number outside
    // the known kinds is kept as it is. In a list the first element gives the kind. An unknown
    // reward in a list is dropped and the others stay, but as the only reward it costs the gift. A
    // shop id is read from a single object and not from a list, hence 7 in one row and -1 in the
    // other.
    const Case cases[] = {
        {"mixed-case",
         R"({"giftType": "rEwArD", "id": ")" + coin + R"(", "value": 5})",
         GiftType::Reward,
         -1,
         {5},
         nullptr},
        {"number-text",
         R"({"giftType": "1", "id": )" + coin + R"(, "value": "7"})",
         GiftType::Reward,
         -1,
         {7},
         nullptr},
        {"list",
         R"([{"giftType": "Reward", "id": )" + coin + R"(, "value": 1}, {"id": )" + gem +
             R"(, "value": 2}])",
         GiftType::Reward,
         -1,
         {1, 2},
         nullptr},
        {"list-unknown",
         R"([{"giftType": "Reward", "id": )" + coin +
             R"(, "value": 3}, {"id": 999999, "value": 2}])",
         GiftType::Reward,
         -1,
         {3},
         nullptr},
        {"shop-no-id", R"({"giftType": "Shop"})", GiftType::Shop, -1, {}, nullptr},
        {"shop-number", R"({"giftType": 2, "id": 7})", GiftType::Shop, 7, {}, nullptr},
        {"shop-list", R"([{"giftType": "Shop", "id": 7}])", GiftType::Shop, -1, {}, nullptr},
        {"event", R"({"giftType": "event", "id": "12"})", GiftType::Event, 12, {}, nullptr},
        {"iap-kind", R"({"giftType": "IAPItem", "id": 3})", GiftType::IAPItem, -1, {}, nullptr},
        {"outside", R"({"giftType": 9, "id": 3})", static_cast<GiftType>(9), -1, {}, nullptr},
        {"no-kind", R"({"id": 1})", std::nullopt, 0, {}, "GiftType が設定されていません"},
        {"unknown-reward",
         R"({"giftType": "Reward", "id": 999999, "value": 1})",
         std::nullopt,
         0,
         {},
         "custom data の Parse に失敗: "},
        {"no-custom", std::nullopt, std::nullopt, 0, {}, "gift.CustomData が null です"},
        // Malformed custom data: skipped, the rest of the box stays.
        {"not-json", "{giftType", std::nullopt, 0, {}, "custom data の Parse に失敗: {giftType"},
        {"bad-kind", R"({"giftType": "Bogus"})", std::nullopt, 0, {}, "custom data の Parse"},
        {"empty-list", "[]", std::nullopt, 0, {}, "custom data の Parse"},
        {"first-not-object", "[5]", std::nullopt, 0, {}, "custom data の Parse"},
        {"element-not-object",
         R"([{"giftType": "Reward", "id": )" + coin + R"(, "value": 1}, 4])",
         std::nullopt,
         0,
         {},
         "custom data の Parse"},
    };
    nlohmann::json items = nlohmann::json::array();
    for (const Case& c : cases) items.push_back(Gift(c.id, c.custom));
    items.push_back(Gift("other-class", std::nullopt, "Currency"));
    // Store items carry no custom data here. Their contents have to come from the product id, so
    // the missing data must not count as an error as it does for gifts.
    items.push_back(Gift("solvane.dia.100.sale", std::nullopt, "IAPItem"));
    items.push_back(Gift("solvane.nothing", std::nullopt, "IAPItem"));
    Catalog(items);
    for (const Case& c : cases) Grant(c.id);
    Grant("other-class");
    const std::string saleInstance = Grant("solvane.dia.100.sale", 700000000000000000);
    Grant("solvane.nothing");

    engine::LogCapture capture;
    const std::vector<SolvaneGift> gifts = Gifts();
    // Gives a pointer into `gifts`, or null if the item did not become a gift.
    auto find = [&](const std::string& id) -> const SolvaneGift* {
        for (const SolvaneGift& g : gifts)
            if (g.itemId == id) return &g;
        return nullptr;
    };
    for (const Case& c : cases) {
        const SolvaneGift* gift = find(c.id);
        // Checks both directions: an expected gift has to be there, and a bad entry must not
        // produce one. It also protects the reads of `*c.type` below.
        ASSERT_EQ(gift != nullptr, c.type.has_value()) << c.id;
        if (c.line) {
            EXPECT_TRUE(capture.Contains(c.line)) << c.id;
        }
        if (!gift) continue;
        EXPECT_EQ(gift->giftType, *c.type) << c.id;
        EXPECT_EQ(gift->id, c.giftId) << c.id;
        EXPECT_EQ(gift->giftNameKey, std::string(c.id) + "-name");
        // A gift without rewards holds no list at all, rather than an empty one.
        EXPECT_EQ(gift->reward.has_value(), !c.amounts.empty()) << c.id;
        if (gift->reward) {
            std::vector<int32_t> amounts;
            for (const auto& [reward, amount] : *gift->reward) {
                // Each amount comes with a resolved reward. An id that can't be resolved is left
                // out of the list, not kept as a null entry.
                EXPECT_NE(reward, nullptr);
                amounts.push_back(amount);
            }
            EXPECT_EQ(amounts, c.amounts) << c.id;
        }
    }
    // A store item: the shop row of the product without ".sale", its expiry kept.
    const SolvaneGift* sale = find("solvane.dia.100.sale");
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->giftType, GiftType::IAPItem);
    // The id is that of the shop row found for "solvane.dia.100", since the catalogue entry holds
    // none.
    EXPECT_EQ(sale->id, 1);
    EXPECT_EQ(sale->itemInstanceId, saleInstance);
    ASSERT_TRUE(sale->limitDate);
    EXPECT_EQ(sale->limitDate->Ticks(), 700000000000000000);
    // The catalogue entry does have a description, but for store items it is not used as the name.
    EXPECT_TRUE(sale->giftNameKey.empty());
    // A store item without a matching shop row is skipped like a bad gift, with a line that names
    // it.
    EXPECT_TRUE(capture.Contains("未定義の IAP アイテムです: solvane.nothing"));
    EXPECT_EQ(find("other-class"), nullptr);
    EXPECT_FALSE(capture.Contains("other-class")) << "another class is skipped silently";
}

// Three instances of one item are granted: one already expired, one without an expiry and one that
// expires later. Receiving goes by item id, so the backend picks the instance.
TEST_F(GiftsTest, ReceivingOpensTheOldestUnexpiredInstanceAndExpiredItemsAreGone) {
    Catalog({Gift("g", R"({"giftType": "Shop", "id": 1})")});
    const int64_t now = backend_->UtcNowTicks();
    // One tick in the past is enough to count as expired, so the list below holds two gifts and
    // not three.
    Grant("g", now - 1);  // expired already
    const std::string first = Grant("g");
    const std::string second = Grant("g", now + 10'000'000'000);
    EXPECT_EQ(Gifts().size(), 2u);
    auto [code, answer] = Await(server_->ReceiveGiftAsync("g"));
    ASSERT_EQ(code, 0);
    // The instance granted first is opened, although the other is the one that will run out. The
    // order of granting decides, not the nearest expiry.
    EXPECT_EQ((*answer)["unlockedItemInstanceId"], first);
    EXPECT_EQ(Await(server_->ReceiveGiftAsync("g")).first, 0);
    const auto none = Await(server_->ReceiveGiftAsync("g"));
    // The expired instance can't be opened, so the third attempt finds nothing and returns an
    // error without an answer.
    EXPECT_EQ(none.first, platform::BackendErrors::kItemNotHeld);
    EXPECT_FALSE(none.second);
    EXPECT_TRUE(Gifts().empty());
}

// The two failures look different to a caller. Without the catalogue the call still succeeds, with
// an empty list and log lines; without the inventory it returns the backend's code and no list.
TEST_F(GiftsTest, AFailedInventoryOrCatalogueFetch) {
    Catalog({Gift("g", R"({"giftType": "Shop", "id": 1})")});
    Grant("g");
    backend_->FailNext(platform::BackendOp::GetCatalogItems, 1123);
    engine::LogCapture capture;
    EXPECT_TRUE(Gifts().empty());
    EXPECT_TRUE(capture.Contains("カタログデータの取得に失敗"));
    EXPECT_TRUE(capture.Contains("未定義の Gift です: g"));
    backend_->FailNext(platform::BackendOp::GetUserInventory, 1123);
    // Calls the server directly, because Gifts() would fail the test on any code other than 0.
    const auto failed = Await(server_->FetchUserGiftsAsync());
    EXPECT_EQ(failed.first, 1123);
    EXPECT_FALSE(failed.second);
    EXPECT_EQ(Gifts().size(), 1u) << "the next call refetches the catalogue for the missing id";
}

// --- news ---

class TitleNewsTest : public GiftsTest {
protected:
    // Publishes one news item as the operators do. The time is given in ticks, and the tests use
    // it to set the order in which items come back.
    void Post(const std::string& id, const std::string& body, int64_t posted,
              const std::string& title = "t") {
        ASSERT_TRUE(backend_
                        ->Operate("PutNews", {{"titleId", "dev-title"},
                                              {"newsId", id},
                                              {"title", title},
                                              {"body", body},
                                              {"timestamp", posted}})
                        .ok());
    }
};

// SetUp logs in but doesn't fetch the server time, so the call stops with code 1 before any
// request. The other news tests therefore fetch the time first.
TEST_F(TitleNewsTest, BeforeTheServerTimeNothingIsSent) {
    const auto got = Await(server_->FetchTitleNewsAsync());
    EXPECT_EQ(got.first, 1);
    EXPECT_FALSE(got.second);
    EXPECT_TRUE(backend_->requestLog().empty());
}

TEST_F(TitleNewsTest, BodiesSplitAtTheFirstSeparatorNewestFirst) {
    ASSERT_EQ(Await(server_->FetchServerTimeAsync()), 0);
    const int64_t now = backend_->UtcNowTicks();
    struct Case {
        const char* id;
        const char* body;
        const char* text;
        int links;  // -1: no meta
    };
    // The text before the first "@@@" is the body, and what follows is read as JSON. In "twice"
    // the part after the second separator is ignored, so the result has 0 links and not 2. If the
    // JSON can't be read, the item keeps its text and only loses the extra data.
    const Case cases[] = {
        {"plain", "just text", "just text", -1},
        {"empty-links", R"(hello@@@{"links": []})", "hello", 0},
        {"not-json", "text@@@{not json", "text", -1},
        {"leading",
         R"(@@@{"links": [{"key": "k", "url": "u", "linkType": 1, "rewards": [{"rewardId": 100000000, "value": 50}]}]})",
         "", 1},
        {"twice", R"(a@@@{"links": []}@@@{"links": [{"key": "x"}, {"key": "y"}]})", "a", 0},
        {"ends", "tail@@@", "tail", -1},
    };
    // Each item is posted one tick earlier than the one before, so newest first gives the same
    // order as the table and index i fits both. Starting 1000 ticks back keeps all of them in the
    // past.
    int64_t posted = now - 1000;
    for (const Case& c : cases) Post(c.id, c.body, posted--);
    engine::LogCapture capture;
    // Drops the server time request and the publishing, so that the log holds only the one news
    // request.
    backend_->ClearRequestLog();
    const auto [code, news] = Await(server_->FetchTitleNewsAsync());
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(news);
    ASSERT_EQ(news->size(), std::size(cases));
    EXPECT_EQ(backend_->requestLog(), (std::vector<std::string>{"GetTitleNews -> 0"}));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TarvoTitleNews& n = (*news)[i];
        EXPECT_EQ(n.newsId, cases[i].id) << "newest first";
        EXPECT_EQ(n.body, cases[i].text) << cases[i].id;
        // A value present with 0 links differs from no value at all: "empty-links" has the first,
        // "plain" the second.
        EXPECT_EQ(n.metaNewsData.has_value(), cases[i].links >= 0) << cases[i].id;
        if (n.metaNewsData) {
            EXPECT_EQ(static_cast<int>(n.metaNewsData->links.size()), cases[i].links);
        }
        EXPECT_TRUE(n.urlEntryInfo.empty());
        EXPECT_TRUE(n.IsValid(server_->UtcNow().AddTicks(10'000'000)));
    }
    // Index 3 is the "leading" row, whose body is empty and whose JSON holds one link. Its
    // linkType 1 reads as Survey.
    const auto& survey = (*news)[3].metaNewsData->links.at(0);
    EXPECT_EQ(survey.linkType, LinkType::Survey);
    ASSERT_EQ(survey.rewards.size(), 1u);
    EXPECT_EQ(survey.rewards[0].value, 50);
    // The errors come from "not-json" and "ends", where the text after the separator can't be
    // parsed. "plain" has no separator and is not an error.
    EXPECT_EQ(capture.Errors(), 2);
    EXPECT_TRUE(capture.Contains("json パースに失敗しました: {not json"));
}

TEST_F(TitleNewsTest, TheDefaultCountIsTwentyAndValidityFollowsTimeAndId) {
    ASSERT_EQ(Await(server_->FetchServerTimeAsync()), 0);
    const int64_t now = backend_->UtcNowTicks();
    // Item n0 is the newest and n24 the oldest. With the default count the five oldest, n20 to
    // n24, are left out.
    for (int i = 0; i < 25; ++i) Post("n" + std::to_string(i), "b", now - i);
    const auto [code, news] = Await(server_->FetchTitleNewsAsync());
    ASSERT_EQ(code, 0);
    ASSERT_EQ(news->size(), 20u);
    EXPECT_EQ(news->front().newsId, "n0");

    TarvoTitleNews item(ServerNewsItem{"t", "b", "id", DateTime(now, DateTimeKind::Utc)});
    // An item is already valid at the very tick it was posted. One tick earlier, in the next
    // check, it is not.
    EXPECT_TRUE(item.IsValid(DateTime(now, DateTimeKind::Utc)));
    EXPECT_FALSE(item.IsValid(DateTime(now - 1, DateTimeKind::Utc))) << "posted in the future";
    // An id made of white space alone counts as blank, so testing for an empty string would not be
    // enough.
    item.newsId = " \t";
    EXPECT_FALSE(item.IsValid(DateTime(now, DateTimeKind::Utc))) << "a blank id";
}

TEST_F(TitleNewsTest, AFailureOrAReplyWithoutAList) {
    ASSERT_EQ(Await(server_->FetchServerTimeAsync()), 0);
    backend_->FailNext(platform::BackendOp::GetTitleNews, 1123);
    // The backend's code reaches the caller unchanged.
    EXPECT_EQ(Await(server_->FetchTitleNewsAsync()).first, 1123);
}

}  // namespace
}  // namespace solvane
