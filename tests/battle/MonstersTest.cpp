// A monster's record (level, weakening abilities, variations), the visual parameters, the
// dungeon areas and the monster creation tuner.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LaneWorldFixture.h"
#include "battle/MonsterCreation.h"
#include "battle/MonsterCreationTuner.h"
#include "battle/VisualParams.h"

namespace solvane::testing {
namespace {

// The base record behind the expected numbers below: hp 1000, atk 100 and walk speed 2 feed the
// variation table, and strength 3 feeds the size test. Changing a value here shifts those
// expectations.
MonsterParamMaster Row() {
    MonsterParamMaster row;
    row.key = "ogre";
    row.index = 0;
    row.hp = 1000;
    row.atk = 100;
    row.walkSpd = 2;
    row.knockBack = 1;
    row.weight = 10;
    row.secsPerAtk = 2;
    row.strength = 3;
    row.flipX = true;
    return row;
}

TEST(MonsterParamsTest, WeakeningAbilitiesAndVariationsAsATable) {
    // Only the listed ability types have a sum; TableAbilities answers 0 for the others, so each
    // case isolates its own abilities.
    struct Case {
        const char* name;
        std::map<AbilityType, int64_t> sums;
        bool defence;
        FighterVariationType variation;
        double hp, atk;
        float walk;
    };
    using A = AbilityType;
    using V = FighterVariationType;
    // Reductions are percentages applied one after the other. For the quarter, 50 takes 1000 to
    // 500, then 80 is capped at 50 and takes 500 to 250. The uncapped HP sum of 120 stops at 0
    // instead of turning negative. Giant multiplies hp by 7 and atk by 3, super giant by 20 and 5,
    // but the Boss flag switches the giant scaling off.
    const Case cases[] = {
        {"plain", {}, false, V::None, 1000, 100, 2},
        {"two capped HP halvings leave a quarter",
         {{A::MonsterHpDown2, 50}, {A::MonsterHpDown3, 80}},
         false,
         V::None,
         250,
         100,
         2},
        {"the plain reductions reach 0",
         {{A::MonsterAtkDown, 100}, {A::MonsterHpDown, 120}},
         false,
         V::None,
         0,
         0,
         2},
        {"a negative sum raises", {{A::MonsterAtkDown, -50}}, false, V::None, 1000, 150, 2},
        {"the capped ones take at most half",
         {{A::MonsterAtkDown2, 90}, {A::MonsterSpdDown, 60}},
         false,
         V::None,
         1000,
         50,
         1},
        {"the defence mode ignores the first two",
         {{A::MonsterAtkDown, 100}, {A::MonsterHpDown, 100}, {A::MonsterHpDown2, 50}},
         true,
         V::None,
         500,
         100,
         2},
        {"giant", {}, false, V::Giant, 7000, 300, 1.3f},
        {"super giant", {}, false, V::SuperGiant, 20000, 500, 1},
        {"giant boss is not scaled", {}, false, BitOr(V::Giant, V::Boss), 1000, 100, 2},
        {"boss", {}, false, V::Boss, 1000, 100, 2},
        {"elite", {}, false, V::Elite, 1000, 100, 2},
    };
    const MonsterParamMaster row = Row();
    // Abilities, mode and params are made anew for each case, so no sum carries over. The mode's
    // levelUp is 0, which keeps its level factor at 1 and leaves the row's numbers as the base.
    for (const Case& c : cases) {
        TableAbilities abilities;
        abilities.byType = c.sums;
        LaneMode mode;
        mode.defence = c.defence;
        solvane::MonsterParams p;
        p.UpdateParam(row, 0, &mode, &abilities, c.variation);
        EXPECT_DOUBLE_EQ(p.maxHp().Value(), c.hp) << c.name;
        EXPECT_DOUBLE_EQ(p.atk().Value(), c.atk) << c.name;
        EXPECT_FLOAT_EQ(p.walkSpd(), c.walk) << c.name;
        EXPECT_EQ(p.variation(), c.variation) << c.name;
        // A second rebuild starts from the row again.
        p.UpdateParam(row, 0, &mode, &abilities, c.variation);
        // Working on the previous result instead would show here: the quarter case would fall to
        // 62.5 and the giant's 7000 hp would grow to 49000.
        EXPECT_DOUBLE_EQ(p.maxHp().Value(), c.hp) << c.name << ", rebuilt";
    }
    solvane::MonsterParams giant;
    // Mode and abilities may both be null; the record then comes from the row and the variation
    // alone. Giant turns knock back 1 into 1.5, weight 10 into 18 and the attack interval 2 into
    // 3.
    giant.UpdateParam(row, 0, nullptr, nullptr, V::Giant);
    EXPECT_FLOAT_EQ(giant.knockBack(), 1.5f);
    EXPECT_FLOAT_EQ(giant.weight(), 18.0f);
    EXPECT_FLOAT_EQ(giant.secsPerAtk(), 3.0f);
    EXPECT_EQ(giant.criticalRate(), 1);
    EXPECT_FLOAT_EQ(giant.criticalDamageRate(), 2.0f);
}

TEST(MonsterParamsTest, KeysFollowTheVariation) {
    const MonsterParamMaster row = Row();
    solvane::MonsterParams p;
    p.UpdateParam(row, 0, nullptr, nullptr, FighterVariationType::Elite);
    EXPECT_EQ(p.attackAnimKey(), row.GetAttackAnimKey(FighterVariationType::Elite));
    EXPECT_EQ(p.iconKey(), "monster/ogre/ogre-icon");
    EXPECT_TRUE(p.flipX());
    EXPECT_FALSE(p.IsDistantCameraBattle());

    PlayerParamMaster soldier;
    soldier.key = "knight";
    soldier.index = 5;
    // The variation changes the animation path, folder and file name alike, but not the icon: an
    // elite knight still shows the plain knight's icon.
    const VisualParams elite(soldier, FighterVariationType::Elite);
    EXPECT_EQ(elite.attackAnimKey(), "player/knight-elite/knight-elite-attack");
    EXPECT_EQ(elite.iconKey(), "player/knight/knight-icon");
    EXPECT_FALSE(elite.flipX()) << "a soldier row is never mirrored";
    EXPECT_TRUE(VisualParams(row, FighterVariationType::None).flipX());
    const InstanteVisualParams bartender("unique/bartender/bartender");
    EXPECT_EQ(bartender.idleAnimKey(), "unique/bartender/bartender-idle");
    EXPECT_EQ(bartender.uiScalePercent(), 100);
}

TEST(MonsterCreationTest, StrengthGrowsWithTheSize) {
    const MonsterParamMaster row = Row();
    // The row's strength of 3 is multiplied by 10 for a giant and by 25 for a super giant; an
    // elite keeps it.
    EXPECT_EQ(MonsterCreation(&row, FighterVariationType::None, false).strength, 3);
    EXPECT_EQ(MonsterCreation(&row, FighterVariationType::Giant, false).strength, 30);
    EXPECT_EQ(MonsterCreation(&row, FighterVariationType::SuperGiant, false).strength, 75);
    EXPECT_EQ(MonsterCreation(&row, FighterVariationType::Elite, false).strength, 3);
    EXPECT_EQ(MonsterSampler().Choose(), nullptr);
    MonsterSampler::Builder builder;
    // Only the last entry has a weight above 0, so the random draw has one possible result.
    // Getting null would mean that the weightless second entry was chosen.
    builder.Add(&row, 0).Add(nullptr, 0).Add(&row, 1);
    EXPECT_EQ(builder.Build().Choose(), &row);
}

// --- areas ----------------------------------------------------------------------------------

TEST_F(LaneWorldTest, AreasLieThreeApartAndStageIndicesOutsideTheTableFallBack) {
    // InitializeDungeon reads this flag, so it has to be set before the world starts.
    lane_->mode.placeBosses = false;
    lane_->Start();
    DungeonManager& dungeon = *lane_->world->dungeon;
    // Area i lies at 3 * (i + 1): area 0 at 3, area 4 at 15. With the mode's ten areas, index 9 is
    // the last and holds the boss.
    EXPECT_FLOAT_EQ(dungeon.areas[0]->x, 3.0f);
    EXPECT_EQ(dungeon.areas[0]->Depth(), 3);
    EXPECT_FLOAT_EQ(dungeon.areas[4]->x, 15.0f);
    EXPECT_TRUE(dungeon.areas[9]->IsBossArea);
    EXPECT_FALSE(dungeon.areas[8]->IsBossArea);
    EXPECT_EQ(dungeon.FindByBossIndex(0), dungeon.areas[9].get());

    engine::LogCapture log;
    DungeonArea low(0, &lane_->mode);
    // An index below the table takes the first stage, and one above it takes the last. The log
    // capture has to exist before these calls to see their messages.
    low.Setup(-1, nullptr);
    EXPECT_EQ(low.stage, &lane_->master.stageTable[0]);
    DungeonArea high(0, &lane_->mode);
    high.Setup(99, nullptr);
    EXPECT_EQ(high.stage, &lane_->master.stageTable[lane_->master.stageTable.Count() - 1]);
    EXPECT_TRUE(log.Contains("stageIndex が不正です: 99"));
}

TEST_F(LaneWorldTest, SpawningWaitsStrictlyPastTheTimeAndAnAreaWithoutCreatorsSpawnsNothing) {
    lane_->mode.placeBosses = false;
    lane_->Start();
    EnemyPool& pool = *lane_->world->enemyPool;
    DungeonArea& area = *lane_->world->dungeon->areas[2];
    const MonsterParamMaster* slime = lane_->master.monsterTable.Get("slime");
    std::vector<MonsterCreator> creators;
    // Equal minimum and maximum fix the interval at one second, so the next creation time can be
    // checked exactly.
    creators.emplace_back(slime, 1.0f, 1.0f, std::vector<float>{1, 0, 0});
    creators.back().nextCreationTime = GameTime::time();
    area.SetMonsterCreator(std::move(creators), 4);
    const int32_t before = pool.TotalAliveCount();
    area.OnUpdate(pool);
    EXPECT_EQ(pool.TotalAliveCount(), before) << "exactly now does not spawn";
    GameTime::SetTime(GameTime::time() + 0.01f);
    area.OnUpdate(pool);
    EXPECT_EQ(pool.TotalAliveCount(), before + 1);
    // The interval counts from the moment of the spawn, not from the time that was due: 1.01 s
    // after the start, not 1.0.
    EXPECT_FLOAT_EQ(area.monsters[0].nextCreationTime, GameTime::time() + 1.0f);
    // The creator is not due for another second, yet the call succeeds, so ChooseMonsterAt does
    // not wait for the timer. Index 1 is past the single creator and gives false.
    EXPECT_TRUE(area.ChooseMonsterAt(0, pool));
    EXPECT_FALSE(area.ChooseMonsterAt(1, pool));
    area.Deactivate();
    EXPECT_FALSE(area.ChooseMonsterAt(0, pool));
    EXPECT_FALSE(area.isActive);
}

TEST_F(LaneWorldTest, ReachingADepthThatSkipsTwoAreasActivatesTheThird) {
    lane_->mode.placeBosses = false;
    lane_->Start();
    DungeonManager& dungeon = *lane_->world->dungeon;
    // Starting the world has already recorded area 0, which would spoil the comparison below.
    lane_->mode.activated.clear();
    // Areas 0, 1 and 2 lie at depths 3, 6 and 9. Depth 8 is past the first two, so area 2 becomes
    // current, and area 1 is skipped without being activated on the way.
    dungeon.DeactivateCurrentDungeonAndNextAreaActive(8);
    EXPECT_FALSE(dungeon.areas[0]->isActive);
    EXPECT_FALSE(dungeon.areas[1]->isActive);
    EXPECT_EQ(dungeon.currentDungeon(), dungeon.areas[2].get());
    EXPECT_EQ(lane_->mode.activated, std::vector<int32_t>{2});
    // The last area lies at 30, and reaching an area's depth already counts as passing it.
    dungeon.DeactivateCurrentDungeonAndNextAreaActive(30);
    EXPECT_EQ(dungeon.currentDungeon(), nullptr) << "past the end there is no current area";
    const int32_t alive = lane_->world->enemyPool->TotalAliveCount();
    // 120 frames are two seconds, while the mode's creators first fall due within one second, so
    // an area still in use would have had time to spawn. The count may drop, hence the comparison
    // with at most.
    for (int i = 0; i < 120; ++i) LaneWorld::Frame();
    EXPECT_LE(lane_->world->enemyPool->TotalAliveCount(), alive) << "and nothing spawns";
}

TEST_F(LaneWorldTest, ReplacingADeadBossDoesNotReturnItAgain) {
    lane_->Start();
    DungeonArea& area = *lane_->world->dungeon->areas[9];
    MonsterFighter* first = area.assignedBoss;
    ASSERT_NE(first, nullptr);
    first->ExecuteReturn();
    EXPECT_EQ(area.assignedBoss, nullptr) << "the area forgets a boss that left";
    // Counted after the first boss has left, so the replacement must add exactly one. Returning
    // the old boss a second time could disturb this count.
    const int32_t alive = lane_->world->enemyPool->TotalAliveCount();
    MonsterFighter* second = area.InstantiateAndReplaceBoss(area.stage->GetDefaultBossMaster());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(lane_->world->enemyPool->TotalAliveCount(), alive + 1);
    EXPECT_TRUE(area.HasBoss());
}

// --- the tuner --------------------------------------------------------------------------------

TEST(MonsterCreationTunerTest, GraphsAndAreaLookUp) {
    const LinearGraph g(2, 4, 10, 20);
    EXPECT_FLOAT_EQ(g.Get(1), 10);
    EXPECT_FLOAT_EQ(g.Get(2), 10);
    EXPECT_FLOAT_EQ(g.Get(3), 15);
    EXPECT_FLOAT_EQ(g.Get(4), 20);
    EXPECT_FLOAT_EQ(g.Get(5), 20);
    // Both ends at 3 make a step instead of a slope, which must not divide by the zero width. The
    // point itself still belongs to the lower side.
    const LinearGraph step(3, 3, 1, 9);
    EXPECT_FLOAT_EQ(step.Get(2.9f), 1);
    EXPECT_FLOAT_EQ(step.Get(3), 1);
    EXPECT_FLOAT_EQ(step.Get(3.1f), 9);

    MonsterCreationTuner tuner;
    tuner.areaTuners = {{0, 4, {}}, {5, 9, {}}};
    // An area outside the ranges takes the nearest one: -1 the first, 40 the last.
    EXPECT_EQ(tuner.FindAreaTuner(-1), &tuner.areaTuners[0]);
    EXPECT_EQ(tuner.FindAreaTuner(7), &tuner.areaTuners[1]);
    EXPECT_EQ(tuner.FindAreaTuner(40), &tuner.areaTuners[1]);
}

// A seed whose first strength draw is Medium (factor 1), so a target stays as the graph gives it.
void SeedForMediumStrength() {
    for (uint64_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 5) != 2) continue;
        // The trial draw has used up the value, so the seed is set again and the tuner's first
        // draw gives the same 2. This works only while the tuner draws the strength before
        // anything else.
        engine::Random::InitState(seed);
        return;
    }
}

