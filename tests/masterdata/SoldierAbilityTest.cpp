/*
 * Checks the reward rows that hang on a soldier kind: abilities, level limit breaks and the random
 * and reset services, along with the tables that hold them. Rows come from the small builders
 * below, from constructors that take a kind, or from JSON text passed through TableFromJson, and
 * are then asked for ids, texts, rarity and rules. Calls that write to a soldier go to a fake one
 * that records them. Tests that read texts create a FakeText first; in their expectations a key
 * without an entry comes back as the key with its arguments in brackets, separated by a bar.
 */
#include <gtest/gtest.h>

#include <map>

#include "FakeText.h"
#include "TableFromJson.h"
#include "growth/ISoldierData.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/MasterTables.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"

namespace solvane {
namespace {

using testing::FakeText;
using testing::TableFromJson;

// Records what a row writes to its soldier and lets a test choose the level limit index. The other
// getters answer with constants, so they cannot be the cause of a changed result between two
// checks.
class FakeSoldier : public ISoldierData {
public:
    // Holds the last flag set for a reward id; a second call for the same id overwrites the first.
    std::map<int32_t, bool> hidden;
    // Keeps the calls in order with duplicates, so an exact comparison also catches a reward
    // reported twice.
    std::vector<int32_t> found;
    int32_t limitIndex = 0;
    void SetFound(int32_t rewardId) override { found.push_back(rewardId); }
    void SetHidden(int32_t rewardId, bool flag) override { hidden[rewardId] = flag; }
    int32_t LevelLimitIndex() const override { return limitIndex; }
    void SetLevelLimitIndex(int32_t value) override { limitIndex = value; }
    int32_t Level() const override { return 0; }
    int32_t SoloReachBossIndex() const override { return -1; }
    int32_t OnlyDefeatBossIndex() const override { return -1; }
    int GetAbilityLevel(int) override { return 0; }
    int AddAbility(int, int, int) override { return 0; }
    bool Consume(int) override { return false; }
};

// Derives the key from the id, for example "ab302001002", which the icon path check relies on.
// Fields that are not set here keep the defaults of the row type.
SoldierAbilityMaster Ability(int32_t rewardId, AcquisitionRouteType = AcquisitionRouteType::None) {
    SoldierAbilityMaster a;
    a.rewardId = rewardId;
    a.key = "ab" + std::to_string(rewardId);
    return a;
}

// The key follows the index: kind 1 gets "kind1", and its display name is then looked up under
// "chara-name-kind1".
PlayerParamMaster Kind(int index, FighterCategory category, FighterType type) {
    PlayerParamMaster p;
    p.index = index;
    p.key = "kind" + std::to_string(index);
    p.category = category;
    p.type = type;
    return p;
}

// A reward id packs three parts in decimal: 302 in front, three digits for the player index and
// three for the ability number. 302012034 therefore reads as 302, 012 and 034, which is player 12,
// ability 34.
TEST(SoldierAbilityMaster, RewardIdArithmetic) {
    struct Case {
        int32_t rewardId;
        int32_t playerIndex;
    };
    // 302000999 sits at the edge: the largest ability number must not spill into the player
    // digits, so the index stays 0.
    for (const Case& c :
         {Case{302012034, 12}, Case{302999007, 999}, Case{302000000, 0}, Case{302000999, 0}}) {
        EXPECT_EQ(SoldierAbilityMaster::ToPlayerIndex(c.rewardId), c.playerIndex) << c.rewardId;
    }
    EXPECT_EQ(SoldierAbilityMaster::ToRewardId(12, 34), 302012034);
    // General abilities use 999 in the player digits: 302000000 + 999 * 1000 + 7 = 302999007.
    EXPECT_EQ(SoldierAbilityMaster::ToGeneralRewardId(7), 302999007);
    EXPECT_EQ(Ability(302012034).PlayerIndex(), 12);
}

// One matching target rule (category, index or fighter type) is enough to reach a player, a row
// with no rule reaches nobody, and a matching exclusion overrides a matching target.
TEST(SoldierAbilityMaster, TargetRulesExclusionsWin) {
    const PlayerParamMaster tankArcher = Kind(3, FighterCategory::Tank, FighterType::Archer);
    struct Case {
        const char* what;
        FighterCategory target;
        std::vector<int32_t> targetIndexes;
        FighterType targetType;
        FighterCategory exclude;
        std::vector<int32_t> excludeIndexes;
        bool reached;
    };
    // Combined enum values match their parts: TankAndHeavy and CuteTank both cover the Tank
    // category of the test player, and ArcherAndSorcerer covers its Archer type. The player has
    // index 3, so the list {1, 3} matches and {4} does not.
    const Case cases[] = {
        {"no rule", FighterCategory::None, {}, FighterType::None, FighterCategory::None, {}, false},
        {"by category",
         FighterCategory::TankAndHeavy,
         {},
         FighterType::None,
         FighterCategory::None,
         {},
         true},
        {"by index",
         FighterCategory::None,
         {1, 3},
         FighterType::None,
         FighterCategory::None,
         {},
         true},
        {"by fighter type",
         FighterCategory::None,
         {},
         FighterType::ArcherAndSorcerer,
         FighterCategory::None,
         {},
         true},
        {"excluded category beats index",
         FighterCategory::None,
         {3},
         FighterType::None,
         FighterCategory::CuteTank,
         {},
         false},
        {"excluded index beats category",
         FighterCategory::Tank,
         {},
         FighterType::None,
         FighterCategory::None,
         {3},
         false},
        {"other index",
         FighterCategory::None,
         {4},
         FighterType::Soldier,
         FighterCategory::None,
         {},
         false},
    };
    for (const Case& c : cases) {
        SoldierAbilityMaster a = Ability(302000001);
        a.targetCategory = c.target;
        a.targetPlayerIndexes = c.targetIndexes;
        a.targetFighterType = c.targetType;
        a.excludeCategory = c.exclude;
        a.excludePlayerIndexes = c.excludeIndexes;
        EXPECT_EQ(a.IsTargetPlayer(tankArcher), c.reached) << c.what;
    }
}

// The name is put together from a star, the text of the base key and a grade suffix. Level 2 takes
// its suffix from "sab_2", and level 0 adds none.
TEST(SoldierAbilityMaster, NameStarAndGrade) {
    FakeText text;
    text.texts = {{"r-name-power", "Power"}, {"sab_2", " II"}};
    SoldierAbilityMaster a = Ability(302001002);
    a.baseKey = "power";
    struct Case {
        RarityType rarity;
        int32_t grade;
        std::string name;
    };
    // The star depends on the rarity: hollow for Trash and Legend, filled for Illusion and God.
    for (const Case& c :
         {Case{RarityType::Legend, 2, "☆Power II"}, Case{RarityType::Trash, 0, "☆Power"},
          Case{RarityType::Illusion, 0, "★Power"}, Case{RarityType::God, 2, "★Power II"}}) {
        // The same row is changed between calls, so name() has to follow the current fields; a
        // name cached at the first call would fail the second case.
        a.rarityType = c.rarity;
        a.abilityLevel = c.grade;
        EXPECT_EQ(a.name(), c.name);
    }
    // An override replaces the whole name, star and grade included. The name key still comes from
    // baseKey and the icon path from key, so neither is affected.
    a.overrideName = "Custom";
    EXPECT_EQ(a.name(), "Custom");
    EXPECT_EQ(a.nameKey(), "r-name-power");
    EXPECT_EQ(a.baseIconKey(), "items/abilities/ab302001002");
}

TEST(SoldierAbilityMaster, MetaTypeAndFoundState) {
    SoldierAbilityMaster a = Ability(302001002);
    EXPECT_EQ(a.rewardMetaType(), RewardMetaType::None);
    a.bufType = AbilityBufType::BufKind;
    EXPECT_TRUE(a.IsBuff());
    EXPECT_EQ(a.rewardMetaType(), RewardMetaType::Buff);
    // bufType is still BufKind here, which shows the precedence: the ability type PlayerEliteUp
    // gives Question before the buff check can give Buff.
    a.abilityType = AbilityType::PlayerEliteUp;
    EXPECT_EQ(a.rewardMetaType(), RewardMetaType::Question);

    FakeSoldier soldier;
    a.SetFound(soldier);
    a.SetHidden(soldier, true);
    EXPECT_EQ(soldier.found, (std::vector<int32_t>{302001002}));
    EXPECT_TRUE(soldier.hidden.at(302001002));
    // The maximum is inclusive: with maxLevel 5, level 4 can still grow and level 5 is full. The
    // fake's own Level() is 0, so the level passed in is what decides.
    a.maxLevel = 5;
    EXPECT_FALSE(a.CheckMaxLevel(soldier, 4));
    EXPECT_TRUE(a.CheckMaxLevel(soldier, 5));
    EXPECT_FALSE(a.ShowNameIfNotFound());
}

TEST(SoldierAbilityMaster, DescriptionNamesTheBuffTarget) {
    FakeText text;
    text.texts = {{"chara-name-kind1", "Archer"}};
    PlayerParamTable kinds;
    kinds.rows = {Kind(0, FighterCategory::None, FighterType::Soldier),
                  Kind(1, FighterCategory::None, FighterType::Archer)};
    // GetDescCommon receives only the effect text, so the kind has to be found through the
    // registered table. Register it before the first description is asked for.
    MasterTables::SetPlayerTable(&kinds);

    SoldierAbilityMaster a = Ability(302001002);
    struct Case {
        AbilityBufType buf;
        std::string text;
    };
    // Id 302001002 belongs to player 1, the Archer row. BufType names that kind's fighter type,
    // BufSize names the kind itself, and None returns the effect text unwrapped.
    for (const Case& c :
         {Case{AbilityBufType::None, "+5"},
          Case{AbilityBufType::BufKind, "ability-buf-BufKind(+5)"},
          Case{AbilityBufType::BufLowRank, "ability-buf-BufLowRank(+5)"},
          Case{AbilityBufType::BufType, "ability-buf-BufType(fighter-type-archer()|+5)"},
          Case{AbilityBufType::BufSize, "ability-buf-BufSize(Archer|+5)"}}) {
        a.bufType = c.buf;
        EXPECT_EQ(a.GetDescCommon("+5"), c.text) << EnumName(c.buf);
    }
}

TEST(SoldierAbilityRows, NotFoundTextFollowsTheFoundCondition) {
    FakeText text;
    const PlayerParamMaster kind = Kind(1, FighterCategory::None, FighterType::Soldier);
    SoldierAbilityMaster a = Ability(302001002);
    a.foundCondType = AbilityFoundCondType::Lv;
    a.foundCondValue = 50;
    EXPECT_EQ(a.GetNotFoundDesc(kind), "ability-cond-Lv(50)");
    // A limit break row gives an empty text even after a found condition has been set on it,
    // unlike the ability row above.
    SoldierLvLimitBreakMaster brk(kind, 2);
    brk.foundCondType = AbilityFoundCondType::TotalDeath;
    EXPECT_EQ(brk.GetNotFoundDesc(kind), "");
}

TEST(EachSoldierAbilityTable, PointRowsBeforeRandomRows) {
    EachSoldierAbilityTable each;
    // Both rows share one reward id and differ in maxLevel, which tells the test which list
    // answered.
    SoldierAbilityMaster point = Ability(302002001);
    point.maxLevel = 1;
    SoldierAbilityMaster random = Ability(302002001);
    random.maxLevel = 2;
    // The random row goes in first, so the point row can win only through the search order and not
    // through the order of insertion.
    each.AddRandomAbility(random);
    each.Add(point);
    each.AddRandomAbility(Ability(302002005));
    EXPECT_EQ(each.Find(302002001)->maxLevel, 1);
    // Comparing addresses shows that Find hands out the stored row itself and not a copy. Index 1
    // is the second random row added.
    EXPECT_EQ(each.Find(302002005), &each.GetRandomMasters()[1]);
    EXPECT_EQ(each.Find(302002009), nullptr);
}

// Builds one JSON row, for example
// {"key":"a302001003","rewardId":302001003,"rewardType":302,"acquireType":1}. In the valid table
// below, point rows carry acquire type 0 and random rows 1.
std::string AbilityRow(int32_t rewardId, int acquire) {
    return R"({"key":"a)" + std::to_string(rewardId) + R"(","rewardId":)" +
           std::to_string(rewardId) + R"(,"rewardType":302,"acquireType":)" +
           std::to_string(acquire) + "}";
}

TEST(SoldierAbilityTable, FindsByRewardIdAndChecksPlacesAtLoad) {
    // The position in playerIndex2abilities is the player index: entry 0 holds a point row of
    // player 0, and entry 1 a random row of player 1.
    const std::string text = R"({"rows":[)" + AbilityRow(302999007, 0) + R"(],
        "playerIndex2abilities":[{"rows":[)" +
                             AbilityRow(302000001, 0) + R"(],"randomRows":[]},
                                 {"rows":[],"randomRows":[)" +
                             AbilityRow(302001003, 1) + "]}]}";
    auto table = TableFromJson<SoldierAbilityTable>(text);
    EXPECT_EQ(table.Find(302001003)->key, "a302001003");
    EXPECT_EQ(table.Find(302000001)->key, "a302000001");
    EXPECT_EQ(table.Find(302999007), nullptr);  // general rows are not per kind
    EXPECT_EQ(table.FindGeneral(302999007)->key, "a302999007");
    EXPECT_EQ(table.FindGeneral(302000001), nullptr);
    // An index past the end or below zero gives null instead of throwing.
    EXPECT_EQ(table.GetEachTable(2), nullptr);
    EXPECT_EQ(table.GetEachTable(-1), nullptr);

    struct Case {
        std::string text;
        std::string where;
    };
    // Each text breaks one placement rule: an ability of player 1 among the general rows, an
    // ability of player 1 under entry 0, and a row with the right player but acquire type 0 among
    // the random rows.
    const Case bad[] = {
        {R"({"rows":[)" + AbilityRow(302001007, 0) + "]}", "row 0"},
        {R"({"rows":[],"playerIndex2abilities":[{"rows":[)" + AbilityRow(302001001, 0) + "]}]}",
         "playerIndex2abilities[0].rows[0]"},
        {R"({"rows":[],"playerIndex2abilities":[{"randomRows":[)" + AbilityRow(302000001, 0) +
             "]}]}",
         "playerIndex2abilities[0].randomRows[0]"},
    };
    for (const Case& c : bad) {
        try {
            TableFromJson<SoldierAbilityTable>(c.text);
            ADD_FAILURE() << c.text;
        } catch (const MasterDataError& e) {
            // The message has to name the exact place, so that a bad row can be found in a large
            // data file.
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

TEST(SoldierLvLimitBreakMaster, BreakThreeLiftsTheCapFrom399To499) {
    FakeText text;
    const PlayerParamMaster kind = Kind(12, FighterCategory::None, FighterType::Soldier);
    const SoldierLvLimitBreakMaster brk(kind, 3);
    // Composed like an ability id: 404 * 1000000 + 12 * 1000 + 3, for player 12 and break 3.
    EXPECT_EQ(brk.rewardId, 404012003);
    EXPECT_EQ(brk.key, "level_limit_break_3");
    EXPECT_EQ(brk.rarityType, RarityType::Illusion);
    EXPECT_EQ(brk.rewardType, RewardType::SoldierLvLimitBreak);
    EXPECT_EQ(brk.PlayerIndex(), 12);
    EXPECT_EQ(brk.LevelIndex(), 3);
    // Break 3 applies at the cap 3 * 100 + 99 = 399 and raises it by 100. The hidden condition
    // below uses the same 399 as its level.
    EXPECT_EQ(brk.BreakMaxLevel(), 399);
    EXPECT_EQ(brk.NextMaxLevel(), 499);
    EXPECT_EQ(brk.HiddenCondType(), AbilityFoundCondType::Lv);
    EXPECT_EQ(brk.HiddenCondValue(), 399);
    EXPECT_TRUE(brk.ShowNameIfNotFound());
    EXPECT_EQ(brk.baseIconKey(), "items/others/level_limit_break");
    EXPECT_EQ(brk.GetDesc(0), "r-desc-level_limit_break(399|499)");

    FakeSoldier soldier;
    // A soldier whose limit index is 3 has yet to do break 3, so the row counts as full only from
    // 4 on. The level argument stays 0 and plays no part in the change.
    for (int done : {0, 3, 4, 9}) {
        soldier.limitIndex = done;
        EXPECT_EQ(brk.CheckMaxLevel(soldier, 0), done > 3) << done;
    }
    // Unlike an ability, a limit break does not report itself to the soldier as found.
    brk.SetFound(soldier);
    EXPECT_TRUE(soldier.found.empty());
}

TEST(SoldierLvLimitBreakTable, PerKindTablesAreCheckedAtLoad) {
    auto table = TableFromJson<SoldierLvLimitBreakTable>(R"({"rows":[],"playerIndex2eachTable":[
        {"rows":[{"key":"level_limit_break_0","rewardId":404000000},{"key":"level_limit_break_1","rewardId":404000001,"price":50}]},
        {"rows":[]}]})");
    ASSERT_NE(table.GetEachTable(0), nullptr);
    EXPECT_EQ(table.GetEachTable(0)->Find("level_limit_break_1")->price, 50);
    EXPECT_EQ(table.GetEachTable(0)->Find("level_limit_break_2"), nullptr);
    // A kind without breaks still has a table, with no rows; null is kept for kinds beyond the
    // list.
    EXPECT_EQ(table.GetEachTable(1)->Count(), 0);
    EXPECT_EQ(table.GetEachTable(2), nullptr);

    // The bad inputs are, in order: an id of player 1 under entry 0, break 1 stored at position 0,
    // a text where the id must be a number, and a number where a table must be.
    for (const char* bad :
         {R"({"rows":[],"playerIndex2eachTable":[{"rows":[{"rewardId":404001000}]}]})",
          R"({"rows":[],"playerIndex2eachTable":[{"rows":[{"rewardId":404000001}]}]})",
          R"({"rows":[],"playerIndex2eachTable":[{"rows":[{"rewardId":"x"}]}]})",
          R"({"rows":[],"playerIndex2eachTable":[7]})"}) {
        EXPECT_THROW(TableFromJson<SoldierLvLimitBreakTable>(bad), MasterDataError) << bad;
    }
}

TEST(AbilityServiceRows, RandomAndResetRowsOfAKind) {
    const PlayerParamMaster kind = Kind(7, FighterCategory::None, FighterType::Soldier);
    const RandomAbilityMaster random(kind);
    EXPECT_EQ(random.rewardId, 601000007);
    EXPECT_EQ(random.key, "random-ability-7");
    EXPECT_EQ(random.price, 300);
    EXPECT_EQ(random.rarityType, RarityType::Legend);
    EXPECT_EQ(random.rewardType, RewardType::RandomAbility);
    EXPECT_EQ(random.rewardMetaType(), RewardMetaType::Question);
    EXPECT_EQ(random.baseIconKey(), "items/others/random-ability");

    const ResetAbilityMaster reset(kind);
    EXPECT_EQ(reset.rewardId, 602000007);
    EXPECT_EQ(reset.key, "reset-ability-7");
    EXPECT_EQ(reset.price, 500);
    EXPECT_EQ(reset.nameKey(), "r-name-reset-ability");
    EXPECT_EQ(reset.descKey(), "r-desc-reset-ability");
    const ResetAbilityMaster any;
    // Built without a kind, the row uses 1000 where the player index would go: 602000000 + 1000 =
    // 602001000. It is found under that number like any other row.
    EXPECT_EQ(any.rewardId, 602001000);
    EXPECT_EQ(any.key, "reset-ability-1000");

    ResetAbilityTable resets;
    resets.Add(reset);
    resets.Add(any);
    // An integer looks up by the player index, not by the position or the reward id: 1000 finds
    // the second row.
    EXPECT_EQ(resets.Find(1000), &resets[1]);
    EXPECT_EQ(resets.Find("reset-ability-7"), &resets[0]);
    EXPECT_EQ(resets.Find(8), nullptr);
    resets.Clear();
    EXPECT_EQ(resets.Count(), 0);

    RandomAbilityTable randoms;
    randoms.Add(random);
    EXPECT_EQ(randoms.Find("random-ability-7"), &randoms[0]);
    randoms.Clear();
    // Clearing must also drop whatever the key lookup uses, or the old key would still lead to a
    // removed row.
    EXPECT_EQ(randoms.Find("random-ability-7"), nullptr);
}

}  // namespace
}  // namespace solvane
