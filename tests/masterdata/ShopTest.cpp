/*
 * Checks shop entries from JSON to popup: the product id cache, the fields a ShopMaster derives,
 * its date and flag rules, its name and description rules, and the request it hands to the popup
 * opener. Fakes for texts, rewards and records stand in for the game's services and are set up as
 * locals in each test that needs them. The last test runs the look-ups over the shipped table.
 */
#include <gtest/gtest.h>

#include "FakeLookup.h"
#include "FakeRecords.h"
#include "FakeText.h"
#include "app/screens/ShopDetailPopup.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/RewardTables.h"
#include "masterdata/ShopTable.h"

namespace solvane {
namespace {

// Wraps the given array in a rows object, stores it as a temporary asset and loads it by the
// normal path. The asset is removed again so that later tests cannot pick it up.
ShopTable LoadShop(const char* rows) {
    engine::Assets::Put("master/TestShop",
                        engine::Json::parse(std::string(R"({"rows": )") + rows + "}"));
    auto t = LoadTable<ShopTable>("master/TestShop");
    engine::Assets::Remove("master/TestShop");
    return t;
}

TEST(ShopTable, ProductIdCache) {
    engine::LogCapture log;
    auto t = LoadShop(R"([
        {"shopId": 1, "priceType": 3, "purchaseItemId": "x"},
        {"shopId": 2, "priceType": 3, "purchaseItemId": "x"},
        {"shopId": 3, "priceType": 2, "purchaseItemId": "y"},
        {"shopId": 4, "priceType": 3, "purchaseItemId": "  "},
        {"shopId": 5, "priceType": 3},
        {"shopId": 6, "priceType": 3, "purchaseItemId": "z.sale"},
        {"shopId": 7, "priceType": 3, "purchaseItemId": "\u3000"}
    ])");
    EXPECT_EQ(t.GetIapMaster("x")->shopId, 1) << "the first row under an id wins";
    EXPECT_TRUE(t.cached) << "the first look-up builds the cache";
    EXPECT_EQ(t.GetIapMaster("x.sale")->shopId, 1)
        << "a sale product maps to its normal product's entry";
    // Row 3 has a product id but a different price type, so it stays out of the cache.
    EXPECT_EQ(t.GetIapMaster("y"), nullptr) << "only store entries";
    EXPECT_EQ(t.GetIapMaster("nope"), nullptr);
    EXPECT_EQ(t.GetIapMaster(""), nullptr);
    EXPECT_EQ(t.GetIapMaster(".sale"), nullptr);
    // Row 6 is cached under its full id z.sale. The suffix is cut from the asked id, never from
    // the row's, so asking for z does not reach it.
    EXPECT_EQ(t.GetIapMaster("z"), nullptr)
        << "only one trailing .sale is removed from the asked id";
    // Rows 4, 5 and 7 are reported; the ideographic space in row 7 counts as blank. The total is
    // still 3 after seven look-ups, so the cache was built once and a miss logs nothing.
    EXPECT_EQ(log.Errors(), 3) << "the two blank and the missing product ids";
    EXPECT_TRUE(log.Contains("不正な purchaseItemId: "));

