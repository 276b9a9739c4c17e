/*
 * Tests the helpers that read and change several save records at once: balance checks, payments,
 * holdings and levels, name replacement, shop prices, unlock rules and cost checks. Lasting
 * balances come from the manager's records, while coins, medals, food and items belong to a run
 * that the fixture owns. FakeMode connects the two sides by handing that run to the helpers and
 * returning fixed prices. Each test first writes balances into the records, then calls a helper
 * and checks either its answer or what is left.
 */
#include <gtest/gtest.h>

#include "RecordTablesFixture.h"
#include "engine/Log.h"
#include "foundation/RewardLogic.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "masterdata/CookingTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/RewardBase.h"
#include "masterdata/ShopTable.h"
#include "masterdata/types/ShopUnlockType.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/ConsumeData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SeasonalShopData.h"
#include "save/UserData.h"

using namespace solvane;

namespace {

// A mode whose run record the test owns; quest prices are asked of it and remembered.
class FakeMode : public IGameMode {
public:
    // The price is 100 coins whatever the level and count, so a test controls the outcome through
    // the balance alone. The arguments are remembered because the price does not reveal what was
    // asked.
    LevelCost CalcQuestCost(const QuestMaster&, int32_t level, int32_t levelUpNum) const override {
        askedLevel = level;
        askedCount = levelUpNum;
        return {CurrencyType::Coin, BigInteger(100), levelUpNum};
    }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t levelUpNum) const override {
        return {CurrencyType::Gem, BigInteger(50), levelUpNum};
    }
    // A null run means that no run is in progress; some tests clear the pointer to check that
    // case.
    OnePlayData* one() const override { return run; }

    OnePlayData* run = nullptr;
    // Mutable because the price methods that record them are const.
    mutable int32_t askedLevel = 0, askedCount = 0;
};

// Converts to a plain int so that the assertions compare and print ordinary numbers.
int Int(const CryptoInt& v) {
    return v;
}

// Any reward row: only its kind and id are read.
struct AnyReward : RewardBase {};

}  // namespace

class RecordHelpersTest : public RecordTest {
protected:
    // The extra event row must be in the table before OnGameStart, since the records take their
    // sizes from the tables. Tests then use event ids 0 to 3, and 4 is the first invalid one.
    void SetUp() override {
        RecordTest::SetUp();
        GameEventMaster fourth;
        fourth.eventId = 3;
        master().gameEventTable.rows.push_back(fourth);
        manager().OnGameStart();
        // The mode points at a run owned by the fixture, so every test starts with a new run that
        // outlives the calls made on it.
        mode_.run = &run;
    }

    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    ConsumeData& consume() { return manager().Get<ConsumeData>(SaveRecordSlot::consume); }

    OnePlayData run;
    FakeMode mode_;
};

TEST_F(RecordHelpersTest, ABalanceEqualToThePriceIsEnoughAndUnlistedCurrenciesNeverAre) {
    run.stats.coin = BigInteger(100);
    run.stats.medal = BigInteger(5);
    run.stats.food = BigInteger(7);
    play().gem = BigInteger(30);
    play().dia = BigInteger(1e20);
    play().emerald = BigInteger(1e9);
    play().soldierExpTicket = 1000;
    struct Case {
        CurrencyType currency;
        double cost;
        bool enough;
    };
    // An equal amount passes, and a price of 100.5 already fails against 100. Emerald and
    // SoldierExpTicket have large balances and still answer false, because this check does not
    // cover them. Free fails even at a cost of 0.
    for (const Case& c :
         {Case{CurrencyType::Coin, 100, true}, Case{CurrencyType::Coin, 100.5, false},
          Case{CurrencyType::Medal, 5, true}, Case{CurrencyType::Food, 8, false},
          Case{CurrencyType::Gem, 30, true}, Case{CurrencyType::Gem, 31, false},
          Case{CurrencyType::Dia, 1e20, true}, Case{CurrencyType::Emerald, 1, false},
          Case{CurrencyType::SoldierExpTicket, 1, false}, Case{CurrencyType::Free, 0, false}}) {
        SCOPED_TRACE(EnumName(c.currency) + " " + std::to_string(c.cost));
        EXPECT_EQ(Utils::CheckIfIsEnough(&mode_, c.currency, BigInteger(c.cost)), c.enough);
    }
    // Without a run there is no run balance to hold anything.
    mode_.run = nullptr;
    // A cost of 0 also fails here, because without a run there is no balance to compare with. Gems
    // belong to the player, so they need neither a mode nor a run.
    EXPECT_FALSE(Utils::CheckIfIsEnough(&mode_, CurrencyType::Coin, BigInteger(0)));
    EXPECT_FALSE(Utils::CheckIfIsEnough(nullptr, CurrencyType::Coin, BigInteger(0)));
    EXPECT_TRUE(Utils::CheckIfIsEnough(nullptr, CurrencyType::Gem, BigInteger(30)));
}

