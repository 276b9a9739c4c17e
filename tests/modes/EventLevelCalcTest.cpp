// The curves of the labyrinth and defence events: monster growth, the medal unlocks, the free
// portals and the event abilities on the cost and coin curves.
#include <cmath>
#include <stdexcept>

#include "ModesFixture.h"
#include "battle/MonsterParams.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "modes/DefendLevelCalc.h"
#include "modes/LabyrinthGameMode.h"
#include "modes/LabyrinthLevelCalc.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane::testing_modes {
namespace {

// Widens a float constant without rounding it again, so an expected value carries the same
// single-precision error as the curve. 1.35f is about 1.8e-8 off 1.35 in relative terms; raised to
// the power 299 that grows to about 5e-6, far outside the 1e-12 tolerance used here.
double F(float v) {
    return static_cast<double>(v);
}

// The base row for the growth curves. Fields set to 1 show a growth factor directly, and the
// distinct chances 7, 3 and 1 show which ones a curve replaced and which it left alone.
MonsterParams Monster() {
    MonsterParams p;
    p.atk_ = BigInteger(100);
    p.maxHp_ = BigInteger(50);
    p.walkSpd_ = 1.0f;
    p.secsPerAtk_ = 2.0f;
    p.attackAnimMult_ = 1.0f;
    p.knockBack_ = 1.0f;
    p.weight_ = 1.0f;
    p.atkRange_ = 1.0f;
    p.multipleRange_ = 1.0f;
    p.doubleAttackProp_ = 7;
    p.doubleAttack2Prop_ = 3;
    p.doubleAttack3Prop_ = 1;
    p.guard_ = 2;
    return p;
}

// Fixture for the curves alone: the event modes get no main object and load no save data, and
// SetUp writes the event values straight into them. Members are built in declaration order, so
// each labyrinth mode exists before the calculator that takes its address.
class EventLevelCalcTest : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        GameEventMaster event;
        event.initialCoin = 1200;
        event.initialMonsterAtk = 10;
        event.initialMonsterHp = 20;
        event.initialMonsterCoin = 5;
        labyrinth_.eventMaster = event;
        boss_.eventMaster = event;
        // The boss labyrinth's own values all differ from the event row's 10, 20 and 5, so a
        // result tells which field a curve started from.
        boss_.initialMonsterAtk = 2;
        boss_.initialMonsterHp = 3;
        boss_.initialBossAtk = 40;
        boss_.initialBossHp = 50;
        boss_.initialMonsterCoin = 7;
        for (int i = 0; i < 3; ++i) {
            PlayerParamMaster row;
            row.index = i;
            // The rows cost 10, 20 and 30 medals. The soldier and draw prices below are read from
            // them.
            row.unlockMedal = 10 * (i + 1);
            master_.playerTable.rows.push_back(row);
        }
        Mgr::SetMaster(&master_);
    }
    void TearDown() override {
        // The table pointer refers to a fixture member and is cleared before that member goes.
        Mgr::SetMaster(nullptr);
        ModesTest::TearDown();
    }

    MasterManager master_;
    LabyrinthGameMode labyrinth_{nullptr, 0};
    LabyrinthBossGameMode boss_{nullptr, 1};
    LabyrinthLevelCalc calc_{&labyrinth_};
    LabyrinthBossLevelCalc bossCalc_{&boss_};
    DefendLevelCalc defend_{&mode_};
};

