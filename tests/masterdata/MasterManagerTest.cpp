// The master manager: the generated entries and indexes built from the tables, the seasonal shop
// replacement, and the shipped data set loading without a fault.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeText.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/RewardLogic.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/MasterDataCheck.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterTables.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/UnlockFormingTable.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/EnumInfo.h"

namespace solvane {
namespace {

// Makes an artifact for an event's own shop list. The row's eventId stays at its default, so the
// event of the resulting shop entry has to come from the reward id or from the event row that
// lists it.
EventShopArtifactMaster EventArtifact(int32_t rewardId, CurrencyType priceType,
                                      int32_t price = 50) {
    EventShopArtifactMaster a;
    a.key = "ev-af-" + std::to_string(rewardId);
    a.rewardId = rewardId;
    a.rewardType = RewardType::Artifact;
    a.priceType = priceType;
    a.price = price;
    return a;
}

// Makes an artifact sold for a price that is computed. The ability is passed as a plain number
// because that number helps decide the shop, the route and the currency, and a cast lets a case
// use a number without knowing its name.
ShopArtifactMaster ShopArtifact(int32_t rewardId, int32_t ability = 1,
                                AcquisitionRouteType route = AcquisitionRouteType::Normal) {
    ShopArtifactMaster a;
    a.key = "shop-af-" + std::to_string(rewardId);
    a.rewardId = rewardId;
    a.rewardType = RewardType::Artifact;
    a.abilityType = static_cast<AbilityType>(ability);
    a.routeType = route;
    a.costBase = 10;
    a.costCoefficient = 5;
    return a;
}

// Events 0..n-1 at the positions of their ids.
void SetEvents(MasterManager& m, int count) {
    // Old rows are dropped first, so a second call replaces the events. Call this before Load,
    // which builds the currencies and shop entries from the event rows present at that time.
    m.gameEventTable.rows.clear();
    for (int i = 0; i < count; ++i) {
        GameEventMaster e;
        e.eventId = i;
        e.key = "event" + std::to_string(i);
        m.gameEventTable.rows.push_back(e);
    }
}

// Tests that need a manager start from Empty, put in the few rows they are about and call Load,
// which builds entries and indexes from them. Changes to rows after Load do not reach the indexes
// until Load runs again.
class MasterManagerTest : public ::testing::Test {
protected:
    // The shipped power-ups: every load sets them up, and they must name the tap power-up.
    static const PowerUpTable& PowerUps() {
        // The static local reads the asset at the first call and keeps it for later tests. It is
        // const and Empty copies it, so no test can change the power-ups of another.
        static const PowerUpTable table = LoadTable<PowerUpTable>();
        return table;
    }
    // A manager with no designer rows but the power-ups.
    static std::unique_ptr<MasterManager> Empty() {
        // The manager is handed out by pointer so that its address stays the same: after loading,
        // MasterManager::Current and MasterLookup return that very address.
        auto m = std::make_unique<MasterManager>();
        m->powerUpTable = PowerUps();
        return m;
    }

