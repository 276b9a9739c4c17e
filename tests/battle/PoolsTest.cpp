// The soldier pool's timers, full kinds and duplicates, the monster pool's placement, growth and
// alive count, the world's own treasure pool, and the depth checker.
#include <gtest/gtest.h>

#include "LaneWorldFixture.h"
#include "battle/WorldObjectPool.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace solvane::testing {
namespace {

// The row's 12 seconds are divided by the number of soldiers allowed: 12 / 3 = 4. An allowance of
// 0 gives the full 12, so there is no division by zero. Each Hire after Start is reflected by the
// next GetCreationSecs call, without restarting the lane.
TEST_F(LaneWorldTest, CreationSecondsAreSharedByTheSoldiersTheRunAllows) {
    for (auto& row : lane_->master.playerTable.rows) row.creationSecs = 12;
    lane_->chara.UpdateAll();
    lane_->Start();
    PlayerPool& pool = *lane_->world->playerPool;
    struct Case {
        int32_t allowed;
        float secs;
    };
    for (const Case c : {Case{3, 4.0f}, Case{1, 12.0f}, Case{0, 12.0f}}) {
        lane_->Hire(2, c.allowed);
        EXPECT_FLOAT_EQ(pool.GetCreationSecs(2), c.secs) << c.allowed << " allowed";
    }
}

TEST_F(LaneWorldTest, AFullKindWaitsUntilOneOfItsOwnLeavesAndADuplicateFreesNothing) {
    // Only row 2 is created automatically, and only one of it is allowed, so soldiers of other
    // kinds cannot change the rented count while the test waits.
    for (auto& row : lane_->master.playerTable.rows) row.isAutoCreation = false;
    lane_->master.playerTable.rows[2].isAutoCreation = true;
    lane_->Hire(2, 1);
    lane_->mode.areas = 1;
    lane_->mode.placeBosses = false;
    lane_->Start();
    PlayerPool& pool = *lane_->world->playerPool;
    pool.SetInstantCreation(2);
    for (int i = 0; i < 12; ++i) LaneWorld::Frame();
    EXPECT_EQ(pool.playerCounts[2], 1);
    // Taken while the kind is full and before the duplicate exists. Once the duplicate has gone
    // back, the same number must still hold.
    const std::size_t rented = pool.RentedCount();

    PlayerView* duplicate = pool.AddPlayer(2, 1.0f, nullptr, FighterVariationType::None, true);
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(pool.playerCounts[2], 1) << "a duplicate is not counted";
    duplicate->Return();
    EXPECT_EQ(pool.playerCounts[2], 1) << "returning a duplicate frees no place";
    // The kind is due again although its single place is taken. Twelve frames pass without a new
    // soldier, and the due time is not used up.
    pool.SetInstantCreation(2);
    for (int i = 0; i < 12; ++i) LaneWorld::Frame();
    EXPECT_EQ(pool.RentedCount(), rented) << "the full kind waits";

    // Views are returned from inside the walk over the pool, so ForEach has to cope with an
    // element leaving while it runs.
    pool.ForEach([](PlayerView& v) {
        if (v.fighter().masterIndex == 2) v.Return();
    });
    EXPECT_EQ(pool.playerCounts[2], 0);
    // SetInstantCreation is not called again here. The soldier can only come this soon because the
    // waiting kind kept the time it had already gained.
    for (int i = 0; i < 12; ++i) LaneWorld::Frame();
    EXPECT_EQ(pool.playerCounts[2], 1) << "its time was kept, so it follows at once";
}

TEST_F(LaneWorldTest, DuplicateRollsAndThePlaceOfANewSoldier) {
    lane_->run->stats.powerUpLevels[1] = 2;
    lane_->Start();
    PlayerPool& pool = *lane_->world->playerPool;
    // Sends back whoever Start brought in, so that the rented counts below begin at zero.
    pool.ReturnAll();
    lane_->abilities.byRow[AbilityType::SoldierPopNumberUp] = 100;
    PlayerView* view = pool.AddPlayer(3, 0.0f, nullptr, FighterVariationType::None, false);
    ASSERT_NE(view, nullptr);
    // The two views are the requested soldier and its duplicate. Only the first enters
    // playerCounts, which is why that stays at 1.
    EXPECT_EQ(pool.RentedCount(), 2u) << "p >= 100 always brings one duplicate";
    EXPECT_EQ(pool.playerCounts[3], 1);
    EXPECT_FLOAT_EQ(view->fighter().x, 2.0f) << "posX 0 is the portal";

    // With all three chances at 100 each roll adds one duplicate: 1 + 3 = 4 views. The position of
    // -5 is pulled in to the lane's left edge at -1.
    lane_->abilities.byRow[AbilityType::SoldierPopNumberUp2] = 100;
    lane_->abilities.byRow[AbilityType::SoldierPopNumberUp3] = 100;
    pool.ReturnAll();
    PlayerView* far = pool.AddPlayer(3, -5.0f, nullptr, FighterVariationType::None, false);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(pool.RentedCount(), 4u) << "three rolls bring at most three";
    EXPECT_FLOAT_EQ(far->fighter().x, -1.0f);
}

TEST_F(LaneWorldTest, VariationRollsOfTheSoldierPool) {
    const PlayerParamMaster& row = lane_->master.playerTable.rows[2];
    lane_->abilities.byRarity[AbilityType::RareSolderUp] = 100;
    lane_->abilities.byRarity[AbilityType::SuperRareSolderUp] = 100;
    lane_->abilities.byRow[AbilityType::PlayerEliteUp] = 100;
    // Both size rolls are certain to succeed here, and Giant wins. Elite is rolled apart from the
    // size, so it is combined with it.
    EXPECT_EQ(PlayerPool::ChooseVariation(row),
              BitOr(FighterVariationType::Giant, FighterVariationType::Elite))
        << "never Giant and SuperGiant together";
    // With Giant's chance gone, the SuperGiant roll gets its turn. Elite's chance is still 100
    // from above, and Luminous joins as a third independent flag.
    lane_->abilities.byRarity[AbilityType::RareSolderUp] = 0;
    lane_->abilities.byRow[AbilityType::LuminousSoldierUp] = 100;
    EXPECT_EQ(PlayerPool::ChooseVariation(row),
              BitOr(BitOr(FighterVariationType::SuperGiant, FighterVariationType::Elite),
                    FighterVariationType::Luminous));

    // The shipped hero's row is flagged unique: it never rolls unless a variation is forced.
    lane_->mode.youIndex = 0;
    lane_->Start();
    // The chances of 100 set above still apply, so None shows that the rolls were skipped and did
    // not merely fail.
    EXPECT_EQ(lane_->world->You()->param->variation(), FighterVariationType::None);
}

TEST_F(LaneWorldTest, MonstersStandAtTheirAreaAndTheAliveCountNeverGoesBelowZero) {
    lane_->mode.placeBosses = false;
    lane_->Start();
    EnemyPool& pool = *lane_->world->enemyPool;
    DungeonArea& area = *lane_->world->dungeon->areas[9];
    const MonsterParamMaster* slime = lane_->master.monsterTable.Get("slime");
    // The boss argument adds the Boss flag to the Giant variation that was passed in, and also
    // selects the Boss strategy.
    MonsterFighter* boss = pool.AddMonster(slime, FighterVariationType::Giant, &area, true, 3);
    MonsterFighter* plain = pool.AddMonster(slime, FighterVariationType::None, &area, false, 3);
    ASSERT_TRUE(boss && plain);
    // The area lies at x = 30. A boss stands 0.001 beyond it and an ordinary monster 0.1 in front
    // of it.
    EXPECT_FLOAT_EQ(boss->x, 30.001f);
    EXPECT_FLOAT_EQ(plain->x, 29.9f);
    EXPECT_EQ(boss->param->variation(),
              BitOr(FighterVariationType::Giant, FighterVariationType::Boss));
    EXPECT_DOUBLE_EQ(boss->hp.Value(), slime->hp) << "a boss is never scaled";
    EXPECT_EQ(boss->strategy, FighterStrategy::Boss);
    EXPECT_EQ(pool.TotalAliveCount(), 2);

    // The same offset close to the start: 0.05 - 0.1 = -0.05. The result is not raised to zero.
    DungeonArea nearStart(0, &lane_->mode);
    nearStart.x = 0.05f;
    EXPECT_FLOAT_EQ(pool.AddMonster(slime, FighterVariationType::None, &nearStart, false, 0)->x,
                    -0.05f);
    EXPECT_EQ(pool.AddMonster(nullptr, FighterVariationType::None, &area, false, 0), nullptr);
    // The two monsters at area 9 and the one near the start. The call without a row returns null
    // before anything is counted.
    EXPECT_EQ(pool.TotalAliveCount(), 3) << "no row, no count";

    pool.ReturnAll();
    EXPECT_EQ(pool.TotalAliveCount(), 0) << "a monster that leaves reports once";
    engine::LogCapture log;
    MonsterView& any = *pool.elements.front();
    // This view has already left, so one more death report would take the count to -1. The pool
    // logs that value and keeps the count at 0.
    pool.OnDead(any);
    EXPECT_EQ(pool.TotalAliveCount(), 0);
    EXPECT_TRUE(log.Contains("不正な状態: totalActiveCount=-1"));
}

TEST_F(LaneWorldTest, TheMonsterPoolGrowsByTenWhenEveryViewIsOut) {
    lane_->mode.placeBosses = false;
    lane_->Start();
    EnemyPool& pool = *lane_->world->enemyPool;
    const MonsterParamMaster* slime = lane_->master.monsterTable.Get("slime");
    DungeonArea& area = *lane_->world->dungeon->areas[0];
    for (int i = 0; i < 300; ++i)
        pool.AddMonster(slime, FighterVariationType::None, &area, false, 0);
    EXPECT_EQ(pool.elements.size(), 300u);
    // The 301st request finds no free view. The pool adds ten and serves the first new one, at
    // index 300; the existing elements keep their places.
    MonsterFighter* next = pool.AddMonster(slime, FighterVariationType::None, &area, false, 0);
    EXPECT_EQ(pool.elements.size(), 310u);
    EXPECT_EQ(next, &pool.elements[300]->monsterFighter);
}

// This test has no lane fixture, so it resets the engine runtime itself, before and after. The
// template and the size must be set before Create, which builds the elements from them.
TEST(WorldObjectPoolTest, AFullPoolGivesNoneOrTakesBackTheNextInTurn) {
    engine::Runtime::Reset();
    const engine::Template element("treasure", [] {
        auto* o = engine::GameObject::Create("Treasure");
        o->AddComponent<battlepool::PoolElement>();
        return o;
    });
    auto* object = engine::GameObject::Create("Treasures");
    auto* pool = object->AddComponent<battlepool::ObjectPool>();
    pool->template_ = element;
    pool->poolSize = 3;
    pool->Create();
    ASSERT_EQ(pool->elements.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NE(pool->Rent(), nullptr);
    EXPECT_EQ(pool->Rent(), nullptr) << "it never grows";
    pool->forceReturn = true;
    // All three elements are still out. With forceReturn set, one of them is taken back and handed
    // out again instead of a null result.
    battlepool::PoolElement* taken = pool->Rent();
    EXPECT_EQ(taken, pool->elements[1]) << "the next one in turn";
    // Three ordinary rents plus the forced one. The refused rent is not counted, and the number
    // can exceed the pool's three elements.
    EXPECT_EQ(pool->_currentRentSize, 4);
    pool->ReturnAll();
    for (auto* e : pool->elements) EXPECT_FALSE(e->isRent);
    engine::Runtime::Reset();
}

// --- the depth checker ----------------------------------------------------------------------

struct Display : IDepthDisplay {
    void UpdateUI(int32_t depth) override { shown = depth; }
    void UpdateCurrentDepth(int32_t current) override { camera = current; }
    // -1 differs from the depths expected below, so a call that never came shows up as a mismatch.
    int32_t shown = -1;
    int32_t camera = -1;
};

struct Progress : IDepthProgress {
    // Keeps the depths in the order reported, so a repeated report would be noticed. The flag
    // holds only the latest value.
    void OnDepthUpdated(int32_t newDepth, bool isCheckBossX) override {
        reported.push_back(newDepth);
        checkBossX = isCheckBossX;
    }
    std::vector<int32_t> reported;
    bool checkBossX = false;
};

TEST_F(LaneWorldTest, TheDepthCheckerReportsOnlyWhenTheLeaderPassesTheSavedDepth) {
    lane_->mode.placeBosses = false;
    lane_->run->dungeon.SetInitialDepth(40);
    lane_->Start();
    Display display;
    Progress progress;
    auto* checker = engine::GameObject::Create("DepthChecker")->AddComponent<DepthChecker>();
    checker->watchedWorld = lane_->world;
    checker->depthDisplay = &display;
    checker->progress = &progress;
    // The world, display and progress sink are attached before Setup, which shows the saved depth
    // at once.
    checker->Setup(nullptr);
    EXPECT_EQ(display.shown, 40);

    PlayerView& leader =
        *lane_->world->playerPool->AddPlayer(2, 40.7f, nullptr, FighterVariationType::None, false);
    // A depth is the whole part of x: 40.7 counts as 40, which only equals the saved depth. At
    // 41.0 the depth is 41, and both display and progress hear of it.
    checker->OnUpdate(leader);
    EXPECT_TRUE(progress.reported.empty()) << "depth 40 is not past the saved 40";
    leader.fighter().SetX(41.0f);
    checker->OnUpdate(leader);
    EXPECT_EQ(display.shown, 41);
    EXPECT_EQ(progress.reported, std::vector<int32_t>{41});
    EXPECT_TRUE(progress.checkBossX);

    // Knocked back from 41 to 38: the deepest point follows; another at 39 takes the lead.
    PlayerView& second =
        *lane_->world->playerPool->AddPlayer(3, 39.5f, nullptr, FighterVariationType::None, false);
    leader.fighter().SetX(38.2f);
    checker->OnUpdate(leader);
    // The leader's own depth may fall, here to 38. The second soldier's 39.5 counts as 39, which
    // is deeper, so the lead changes hands.
    EXPECT_EQ(checker->currentMaxDepth, 38);
    checker->OnUpdate(second);
    EXPECT_EQ(checker->currentMaxPlayer, &second);

    // The leader leaves: the deepest remaining one leads, silently.
    checker->Subscribe(*lane_->world);
    // Cleared so that an empty list proves the change of leader below sends no report.
    progress.reported.clear();
    second.Return();
    EXPECT_EQ(checker->currentMaxPlayer, &leader);
    EXPECT_EQ(checker->currentMaxDepth, 38);
    EXPECT_TRUE(progress.reported.empty());
    // The camera's depth drops the fraction as well, 12.7 to 12, and does not depend on the
    // leader.
    checker->OnCameraMoved(12.7f);
    EXPECT_EQ(display.camera, 12);
}

}  // namespace
}  // namespace solvane::testing