TEST_F(EventLevelCalcTest, LabyrinthMonstersGrowWithTheLevel) {
    MonsterParamMaster ordinary;
    MonsterParamMaster boss;
    boss.isBoss = true;

    // Level 0: only attack and hit points change.
    MonsterParams zero = Monster();
    calc_.CalcMonsterParam(zero, 0, ordinary);
    // The growth exponent is the level minus one, so level 0 divides once: 1000 / 1.35 is about
    // 740.7. Comparing the quotient with 1 makes the tolerance relative, which the very large
    // values further down need.
    EXPECT_NEAR(zero.atk_.Value() / (10 * 100 / F(1.35f)), 1.0, 1e-12);
    EXPECT_NEAR(zero.maxHp_.Value() / (20 * 50 / F(1.3585f)), 1.0, 1e-12);
    EXPECT_EQ(zero.walkSpd_, 1.0f);
    EXPECT_EQ(zero.secsPerAtk_, 2.0f);
    EXPECT_EQ(zero.atkRange_, 1.0f);
    EXPECT_EQ(zero.doubleAttackProp_, 7);

    // From level 300: twice as fast, twice as often, the range by 1.2 - 1 in single precision.
    MonsterParams deep = Monster();
    calc_.CalcMonsterParam(deep, 300, ordinary);
    EXPECT_EQ(deep.walkSpd_, 2.0f);
    EXPECT_EQ(deep.secsPerAtk_, 1.0f);
    EXPECT_EQ(deep.knockBack_, 1.5f);
    EXPECT_EQ(deep.atkRange_, 1.0f + (1.2f - 1.0f));
    EXPECT_EQ(deep.doubleAttackProp_, 10);
    // At level 300 the base growth runs for 299 levels. On top come a doubling for every ten
    // levels, 2 to the power 30, and a factor of 5 for every hundred, 5 x 5 x 5 = 125.
    EXPECT_NEAR(deep.atk_.Value() / (10 * 100 * std::pow(F(1.35f), 299) * std::pow(2.0, 30) * 125),
                1.0, 1e-12);

    // The first chance does not simply rise with the level: a boss has 25 at 200 but 10 at 250. An
    // ordinary monster keeps its own 7 at 150 and has 10 at 201. The second chance stays at the
    // row's 3 until it becomes 25 at 301, just past the level 300 checked above.
    struct Case {
        int level;
        bool isBoss;
        int dap, dap2;
    } cases[] = {
        {200, true, 25, 3}, {250, true, 10, 3},  {301, true, 50, 25},
        {150, false, 7, 3}, {201, false, 10, 3}, {301, false, 50, 25},
    };
    for (const Case& c : cases) {
        // CalcMonsterParam changes its argument in place, so every case needs a fresh row.
        MonsterParams p = Monster();
        calc_.CalcMonsterParam(p, c.level, c.isBoss ? boss : ordinary);
        EXPECT_EQ(p.doubleAttackProp_, c.dap) << c.level << (c.isBoss ? " boss" : "");
        EXPECT_EQ(p.doubleAttack2Prop_, c.dap2) << c.level << (c.isBoss ? " boss" : "");
    }

    // The boss labyrinth: a boss fights 20 levels up with the boss values.
    MonsterParams bossAt80 = Monster();
    bossCalc_.CalcMonsterParam(bossAt80, 80, boss);
    EXPECT_EQ(bossAt80.doubleAttackProp_, 100);
    EXPECT_EQ(bossAt80.doubleAttack2Prop_, 60);
    EXPECT_EQ(bossAt80.doubleAttack3Prop_, 33);
    // 80 + 20 - 1 gives the exponent 99, starting from the boss attack of 40. The doublings and
    // fivefold steps of the ordinary labyrinth are absent here.
    EXPECT_NEAR(bossAt80.atk_.Value() / (40 * 100 * std::pow(F(1.35f), 99)), 1.0, 1e-12);
    EXPECT_NEAR(bossAt80.maxHp_.Value() / (50 * 50 * std::pow(F(1.3585f), 99)), 1.0, 1e-12);
    // The walking speed uses the raised level too: 100 of 300 levels add a third.
    EXPECT_EQ(bossAt80.walkSpd_, 1.0f + 100.0f / 300.0f);
    MonsterParams minion = Monster();
    bossCalc_.CalcMonsterParam(minion, 80, ordinary);
    EXPECT_EQ(minion.doubleAttackProp_, 7);
    // An ordinary monster gets no extra 20 levels, so its exponent is 79 and it starts from the
    // mode's monster attack of 2.
    EXPECT_NEAR(minion.atk_.Value() / (2 * 100 * std::pow(F(1.35f), 79)), 1.0, 1e-12);
}

