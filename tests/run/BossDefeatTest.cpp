// The boss-defeat flow: the quiet path, the staged path with its locks, win screen and story,
// and what reaches analytics and attribution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Main.h"
#include "app/screens/BattleScreens.h"
#include "app/usecases/UseCase_Battle.h"
#include "app/usecases/UseCase_ProgressDepth.h"
#include "battle/BattleLogic.h"
#include "battle/Fighter.h"
#include "battle/HeadlessViews.h"
#include "battle/MonsterParams.h"
#include "battle/World.h"
#include "common/game/NullScreens.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "masterdata/StageTable.h"
#include "modes/ModesFixture.h"
#include "platform/AnalyticsManager.h"
#include "platform/VendorManagers.h"
#include "run/RunFlowSeams.h"

namespace solvane {
namespace {

// Drives the boss-defeat flow of UseCase_Battle against a mode and screens that record what they
// are asked, then reads the run record and the analytics entries. The fixture links mode, world,
// main and use case by raw pointers and offers Parts as the BossDefeatParts service. The
// coroutines of Parts wait for nothing, so the tests can check results right after Forget(). With
// neither goal nor story the flow stays quiet; a story key set in Parts sends it down the staged
// path.
class StagedMode : public testing_modes::RunMode {
public:
    const StageTable* stageTable() const override { return &stages; }
    void CheckCameraMax() override { ++cameraChecks; }
    // Notes the index instead of storing a first defeat, and reports success even when the same
    // boss comes twice.
    bool SetFirstDefeat(int32_t bossIndex) override {
        firstDefeats.push_back(bossIndex);
        return true;
    }
    StageTable stages;
    int cameraChecks = 0;
    std::vector<int32_t> firstDefeats;
};

struct Parts : fakes::NullBossDefeatParts {
    engine::Task<> ShowWinAsync(int32_t monsterIndex, int32_t depth, bool isSecret) override {
        wins.push_back(depth);
        (void)monsterIndex;
        (void)isSecret;
        // Sampled inside the win screen because the lock is released again by the time the test
        // regains control.
        worldStoppedDuringWin = world && world->IsStopped();
        co_return;
    }
    void LockStageDisp(bool locked) override { stageLocked = locked; }
    std::string ChooseBossDefeatStory(int32_t) override { return story; }
    engine::Task<> PlayStoryAsync(std::string key) override {
        played.push_back(key);
        co_return;
    }
    World* world = nullptr;
    std::string story;
    std::vector<int32_t> wins;
    std::vector<std::string> played;
    bool stageLocked = false;
    bool worldStoppedDuringWin = false;
};

class BossDefeatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The only stage row, with its boss at depth 30. The depth test counts on from it: the
        // next boss stands at 60.
        StageMaster stage;
        stage.index = 0;
        stage.bossIndex = 0;
        stage.end = 30;
        stage.bosses.emplace_back();
        mode_.stages.rows.push_back(stage);
        mode_.run = &run;
        world.currentMode = &mode_;
        main_.world = &world;
        battle_.main = &main_;
        parts_.world = &world;
        analytics_.Setup();
        // Links attribution to the same analytics object, which is why attribution events also
        // show up in its entries.
        attribution_.analytics = &analytics_;
        Mgr::SetAnalytics(&analytics_);
        Mgr::SetAttribution(&attribution_);
        boss_.isBoss = true;
        boss_.currentAreaIndex = 9;
    }
    void TearDown() override {
        // Mgr holds addresses of fixture members, so they are withdrawn before the fixture is
        // destroyed.
        Mgr::SetAnalytics(nullptr);
        Mgr::SetAttribution(nullptr);
    }
    int Events(const std::string& kind) const {
        int n = 0;
        for (const auto& e : analytics_.entries()) n += e.kind == kind;
        return n;
    }

    OnePlayData run;
    StagedMode mode_;
    World world;
    Main main_;
    UseCase_Battle battle_;
    ConsoleBattleView view_;
    // Takes the address of view_, so view_ has to be declared first. The same order holds for
    // parts_ and slot_, where slot_ is destroyed before the object it offers.
    MonsterFighter boss_{&view_};
    Parts parts_;
    engine::ScopedService<BossDefeatParts> slot_{&parts_};
    platform::AnalyticsManager analytics_;
    platform::AttributionManager attribution_;
};

