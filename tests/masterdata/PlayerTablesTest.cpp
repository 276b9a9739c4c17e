/*
 * Covers the tables behind heroes, skills, quests and power-ups: text and picture keys, look-ups,
 * checks made at load, and whether a level purchase can be paid for. Tables built from JSON go
 * through the load checks, while tests that assign rows directly bypass them and can hold layouts
 * the loader refuses. Purchases need two rules registered on LevelPurchase, one for how many
 * levels to buy and one for whether the player has enough. A quest or power-up row then asks the
 * game mode for the cost and passes it to the second rule. The rules are shared by the whole
 * program, so the fixture sets them before a test and clears them afterwards.
 */
#include <gtest/gtest.h>

#include "FakeMasterText.h"
#include "TableFromJson.h"
#include "masterdata/LevelPurchase.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/SkillTable.h"
#include "modes/IGameMode.h"

namespace solvane {
namespace {

using testing::FakeMasterText;
using testing::TableFromJson;

PlayerParamMaster Kind(const std::string& key, int index, RarityType rarity = RarityType::Trash) {
    PlayerParamMaster p;
    p.key = key;
    p.index = index;
    p.rarity = rarity;
    return p;
}

TEST(PlayerParamMaster, HeroKeysUseTheElitePicturesForEliteVariations) {
    const PlayerParamMaster p = Kind("knight", 3);
    EXPECT_EQ(p.iconKey(), "player/knight/knight-icon");
    // Variations are bit flags and can be combined. The Elite bit alone decides which pictures are
    // used, so Giant keeps the plain set and Elite with Giant uses the elite one.
    const auto eliteGiant = BitOr(FighterVariationType::Elite, FighterVariationType::Giant);
    struct Case {
        FighterVariationType variation;
        std::string idle;
    };
    for (const Case& c :
         {Case{FighterVariationType::None, "player/knight/knight-idle"},
          Case{FighterVariationType::Giant, "player/knight/knight-idle"},
          Case{FighterVariationType::Elite, "player/knight-elite/knight-elite-idle"},
          Case{eliteGiant, "player/knight-elite/knight-elite-idle"}}) {
        EXPECT_EQ(p.GetIdleAnimKey(c.variation), c.idle) << static_cast<int>(c.variation);
    }
    EXPECT_EQ(p.GetAttackAnimKey(FighterVariationType::Elite),
              "player/knight-elite/knight-elite-attack");
    EXPECT_EQ(p.nameKey(), "chara-name-knight");
    EXPECT_EQ(p.descKey(), "chara-desc-knight");
    EXPECT_EQ(p.uiScalePercent, 100);
    EXPECT_FALSE(p.uniqueSoldier());
}

TEST(PlayerParamMaster, FlagsOfShopHireAndRequiredProgress) {
    PlayerParamMaster p = Kind("archer", 2);
    EXPECT_FALSE(p.HasRequireFlag());
    EXPECT_FALSE(p.HasShopMaster());
    EXPECT_FALSE(p.CanHire());
    // Flag number 0 is a real requirement. The unset state is a different value, and the JSON test
    // further down shows -1 meaning no flag.
    p.requiredFlagType = static_cast<FlagType>(0);
    p.unlockPrice = 1;
    p.unlockMedal = 1;
    EXPECT_TRUE(p.HasRequireFlag());
    EXPECT_TRUE(p.HasShopMaster());
    EXPECT_TRUE(p.CanHire());
    // A negative price counts like no price, so the hero is not for sale in the shop.
    p.unlockPrice = -5;
    EXPECT_FALSE(p.HasShopMaster());

    // Index 15 is the one with the animation, and 14 and 16 check both edges of that condition.
    for (int index : {0, 14, 15, 16})
        EXPECT_EQ(Kind("k", index).HasJoyAnimation(), index == 15) << index;
}

TEST(PlayerParamMaster, BaseCostIsTheOneStatusHeroesAdd) {
    PlayerParamMaster p = Kind("k", 0);
    p.baseCost = 250;
    p.hp = 40;
    EXPECT_EQ(p.GetBasicStatus(BattleStatusType::BaseCost), 250.0f);
    EXPECT_EQ(p.GetBasicStatus(BattleStatusType::Hp), 40.0f);
    // Stamina gives -1 and does not throw, so a caller has to tell that apart from a real amount.
    // None is refused with an exception.
    EXPECT_EQ(p.GetBasicStatus(BattleStatusType::Stamina), -1.0f);
    EXPECT_THROW(p.GetBasicStatus(BattleStatusType::None), std::out_of_range);
}

TEST(PlayerParamTable, RarityListsAreBuiltOnFirstUseAndEmptyListsAreFresh) {
    PlayerParamTable table;
    table.rows = {Kind("a", 0, RarityType::Rare), Kind("b", 1, RarityType::Trash),
                  Kind("c", 2, RarityType::Rare)};
    EXPECT_FALSE(table.cached());
    // The first request builds the lists by rarity. Rows of one rarity keep their table order,
    // here a before c.
    auto rare = table.GetListAt(RarityType::Rare);
    EXPECT_TRUE(table.cached());
    ASSERT_EQ(rare.size(), 2u);
    EXPECT_EQ(rare[0]->key, "a");
    EXPECT_EQ(rare[1]->key, "c");

    auto god = table.GetListAt(RarityType::God);
    EXPECT_TRUE(god.empty());
    // Adding to the returned empty list and asking again shows that callers do not share one empty
    // list that an earlier caller could have filled.
    god.push_back(&table[0]);
    EXPECT_TRUE(table.GetListAt(RarityType::God).empty());

    EXPECT_EQ(table.Find("b"), &table[1]);
    EXPECT_EQ(table.Find("z"), nullptr);
}

TEST(PlayerParamTable, LoadsRequiredFlagAsItsNumber) {
    auto table = TableFromJson<PlayerParamTable>(
        R"({"rows":[{"key":"hero","index":0,"requiredFlagType":-1,"routeType":3},{"key":"mage","index":1,"requiredFlagType":203}]})");
    EXPECT_FALSE(table[0].HasRequireFlag());
    EXPECT_EQ(table[0].routeType, AcquisitionRouteType::NormalOrHard);
    // The flag is compared as a number, so the test does not depend on 203 having a name.
    EXPECT_EQ(static_cast<int>(table[1].requiredFlagType), 203);
    // The JSON does not give an event id, so this is the default.
    EXPECT_EQ(table[1].eventId, -1);
}

TEST(PlayerTables, KindsAndSkillsSitAtTheirNumber) {
    // A row's index must equal its position. Here b stands at position 1 but says 2, and the skill
    // row below stands at 0 but says 1.
    EXPECT_THROW(TableFromJson<PlayerParamTable>(
                     R"({"rows":[{"key":"a","index":0},{"key":"b","index":2}]})"),
                 MasterDataError);
    EXPECT_THROW(TableFromJson<SkillTable>(R"({"rows":[{"index":1}]})"), MasterDataError);
    // No failure is needed for the case where nothing is thrown, because the same input was
    // already required to throw above. This part looks at the message, which names both the
    // position and the key.
    try {
        TableFromJson<PlayerParamTable>(
            R"({"rows":[{"key":"a","index":0},{"key":"b","index":2}]})");
    } catch (const MasterDataError& e) {
        EXPECT_NE(std::string(e.what()).find("row 1 (key \"b\")"), std::string::npos) << e.what();
    }
    EXPECT_EQ(TableFromJson<SkillTable>(R"({"rows":[{"index":0},{"index":1}]})").Count(), 2);
}

TEST(SkillTable, KeysAndMissingTexts) {
    FakeMasterText text;
    text.texts["skill-name-2"] = "Meteor";
    SkillTable table;
    // Assigning rows directly skips the position check, so index 2 can stand at position 1. Find
    // goes by the index field: 2 is found and 1 gives null although a row stands there.
    table.rows = {{0, 5000, 60000, "skill/0"}, {2, 3000, 30000, "skill/2"}};
    EXPECT_EQ(table.Find(2)->nameKey(), "skill-name-2");
    EXPECT_EQ(table.Find(2)->descKey(), "skill-desc-2");
    EXPECT_EQ(table.Find(2)->nameLocal(), "Meteor");
    // A missing text comes back as an empty string and not as its key.
    EXPECT_EQ(table.Find(0)->nameLocal(), "");
    EXPECT_EQ(table.Find(0)->descLocal(), "");
    EXPECT_EQ(table.Find(1), nullptr);
}

// A mode that records the level it is asked about and charges a fixed amount of coins.
class FakeMode : public IGameMode {
public:
    // The cost methods are const overrides, so recording their arguments requires mutable fields.
    // They start at -1, which no test here passes as a level or number.
    mutable int askedLevel = -1;
    mutable int askedNum = -1;
    double price = 100;
    LevelCost CalcQuestCost(const QuestMaster&, int32_t level, int32_t n) const override {
        return Ask(level, n);
    }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t level, int32_t n) const override {
        return Ask(level, n);
    }

private:
    // Both cost methods end here, so a test can compare which level a quest and a power-up ask for
    // when given the same input.
    LevelCost Ask(int32_t level, int32_t n) const {
        askedLevel = level;
        askedNum = n;
        return {CurrencyType::Coin, BigInteger(price), n};
    }
};

// Registers the two purchase rules around each test and offers a mode and an amount of coins to go
// with them.
class LevelPurchaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        LevelPurchase::SetLevelUpNumRule([](int32_t) { return 10; });
        // The rule captures the fixture and reads coins_ when it is called, so a test can change
        // the coins between two checks. Having exactly the price is enough.
        LevelPurchase::SetEnoughRule(
            [this](const IGameMode&, CurrencyType currency, const BigInteger& amount) {
                return currency == CurrencyType::Coin && coins_ >= amount.Value();
            });
    }
    void TearDown() override {
        // The registered rule points at this fixture object, which is destroyed after the test.
        // Clearing both rules keeps later tests from calling into it and restores the unregistered
        // state.
        LevelPurchase::SetLevelUpNumRule(nullptr);
        LevelPurchase::SetEnoughRule(nullptr);
    }
    double coins_ = 0;
    FakeMode mode_;
};