TEST_F(EventLevelCalcTest, LabyrinthCurvesReadTheModeAtEveryCall) {
    // Coins grow with the level itself, so level 0 pays the initial value, while the hit points
    // use the level minus one. Skills start at twice their base cost and grow by 1.8 from the
    // second level: 300 at level 3 gives 600 x 1.8 x 1.8 = 1944.
    struct Case {
        const char* what;
        double got, want;
    } cases[] = {
        {"coin level 10", calc_.CalcCoin(10).Value(), 5 * std::pow(F(1.336f), 10) * 2},
        {"coin level 100", calc_.CalcCoin(100).Value(), 5 * std::pow(F(1.336f), 100) * 1024 * 5},
        {"boss coin has no steps", bossCalc_.CalcCoin(10).Value(), 7 * std::pow(F(1.336f), 10)},
        {"skill level 1", calc_.CalcSkillCost(600, 1).Value(), 1200},
        {"skill level 3", bossCalc_.CalcSkillCost(300, 3).Value(), 600 * F(1.8f) * F(1.8f)},
        {"draw", calc_.CalcGachaCost(-1, 2).Value(), 1200.0 * 25 / 4},
        {"boss hp has no steps", bossCalc_.Calc3Hp(BigInteger(10), 11).Value(),
         10 * std::pow(F(1.3585f), 10)},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got / c.want, 1.0, 1e-12) << c.what;
    EXPECT_EQ(calc_.CalcPortalCost(1000, 50).Value(), 0.0);
    EXPECT_EQ(bossCalc_.CalcPowerUpCost(1000, 7, PowerUpType::Portal).Value(), 0.0);
    // Changing the event after the calculator was built moves level 0 from 5 to 10, so the
    // calculator must not keep a copy of the event values.
    labyrinth_.eventMaster.initialMonsterCoin = 10;
    EXPECT_NEAR(calc_.CalcCoin(0).Value(), 10.0, 1e-9);
}

TEST_F(EventLevelCalcTest, BossLabyrinthUnlocksWithMedals) {
    run->stats.coin = BigInteger(1e9);
    PowerUpMaster coinPowerUp;
    // A medal price of -1 means there is no medal unlock, and the cost is then that of the
    // ordinary coin curve.
    coinPowerUp.unlockMedal = -1;
    coinPowerUp.costBase = 100;
    coinPowerUp.type = PowerUpType::Return;
    const LevelCost byCoins = bossCalc_.CalcPowerUpCost(coinPowerUp, 0, 1);
    EXPECT_EQ(byCoins.currency, CurrencyType::Coin);
    EXPECT_DOUBLE_EQ(byCoins.amount.Value(),
                     bossCalc_.CalcPowerUpLevelUpCost(coinPowerUp, 0, 1).amount.Value());

    PowerUpMaster medalPowerUp = coinPowerUp;
    medalPowerUp.unlockMedal = 4;
    // Whatever count is asked for, an unlock buys exactly one level. The row's 4 medals are
    // charged five times over, giving 20.
    for (int count : {1, 10, -1}) {
        const LevelCost medals = bossCalc_.CalcPowerUpCost(medalPowerUp, 0, count);
        EXPECT_EQ(medals.currency, CurrencyType::Medal) << count;
        EXPECT_EQ(medals.amount.Value(), 20.0) << count;
        EXPECT_EQ(medals.level, 1) << count;
    }
    // Once unlocked, levels cost coins.
    EXPECT_EQ(bossCalc_.CalcPowerUpCost(medalPowerUp, 1, 1).currency, CurrencyType::Coin);

    QuestMaster quest;
    quest.unlockMedal = 2;
    quest.costBase = 10;
    // A quest is unlocked from level 1, where a power-up is unlocked from level 0. The request for
    // ten levels still yields one, at three times the row's 2 medals.
    const LevelCost questUnlock = bossCalc_.CalcQuestCost(quest, 1, 10);
    EXPECT_EQ(questUnlock.currency, CurrencyType::Medal);
    EXPECT_EQ(questUnlock.amount.Value(), 6.0);
    EXPECT_EQ(questUnlock.level, 1);

    // Soldiers pay the row's medal price unscaled, 20 for the second row, and the count of 5 does
    // not raise it.
    EXPECT_EQ(bossCalc_.CalcSoldierCost(master_.playerTable.rows[1], 0, 5).amount.Value(), 20.0);
    EXPECT_EQ(bossCalc_.GetGachaCurrencyType(), CurrencyType::Medal);
    // The draw price is the medal price of the row with that index, 30 for index 2. Indexes
    // outside the three rows throw, including the -1 that the ordinary labyrinth accepts.
    EXPECT_EQ(bossCalc_.CalcGachaCost(2, 9).Value(), 30.0);
    EXPECT_THROW(bossCalc_.CalcGachaCost(-1, 0), std::out_of_range);
    EXPECT_THROW(bossCalc_.CalcGachaCost(3, 0), std::out_of_range);
}