    // As a fixture member the fake source is registered before a test body runs and outlives the
    // manager made in it, so texts read during Load come from here.
    testing::FakeText text_;
};

TEST_F(MasterManagerTest, EventWithShopGetsTicketEntryAndTwoCurrencies) {
    auto mp = Empty();
    MasterManager& m = *mp;
    SetEvents(m, 6);
    m.gameEventTable.rows[5].hasShop = true;
    m.Load();

    // The ticket entry's id is 200'000 plus the event id times 1000, so event 5 gives 205'000 and
    // event 4 would give 204'000.
    const ShopMaster* ticket = m.GetShopMaster(205'000);
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->rewardId, 106'000'005);
    EXPECT_EQ(ticket->price, 100);
    EXPECT_EQ(ticket->priceType, CurrencyType::Dia);
    EXPECT_EQ(ticket->eventId, 5);
    ASSERT_FALSE(m.gameEventTable.rows[5].eventShopMasters.empty());
    // The event's list holds a pointer to the entry that the id look-up returns, not a copy of it.
    EXPECT_EQ(m.gameEventTable.rows[5].eventShopMasters.front(), ticket);
    EXPECT_EQ(m.GetShopMaster(204'000), nullptr) << "only events with a shop get a ticket entry";

    // The two currencies differ by their block of reward ids: the event id is added to 105'000'000
    // for the gem and to 106'000'000 for the ticket that the shop entry above sells.
    const CurrencyMaster* gem = m.FindCurrencyById(CurrencyType::EventGem, 5);
    const CurrencyMaster* tick = m.FindCurrencyById(CurrencyType::EventTicket, 5);
    ASSERT_NE(gem, nullptr);
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(gem->rewardId, 105'000'005);
    EXPECT_EQ(gem->key, "event-gem-5");
    EXPECT_EQ(tick->rewardId, 106'000'005);
    EXPECT_EQ(tick->key, "event-ticket-5");
    EXPECT_EQ(m.FindRewardById(106'000'005), tick);
    // Every event gets its currencies, shop or not.
    EXPECT_NE(m.FindCurrencyById(CurrencyType::EventGem, 0), nullptr);
}

TEST_F(MasterManagerTest, FindCurrencyByIdAddsTheEventOnlyForEventCurrencies) {
    auto mp = Empty();
    MasterManager& m = *mp;
    CurrencyMaster coin;
    coin.key = "coin";
    coin.rewardId = 100'000'000;
    coin.rewardType = RewardType::Coin;
    m.currency.rows = {coin};
    // Thirteen events have the ids 0 to 12, so 12 is the last with currencies and 13 finds none.
    SetEvents(m, 13);
    m.Load();
    // The event id is passed for the coin too but has no effect on it: the plain 100'000'000 is
    // found, while the gem below becomes 105'000'000 + 12.
    ASSERT_NE(m.FindCurrencyById(CurrencyType::Coin, 12), nullptr);
    EXPECT_EQ(m.FindCurrencyById(CurrencyType::Coin, 12)->rewardId, 100'000'000);
    EXPECT_EQ(m.FindCurrencyById(CurrencyType::EventGem, 12)->rewardId, 105'000'012);
    EXPECT_EQ(m.FindCurrencyById(CurrencyType::EventTicket, 13), nullptr);
    // Dia has no row in this test, and a currency without a row gives null, not an error.
    EXPECT_EQ(m.FindCurrencyById(CurrencyType::Dia, 0), nullptr);
}

TEST_F(MasterManagerTest, ArtifactShopIdsAndTheMoneyPricedEventArtifact) {
    auto mp = Empty();
    MasterManager& m = *mp;
    m.shopArtifactTable.rows = {ShopArtifact(301'100'123)};
    SetEvents(m, 4);
    m.gameEventTable.rows[3].shopArtifacts = {EventArtifact(301'203'045, CurrencyType::EventGem),
                                              EventArtifact(301'203'046, CurrencyType::Money)};
    m.Load();

    // The shop id is 4000 plus the last three digits of the reward id: 301'100'123 gives 4123.
    const ShopMaster* shop = m.GetShopMaster(4123);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->rewardId, 301'100'123);
    EXPECT_EQ(shop->shopType, ShopType::Func);
    EXPECT_TRUE(shop->overridePrice());
    EXPECT_EQ(m.shopArtifactShopTable.size(), 1u);

    // An event artifact's shop id is 100'000 plus the event id times 1000 plus the item number:
    // item 45 of event 3 gives 103'045.
    const ShopMaster* ev = m.GetShopMaster(103'045);
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(ev->eventId, 3);
    EXPECT_EQ(ev->priceType, CurrencyType::EventGem);
    EXPECT_EQ(m.GetShopMaster(103'046), nullptr) << "a money-priced event artifact gets no entry";
    // Both event artifacts are rewards and artifacts all the same.
    EXPECT_NE(m.FindRewardById(301'203'046), nullptr);
    // One artifact from the shop table and two from the event. The one without a shop entry is
    // counted as well.
    EXPECT_EQ(m.allArtifacts.size(), 3u);
    // This event is not marked as having a shop, so no ticket joins the list and the gem-priced
    // artifact stands alone.
    EXPECT_EQ(m.gameEventTable.rows[3].eventShopMasters.size(), 1u);
}

TEST_F(MasterManagerTest, ArtifactShopRouteAndPriceFollowTheAbility) {
    struct Case {
        int ability;
        AcquisitionRouteType route;
        ShopType shopType;
        AfterDeadShopType afterDead;
        AcquisitionRouteType shopRoute;
        CurrencyType price;
    };
    // Ability 600 widens a Hard route to NormalOrHard and is priced in gems. Ability 1 keeps its
    // route, and there Hard turns the price into emeralds. Abilities 1200 and 1201 go to the
    // after-dead shop under Boss on either route, while the route still decides between gems and
    // emeralds.
    const Case cases[] = {
        {600, AcquisitionRouteType::Hard, ShopType::Func, AfterDeadShopType::Quest,
         AcquisitionRouteType::NormalOrHard, CurrencyType::Gem},
        {1, AcquisitionRouteType::Normal, ShopType::Func, AfterDeadShopType::Func,
         AcquisitionRouteType::Normal, CurrencyType::Gem},
        {1, AcquisitionRouteType::Hard, ShopType::Func, AfterDeadShopType::Emerald,
         AcquisitionRouteType::Hard, CurrencyType::Emerald},
        {1200, AcquisitionRouteType::Normal, ShopType::AfterDead, AfterDeadShopType::Boss,
         AcquisitionRouteType::Normal, CurrencyType::Gem},
        {1201, AcquisitionRouteType::Hard, ShopType::AfterDead, AfterDeadShopType::Boss,
         AcquisitionRouteType::Hard, CurrencyType::Emerald},
    };
    for (const Case& c : cases) {
        // Each case needs its own manager, since they all use one reward id and so the same shop
        // id 4007.
        auto mp = Empty();
        MasterManager& m = *mp;
        m.shopArtifactTable.rows = {ShopArtifact(301'100'007, c.ability, c.route)};
        m.Load();
        const ShopMaster* shop = m.GetShopMaster(4007);
        ASSERT_NE(shop, nullptr) << c.ability;
        EXPECT_EQ(shop->shopType, c.shopType) << c.ability;
        EXPECT_EQ(shop->afterDeadShopType, c.afterDead) << c.ability;
        EXPECT_EQ(shop->routeType, c.shopRoute) << c.ability;
        EXPECT_EQ(shop->priceType, c.price) << c.ability;
    }
}

TEST_F(MasterManagerTest, DuplicateRewardIdIsLoggedAndTheFirstRowWins) {
    auto mp = Empty();
    MasterManager& m = *mp;
    MaterialMaster material;
    material.key = "iron";
    material.rewardId = 200'000'001;
    m.materialTable.rows = {material};
    OtherRewardMaster other;
    other.key = "clash";
    other.rewardId = 200'000'001;
    m.otherRewardTable.rows = {other};
    // The clash message names the later row by its display text, looked up under "r-name-" plus
    // its key, so that text is needed for the check on the log.
    text_.texts["r-name-clash"] = "Clash";

    engine::LogCapture log;
    m.Load();
    EXPECT_TRUE(log.Contains("200000001, Clash"));
    ASSERT_EQ(m.loadErrors().size(), 1u);

    EXPECT_EQ(m.FindRewardById(200'000'001), &m.materialTable.rows[0]);
    const OtherRewardMaster* asOther = nullptr;
    EXPECT_FALSE(m.TryGetRewardById(200'000'001, asOther))
        << "later rows with the id are not looked at";
    EXPECT_EQ(asOther, nullptr);
    EXPECT_FALSE(m.TryGetReward(200'000'001, asOther));
    // The typed look-ups find the one row kept for the id and then test its type: the same id that
    // failed for OtherRewardMaster succeeds for MaterialMaster.
    const MaterialMaster* asMaterial = nullptr;
    EXPECT_TRUE(m.TryGetReward(200'000'001, asMaterial));
    EXPECT_TRUE(m.TryGetRewardById(200'000'001, asMaterial));
    const RewardBase* any = nullptr;
    EXPECT_FALSE(m.TryGetReward(999, any));
    EXPECT_EQ(any, nullptr);
    EXPECT_EQ(m.FindRewardById(999), nullptr);
}

TEST_F(MasterManagerTest, SeasonRewardsAreInterleavedPassThenProgress) {
    auto mp = Empty();
    MasterManager& m = *mp;
    // No row for these rewards is set here; Load makes the 100 passes and 100 progress rewards
    // itself.
    m.Load();
    std::vector<const RewardBase*> season;
    for (const RewardBase* r : m.Debug_GetAllRewards())
        if (r->rewardType == RewardType::SeasonPass || r->rewardType == RewardType::SeasonProgress)
            season.push_back(r);
    ASSERT_EQ(season.size(), 200u);
    // Passes sit at the even places and progress rewards at the odd ones: for i = 7, places 14 and
    // 15 hold 720'000'007 and 721'000'007.
    for (int i = 0; i < 100; ++i) {
        const RewardBase* pass = season[static_cast<std::size_t>(2 * i)];
        const RewardBase* progress = season[static_cast<std::size_t>(2 * i + 1)];
        EXPECT_EQ(pass->rewardId, 720'000'000 + i);
        EXPECT_EQ(pass->key, "season_pass_" + std::to_string(i));
        // The list holds base pointers, so the cast shows that the object really is a
        // SeasonPassMaster and does not merely carry that reward type.
        EXPECT_NE(dynamic_cast<const SeasonPassMaster*>(pass), nullptr);
        EXPECT_EQ(progress->rewardId, 721'000'000 + i);
        EXPECT_EQ(progress->key, "season_progress_" + std::to_string(i));
        EXPECT_EQ(progress->rarityType, RarityType::Legend);
        EXPECT_EQ(m.FindRewardById(720'000'000 + i), pass);
    }
    // The passes end at index 99, so this id is the first one past them.
    EXPECT_EQ(m.FindRewardById(720'000'100), nullptr);
}

// Makes one item as the server data carries it. The amount 3, base cost 20 and coefficient 1.5 are
// fixed, so tests can expect them in the finished entry; what varies is the index, the reward and
// how the coefficient is applied.
OneServerSeasonalShopItemData Item(int index, int32_t rewardId,
                                   CoefficientType type = CoefficientType::Add) {
    OneServerSeasonalShopItemData item;
    item.itemIndex = index;
    item.rewardId = rewardId;
    item.rewardValue = 3;
    item.costBase = 20;
    item.costCoefficient = 1.5f;
    item.SetCostCoefficientType(type);
    return item;
}

TEST_F(MasterManagerTest, SeasonalEntriesAreReplacedOnEveryUpdate) {
    auto mp = Empty();
    MasterManager& m = *mp;
    m.Load();
    OneServerSeasonalShopData shop;
    shop.seasonShopIndex = 103;
    shop.SetPriceType(CurrencyType::Medal);
    shop.shopItems = {Item(1005, 720'000'001, CoefficientType::Multiply), Item(7, 999'000'000)};
    m.UpdateSeasonShopData({{shop}});

    // The shop id uses shortened numbers: shop index 103 counts as 3 and item index 1005 as 5,
    // which gives 400'000 + 3 * 1000 + 5 = 403'005.
    const ShopMaster* entry = m.GetShopMaster(403'005);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->rewardId, 720'000'001);
    EXPECT_EQ(entry->rewardType, RewardType::SeasonPass);
    EXPECT_EQ(entry->shopType, ShopType::Seasonal);
    EXPECT_EQ(entry->priceType, CurrencyType::Medal);
    // The entry keeps the multiplier in hundredths, so 1.5 becomes 150.
    EXPECT_EQ(entry->costCoefficient, 150);
    EXPECT_EQ(entry->value, 3);
    EXPECT_DOUBLE_EQ(entry->CalcPrice().Value(), 20.0) << "never bought: the base price";
    EXPECT_EQ(m.GetShopMaster(403'007), nullptr) << "an item whose reward no row has is skipped";
    // The list is kept under the full shop index 103, and the stored item keeps its full index
    // 1005; the shortening is for the shop id alone.
    EXPECT_EQ(m.seasonalShopIndex2ShopMasters[103].size(), 1u);
    EXPECT_EQ(m.shopId2SeasonShopItem[403'005].itemIndex, 1005);

    // The second update names another shop and another item. Nothing of the first may remain,
    // neither the entry found by id nor the list under 103.
    shop.seasonShopIndex = 4;
    shop.shopItems = {Item(1, 721'000'000)};
    m.UpdateSeasonShopData({{shop}});
    EXPECT_EQ(m.GetShopMaster(403'005), nullptr) << "the previous entries are gone";
    EXPECT_NE(m.GetShopMaster(404'001), nullptr);
    EXPECT_EQ(m.seasonalShopIndex2ShopMasters.count(103), 0u);
}

TEST_F(MasterManagerTest, SeasonalShopsKeepTheTitleDataOrder) {
    // The seasonal panel's tabs follow this order, so it must be the reply's, not a hash's.
    auto mp = Empty();
    MasterManager& m = *mp;
    m.Load();
    ServerSeasonalShopData data;
    // The indexes are neither rising nor falling, so a container sorted by key would give 1, 2, 3,
    // 7, 40, 55 and fail.
    for (int index : {7, 2, 55, 3, 40, 1}) {
        OneServerSeasonalShopData shop;
        shop.seasonShopIndex = index;
        // The shops can sell the same item without a clash because the shop index is part of the
        // shop id: shop 7 gives 407'001 and shop 2 gives 402'001.
        shop.shopItems = {Item(1, 720'000'000)};
        data.shops.push_back(shop);
    }
    m.UpdateSeasonShopData(data);
    std::vector<int32_t> order;
    for (const auto& [index, entries] : m.seasonalShopIndex2ShopMasters) order.push_back(index);
    EXPECT_EQ(order, (std::vector<int32_t>{7, 2, 55, 3, 40, 1}));
}

TEST_F(MasterManagerTest, BadSeasonalItemsAreSkippedWithoutHalfReplacingTheShop) {
    auto mp = Empty();
    MasterManager& m = *mp;
    m.Load();
    OneServerSeasonalShopData shop;
    // A good update goes first, so that item 1 is there to disappear when the next update replaces
    // the shop.
    shop.seasonShopIndex = 2;
    shop.shopItems = {Item(1, 720'000'000)};
    m.UpdateSeasonShopData({{shop}});

    // A reply whose two items give one shop id, and an item with no price rule.
    shop.shopItems = {Item(5, 720'000'005), Item(1005, 720'000'006),
                      Item(6, 720'000'007, CoefficientType::None)};
    engine::LogCapture log;
    m.UpdateSeasonShopData({{shop}});
    // One error is for items 5 and 1005, which both shorten to 402'005; the other is for item 6.
    // The Japanese text says that the calculation type is not implemented.
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Contains("未実装の計算タイプです"));
    ASSERT_NE(m.GetShopMaster(402'005), nullptr);
    EXPECT_EQ(m.GetShopMaster(402'005)->rewardId, 720'000'005) << "the first item with the id wins";
    EXPECT_EQ(m.GetShopMaster(402'006), nullptr)
        << "an entry with no computable price is not offered";
    // Bad items do not bring the old stock back: item 1 is gone, and of the three new items the
    // one good entry is left.
    EXPECT_EQ(m.GetShopMaster(402'001), nullptr);
    EXPECT_EQ(m.seasonalShopIndex2ShopMasters[2].size(), 1u);
}

TEST_F(MasterManagerTest, SeasonalItemMayNotTakeTheIdOfAnotherEntry) {
    auto mp = Empty();
    MasterManager& m = *mp;
    ShopMaster designer;
    // This is the id that item 1 of seasonal shop 1 works out to, 400'000 + 1 * 1000 + 1.
    designer.shopId = 401'001;
    m.shopTable.rows = {designer};
    m.Load();
    OneServerSeasonalShopData shop;
    shop.seasonShopIndex = 1;
    shop.shopItems = {Item(1, 720'000'000)};
    engine::LogCapture log;
    m.UpdateSeasonShopData({{shop}});
    // The address shows that the id still leads to the designer's row; the seasonal item loses the
    // clash and is logged.
    EXPECT_EQ(m.GetShopMaster(401'001), &m.shopTable.rows[0]);
    EXPECT_EQ(log.Errors(), 1);
}

// Makes a stage boss. The stage index feeds the ids, unlock value and description of its
// definition, and the secret flag decides whether Load makes a definition at all.
StageBossMaster Boss(int stageIndex, bool secret) {
    StageBossMaster b;
    b.stageIndex = stageIndex;
    b.isSecret = secret;
    b.bossKey = "boss" + std::to_string(stageIndex);
    return b;
}

TEST_F(MasterManagerTest, SecretBossDefinitionsByMode) {
    struct Case {
        GameModeType mode;
        int stage;
        int32_t shopId;
        AcquisitionRouteType route;
        ShopUnlockType unlock;
        int32_t unlockValue;
        const char* icon;
    };
    // The shop id is 1'900'000 plus a step for the mode plus the stage: Normal adds 0, Defender
    // 1'000, Hard 2'000 and Labyrinth 3'000, so Hard stage 4 gives 1'902'004. For Normal and Hard
    // the unlock value is 600 or 700 plus the stage, here 602 and 704. Defender has neither a
    // route nor an unlock condition.
    const Case cases[] = {
        {GameModeType::Normal, 2, 1'900'002, AcquisitionRouteType::Normal,
         ShopUnlockType::HasShopArtifact, 602, "items/others/icon-heart_secret_boss"},
        {GameModeType::Hard, 4, 1'902'004, AcquisitionRouteType::Hard,
         ShopUnlockType::HasShopArtifact, 704, "items/others/icon-heart_secret_boss_hard"},
        {GameModeType::Labyrinth, 1, 1'903'001, AcquisitionRouteType::Event,
         ShopUnlockType::HasEventShopArtifact, 1'000'901,
         "items/others/icon-heart_secret_boss_hard"},
        {GameModeType::Defender, 1, 1'901'001, AcquisitionRouteType::None, ShopUnlockType::None, 0,
         "items/others/icon-heart_secret_boss_hard"},
    };
    for (const Case& c : cases) {
        auto [shop, reward] = SecretBossMasterCreator::Create(Boss(c.stage, true), c.mode);
        EXPECT_EQ(shop->shopId, c.shopId);
        // The reward id moves the same number into the 706 block: 1'902'004 less 1'000'000 is
        // 902'004, which gives 706'902'004. The reward's key ends in that number too.
        EXPECT_EQ(shop->rewardId, 706'000'000 + (c.shopId - 1'000'000));
        EXPECT_EQ(shop->routeType, c.route);
        EXPECT_EQ(shop->unlockType, c.unlock);
        EXPECT_EQ(shop->unlockValue, c.unlockValue);
        EXPECT_EQ(shop->overrideIconKey.value_or(""), c.icon);
        // The description's number grows by 30 a stage and starts at 30: stage 2 gives 2 * 30 + 30
        // = 90.
        EXPECT_EQ(shop->overrideDesc.value_or(""),
                  "shop-desc-SecretBossDefinition(" + std::to_string(c.stage * 30 + 30) + ")");
        EXPECT_EQ(reward->key, "boss-definition-" + std::to_string(c.shopId - 1'000'000));
        EXPECT_EQ(reward->rewardId, shop->rewardId);
    }
    // This goes the other way, from the reward id of the unlocking artifact to the stage: the id
    // ends in 612, which is 600 plus stage 12.
    EXPECT_EQ(SecretBossMasterCreator::ToStageIndex(301'100'612), 12);
}

TEST_F(MasterManagerTest, OnlySecretBossesOfTheStageTablesGetDefinitions) {
    auto mp = Empty();
    MasterManager& m = *mp;
    StageMaster stage;
    stage.bosses = {Boss(0, false), Boss(0, true)};
    // The same stage goes into both tables, so the table it comes from is what sets the mode: the
    // normal one leads to 1'900'000 and the hard one to 1'902'000.
    m.stageTable.rows = {stage};
    m.stageTable_hard.rows = {stage};
    m.Load();
    // Each table has a plain boss and a secret one at stage 0; two entries and not four show that
    // the plain ones were passed over.
    ASSERT_EQ(m.secretBossDefinitionShopTable.size(), 2u);
    EXPECT_NE(m.GetShopMaster(1'900'000), nullptr);
    EXPECT_NE(m.GetShopMaster(1'902'000), nullptr);
    EXPECT_NE(m.FindRewardById(706'902'000), nullptr);
}

// Two events with secret bosses make the same definition ids (every event takes the mode of the
// event at position 1); neither that nor an event table too short to have that row stops Load.
TEST_F(MasterManagerTest, EventSecretBossClashesAreLoggedNotThrown) {
    // An event's stages are read from an asset during Load and not from a table the test could
    // fill, so they are put under the path that the event builds from its id.
    const auto stages = engine::Json::parse(
        R"({"rows":[{"index":0,"first":0,"end":30,"bosses":[{"stageIndex":0},{"stageIndex":0,"isSecret":true}]}]})");
    engine::Assets::Put("master/0-event-StageTable", stages);
    engine::Assets::Put("master/1-event-StageTable", stages);
    {
        auto mp = Empty();
        MasterManager& m = *mp;
        SetEvents(m, 2);
        m.gameEventTable.rows[0].hasSecretBoss = true;
        m.gameEventTable.rows[1].hasSecretBoss = true;
        m.gameEventTable.rows[1].gameModeType = GameModeType::Labyrinth;
        engine::LogCapture log;
        EXPECT_NO_THROW(m.Load());
        // Stage 0 in Labyrinth mode gives shop id 1'903'000 and reward id 706'903'000, for event 0
        // as well as for event 1.
        EXPECT_NE(m.GetShopMaster(1'903'000), nullptr);
        EXPECT_EQ(m.loadErrors().size(), 2u) << "the shop id and the reward id of the second event";
        // Both definitions stay in this list, though an id look-up can return only one of them.
        EXPECT_EQ(m.secretBossDefinitionShopTable.size(), 2u);
    }
    {
        auto mp = Empty();
        MasterManager& m = *mp;
        // A single event leaves no row at position 1 to take the mode from, so no definition is
        // made and one warning is logged.
        SetEvents(m, 1);
        m.gameEventTable.rows[0].hasSecretBoss = true;
        engine::LogCapture log;
        EXPECT_NO_THROW(m.Load());
        EXPECT_TRUE(m.secretBossDefinitionShopTable.empty());
        EXPECT_EQ(log.Warnings(), 1);
    }
    // The stage assets outlive the managers above; left in place, they would be read by a later
    // test whose event 0 or 1 has a secret boss.
    engine::Assets::Remove("master/0-event-StageTable");
    engine::Assets::Remove("master/1-event-StageTable");
}

TEST_F(MasterManagerTest, DesignerShopIdClashIsReportedAndTheFirstKept) {
    auto mp = Empty();
    MasterManager& m = *mp;
    ShopMaster a, b;
    a.shopId = b.shopId = 1200;
    a.rewardId = 1;
    b.rewardId = 2;
    m.shopTable.rows = {a, b};
    engine::LogCapture log;
    m.Load();
    ASSERT_EQ(m.loadErrors().size(), 1u);
    EXPECT_NE(m.loadErrors()[0].find("1200"), std::string::npos);
    // Both rows carry 1200, so the address is what tells which of them was kept.
    EXPECT_EQ(m.GetShopMaster(1200), &m.shopTable.rows[0]);
}

// Makes a playable character with a price. An event id of -1 means that it belongs to no event,
// and a test that wants a character without an unlock entry sets the price to 0.
PlayerParamMaster Chara(int index, int eventId,
                        AcquisitionRouteType route = AcquisitionRouteType::Normal) {
    PlayerParamMaster p;
    p.index = index;
    p.key = "chara" + std::to_string(index);
    p.unlockPrice = 300;
    p.eventId = eventId;
    p.routeType = route;
    p.rarity = RarityType::Rare;
    return p;
}

TEST_F(MasterManagerTest, CharacterEntriesGoToTheirListsOrTheirEvent) {
    auto mp = Empty();
    MasterManager& m = *mp;
    auto noShop = Chara(0, -1);
    noShop.unlockPrice = 0;
    // Four situations: no price, a general character on the Hard route, one of event 1, and one of
    // event 42, which the two events made below do not include.
    m.playerTable.rows = {noShop, Chara(1, -1, AcquisitionRouteType::Hard), Chara(2, 1),
                          Chara(3, 42)};
    SetEvents(m, 2);
    m.gameEventTable.rows[1].hasShop = true;
    m.Load();

    // Unlock entries have the id 6000 plus the character's index and lock entries 7000 plus it, so
    // 6000 would belong to the character without a price.
    EXPECT_EQ(m.GetShopMaster(6000), nullptr);
    ASSERT_EQ(m.characterUnlockShopTable.size(), 1u);
    EXPECT_EQ(m.characterUnlockShopTable[0]->shopId, 6001);
    EXPECT_EQ(m.characterUnlockShopTable[0]->priceType, CurrencyType::Emerald);
    EXPECT_EQ(m.characterUnlockShopTable[0]->routeType, AcquisitionRouteType::Hard);
    // Three of the four characters have a lock entry, so belonging to an event does not keep a
    // character out of this list as it does out of the general unlock list.
    EXPECT_EQ(m.characterLockShopTable.size(), 3u);

    // The event character's entry comes first in its event's shop, before the ticket.
    const auto& eventShop = m.gameEventTable.rows[1].eventShopMasters;
    ASSERT_EQ(eventShop.size(), 2u);
    EXPECT_EQ(eventShop[0]->shopId, 6002);
    // The event character is paid for in its event's gems, where the general Hard character above
    // costs emeralds.
    EXPECT_EQ(eventShop[0]->priceType, CurrencyType::EventGem);
    // A character whose event is not in the table is only found by id.
    ASSERT_NE(m.GetShopMaster(6003), nullptr);
    // Unlock rewards are 401'000'000 plus the index and lock rewards 403'000'000 plus it. The
    // unlock reward exists even though event 42 has no row.
    EXPECT_EQ(m.FindRewardById(401'000'003)->key, "player-unlock-chara3");
    EXPECT_EQ(m.FindRewardById(403'000'001)->key, "player-lock-chara1");
    EXPECT_EQ(m.GetShopMaster(7001)->priceType, CurrencyType::Emerald);
}

TEST_F(MasterManagerTest, VisibleChestArtifactCountIsRecomputedWhileZero) {
    auto mp = Empty();
    MasterManager& m = *mp;
    ArtifactMaster hidden;
    hidden.visibleType = ItemVisibleType::HiddenIfNotOwned;
    m.artifactTable.rows = {hidden};
    m.Load();
    // A count of 0 is not treated as final, so the next Load counts again. Once it finds 1, the
    // third Load keeps that number although the table then holds two visible rows.
    EXPECT_EQ(m.VisibleTotalCountOfChestArtifacts(), 0);
    ArtifactMaster shown;
    shown.rewardId = 5;
    // Adding a row can move the others in memory, which leaves pointers from the last Load
    // dangling until Load runs again.
    m.artifactTable.rows.push_back(shown);
    m.Load();
    EXPECT_EQ(m.VisibleTotalCountOfChestArtifacts(), 1);
    m.artifactTable.rows.push_back(shown);
    m.Load();
    EXPECT_EQ(m.VisibleTotalCountOfChestArtifacts(), 1) << "a count once found is kept";
}

// The unique-soldier rows are rewards like any other: the inheritance items and party slots
// after the potions, the unique abilities after the level-limit breaks (and among the equipment).
TEST_F(MasterManagerTest, UniqueSoldierRowsAreRewardsInTheirPlace) {
    auto mp = Empty();
    MasterManager& m = *mp;
    PotionMaster potion;
    potion.rewardId = 1;
    m.potionTable.rows = {potion};
    UniqueSoldierInheritanceStatusMaster status;
    status.rewardId = 2;
    m.uniqueSoldierInheritanceStatus.rows = {status};
    UniqueSoldierInheritanceAbilityMaster inherit;
    inherit.rewardId = 3;
    m.uniqueSoldierInheritanceAbility.rows = {inherit};
    UnlockFormingMaster slot;
    slot.rewardId = 4;
    m.unlockFormingTable.rows = {slot};
    UniqueSoldierAbilityMaster ability;
    ability.rewardId = 5;
    m.uniqueSoldierAbilityTable.rows = {ability};
    m.Load();

    // Load also makes rewards of its own, so only the ids of this test are kept. They were
    // numbered in the expected order, which makes a misplaced kind of row show up as a break in
    // the sequence.
    std::vector<int32_t> ids;
    for (const RewardBase* r : m.Debug_GetAllRewards())
        if (r->rewardId >= 1 && r->rewardId <= 5) ids.push_back(r->rewardId);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    const UnlockFormingMaster* found = nullptr;
    EXPECT_TRUE(m.TryGetReward(4, found));
    // Calling back on an empty list is undefined, so the test has to stop here if there is none.
    ASSERT_FALSE(m.allEquipments.empty());
    EXPECT_EQ(m.allEquipments.back(), &m.uniqueSoldierAbilityTable.rows[0]);
}

TEST_F(MasterManagerTest, ReferenceCheckNamesRewardsAndAbilityTypesWithoutRows) {
    auto mp = Empty();
    MasterManager& m = *mp;
    MaterialMaster ore;
    ore.key = "ore";
    ore.rewardId = 200'000'000;
    m.materialTable.rows = {ore};
    // The first bonus names the material above, the second an id that no row has. The third gives
    // the base id of the MagicKey type, which must not be reported.
    LoginBonusMaster known, unknown, shopOnly;
    known.rewardId = 200'000'000;
    unknown.rewardId = 200'000'009;
    shopOnly.rewardId = RewardLogic::ToBaseRewardId(RewardType::MagicKey);
    m.loginBonus.rows = {known, unknown, shopOnly};
    CookingMaster dish;
    dish.rewardId = 200'000'000;
    // A cost of -1 marks an empty slot and must not be looked up as a reward.
    dish.costIds = {-1, 200'000'000};
    m.cookingTable.rows = {dish};
    EquipMaster sword;
    sword.key = "sword";
    sword.rewardId = 302'000'000;
    sword.abilityType = static_cast<AbilityType>(4242);
    // The sword is listed twice, yet its unknown ability type is expected in one fault, so a type
    // is named once and not once for each row.
    m.equipTable.rows = {sword, sword};
    m.Load();

    const auto faults = MasterDataCheck::CheckReferences(m);
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    // Rows are counted from zero, so row 1 is the second bonus.
    EXPECT_NE(faults[0].find("LoginBonusTable: row 1 gives reward 200000009"), std::string::npos)
        << faults[0];
    EXPECT_NE(faults[1].find("ability type 4242"), std::string::npos) << faults[1];
}

// The party screen reads one unlock row per place: a table short of places is named.
TEST_F(MasterManagerTest, AnUnlockTableShortOfPartyPlacesIsReported) {
    for (const std::size_t rows : {std::size_t{9}, std::size_t{12}}) {
        SCOPED_TRACE(rows);
        auto mp = Empty();
        MasterManager& m = *mp;
        for (std::size_t i = 0; i < rows; ++i) {
            UnlockFormingMaster place;
            place.key = "forming-slot-" + std::to_string(i);
            place.rewardId = 708'000'000 + static_cast<int32_t>(i);
            m.unlockFormingTable.rows.push_back(place);
        }
        m.Load();
        const auto faults = MasterDataCheck::CheckReferences(m);
        // Twelve rows are exactly enough. Nine give one fault for the whole table, not one for
        // each missing place.
        if (rows == 12) {
            EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        } else {
            ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
            EXPECT_EQ(faults[0], "UnlockFormingTable: 9 rows for the 12 party places");
        }
    }
}

// The body-part collection reads its 31 artifacts by id: a part without its row is named; the
// shipped table has them all.
TEST_F(MasterManagerTest, ABodyPartWithoutItsArtifactRowIsReported) {
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        auto mp = Empty();
        MasterManager& m = *mp;
        for (int32_t id = SolvaneConst::DeadPartStartId; id <= SolvaneConst::DeadPartEndId; ++id) {
            // Leaves out the sixth part. The fault below names 301501005, which is the start id
            // 301501000 plus 5.
            if (!complete && id == SolvaneConst::DeadPartStartId + 5) continue;
            ArtifactMaster part;
            part.key = "remains-" + std::to_string(id);
            part.rewardId = id;
            part.abilityType = AbilityType::None;
            m.artifactTable.rows.push_back(part);
        }
        m.Load();
        // Only faults about body parts are gathered, so what other checks say about these bare
        // rows cannot disturb the count.
        std::vector<std::string> parts;
        for (const std::string& fault : MasterDataCheck::CheckReferences(m))
            if (fault.find("body part") != std::string::npos) parts.push_back(fault);
        if (complete) {
            EXPECT_TRUE(parts.empty()) << ::testing::PrintToString(parts);
        } else {
            ASSERT_EQ(parts.size(), 1u) << ::testing::PrintToString(parts);
            EXPECT_EQ(parts[0], "ArtifactTable: the body part 301501005 has no row");
        }
    }
    // The shipped table is loaded by itself, without a manager, and counted over the same range
    // with both ends included.
    const ArtifactTable shipped = LoadTable<ArtifactTable>();
    int held = 0;
    for (const auto& row : shipped.rows)
        if (row.rewardId >= SolvaneConst::DeadPartStartId &&
            row.rewardId <= SolvaneConst::DeadPartEndId)
            ++held;
    EXPECT_EQ(held, 31);
}

TEST_F(MasterManagerTest, RecruitDataThatWouldKeepADrawSpinningIsReported) {
    auto mp = Empty();
    MasterManager& m = *mp;
    UniquePlayerParamMaster rare;
    rare.key = "rare";
    rare.rarity = RarityType::Rare;
    rare.sexType = SexType::Female;
    // With Rare as the only rarity in the table, a draw for a Legend character has no candidate,
    // which is the first fault.
    m.uniquePlayerTable.rows = {rare};
    UniqueNameMaster male;
    male.sexType = SexType::Male;
    // General names start at row 1, so the female name at row 0 does not count. That leaves one
    // general name, a male one, and nothing for the female character to draw.
    m.uniqueNameTable.GeneralNameStartIndex = 1;
    m.uniqueNameTable.rows = {UniqueNameMaster{}, male};
    m.uniqueNameTable.rows[0].sexType = SexType::Female;  // before the general names
    m.Load();
    const auto faults = MasterDataCheck::CheckReferences(m);
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("no Legend master"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("no general name of sex Female (used by \"rare\")"), std::string::npos)
        << faults[1];
}

// A flight value in a monster's own attribute leaves it all but immune to physical hits (the
// shipped matrix gives fliers -100 against them), so the check names it; flight in the flight
// type and every other own attribute pass.
TEST_F(MasterManagerTest, ReferenceCheckNamesMonstersWhoseOwnAttributeIsAFlight) {
    struct Case {
        AttrType attr;
        AttrType flightType;
        const char* fault;  // nullptr: no fault
    };
    // Flight and FlightHigh each appear both as the own attribute and as the flight type, so a
    // check that looked at the wrong field would fail in one direction or the other.
    const Case cases[] = {
        {AttrType::Flight, AttrType::None, "\"m\" has the flight attribute Flight"},
        {AttrType::FlightHigh, AttrType::None, "\"m\" has the flight attribute FlightHigh"},
        {AttrType::Physics, AttrType::None, nullptr},
        {AttrType::Undead, AttrType::None, nullptr},
        {AttrType::None, AttrType::None, nullptr},
        {AttrType::Physics, AttrType::Flight, nullptr},
        {AttrType::Arrow, AttrType::FlightHigh, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.attr) + " / " + EnumName(c.flightType));
        auto mp = Empty();
        MasterManager& m = *mp;
        MonsterParamMaster monster;
        monster.key = "m";
        monster.attr = c.attr;
        monster.flightType = c.flightType;
        m.monsterTable.rows = {monster};
        m.Load();
        const auto faults = MasterDataCheck::CheckReferences(m);
        if (c.fault == nullptr) {
            EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        } else {
            ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        }
    }
}

// What a load builds, as ids, to compare two loads.
std::vector<int64_t> Snapshot(const MasterManager& m) {
    std::vector<int64_t> out;
    for (const RewardBase* r : m.Debug_GetAllRewards()) out.push_back(r->rewardId);
    out.push_back(-1);
    for (const auto* c : m.allCurrencies) out.push_back(c->rewardId);
    for (const auto* a : m.allEquipments) out.push_back(a->rewardId);
    for (const auto& list :
         {m.shopArtifactShopTable, m.characterUnlockShopTable, m.characterLockShopTable,
          m.questAutoShopTable, m.secretBossDefinitionShopTable}) {
        out.push_back(-2);
        for (const ShopMaster* s : list) out.push_back(s->shopId);
    }
    for (const auto& e : m.gameEventTable.rows) {
        out.push_back(-3);
        for (const ShopMaster* s : e.eventShopMasters) out.push_back(s->shopId);
    }
    // The number of load errors is part of the result, so a second load that reported clashes with
    // the first would differ.
    out.push_back(static_cast<int64_t>(m.loadErrors().size()));
    return out;
}

TEST_F(MasterManagerTest, ShippedDataLoadsCleanlyAndTwoLoadsGiveTheSameIndexes) {
    auto mp = Empty();
    MasterManager& m = *mp;
    engine::LogCapture log;
    // LoadTables reads the table assets, and Load then builds entries and indexes from the rows,
    // so the order of the two calls matters.
    const auto tableErrors = m.LoadTables();
    // The text after << is evaluated only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(tableErrors.empty()) << tableErrors.front();
    m.Load();
    EXPECT_TRUE(m.loadErrors().empty()) << m.loadErrors().front();
    // By now the global ways to reach master data lead to this manager and to its own tables, not
    // to copies.
    EXPECT_EQ(&MasterManager::Current(), &m);
    EXPECT_EQ(MasterLookup::Get(), &m);
    EXPECT_EQ(MasterTables::playerTable(), &m.playerTable);

    const auto first = Snapshot(m);
    const std::size_t shops = m.questAutoShopTable.size();
    // A second load must replace what the first one generated: entries added again would lengthen
    // the lists and change the snapshot.
    m.Load();
    EXPECT_EQ(Snapshot(m), first);
    EXPECT_EQ(m.questAutoShopTable.size(), shops);
    EXPECT_TRUE(m.LoadTables().empty()) << "the tables are read once";
    EXPECT_EQ(log.Errors(), 0);
}

// Chest data an opening cannot run through is named: a material chest marked as a multiple
// draw, a secret-boss chest not marked, a retention of 1 or more, a currency among the other
// rewards, a drawable rarity with nothing on the route and no alternative, a loop of alternatives
// and the missing fallback row of the multiple draw.
TEST_F(MasterManagerTest, ChestRowsAnOpeningCannotRunThroughAreReported) {
    auto mp = Empty();
    MasterManager& m = *mp;
    // Makes a chest whose number serves as its kind, the end of its key and the end of its reward
    // id, so a message about kind 4 points to "chest4". It starts on the Normal route and is not
    // marked as a multiple draw.
    const auto chest = [](int type, ChestGroupType group) {
        ChestSampleMaster row;
        row.key = "chest" + std::to_string(type);
        row.type = static_cast<ChestSampleType>(type);
        row.rewardId = 600'000'000 + type;
        row.groupType = group;
        row.routeType = AcquisitionRouteType::Normal;
        return row;
    };
    ChestSampleMaster material = chest(0, ChestGroupType::Material);
    material.isMultiple = true;
    material.defaultRetentionRate = 0.5f;
    ChestSampleMaster secret = chest(1, ChestGroupType::AFSecret);
    // Carries two faults: a currency id among its other rewards, and the alternative kind 3, whose
    // own alternative is kind 2 again, so following them goes 2, 3, 2 without end.
    ChestSampleMaster looping = chest(2, ChestGroupType::AF);
    looping.otherIds = {101'000'000};
    looping.otherW = {1};
    looping.alternativeType = static_cast<ChestSampleType>(3);
    ChestSampleMaster back = chest(3, ChestGroupType::AF);
    back.alternativeType = static_cast<ChestSampleType>(2);
    ChestSampleMaster endless = chest(4, ChestGroupType::AFSecret);
    endless.isMultiple = true;
    // Exactly 1 is the edge of the rule: a rate is reported from 1 upwards.
    endless.defaultRetentionRate = 1.0f;
    ChestSampleMaster offRoute = chest(5, ChestGroupType::AF);
    offRoute.artifactWeight = 80;
    // The one weight that is not zero makes this chest draw Legend artifacts. The only one in the
    // table is on the Hard route while the chest is on Normal, and no alternative is set.
    offRoute.ARW = {0, 0, 0, 5};
    m.chestSampleTable.rows = {material, secret, looping, back, endless, offRoute};
    ArtifactMaster hardLegend;
    hardLegend.key = "hard_legend";
    hardLegend.rewardId = 301'000'000;
    hardLegend.rarityType = RarityType::Legend;
    hardLegend.routeType = AcquisitionRouteType::Hard;
    hardLegend.weight = 1;
    // As the single artifact row, this also leaves the table without 301009999, which brings out
    // the fault about the fallback reward.
    m.artifactTable.rows = {hardLegend};
    m.Load();

    // The faults are joined into one text and searched, so neither their order nor further faults
    // from these bare rows matter.
    std::string all;
    for (const std::string& fault : MasterDataCheck::CheckReferences(m)) all += fault + "\n";
    for (const char* expected :
         {"\"chest0\" (kind 0) is a material chest marked as a multiple-draw chest",
          "\"chest1\" (kind 1) is a secret-boss chest not marked",
          "\"chest4\" (kind 4) has a retention rate of 1 or more",
          "\"chest2\" (kind 2) names 101000000 among its other rewards, which is no artifact",
          "\"chest5\" (kind 5) draws Legend artifacts, but none is on its route",
          "\"chest2\" (kind 2): its alternatives loop back to kind 2",
          "no row 301009999, the reward a multiple-draw chest falls back on"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
}

}  // namespace
}  // namespace solvane