TEST_F(RecordHelpersTest, PaymentsTakeFromTheBalanceThePriceTypeSelects) {
    play().gem = BigInteger(100);
    play().dia = BigInteger(100);
    play().emerald = BigInteger(100);
    play().soldierExpTicket = 10;
    play().secretBossTicket = 10;
    consume().immortalPotion = 10;
    play().eventId2data[1].gem = BigInteger(40);
    play().eventId2data[1].ticket = 3;
    run.stats.coin = BigInteger(600);
    run.stats.medal = BigInteger(9);
    run.stats.food = BigInteger(9);

    ShopMaster row;
    // The event currencies are taken from the event named in the shop row, here event 1.
    row.eventId = 1;
    for (CurrencyType t : {CurrencyType::Gem, CurrencyType::Dia, CurrencyType::Emerald,
                           CurrencyType::EventGem, CurrencyType::Coin}) {
        row.priceType = t;
        // Despite its name, BigInteger keeps fractions, so 100 - 2.5 leaves 97.5.
        Utils::ConsumeCurrency(row, BigInteger(2.5), &mode_);
    }
    EXPECT_EQ(play().gem.Value(), 97.5);
    EXPECT_EQ(play().dia.Value(), 97.5);
    EXPECT_EQ(play().emerald.Value(), 97.5);
    EXPECT_EQ(play().eventId2data[1].gem.Value(), 37.5);
    EXPECT_EQ(run.stats.coin.Value(), 597.5);

    // Tickets are paid in whole tickets: 2.9 pays 2.
    for (CurrencyType t : {CurrencyType::SoldierExpTicket, CurrencyType::SecretBossTicket,
                           CurrencyType::ImmortalPotion, CurrencyType::EventTicket}) {
        row.priceType = t;
        Utils::ConsumeCurrency(row, BigInteger(2.9), &mode_);
    }
    // The cost is cut to a whole number, not rounded: 2.9 becomes 2, so 10 tickets leave 8 and the
    // event's 3 leave 1.
    EXPECT_EQ(Int(play().soldierExpTicket), 8);
    EXPECT_EQ(Int(play().secretBossTicket), 8);
    EXPECT_EQ(Int(consume().immortalPotion), 8);
    EXPECT_EQ(Int(play().eventId2data[1].ticket), 1);

    // Medal and Food are not paid by a shop price; neither are currencies without a balance.
    for (CurrencyType t : {CurrencyType::Medal, CurrencyType::Food, CurrencyType::Money,
                           CurrencyType::Free, static_cast<CurrencyType>(-5)}) {
        row.priceType = t;
        Utils::ConsumeCurrency(row, BigInteger(1), &mode_);
    }
    EXPECT_EQ(run.stats.medal.Value(), 9);
    EXPECT_EQ(run.stats.food.Value(), 9);

    // A Coin price without a run pays nothing.
    Utils::ConsumeCurrency(CurrencyType::Coin, BigInteger(5), nullptr, -1);
    // Still the 597.5 left by the first loop: neither the unsupported currencies nor the Coin
    // price without a mode touched it.
    EXPECT_EQ(run.stats.coin.Value(), 597.5);
}

TEST_F(RecordHelpersTest, EventPricesWithoutAValidEventPayNothing) {
    play().eventId2data[0].gem = BigInteger(10);
    engine::LogCapture log;
    // Event id -1 is what a price without an event carries. It is logged and must not be used as
    // an index.
    Utils::ConsumeCurrency(CurrencyType::EventGem, BigInteger(1), nullptr, -1);
    EXPECT_TRUE(log.Contains("未知のイベントIDです: -1"));
    for (int id : {-2, 4, 1000}) {
        SCOPED_TRACE(id);
        Utils::ConsumeCurrency(CurrencyType::EventTicket, BigInteger(1), nullptr, id);
        Utils::ConsumeCurrency(CurrencyType::EventGem, BigInteger(1), nullptr, id);
    }
    EXPECT_EQ(play().eventId2data[0].gem.Value(), 10);
    // A new event entry starts with the maximum number of tickets, so any ticket taken by mistake
    // would show up here.
    for (const auto& e : play().eventId2data)
        EXPECT_EQ(Int(e.ticket), SolvaneConst::MaxEventTicket);
}