TEST_F(BossDefeatTest, NeitherGoalNorStoryStoresTheDefeatQuietly) {
    battle_.OnNextStoryBossDefeatAsync(boss_).Forget();
    EXPECT_EQ(static_cast<int>(run.dungeon.defeatBossIndex), 0);
    EXPECT_EQ(static_cast<int>(run.dungeon.secretBossIndex), -1);
    EXPECT_EQ(mode_.firstDefeats, std::vector<int32_t>{0});
    EXPECT_EQ(mode_.cameraChecks, 1);
    EXPECT_TRUE(parts_.wins.empty()) << "no win screen";
    EXPECT_TRUE(world.allLocks.empty()) << "no world lock";
    EXPECT_EQ(Events("event"), 0) << "no analytics";
}

TEST_F(BossDefeatTest, TheStoredDepthStaysBeforeALivingBossUntilItFalls) {
    // The depths tried below reach 70 at most, so with a limit of 300 the results 29 and 59 come
    // from the bosses and not from the end of the mode.
    class DeepMode : public StagedMode {
    public:
        int32_t maxDepth() const override { return 300; }
    };
    DeepMode deep;
    deep.stages = mode_.stages;
    deep.run = &run;
    world.currentMode = &deep;
    UseCase_ProgressDepth depth;
    depth.main = &main_;
    // This test reaches the use case through the onFighterDead event, so it needs Setup; the
    // others call its methods directly.
    battle_.Setup(&main_);
    run.dungeon.SetInitialDepth(20);
    depth.OnDepthUpdated(35, true);
    // The update asks for 35, but the boss at 30 is alive, so the depth is held at 30 - 1 = 29.
    EXPECT_EQ(run.dungeon.Depth(), 29) << "the first boss at 30 still stands";
    BattleLogic::onFighterDead().Invoke(boss_);
    EXPECT_EQ(static_cast<int>(run.dungeon.defeatBossIndex), 0);
    depth.OnDepthUpdated(35, true);
    EXPECT_EQ(run.dungeon.Depth(), 35) << "the next boss stands at 60";
    depth.OnDepthUpdated(70, true);
    // With boss 0 beaten the next barrier is 60: 35 passed unchanged, while 70 is held at 60 - 1 =
    // 59.
    EXPECT_EQ(run.dungeon.Depth(), 59);
    battle_.Teardown();
}

TEST_F(BossDefeatTest, AStoryWithNoGoalLeftShowsTheWinAtTheBossAreaAndReleasesTheLocks) {
    parts_.story = "story-boss-0";
    battle_.OnNextStoryBossDefeatAsync(boss_).Forget();
    // No goal is left: the boss's own area (9) gives the depth 3 x (9 + 1).
    EXPECT_EQ(parts_.wins, std::vector<int32_t>{30});
    EXPECT_TRUE(parts_.worldStoppedDuringWin) << "the world is locked while the win shows";
    EXPECT_EQ(parts_.played, std::vector<std::string>{"story-boss-0"});
    EXPECT_FALSE(world.IsStopped());
    EXPECT_FALSE(parts_.stageLocked);
    EXPECT_EQ(static_cast<int>(run.dungeon.defeatBossIndex), 0);
    EXPECT_EQ(Events("event"), 1) << "reach_depth after the staged path";
}

TEST_F(BossDefeatTest, TheDepthEventsOfTheNextMainGoal) {
    struct Case {
        int32_t goal;
        std::string km;
        std::vector<std::string> attribution;
    };
    // The distance is the goal times 30: 10 gives 300, 11 gives 330 and 20 gives 600. Of these,
    // 300 and 600 have an attribution token, and 330 must fire none.
    const Case cases[] = {
        {10, R"({"km":"300"})", {platform::AttributionManager::EventToken_depth_300}},
        {11, R"({"km":"330"})", {}},
        {20, R"({"km":"600"})", {platform::AttributionManager::EventToken_depth_600}},
    };
    for (const Case& c : cases) {
        // Only the fired events are cleared. The analytics entries pile up over the cases, so each
        // case looks at the end of that list.
        attribution_.firedEvents.clear();
        battle_.LogBossDefeatEvent(c.goal);
        ASSERT_FALSE(analytics_.entries().empty());
        const auto& last = analytics_.entries().back();
        // An attribution entry lands after its reach_depth entry, so the one wanted is then the
        // last but one.
        const auto& event = last.kind == "attribution"
                                ? analytics_.entries()[analytics_.entries().size() - 2]
                                : last;
        EXPECT_EQ(event.name, "reach_depth") << c.goal;
        EXPECT_EQ(event.value, c.km) << c.goal;
        EXPECT_EQ(attribution_.firedEvents, c.attribution) << c.goal;
    }
    // Counted over all three cases: one for 300 and one for 600.
    EXPECT_EQ(Events("attribution"), 2) << "the attribution events reach the analytics file too";
}

}  // namespace
}  // namespace solvane
