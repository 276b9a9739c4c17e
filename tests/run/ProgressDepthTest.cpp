// Depth records of the run: clamps, the boss alert, the area switch and the automatic portal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Main.h"
#include "app/screens/BattleScreens.h"
#include "app/usecases/UseCase_ProgressDepth.h"
#include "battle/DungeonArea.h"
#include "battle/World.h"
#include "common/game/NullScreens.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "modes/ModesFixture.h"
#include "platform/AnalyticsManager.h"
#include "run/RunFlowSeams.h"

namespace solvane {
namespace {

// Stands in for a game mode. The ceiling of 300 lies far above every depth used here, so no case
// is clamped by it, and the portal upgrade stays off unless a test turns it on.
class DepthMode : public testing_modes::RunMode {
public:
    int32_t maxDepth() const override { return 300; }
    bool AutoPortalUpgrade() const override { return autoPortal; }
    bool autoPortal = false;
};

// Records what the depth code asks of the screen. Showing and hiding the boss bar both raise one
// counter, so tests ask whether it is above zero, not how often it moved.
struct DepthParts : fakes::NullDepthProgressParts {
    void PowerUpPortal(int32_t count) override { portal.push_back(count); }
    void BossHpUIHide() override { ++alerts; }
    void BossHpUIShow(int32_t, const BigInteger&, const BigInteger&, bool) override { ++alerts; }
    std::vector<int32_t> portal;
    int alerts = 0;
};

class ProgressDepthTest : public ::testing::Test {
protected:
    void SetUp() override {
        mode_.run = &run;
        world.currentMode = &mode_;
        main.world = &world;
        depth_.main = &main;
        // The portal test writes level index 1, so the vector needs its entries before any test
        // body runs.
        run.stats.powerUpLevels.assign(3, CryptoInt(0));
    }

    OnePlayData run;
    DepthMode mode_;
    World world;
    Main main;
    UseCase_ProgressDepth depth_;
    DepthParts parts_;
    // Declared after parts_, so it is destroyed first and does not outlive the object it points
    // to.
    engine::ScopedService<DepthProgressParts> slot_{&parts_};
};

TEST_F(ProgressDepthTest, StoredDepthClampsAndTheBossAlertCrossing) {
    struct Case {
        std::string name;
        int32_t from, to;
        bool checkBossX;
        int32_t stored;
        bool alert;
    };
    // The first boss stands at 30; its alert point is 27.
    const Case cases[] = {
        {"not deeper: nothing", 10, 10, true, 10, false},
        {"shallower: nothing", 10, 4, true, 10, false},
        {"past a living boss: one before it", 10, 35, true, 29, true},
        {"time attack end: past the boss", 10, 35, false, 35, true},
        {"26 to 27 crosses the alert point", 26, 27, true, 27, true},
        {"27 to 29 does not", 27, 29, true, 29, false},
        {"20 straight to 29 does", 20, 29, true, 29, true},
    };
    for (const Case& c : cases) {
        // The run is shared by all cases, so each one sets its own starting depth and clears the
        // alert counter.
        run.dungeon.SetInitialDepth(c.from);
        parts_.alerts = 0;
        depth_.OnDepthUpdated(c.to, c.checkBossX);
        EXPECT_EQ(run.dungeon.Depth(), c.stored) << c.name;
        EXPECT_EQ(parts_.alerts > 0, c.alert) << c.name;
    }
}

TEST_F(ProgressDepthTest, ARecordThatIsNotDeeperLeavesTheCrashKeyAlone) {
    platform::AnalyticsManager analytics;
    analytics.Setup();
    Mgr::SetAnalytics(&analytics);
    run.dungeon.SetInitialDepth(12);
    depth_.OnDepthUpdated(12, true);
    // The lambda counts afresh on each call: 0 after the repeated depth 12, then 1 after the
    // deeper 13.
    const auto keys = [&] {
        int n = 0;
        for (const auto& e : analytics.entries()) n += e.kind == "key" && e.name == "Depth";
        return n;
    };
    EXPECT_EQ(keys(), 0);
    depth_.OnDepthUpdated(13, true);
    EXPECT_EQ(keys(), 1);
    // The manager is a local, so the global pointer to it is cleared before it goes out of scope.
    Mgr::SetAnalytics(nullptr);
}

TEST_F(ProgressDepthTest, TheAutomaticPortalFollowsFiveBelowTheDepth) {
    mode_.autoPortal = true;
    run.stats.powerUpLevels[1] = 10;
    run.dungeon.SetInitialDepth(1);
    // With the portal at 10, depth 15 gives 15 - 5 = 10, no gain. Depth 16 gives 11, so one level
    // is asked for.
    depth_.OnDepthUpdated(15, true);
    EXPECT_TRUE(parts_.portal.empty()) << "15 is only 5 above the portal";
    depth_.OnDepthUpdated(16, true);
    EXPECT_EQ(parts_.portal, std::vector<int32_t>{1});
}

TEST_F(ProgressDepthTest, AJumpOverSeveralAreasSwitchesInOneCall) {
    DungeonManager manager;
    manager.Setup(&world);
    for (int32_t i = 0; i < 10; ++i) manager.AddDungeon(i, 0);
    manager.SetCurrentDungeon(manager.areas[0].get());
    world.dungeon = &manager;
    run.dungeon.SetInitialDepth(1);
    // From area 0, depth 10 lands in area 3, so this single call has to pass over areas 1 and 2.
    depth_.OnDepthUpdated(10, true);
    ASSERT_NE(manager.currentDungeon(), nullptr);
    EXPECT_EQ(manager.currentDungeon()->areaIndex(), 3);
    // The world is a fixture member and outlives the local manager, so its pointer is cleared
    // here.
    world.dungeon = nullptr;
}

}  // namespace
}  // namespace solvane