TEST_F(RecordHelpersTest, ConsumeTakesOnlyRunCurrencies) {
    run.stats.coin = BigInteger(10);
    run.stats.medal = BigInteger(10);
    run.stats.food = BigInteger(10);
    play().gem = BigInteger(10);
    // Gem is in the list to show that Consume leaves the player's lasting balances alone. Medal
    // and Food are the reverse of ConsumeCurrency, which ignores them while Consume takes them: 10
    // - 4 = 6.
    for (CurrencyType t :
         {CurrencyType::Coin, CurrencyType::Medal, CurrencyType::Food, CurrencyType::Gem})
        Utils::Consume(&mode_, t, BigInteger(4));
    EXPECT_EQ(run.stats.coin.Value(), 6);
    EXPECT_EQ(run.stats.medal.Value(), 6);
    EXPECT_EQ(run.stats.food.Value(), 6);
    EXPECT_EQ(play().gem.Value(), 10);
    // The balance goes to 6 - 20 = -14, so callers must check with CheckIfIsEnough first.
    Utils::Consume(&mode_, CurrencyType::Coin, BigInteger(20));  // no balance check
    EXPECT_EQ(run.stats.coin.Value(), -14);
}

TEST_F(RecordHelpersTest, HoldingsAndLevelsByRewardKind) {
    // A reward id is the base of its kind plus an index, so the helpers can tell the kind from the
    // id alone.
    auto id = [](RewardType type, int index) { return RewardLogic::ToBaseRewardId(type) + index; };
    play().soldierExpTicket = 4;
    play().secretBossTicket = 5;
    consume().immortalPotion = 6;
    play().magicKey = 2;
    play().AddArtifact(id(RewardType::Artifact, 3), 7, 100);
    manager()
        .Get<CachedData>(SaveRecordSlot::cache)
        .AddSecretBossDef(id(RewardType::SecretBossDefinition, 902005), 3);
    struct Case {
        RewardType type;
        int index;
        std::int64_t size;
    };
    // Each kind is counted in its own record: tickets, keys and artifacts in the play record,
    // potions in the stock record, boss definitions in the cache. A missing artifact and a kind
    // that is not counted, such as Coin, both give 0.
    for (const Case& c :
         {Case{RewardType::SoldierExpTicket, 0, 4}, Case{RewardType::SecretBossTicket, 0, 5},
          Case{RewardType::ImmortalPotion, 0, 6}, Case{RewardType::MagicKey, 0, 2},
          Case{RewardType::Artifact, 3, 7}, Case{RewardType::Artifact, 4, 0},
          Case{RewardType::SecretBossDefinition, 902005, 3}, Case{RewardType::Coin, 0, 0}}) {
        SCOPED_TRACE(EnumName(c.type));
        AnyReward reward;
        reward.rewardType = c.type;
        reward.rewardId = id(c.type, c.index);
        EXPECT_EQ(Utils::GetItemSize(reward), c.size);
    }

    run.item.AddItem(id(RewardType::Equipment, 8), 3);
    // Equipment levels come from the item list passed in, so a null list gives 0. Artifact levels
    // come from the play record and need no list. A kind without levels gives -1, which is
    // distinct from level 0.
    EXPECT_EQ(Utils::GetEquipLevel(id(RewardType::Equipment, 8), &run.item), 3);
    EXPECT_EQ(Utils::GetEquipLevel(id(RewardType::Equipment, 8), nullptr), 0);
    EXPECT_EQ(Utils::GetEquipLevel(id(RewardType::Artifact, 3), nullptr), 7);
    EXPECT_EQ(Utils::GetEquipLevel(id(RewardType::Coin, 0), nullptr), -1);
    // Soldier abilities: the kind's record (player index in the thousands digits).
    const int ability = id(RewardType::SoldierAbility, 1 * 1000 + 4);
    play().GetSoldierData(1)->AddAbility(ability, 2, 10);
    EXPECT_EQ(Utils::GetEquipLevel(ability, nullptr), 2);
    // Player 999 has no soldier record, so the answer is -1 as for a kind without levels.
    EXPECT_EQ(Utils::GetEquipLevel(id(RewardType::SoldierAbility, 999 * 1000), nullptr), -1);
}