TEST(MonsterCreationTunerTest, CreatorsAreAddedUntilTheirSpeedReachesTheTarget) {
    MonsterParamTable monsters;
    monsters.rows.push_back(Row());
    monsters.CreateCache();
    MonsterCreationTuner tuner;
    tuner.SetupDefault(10);
    for (auto& s : tuner.monsterTypeSettings.settings) {
        s.minIntervals = LinearGraph(0, 9, 2, 2);  // mean 4 s: 0.25 a second
        s.maxIntervals = LinearGraph(0, 9, 6, 6);
    }
    tuner.areaTuners = {{0, 9, {{100, "ogre", MCTMonsterType::Small}}}};
    // Each creator adds 0.25 a second. Two reach 0.5 exactly; for 0.3 one is too slow, so a second
    // is added and the total overshoots to 0.5.
    for (const float target : {0.5f, 0.3f}) {
        tuner.popPerSeconds = LinearGraph(0, 9, target, target);
        SeedForMediumStrength();
        const auto creators = tuner.chooseMonsterCreators(3, &monsters);
        EXPECT_EQ(creators.size(), 2u) << "target " << target;
        for (const auto& c : creators) {
            EXPECT_EQ(c.paramMaster, &monsters.rows[0]);
            EXPECT_FLOAT_EQ(c.nextCreationTime, 0.0f);
        }
    }
    // A creator is added before the sum is compared with the target, so even a target of 0 yields
    // one. The seed no longer matters, as a strength factor cannot raise 0.
    tuner.popPerSeconds = LinearGraph(0, 9, 0, 0);
    EXPECT_EQ(tuner.chooseMonsterCreators(3, &monsters).size(), 1u) << "no target: one creator";

    // Intervals of 0 make a speed that never adds up: the loop stops at the first creator.
    for (auto& s : tuner.monsterTypeSettings.settings)
        s.minIntervals = s.maxIntervals = LinearGraph(0, 9, 0, 0);
    tuner.popPerSeconds = LinearGraph(0, 9, 5, 5);
    EXPECT_EQ(tuner.chooseMonsterCreators(3, &monsters).size(), 1u);
    // At 1e9 seconds each creator adds a billionth a second, so a target of 5 is out of practical
    // reach and MaxCreators ends the loop.
    for (auto& s : tuner.monsterTypeSettings.settings)
        s.minIntervals = s.maxIntervals = LinearGraph(0, 9, 1e9f, 1e9f);
    EXPECT_EQ(static_cast<int32_t>(tuner.chooseMonsterCreators(3, &monsters).size()),
              MonsterCreationTuner::MaxCreators);

    engine::LogCapture log;
    // An area without monsters gives an empty list and a single logged error, without entering an
    // endless search for a target speed.
    tuner.areaTuners = {{0, 9, {}}};
    EXPECT_TRUE(tuner.chooseMonsterCreators(3, &monsters).empty());
    EXPECT_EQ(log.Errors(), 1);
}