TEST_F(LevelPurchaseTest, QuestsAskFromTheNextLevelPowerUpsFromTheCurrentOne) {
    QuestMaster quest;
    PowerUpMaster powerUp;
    coins_ = 100;
    // With level 9 the quest asks about level 10, the one to be bought, while the power-up below
    // asks about 9 itself. The number 10 comes from the level count rule. Passing one convention
    // to the other would price the wrong level.
    EXPECT_TRUE(quest.IsSatisfiedCost(mode_, 9));
    EXPECT_EQ(mode_.askedLevel, 10);
    EXPECT_EQ(mode_.askedNum, 10);
    EXPECT_TRUE(powerUp.IsSatisfiedCost(mode_, 9));
    EXPECT_EQ(mode_.askedLevel, 9);
    coins_ = 99;
    EXPECT_FALSE(quest.IsSatisfiedCost(mode_, 9));
    EXPECT_FALSE(powerUp.IsSatisfiedCost(mode_, 9));
}

TEST(LevelPurchase, UnregisteredRulesAreAClearError) {
    FakeMode mode;
    // This test does not use the fixture, so no rules are registered, and the check throws instead
    // of answering yes or no.
    EXPECT_THROW(QuestMaster().IsSatisfiedCost(mode, 0), std::logic_error);
}