TEST_F(RecordHelpersTest, YouBecomesThePlayersName) {
    struct Case {
        const char* name;
        const char* message;
        const char* expected;
    };
    // The mark is matched with its exact case, and every occurrence is replaced. An asterisk in
    // the name is left out of the result. A name that is itself the mark is inserted once and not
    // searched again; scanning the inserted text would never end.
    for (const Case& c :
         {Case{"", "{You} wins, {You}!", "You wins, You!"}, Case{"ab*", "Hi {You}", "Hi ab"},
          Case{"Kaito", "{You}{You}", "KaitoKaito"},
          Case{"Kaito", "no mark {you}", "no mark {you}"}, Case{"{You}", "{You}.", "{You}."}}) {
        SCOPED_TRACE(c.message);
        manager().user().userName = c.name;
        std::string text = c.message;
        Utils::ReplaceYouText(text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(RecordHelpersTest, PricesThatGrowWithTheRecords) {
    ShopMaster artifact;
    artifact.rewardId = RewardLogic::ToBaseRewardId(RewardType::Artifact) + 2;
    artifact.costBase = 100;
    artifact.costCoefficient = 30;
    EXPECT_EQ(RewardLogic::CalcShopArtifactPrice(artifact).Value(), 100);
    play().AddArtifact(artifact.rewardId, 3, 10);
    // The price rises by the coefficient for each one held: 100 + 3 * 30 = 190.
    EXPECT_EQ(RewardLogic::CalcShopArtifactPrice(artifact).Value(), 190);

    ShopMaster seasonal;
    seasonal.shopId = 403005;
    seasonal.costBase = 100;
    seasonal.costCoefficient = 150;
    EXPECT_EQ(RewardLogic::CalcShopSeasonalMultiplyPrice(seasonal).Value(), 100);
    EXPECT_EQ(RewardLogic::CalcShopSeasonalAddPrice(seasonal).Value(), 100);
    // The buy count is stored by shop id, so it must use the same 403005 as the row.
    manager()
        .Get<SeasonalShopData>(SaveRecordSlot::seasonalShopData)
        .seasonalShopId2BuyCount[CryptoInt(403005)] = 2;
    // With two purchases the multiply rule reads 150 as a percentage, 100 * 1.5 * 1.5 = 225. The
    // add rule reads it as an amount, 100 + 2 * 150 = 400. Before the first purchase both give the
    // base of 100.
    EXPECT_EQ(RewardLogic::CalcShopSeasonalMultiplyPrice(seasonal).Value(), 225);
    EXPECT_EQ(RewardLogic::CalcShopSeasonalAddPrice(seasonal).Value(), 400);

    // Skill recovery: the fixture's skills cool for 1 s to 4 s.
    const auto [idle, idleCooling] = RewardLogic::CalcCurrentSkillRecoveryPrice(run.stats);
    EXPECT_EQ(idle, 10);
    EXPECT_FALSE(idleCooling);
    // The price depends on the cooldown of a skill that is cooling, so both the table row and the
    // status of skill 0 are set. 27,000,000 ms are 7.5 hours. The second value of the pair says
    // whether a skill is cooling at all.
    master().skillTable.rows[0].coolTime = 27'000'000;
    run.stats.skillStatus[0] = SkillStatus::InCool;
    const auto [full, cooling] = RewardLogic::CalcCurrentSkillRecoveryPrice(run.stats);
    EXPECT_EQ(full, 900);
    EXPECT_TRUE(cooling);
}

TEST_F(RecordHelpersTest, UnlockRulesReadTheRealRecords) {
    play().eventId2data[3].maxDepth = 150;
    // The parameter packs event and depth as event * 1,000,000 + depth, so 3,000,150 asks for
    // depth 150 in event 3. Reaching the depth exactly is enough, and event 2 has no depth of its
    // own to meet it.
    EXPECT_TRUE(UnlockTypeExtensions::Meets(ShopUnlockType::EventMaxDepth, 3'000'150));
    EXPECT_FALSE(UnlockTypeExtensions::Meets(ShopUnlockType::EventMaxDepth, 3'000'151));
    EXPECT_FALSE(
        UnlockTypeExtensions::Meets(ShopUnlockType::EventMaxDepth, 2'000'150));  // another event

    play().playStats.UpdateMaxValue(PlayStatsCategory::MaxDepth, 40);
    EXPECT_TRUE(UnlockTypeExtensions::Meets(ShopUnlockType::NormalMaxDepth, 40));
    EXPECT_FALSE(UnlockTypeExtensions::Meets(ShopUnlockType::NormalMaxDepth, 41));

    // HasFlag takes the flag's number as its parameter, and a number that is no flag must answer
    // false rather than unlock.
    const auto flag = static_cast<std::int32_t>(FlagType::FirstSecretBoss);
    EXPECT_FALSE(UnlockTypeExtensions::Meets(ShopUnlockType::HasFlag, flag));
    play().flag.SetOn(FlagType::FirstSecretBoss);
    EXPECT_TRUE(UnlockTypeExtensions::Meets(ShopUnlockType::HasFlag, flag));
    EXPECT_FALSE(UnlockTypeExtensions::Meets(ShopUnlockType::HasFlag, 999999));  // no such flag
}

TEST_F(RecordHelpersTest, QuestCostCheckUsesTheLevelUpOptionAndTheBalance) {
    auto& config = manager().Get<ConfigData>(SaveRecordSlot::config);
    config.levelUpNum = 10;
    run.stats.coin = BigInteger(100);
    QuestMaster quest;
    // From level 3 with an option of 10 the count is 10 - 3 = 7. Deriving it from the asked level
    // 4 would give 6, which is why both arguments are checked.
    EXPECT_TRUE(quest.IsSatisfiedCost(mode_, 3));
    EXPECT_EQ(mode_.askedLevel, 4);  // the price of the next level
    EXPECT_EQ(mode_.askedCount, 7);  // the count is that of the current level: up to level 10
    run.stats.coin = BigInteger(99);
    EXPECT_FALSE(quest.IsSatisfiedCost(mode_, 3));

    // The fake prices power-ups at 50 gems: the player's balance decides.
    PowerUpMaster powerUp;
    play().gem = BigInteger(50);
    EXPECT_TRUE(powerUp.IsSatisfiedCost(mode_, 3));
    play().gem = BigInteger(49);
    EXPECT_FALSE(powerUp.IsSatisfiedCost(mode_, 3));
}

TEST_F(RecordHelpersTest, CookingChecksReadTheRunsItemsCoinsAndCookings) {
    CookingMaster dish;
    dish.index = 1;
    dish.cost = 100;  // 100, then a hair above 120 once cooked (the factor is the float 1.2)
    dish.costIds = {RewardLogic::ToBaseRewardId(RewardType::Material) + 4, -1};
    dish.costValues = {3, 0};
    run.item.AddItem(dish.costIds[0], 2);
    // The dish needs 3 of the material; 2 fail and exactly 3 pass.
    EXPECT_FALSE(dish.IsSatisfiedCost(run.item));
    run.item.AddItem(dish.costIds[0], 1);
    EXPECT_TRUE(dish.IsSatisfiedCost(run.item));

    run.stats.coin = BigInteger(100);
    // The dish has index 1, so the list needs two entries before that count can be written.
    run.cooking.cookingIndex2total.assign(2, CryptoInt(0));
    EXPECT_TRUE(dish.IsSatisfiedCurrency(run.stats, run.cooking));
    run.cooking.cookingIndex2total[1] = 1;
    // One earlier cooking raises the price by the factor. 1.2 stored as a float is slightly more
    // than 1.2, so even 120 coins would fall short and the test gives 121.
    EXPECT_FALSE(dish.IsSatisfiedCurrency(run.stats, run.cooking));
    run.stats.coin = BigInteger(121);
    EXPECT_TRUE(dish.IsSatisfiedCurrency(run.stats, run.cooking));
    // A dish the run's list does not reach yet counts as never cooked.
    run.cooking.cookingIndex2total.clear();
    run.stats.coin = BigInteger(100);
    EXPECT_TRUE(dish.IsSatisfiedCurrency(run.stats, run.cooking));
}