TEST(MonsterCreationTunerTest, DefaultsAndValidation) {
    MonsterCreationTuner tuner;
    tuner.SetupDefault(30);
    // Thirty stages run from 0 to 29, so 29 reads the far end of the default graphs.
    EXPECT_FLOAT_EQ(tuner.popPerSeconds.Get(29), 0.5f);
    const auto& small = *tuner.GetMonsterTypeSettings(MCTMonsterType::Small);
    EXPECT_FLOAT_EQ(small.variationProbs[0].Get(29), 100);
    EXPECT_FLOAT_EQ(small.variationProbs[1].Get(29), 50);
    EXPECT_FLOAT_EQ(small.variationProbs[2].Get(10), 0);
    EXPECT_FLOAT_EQ(small.minIntervals.Get(0), 6);
    const auto& veryLarge = *tuner.GetMonsterTypeSettings(MCTMonsterType::VeryLarge);
    EXPECT_FLOAT_EQ(veryLarge.variationProbs[1].Get(20), 0) << "rises from stage 20";
    EXPECT_FLOAT_EQ(veryLarge.variationProbs[2].Get(29), 0.5f);
    EXPECT_EQ(tuner.monsterTypeSettings.CheckValidation(), 0);

    const MCTOneMonster slime{100, "slime", MCTMonsterType::Small};
    // The ranges must join without a gap. Area 10 is in none of them, so the error names index 2,
    // the range that starts too late.
    tuner.areaTuners = {{0, 4, {slime}}, {5, 9, {slime}}, {11, 20, {slime}}};
    engine::LogCapture log;
    EXPECT_EQ(tuner.CheckValidation(), 1);
    EXPECT_TRUE(log.Contains("areaTuner index: 2"));
    EXPECT_TRUE(log.Contains("1個のエラーが検出されました"));

    tuner.areaTuners = {{0, 4, {}}};
    tuner.monsterTypeSettings.settings[0].variationProbs.pop_back();
    EXPECT_EQ(tuner.CheckValidation(), 2) << "an area without monsters and a short graph list";
    // settings[0] is still one graph short from the step before. Emptying the area list and
    // removing the last type setting brings the count to 3.
    tuner.areaTuners.clear();
    tuner.monsterTypeSettings.settings.pop_back();
    EXPECT_EQ(tuner.CheckValidation(), 3);
}

}  // namespace
}  // namespace solvane::testing
