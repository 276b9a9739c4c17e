// The level calculators: the growth curves of the normal and hard modes and the purchase rules
// every calculator shares (fixed counts and max purchases of soldiers, quests and power-ups).
#include <cmath>

#include "ModesFixture.h"
#include "battle/MonsterParams.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "modes/NormalLevelCalc.h"

namespace solvane::testing_modes {
namespace {

double F(float v) {
    return static_cast<double>(v);
}

class LevelCalcTest : public ModesTest {
protected:
    NormalLevelCalc normal_{&mode_};
    HardLevelCalc hard{&mode_, BigInteger(5e21)};
};

TEST_F(LevelCalcTest, CurvesOfTheNormalAndHardCalculators) {
    struct Case {
        const char* what;
        double got, want;
    };
    const double b = 1000;
    const Case cases[] = {
        {"quest reward level 1", normal_.CalcQuestReward(100, 10, 1), 100},
        {"quest reward level 2", normal_.CalcQuestReward(100, 10, 2), 110},
        {"quest reward level 10 doubles", normal_.CalcQuestReward(100, 10, 10), 380},
        {"quest reward level 100", normal_.CalcQuestReward(100, 10, 100),
         50.0 * 1024 * (100 + (100.0 * 1 - 2) * 10)},
        {"atk level 9", normal_.Calc3Atk(100, 9.0f), 100 * std::pow(F(1.29f), 8)},
        {"atk level 10 takes x1.5", normal_.Calc3Atk(100, 10.0f),
         100 * std::pow(F(1.29f), 9) * 1.5},
        {"hp level 20", normal_.Calc3Hp(100, 20), 100 * std::pow(F(1.3f), 19) * 2.25},
        {"portal level 1", normal_.CalcPortalCost(1000, 1), b},
        {"portal level 2", normal_.CalcPortalCost(1000, 2), b * std::pow(F(1.24f), F(1.0f / 3.0f))},
        {"portal level 4", normal_.CalcPortalCost(1000, 4), b * F(1.24f)},
        {"tap level 3", normal_.CalcTapCost(1000, 3), b * F(1.2f) * F(1.2f)},
        {"skill level 2", normal_.CalcSkillCost(1000, 2), b * F(1.4f)},
        {"quest cost level 10", normal_.CalcQuestCost(1000.0, 10), b * std::pow(F(1.16f), 9) * 1.5},
        {"normal coin level 10", normal_.CalcCoin(10), 240 * std::pow(F(1.266f), 10) * 1.5},
        {"normal gacha", normal_.CalcGachaCost(3, 4), 500 * 16},
        {"return power-up level 2", normal_.CalcPowerUpCost(1000, 2, PowerUpType::Return),
         b * F(1.2f)},
        {"hard skill level 1 is the start coins", hard.CalcSkillCost(600, 1), 5e21},
        {"hard skill level 3", hard.CalcSkillCost(600, 3), 5e21 * F(1.6f) * F(1.6f)},
        {"hard portal level 4", hard.CalcPortalCost(600, 4), 5e21 * F(1.24f)},
        {"hard gacha first draw", hard.CalcGachaCost(7, 0), 2.5e21},
        {"hard gacha third draw", hard.CalcGachaCost(-1, 2), 5e21 * 9 / 2},
        {"hard atk level 10", hard.Calc3Atk(100, 10.0f), 100 * std::pow(F(1.24048f), 9) * 1.5},
        {"hard hp level 2", hard.Calc3Hp(100, 2), 125},
        {"hard coin level 1", hard.CalcCoin(1), 240 * F(1.2334f) * 4.430394803897349e20},
        {"hard tap is the normal one", hard.CalcTapCost(1000, 3), b * F(1.2f) * F(1.2f)},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got / c.want, 1.0, 1e-12) << c.what;
}

TEST_F(LevelCalcTest, MonsterParametersGrowWithTheLevelAndHardBossesMore) {
    MonsterParamMaster row;
    MonsterParams normalMonster;
    normalMonster.atk_ = BigInteger(100);
    normalMonster.maxHp_ = BigInteger(50);
    normalMonster.secsPerAtk_ = 2.0f;
    normal_.CalcMonsterParam(normalMonster, 10, row);
    EXPECT_NEAR(normalMonster.atk_.Value() / (100 * std::pow(F(1.29f), 9) * 1.5), 1.0, 1e-12);
    EXPECT_NEAR(normalMonster.maxHp_.Value() / (50 * std::pow(F(1.3f), 9) * 1.5), 1.0, 1e-12);
    EXPECT_EQ(normalMonster.secsPerAtk_, 2.0f);

    row.isBoss = true;
    MonsterParams boss;
    boss.atk_ = BigInteger(100);
    boss.maxHp_ = BigInteger(50);
    boss.secsPerAtk_ = 2.0f;
    boss.walkSpd_ = 1.0f;
    hard.CalcMonsterParam(boss, 1, row);
    EXPECT_NEAR(boss.atk_.Value() / (4.7842e23 * 1.2 * 100), 1.0, 1e-12);
    EXPECT_NEAR(boss.maxHp_.Value() / (4.7842e23 * 10 * 50), 1.0, 1e-12);
    EXPECT_EQ(boss.secsPerAtk_, 1.0f);
    EXPECT_EQ(boss.walkSpd_, 1.5f);
    EXPECT_EQ(boss.doubleAttackProp_, 70);
}

TEST_F(LevelCalcTest, SoldierPurchases) {
    PlayerParamMaster soldier;
    soldier.index = 2;
    soldier.baseCost = 100;
    auto cost = [&](int level) { return PlayerLevelLogic::CalcPlayerCost(100, level).Value(); };

    // A fixed count sums the levels after the current one.
    LevelCost three = normal_.CalcSoldierCost(soldier, 4, 3);
    EXPECT_EQ(three.level, 7);
    EXPECT_DOUBLE_EQ(three.amount.Value(), cost(5) + cost(6) + cost(7));

    // Max: below one level still buys that one at its full price.
    SetCoins(1);
    LevelCost one = normal_.CalcSoldierCost(soldier, 4, -1);
    EXPECT_EQ(one.level, 5);
    EXPECT_DOUBLE_EQ(one.amount.Value(), cost(5));

    // Max: a sum exactly equal to the coins is not bought.
    SetCoins(cost(5) + cost(6));
    EXPECT_EQ(normal_.CalcSoldierCost(soldier, 4, -1).level, 5);
    SetCoins(cost(5) + cost(6) + 1);
    EXPECT_EQ(normal_.CalcSoldierCost(soldier, 4, -1).level, 6);

    // A discount of 100 or more costs nothing; the max budget then grows a millionfold.
    abilities_.values[AbilityType::SolderCostDown] = 100;
    SetCoins(cost(5) * 0.5);
    LevelCost free = normal_.CalcSoldierCost(soldier, 4, -1);
    EXPECT_EQ(free.amount.Value(), 0.0);
    EXPECT_GT(free.level, 5);
    abilities_.values[AbilityType::SolderCostDown] = 20;
    abilities_.values[AbilityType::PlayerSoldierCostDown] = 50;
    EXPECT_DOUBLE_EQ(normal_.CalcSoldierCost(soldier, 4, 1).amount.Value(),
                     cost(5) * F(80.0f) / 100 * F(50.0f) / 100);

    // A kind without a price, and a count of 0.
    soldier.baseCost = 0;
    LevelCost none = normal_.CalcSoldierCost(soldier, 9, -1);
    EXPECT_EQ(none.level, 9);
    EXPECT_EQ(none.amount.Value(), 0.0);
    soldier.baseCost = 100;
    EXPECT_EQ(normal_.CalcSoldierCost(soldier, 9, 0).level, 9);
}

TEST_F(LevelCalcTest, QuestPurchases) {
    QuestMaster quest;
    quest.costBase = 50;
    auto cost = [&](int level) { return normal_.CalcQuestCost(50.0, level).Value(); };

    LevelCost two = normal_.CalcQuestCost(quest, 3, 2);
    EXPECT_EQ(two.level, 4);
    EXPECT_DOUBLE_EQ(two.amount.Value(), cost(3) + cost(4));

    SetCoins(0);
    LevelCost one = normal_.CalcQuestCost(quest, 1, -1);
    EXPECT_EQ(one.level, 1);
    EXPECT_DOUBLE_EQ(one.amount.Value(), cost(1));

    SetCoins(cost(3) + cost(4));
    EXPECT_EQ(normal_.CalcQuestCost(quest, 3, -1).level, 3);
    SetCoins(cost(3) + cost(4) + cost(5) + 1);
    EXPECT_EQ(normal_.CalcQuestCost(quest, 3, -1).level, 5);

    EXPECT_EQ(normal_.CalcQuestLevelUpCost(quest, 6, 0).level, 5);
    quest.costBase = 0;
    LevelCost none = normal_.CalcQuestCost(quest, 6, -1);
    EXPECT_EQ(none.level, 5);
    EXPECT_EQ(none.amount.Value(), 0.0);
}

TEST_F(LevelCalcTest, PowerUpPurchases) {
    PowerUpMaster tap;
    tap.type = PowerUpType::Tap;
    tap.costBase = 10;
    tap.maxLv = -1;
    auto cost = [&](int level) { return normal_.CalcTapCost(10, level).Value(); };

    // Max: a cumulative cost equal to the coins is still bought; below one level buys one.
    SetCoins(cost(3) + cost(4));
    LevelCost max = normal_.CalcPowerUpCost(tap, 2, -1);
    EXPECT_EQ(max.level, 4);
    EXPECT_DOUBLE_EQ(max.amount.Value(), cost(3) + cost(4));
    SetCoins(0);
    LevelCost one = normal_.CalcPowerUpCost(tap, 2, -1);
    EXPECT_EQ(one.level, 3);
    EXPECT_DOUBLE_EQ(one.amount.Value(), cost(3));

    // A level limit ends a count early at the limit.
    tap.maxLv = 20;
    LevelCost capped = normal_.CalcPowerUpCost(tap, 18, 10);
    EXPECT_EQ(capped.level, 20);
    EXPECT_DOUBLE_EQ(capped.amount.Value(), cost(19) + cost(20));

    // The portal stays five depths behind the run: x10 from 12 at depth 20 reaches 15.
    PowerUpMaster portal;
    portal.type = PowerUpType::Portal;
    portal.costBase = 100;
    portal.maxLv = -1;
    run->dungeon.SetInitialDepth(20);
    LevelCost p = normal_.CalcPowerUpCost(portal, 12, 10);
    EXPECT_EQ(p.level, 15);
    EXPECT_DOUBLE_EQ(p.amount.Value(), normal_.CalcPortalCost(100, 13).Value() +
                                           normal_.CalcPortalCost(100, 14).Value() +
                                           normal_.CalcPortalCost(100, 15).Value());

    // A max purchase of a free row walks to the limit that ends it: the maximum level, or the
    // portal five depths behind the run. Only a row with neither limit stops after one level (it
    // used to count on for two billion levels).
    const struct {
        const char* name;
        PowerUpType type;
        int32_t maxLv;
        int32_t depth;
        int32_t from;
        int32_t level;
    } freeRows[] = {
        {"free, no limit", PowerUpType::Return, -1, 20, 5, 6},
        {"free, maxLv 50", PowerUpType::Return, 50, 20, 10, 50},
        {"free portal at depth 40", PowerUpType::Portal, -1, 40, 10, 35},
        {"free portal with maxLv 20 at depth 40", PowerUpType::Portal, 20, 40, 10, 20},
    };
    SetCoins(1e9);
    for (const auto& row : freeRows) {
        SCOPED_TRACE(row.name);
        PowerUpMaster free;
        free.type = row.type;
        free.costBase = 0;
        free.maxLv = row.maxLv;
        run->dungeon.SetInitialDepth(row.depth);
        LevelCost f = normal_.CalcPowerUpCost(free, row.from, -1);
        EXPECT_EQ(f.level, row.level);
        EXPECT_EQ(f.amount.Value(), 0.0);
    }

    EXPECT_EQ(normal_.CalcPowerUpCost(tap, 7, 0).level, 7);
}

}  // namespace
}  // namespace solvane::testing_modes
