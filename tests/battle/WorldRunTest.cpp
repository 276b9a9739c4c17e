// A mode's set-up of the world over the shipped data, then a minute of seeded frames: monsters
// spawn from the first area and die, soldiers walk on, the depth moves the dungeon on, and the
// same seed gives the same run.
#include <gtest/gtest.h>

#include <algorithm>

#include "LaneWorldFixture.h"
#include "battle/BattleLogic.h"
#include "engine/Service.h"

namespace solvane::testing {
namespace {

struct RunFigures {
    int32_t kills = 0;
    int32_t deadSoldiers = 0;
    int32_t depth = 0;
    float frontX = 0;
    int32_t spawnedMonsters = 0;
    std::size_t soldierViews = 0;
    std::size_t monsterViews = 0;
    int32_t errors = 0;
    std::size_t activatedAreas = 0;
    bool operator==(const RunFigures&) const = default;
};

RunFigures RunAMinute(uint64_t seed) {
    engine::Services::ResetAll();
    LaneWorld lane(seed);
    for (int32_t kind = 1; kind < lane.master.playerTable.Count(); ++kind) lane.Hire(kind, 3);
    lane.run->stats.powerUpLevels[1] = 1;  // the portal stands at 1
    // Weakened monsters, so that the soldiers win ground.
    lane.abilities.byType[AbilityType::MonsterAtkDown] = 80;
    lane.abilities.byType[AbilityType::MonsterHpDown] = 60;
    // The shipped rows weigh 1, so every hit throws a fighter some hundred units away; a lane
    // that holds together needs heavier fighters.
    for (auto& row : lane.master.monsterTable.rows) row.weight = 40;
    for (auto& row : lane.master.playerTable.rows) row.weight = 40;
    lane.chara.UpdateAll();

    RunFigures figures;
    engine::LogCapture log;
    BattleSubscription<Fighter&> onDead(BattleLogic::onFighterDead(), [&](Fighter& f) {
        (f.isMonster() ? figures.kills : figures.deadSoldiers) += 1;
    });
    auto* checker = engine::GameObject::Create("DepthChecker")->AddComponent<DepthChecker>();
    checker->watchedWorld = lane.world;
    checker->progress = &lane.mode;
    lane.Start();
    checker->Subscribe(*lane.world);
    EXPECT_NE(lane.world->You(), nullptr) << "the hero stands on the lane";

    for (int frame = 0; frame < 3600; ++frame) {
        LaneWorld::Frame();
        lane.world->playerPool->ForEach(
            [&](PlayerView& v) { figures.frontX = std::max(figures.frontX, v.fighter().x); });
        figures.spawnedMonsters =
            std::max(figures.spawnedMonsters, lane.world->enemyPool->TotalAliveCount());
    }
    figures.depth = lane.run->dungeon.Depth();
    figures.soldierViews = lane.world->playerPool->elements.size();
    figures.monsterViews = lane.world->enemyPool->elements.size();
    figures.errors = log.Errors();
    figures.activatedAreas = lane.mode.activated.size();
    return figures;
}

TEST(WorldRunTest, AMinuteOfFramesSpawnsAndKillsAndTheSameSeedGivesTheSameRun) {
    const RunFigures first = RunAMinute(7);
    EXPECT_GT(first.kills, 0) << "monsters spawned and died";
    EXPECT_GT(first.frontX, 3.0f) << "soldiers walked past the first area";
    EXPECT_GT(first.depth, 3) << "the depth moved on";
    EXPECT_GT(first.activatedAreas, 1u) << "passing an area activates the next";
    EXPECT_EQ(first.errors, 0);
    EXPECT_LE(first.spawnedMonsters, 251);
    EXPECT_EQ(first.soldierViews, 300u) << "the soldier pool never grew";
    EXPECT_EQ(first.monsterViews, 300u) << "the monster pool never grew";

    const RunFigures again = RunAMinute(7);
    EXPECT_EQ(again, first);
}

TEST_F(LaneWorldTest, InitializeBindsTheModeAndPlacesTheHeroAtThePortal) {
    lane_->run->stats.powerUpLevels[1] = 4;
    lane_->Start();
    World& world = *lane_->world;
    EXPECT_EQ(world.currentMode, &lane_->mode);
    EXPECT_FLOAT_EQ(world.GetPortalX(), 4.0f);
    ASSERT_NE(world.You(), nullptr);
    EXPECT_FLOAT_EQ(world.You()->x, 4.0f - 0.3f + 0.1f);
    EXPECT_EQ(world.You()->masterIndex, 1);
    EXPECT_EQ(world.dungeon->AreasCount(), 10);
    EXPECT_EQ(world.dungeon->currentDungeon(), world.dungeon->areas.front().get());
    DungeonArea& bossArea = *world.dungeon->areas[9];
    EXPECT_TRUE(bossArea.IsBossArea) << "a stage ending at 30 has its boss in area 9";
    EXPECT_TRUE(bossArea.HasBoss());
    EXPECT_EQ(world.enemyPool->TotalAliveCount(), 1);

    // A second set-up (a new run) returns everybody and places the hero again.
    lane_->run->dungeon.youX = 12.5f;
    lane_->Start();
    EXPECT_EQ(world.enemyPool->TotalAliveCount(), 1) << "the old boss left, the new one stands";
    ASSERT_NE(world.You(), nullptr);
    EXPECT_FLOAT_EQ(world.You()->x, 12.5f);
    EXPECT_EQ(world.playerPool->RentedCount(), 1u);
}

}  // namespace
}  // namespace solvane::testing