TEST(QuestMaster, KeysAndDepth) {
    QuestMaster q;
    q.questId = 12;
    EXPECT_EQ(q.nameKey(), "quest-name-12");
    EXPECT_EQ(q.descKey(), "quest-desc-12");
    // Reaching the required depth exactly is enough.
    EXPECT_TRUE(QuestMaster::IsSatisfiedDepth(30, 30));
    EXPECT_FALSE(QuestMaster::IsSatisfiedDepth(29, 30));
}

TEST(QuestTable, IndexedByIdAndDuplicateIdsRefused) {
    auto table = TableFromJson<QuestTable>(
        R"({"rows":[{"questId":5,"price":10},{"questId":2,"price":20}]})");
    // Ids 5 and 2 stand out of order and do not match positions, so Get must go by id. Keys below
    // still come in row order.
    ASSERT_NE(table.Get(2), nullptr);
    EXPECT_EQ(table.Get(2)->price, 20);
    EXPECT_EQ(table.Get(3), nullptr);
    EXPECT_TRUE(table.ContainsKey(5));
    EXPECT_TRUE(table.ContainsValue(table[0]));
    QuestMaster stranger;
    EXPECT_FALSE(table.ContainsValue(stranger));
    EXPECT_EQ(table.Keys(), (std::vector<int32_t>{5, 2}));
    const QuestMaster* row = nullptr;
    EXPECT_TRUE(table.TryGetValue(5, row));
    EXPECT_EQ(row, &table[0]);

    QuestTable copy = table;
    // The copy's index must lead to the copy's own row and not back into the source table.
    EXPECT_EQ(copy.Get(5), &copy[0]);

    EXPECT_THROW(TableFromJson<QuestTable>(R"({"rows":[{"questId":1},{"questId":1}]})"),
                 MasterDataError);
}