    // The cache holds pointers to rows, so the copy starts without one and builds its own at its
    // first look-up, giving the address of its own row.
    ShopTable copy = t;
    EXPECT_FALSE(copy.cached) << "a copy must not point into the other table's rows";
    EXPECT_EQ(copy.GetIapMaster("x"), &copy[0]);
    // Find goes by shop id and ignores the price type, so it reaches the row the product look-up
    // left out.
    EXPECT_EQ(t.Find(3)->purchaseItemId, std::optional<std::string>("y"));
    EXPECT_EQ(t.Find(99), nullptr);
}

TEST(ShopMaster, DefaultsAndDerivedFields) {
    ShopMaster m;
    EXPECT_EQ(m.eventId, -1);
    EXPECT_EQ(ToInt(m.unlockFlag), -1);
    EXPECT_EQ(ToInt(m.lockFlag), -1);
    EXPECT_EQ(m.lockShopId, -1);
    EXPECT_EQ(m.AddedDateTime(), DateTime::MinValue);
    EXPECT_FALSE(m.HasAddedDate());

    m.shopId = 42;
    m.value = 100;
    m.addedValue = 20;
    // 100 base plus 20 added gives 120.
    EXPECT_EQ(m.totalValue(), 120);
    EXPECT_EQ(m.nameKey(), "shop-name-42");
    EXPECT_EQ(m.descKey(), "shop-desc-42");
    EXPECT_EQ(m.iconKey(), "shop/icon-42");
    m.overrideIconKey = "";
    EXPECT_EQ(m.iconKey(), "shop/icon-42") << "an empty override falls through";
    m.overrideIconKey = "shop/special";
    EXPECT_EQ(m.iconKey(), "shop/special");

    m.price = -1;
    EXPECT_FALSE(m.overridePrice());
    EXPECT_EQ(m.CalcPrice().Value(), -1.0) << "without a price function the price itself";
    m.costBase = 100;
    m.costCoefficient = 150;
    // Once a function is set it replaces the plain price: 100 * 150 / 100 = 150 instead of -1.
    m.CalcOverridePrice = [](const ShopMaster& s) {
        return BigInteger(s.costBase * s.costCoefficient / 100);
    };
    EXPECT_TRUE(m.overridePrice());
    EXPECT_EQ(m.CalcPrice().Value(), 150.0);

    EXPECT_FALSE(m.HasExpiredDate());
    m.serverOnly = true;
    EXPECT_TRUE(m.HasExpiredDate());
    // Reset so that the limited pack type alone has to make the entry expire.
    m.serverOnly = false;
    m.limitedPackType = LimitedPackType::Large;
    EXPECT_TRUE(m.HasExpiredDate());

    m.purchaseItemId = "p.q";
    EXPECT_EQ(m.discountPurchaseItemId(), "p.q.sale");
    // Having a product id is not enough; the price type decides whether the entry is a store
    // purchase.
    EXPECT_FALSE(m.IsIAP());
    m.priceType = CurrencyType::Money;
    EXPECT_TRUE(m.IsIAP());
    m.resultType = ShopResultType::LevelAndEffect;
    EXPECT_TRUE(m.IsDelaySave());

    EXPECT_TRUE(m.ToRewardList().empty());
    // Each pair keeps the second and third value of a content row, the reward id and its amount,
    // in row order: {42, 100000000, 5, 9} becomes {100000000, 5}.
    m.packContents = {{42, 100000000, 5, 9}, {42, 102000000, 7, 1}};
    EXPECT_EQ(m.ToRewardList(),
              (std::vector<std::pair<int32_t, int32_t>>{{100000000, 5}, {102000000, 7}}));
}

TEST(ShopMaster, AddedDate) {
    ShopMaster m;
    m.addedDateStr = "not a date";
    // This asks only whether a date string is present, so an unreadable one still counts although
    // its time falls back to MinValue.
    EXPECT_TRUE(m.HasAddedDate());
    EXPECT_EQ(m.AddedDateTime(), DateTime::MinValue);
    m.addedDateStr = "2026/01/10 12:00:00";
    // The string is read as local time and stored as UTC. Building the expected value the same way
    // keeps the test independent of the machine's time zone.
    const DateTime expected =
        DateTime(2026, 1, 10, 12, 0, 0, DateTimeKind::Local).ToUniversalTime();
    EXPECT_EQ(m.AddedDateTime(), expected) << "a failed parse is tried again";
    m.addedDateStr = "2027/01/10 12:00:00";
    EXPECT_EQ(m.AddedDateTime(), expected) << "a parsed date is cached";
}

TEST(ShopMaster, FlagCondition) {
    testing::FakeRecords records;
    records.onFlags = {211};
    ShopMaster m;
    // The default unlockFlag of -1 sets no condition, so the entry passes without consulting a
    // flag.
    EXPECT_TRUE(m.MeetsFlagCondition(records));
    m.unlockFlag = static_cast<FlagType>(211);
    EXPECT_TRUE(m.MeetsFlagCondition(records));
    // Zero is a real flag here, not a blank: it is not among the flags switched on, so the
    // condition fails.
    m.unlockFlag = static_cast<FlagType>(0);
    EXPECT_FALSE(m.MeetsFlagCondition(records));
}

TEST(ShopMaster, NameAndDescRules) {
    testing::FakeText text;
    testing::FakeLookup lookup;
    testing::FakeRecords records;
    // Plain look-ups return these texts, but a formatted one comes back from the fake as the key
    // with its arguments in brackets. That is why a case below expects shop-name-7(120) although
    // shop-name-7 has a text.
    text.texts = {{"shop-name-7", "Own name"}, {"shop-desc-7", "Own desc"},
                  {"r-name-lamp", "Lamp"},     {"r-desc-lamp", "Lamp desc"},
                  {"r-name-gem", "Gem"},       {"r-desc-gem", "Gem desc"}};
    OtherRewardMaster gem;
    gem.key = "gem";
    gem.overrideName = "Generated gem";
    lookup.rewards[101000000] = &gem;
    ArtifactMaster lamp;
    lamp.key = "lamp";
    // The artifact case expects Lamp from the text table, which shows that this override is passed
    // over, unlike the one on the gem row.
    lamp.overrideName = "not used";
    lamp.abilityType = AbilityType::AtkUp;
    lamp.targetIndex = -1;
    lamp.initialValue = 10;
    lamp.diffValue = 10;
    lookup.rewards[301000004] = &lamp;
    // At next level 3 the effect is 10 + 10 * (3 - 1) = 30, the number in the expected
    // description.
    records.nextLevels[301000004] = 3;

    struct Case {
        bool useRewardName, isValueDesc;
        RewardType type;
        int32_t rewardId;
        std::pair<std::string, std::string> expected;
        const char* why;
    };
    // The cases also fix the order of the rules: the first sets both flags and the reward's name
    // wins over the formatted one. Where a reward row cannot be found, the entry's own texts are
    // used.
    const Case cases[] = {
        {true,
         true,
         RewardType::Gem,
         101000000,
         {"Generated gem", "Gem desc"},
         "the reward row's name and desc"},
        {true,
         false,
         RewardType::Gem,
         101999999,
         {"Own name", "Own desc"},
         "a missing reward row: own texts"},
        {false,
         true,
         RewardType::Gem,
         101000000,
         {"shop-name-7(120)", "shop-desc-7(120)"},
         "formatted with the total"},
        {false,
         false,
         RewardType::Artifact,
         301000004,
         {"Lamp", "ability-desc-AtkUp(30)"},
         "artifact at the next level"},
        {false,
         false,
         RewardType::Artifact,
         301000005,
         {"Own name", "Own desc"},
         "a missing artifact: own texts"},
        {false,
         false,
         RewardType::Gem,
         101000000,
         {"Own name", "Own desc"},
         "otherwise the entry's own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ShopMaster m;
        m.shopId = 7;
        m.value = 100;
        m.addedValue = 20;
        m.useRewardName = c.useRewardName;
        m.isValueDesc = c.isValueDesc;
        m.rewardType = c.type;
        m.rewardId = c.rewardId;
        EXPECT_EQ(m.GetNameAndDesc(), c.expected);
    }
    ShopMaster m;
    m.shopId = 7;
    // An override on the entry replaces the name alone; the description still comes from its own
    // text.
    m.overrideName = "Generated";
    EXPECT_EQ(m.GetNameAndDesc(), (std::pair<std::string, std::string>{"Generated", "Own desc"}));
}

// Registers itself as the popup opener while it lives and keeps each request for inspection. The
// destructor clears the registration, because the popup class would otherwise hold a pointer to a
// destroyed object and later tests would not start without an opener.
class RecordingOpener : public IShopDetailPopupOpener {
public:
    RecordingOpener() { ShopDetailPopup::SetOpener(this); }
    ~RecordingOpener() override { ShopDetailPopup::SetOpener(nullptr); }
    std::vector<ShopDetailPopupRequest> requests;
    BundlePurchaseUI* Open(const ShopDetailPopupRequest& request) override {
        requests.push_back(request);
        return nullptr;
    }
};

TEST(ShopMaster, DetailPopupRequest) {
    testing::FakeText text;
    text.texts = {{"pay-free", "Free!"},
                  {"btn-ok", "OK"},
                  {"shop-name-5", "Speed"},
                  {"shop-desc-5", "Faster"}};
    RecordingOpener opener;
    ShopMaster m;
    m.shopId = 5;
    m.rewardType = RewardType::GameSpeedUp;
    m.priceType = CurrencyType::Free;
    m.detailPopupTemplate = "shop/RewardListPopup";
    m.packContents = {{5, 705000000, 1, 0}};
    EXPECT_TRUE(m.HasDetail());

    bool clicked = false;
    m.CreateDetailPopup([&] { clicked = true; }, true);
    // Price and reward type change between the calls while the template stays the same, so the
    // differences between the requests come from these fields and the arguments.
    m.priceType = CurrencyType::Money;
    m.rewardType = RewardType::Gem;
    m.CreateDetailPopup([] {}, true);
    m.CreateDetailPopup(nullptr, false);
    // Must hold before the requests are indexed. The references taken below also rely on no
    // further request being added, since growing the vector could move its elements.
    ASSERT_EQ(opener.requests.size(), 3u);

    const auto& free = opener.requests[0];
    EXPECT_EQ(free.templateKey, "shop/RewardListPopup");
    EXPECT_EQ(free.priceText, std::optional<std::string>("Free!"));
    EXPECT_EQ(free.rewardListShopId, std::optional<int32_t>(5));
    EXPECT_EQ(free.packName, "Speed");
    EXPECT_EQ(free.packDesc, "Faster");
    EXPECT_EQ(free.packIconKey, "shop/icon-5");
    // The request points at the entry's own list instead of copying it, so the entry has to
    // outlive the request.
    EXPECT_EQ(free.packContents, &m.packContents);
    ASSERT_TRUE(free.onPurchaseClicked);
    // Calling the stored handler shows that the caller's own function was carried through.
    free.onPurchaseClicked();
    EXPECT_TRUE(clicked);

    const auto& store = opener.requests[1];
    EXPECT_FALSE(store.priceText.has_value()) << "the store's localized price";
    EXPECT_TRUE(store.isDiscount);
    EXPECT_FALSE(store.rewardListShopId.has_value());

    const auto& info = opener.requests[2];
    EXPECT_FALSE(info.onPurchaseClicked);
    // Without a purchase handler the popup only informs, so the button reads OK even though the
    // entry costs money.
    EXPECT_EQ(info.priceText, std::optional<std::string>("OK"));
}

TEST(ShopMaster, NoOpenerGivesNoPopup) {
    engine::LogCapture log;
    ShopMaster m;
    // With no opener registered the call returns null and logs one error instead of crashing.
    EXPECT_EQ(m.CreateDetailPopup(nullptr, false), nullptr);
    EXPECT_EQ(log.Errors(), 1);
}

TEST(ShopTable, ShippedTable) {
    auto t = LoadTable<ShopTable>();
    ASSERT_GT(t.Count(), 0);
    t.CreateCache();
    for (const auto& row : t) {
        // Compares addresses, not values: if two rows shared an id, the look-up would give the
        // same row for both and one comparison would fail.
        EXPECT_EQ(t.Find(row.shopId), &row) << "shop ids are unique";
        if (row.IsIAP()) {
            // The first row under a product id wins, so a second store entry with the same id
            // would get the earlier row back and fail.
            EXPECT_EQ(t.GetIapMaster(*row.purchaseItemId), &row);
        }
    }
}

}  // namespace
}  // namespace solvane