TEST_F(EventLevelCalcTest, DefenderMonstersRampWithTheWaveLevel) {
    MonsterParamMaster row;
    row.hpDefend = 40;
    row.atkRangeDefend = 2.5f;
    MonsterParamMaster bossRow = row;
    bossRow.isBoss = true;

    MonsterParams first = Monster();
    defend_.CalcMonsterParam(first, 1, row);
    EXPECT_EQ(first.atk_.Value(), 100.0);
    EXPECT_EQ(first.maxHp_.Value(), 40.0);  // the defence hit points replace the row's
    EXPECT_EQ(first.atkRange_, 2.5f);
    EXPECT_EQ(first.walkSpd_, 1.0f);
    EXPECT_EQ(first.secsPerAtk_, 2.0f);
    // The defence clears the row's own double attack chances of 7 and 3 at level 1, while the
    // guard of 2 is kept.
    EXPECT_EQ(first.doubleAttackProp_, 0);
    EXPECT_EQ(first.doubleAttack2Prop_, 0);
    EXPECT_EQ(first.guard_, 2);

    // Level 88 (d = 30) starts the ramps, level 358 (d = 120) ends them.
    MonsterParams start = Monster();
    defend_.CalcMonsterParam(start, 88, row);
    EXPECT_EQ(start.walkSpd_, 1.0f);
    EXPECT_NEAR(start.maxHp_.Value() / (40 * std::pow(F(1.2f), 87)), 1.0, 1e-12);
    MonsterParams end = Monster();
    defend_.CalcMonsterParam(end, 358, row);
    EXPECT_EQ(end.walkSpd_, 3.0f);
    EXPECT_EQ(end.atkRange_, 2.5f * 1.5f);
    EXPECT_EQ(end.secsPerAtk_, 1.0f);
    EXPECT_EQ(end.doubleAttack2Prop_, 60);
    MonsterParams bossEnd = Monster();
    // A boss at the same level keeps its guard of 2, where an ordinary monster reaches 5 in the
    // last case below.
    defend_.CalcMonsterParam(bossEnd, 358, bossRow);
    EXPECT_EQ(bossEnd.knockBack_, 5.0f);
    EXPECT_EQ(bossEnd.doubleAttackProp_, 100);
    EXPECT_EQ(bossEnd.guard_, 2);

    // With d as (level - 1) / 3 + 1 in whole numbers, level 117 is d = 39 and level 118 is d = 40,
    // where the chance jumps from 0 to 80. The guard gains one at d = 60, 90 and 120, which are
    // levels 178, 268 and 358.
    struct Case {
        int level;
        int dap, guard;
    } cases[] = {{117, 0, 2}, {118, 80, 2}, {177, 80, 2}, {178, 80, 3}, {268, 80, 4}, {358, 80, 5}};
    for (const Case& c : cases) {
        MonsterParams p = Monster();
        defend_.CalcMonsterParam(p, c.level, row);
        EXPECT_EQ(p.doubleAttackProp_, c.dap) << c.level;
        EXPECT_EQ(p.guard_, c.guard) << c.level;
    }
}