TEST(PowerUpMaster, DepthAndPortalLimits) {
    PowerUpMaster p;
    p.unlockDepth = 20;
    EXPECT_TRUE(p.IsSatisfiedDepth(20));
    EXPECT_FALSE(p.IsSatisfiedDepth(19));
    struct Case {
        int depth;
        int level;
        bool ok;
    };
    // The four cases fit the rule depth > level + 5: 20 > 19 holds for level 14, but 20 > 20 fails
    // for level 15. At level 0 this makes 6 the smallest depth that passes.
    for (const Case& c :
         {Case{20, 14, true}, Case{20, 15, false}, Case{5, 0, false}, Case{6, 0, true}}) {
        EXPECT_EQ(PowerUpMaster::IsSatisfiedPortal(c.depth, c.level), c.ok)
            << c.depth << " " << c.level;
    }
}

// Builds a complete list of seven rows in the required order. The last row can be replaced, so a
// test can spoil position 6 and leave the others correct.
std::string PowerUpRows(const std::string& override6 = R"({"index":6,"type":6})") {
    return R"({"rows":[{"index":0,"type":0,"costBase":10},{"index":1,"type":1},
        {"index":2,"type":2,"skillIndex":0},{"index":3,"type":2,"skillIndex":1},
        {"index":4,"type":2,"skillIndex":2},{"index":5,"type":2,"skillIndex":3},)" +
           override6 + "]}";
}

TEST(PowerUpTable, FixedPositionsAreCheckedAtLoad) {
    auto table = TableFromJson<PowerUpTable>(PowerUpRows());
    EXPECT_EQ(table.TapMaster().costBase, 10);
    EXPECT_EQ(table.Find(6)->type, PowerUpType::Return);
    EXPECT_EQ(table.Find(7), nullptr);

    struct Case {
        std::string text;
        std::string where;
    };
    // The cases are, in order: too few rows, a wrong type at position 6, types 1 and 0 swapped,
    // and a skill row at position 2 with skill index 1 where 0 is due. Each names the first row
    // that breaks the layout.
    const Case bad[] = {
        {R"({"rows":[{"index":0,"type":0}]})", "row 1"},
        {PowerUpRows(R"({"index":6,"type":1})"), "row 6"},
        {R"({"rows":[{"type":1},{"type":0}]})", "row 0"},
        {R"({"rows":[{"type":0},{"type":1},{"type":2,"skillIndex":1}]})", "row 2"},
    };
    for (const Case& c : bad) {
        try {
            TableFromJson<PowerUpTable>(c.text);
            // Unlike FAIL, this records the failure without leaving the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const MasterDataError& e) {
            EXPECT_NE(std::string(e.what()).find("PowerUpTable"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

TEST(PowerUpTable, SetupNeedsATapRow) {
    PowerUpTable table;
    table.rows.resize(2);
    table.rows[0].type = PowerUpType::Portal;
    table.rows[1].type = PowerUpType::Tap;
    table.rows[1].index = 1;
    // Called directly, Setup looks for the Tap row by type and accepts it at position 1. The fixed
    // layout is a matter for the loader.
    table.Setup();
    EXPECT_EQ(table.TapMaster().index, 1);

    PowerUpTable none;
    // Asking for the Tap row before Setup is a usage error, while a Setup that finds no such row
    // is an error in the data, hence the two exception types.
    EXPECT_THROW(none.TapMaster(), std::logic_error);
    EXPECT_THROW(none.Setup(), MasterDataError);
}

}  // namespace
}  // namespace solvane