TEST_F(EventLevelCalcTest, DefenderAbilitiesBendTheCostAndCoinCurves) {
    EXPECT_NEAR(defend_.CalcTapCost(1000, 3).Value() / (1000 * F(1.21f) * F(1.21f)), 1.0, 1e-12);
    // Level 10 applies nine steps of growth and a further factor of 1.5, which level 2 below does
    // not have.
    EXPECT_NEAR(defend_.CalcQuestCost(100.0, 10).Value() / (100 * std::pow(F(1.155f), 9) * 1.5),
                1.0, 1e-12);
    EXPECT_NEAR(defend_.CalcCoin(10).Value() / (240 * std::pow(F(1.17f), 10)), 1.0, 1e-12);

    abilities_.values[AbilityType::TapCostDownGrad] = 467;
    abilities_.values[AbilityType::QuestCostDownGrad] = 100;
    abilities_.values[AbilityType::DefeatCoinUpGrad] = 100;
    // This call fixes the tap and quest bases from the abilities set just above, so it has to come
    // after them and before the costs are checked.
    defend_.PrepareAbilityValueAndSetEventId(2);
    EXPECT_EQ(defend_.eventId, 2);
    // About 467 brings the tap base to 1; no floor holds it there.
    const float tapBase = 1.21f - 467.0f / 100.0f * 0.045f;
    EXPECT_NEAR(tapBase, 1.0f, 1e-3f);
    EXPECT_NEAR(defend_.CalcTapCost(1000, 11).Value() / (1000 * std::pow(F(tapBase), 10)), 1.0,
                1e-12);
    const float questBase = 1.155f - 1.0f * 0.015f;
    EXPECT_NEAR(defend_.CalcQuestCost(100.0, 2).Value() / (100 * F(questBase)), 1.0, 1e-12);
    // The coin ability is read at every call; level 0 is 240 whatever it is.
    EXPECT_NEAR(defend_.CalcCoin(1).Value() / (240 * F(1.17f + 0.0175f)), 1.0, 1e-12);
    EXPECT_EQ(defend_.CalcCoin(0).Value(), 240.0);
    // Clearing the ability without preparing again leaves the tap cost unchanged, which shows that
    // the prepared value is used. The base is about 0.99985, so level 11 costs about 998.5,
    // slightly less than the first level's 1000.
    abilities_.values[AbilityType::TapCostDownGrad] = 0;
    EXPECT_NEAR(defend_.CalcTapCost(1000, 11).Value() / (1000 * std::pow(F(tapBase), 10)), 1.0,
                1e-12);

    EXPECT_NEAR(defend_.CalcPlayerCost(100, 10).Value() /
                    (std::pow(F(1.14f), 9) * F(std::pow(1.5f, 1.0f)) * 100),
                1.0, 1e-12);
    EXPECT_EQ(defend_.GetGachaCurrencyType(), CurrencyType::Medal);
    EXPECT_EQ(defend_.CalcGachaCost(0, 5).Value(), 10.0);

    // First levels with medals, one at a time; a power-up without a medal price with coins.
    QuestMaster quest;
    quest.unlockMedal = 3;
    // The defence charges the medal price as it stands, 3 for this quest and 4 for the power-up
    // below, without the boss labyrinth's multiples.
    const LevelCost questUnlock = defend_.CalcQuestCost(quest, 1, -1);
    EXPECT_EQ(questUnlock.currency, CurrencyType::Medal);
    EXPECT_EQ(questUnlock.amount.Value(), 3.0);
    EXPECT_EQ(questUnlock.level, 1);
    PowerUpMaster powerUp;
    powerUp.unlockMedal = -1;
    powerUp.costBase = 10;
    powerUp.type = PowerUpType::Return;
    EXPECT_EQ(defend_.CalcPowerUpCost(powerUp, 0, 1).currency, CurrencyType::Coin);
    powerUp.unlockMedal = 4;
    EXPECT_EQ(defend_.CalcPowerUpCost(powerUp, 0, 1).amount.Value(), 4.0);
}

TEST_F(EventLevelCalcTest, DefenderUniqueSoldiersCostFiftyTimesMore) {
    UniquePlayerParamMaster row;
    row.index = 7;
    UniquePlayerParams unique;
    unique.master = &row;
    unique.values().baseCost = 10;
    // The base cost of 10 enters the soldier curve as 500. Two levels bought from level 4 end at
    // level 6 and cost the prices of levels 5 and 6 together.
    const LevelCost cost = defend_.CalcUniqueSoldierCost(unique, 4, 2);
    const LevelCost asKind =
        defend_.CalcPlayerLevelUpCost(unique.masterIndex(), unique.type(), 500, 4, 2);
    EXPECT_EQ(cost.level, 6);
    EXPECT_DOUBLE_EQ(cost.amount.Value(), asKind.amount.Value());
    EXPECT_NEAR(cost.amount.Value() / (defend_.CalcPlayerCost(500, 5).Value() +
                                       defend_.CalcPlayerCost(500, 6).Value()),
                1.0, 1e-12);
}

}  // namespace
}  // namespace solvane::testing_modes
