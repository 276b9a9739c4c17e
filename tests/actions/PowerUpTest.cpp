// Power-up purchases by kind, the portal's limit and its free raise, and the level-up count.
#include <gtest/gtest.h>

#include "UpgradesFixture.h"
#include "app/usecases/UseCase_ChangeLevelUpNum.h"
#include "app/usecases/UseCase_PowerUp.h"
#include "run/RunFlowSeams.h"

namespace solvane::testing_actions {
namespace {

// Buys power-up levels through the purchase use case and reads the result back from the run's
// stats, the coins, the toasts and the portal's position. SetUp sizes the seven levels and four
// skill states before the use case is attached to the root and the world. Row 0 serves the
// multi-level purchases, row 1 is the portal, row 3 unlocks a skill and row 6 is the return row.
// The selector that sets the level-up count shares only the config with the purchases.
class PowerUpTest : public UpgradesTest {
protected:
    void SetUp() override {
        UpgradesTest::SetUp();
        run->stats.powerUpLevels.assign(7, CryptoInt(0));
        run->stats.skillStatus.assign(4, SkillStatus::Locked);
        powerUp_.Setup(&root);
        powerUp_.SetupNewMode(&world);
    }
    int32_t Level(int32_t row) {
        return run->stats.powerUpLevels.at(static_cast<std::size_t>(row));
    }

    UseCase_PowerUp powerUp_;
};

TEST_F(PowerUpTest, TheLevelUpCountStopsAtTheNextMultiple) {
    struct Case {
        int32_t count, from, bought;
    };
    // The count is a multiple to stop at: x10 from 37 buys 3 to reach 40, but from 40 it buys a
    // full 10 to reach 50.
    const Case cases[] = {{10, 37, 3}, {10, 40, 10}, {100, 37, 63}, {1, 37, 1}};
    for (const Case& c : cases) {
        config().levelUpNum = c.count;
        run->stats.powerUpLevels[0] = c.from;
        powerUp_.OnClick(0);
        EXPECT_EQ(Level(0), c.from + c.bought) << "x" << c.count << " from " << c.from;
    }
}

TEST_F(PowerUpTest, ThePortalStaysFiveDepthsBehind) {
    run->dungeon.SetInitialDepth(12);
    run->stats.powerUpLevels[1] = 6;
    powerUp_.OnClick(1);
    EXPECT_EQ(Level(1), 7) << "6 < 12 - 5: the last allowed purchase";
    EXPECT_FLOAT_EQ(world.GetPortalX(), 7.0f);
    // At level 7 the test 7 < 12 - 5 fails, so the level stays and a toast tells the refusal.
    powerUp_.OnClick(1);
    EXPECT_EQ(Level(1), 7);
    ASSERT_FALSE(toasts.shown.empty());
    EXPECT_EQ(toasts.shown.back(), "toast-ins-portal");
}

TEST_F(PowerUpTest, SkillsUnlockOnTheFirstPurchaseAndReturnChargesNothing) {
    powerUp_.OnClick(3);  // skill 1's row
    EXPECT_EQ(run->stats.skillStatus[1], SkillStatus::CanUse);
    // Set by hand so that a second unlock would show: writing CanUse again would cut the cool time
    // short.
    run->stats.skillStatus[1] = SkillStatus::InCool;
    powerUp_.OnClick(3);
    EXPECT_EQ(run->stats.skillStatus[1], SkillStatus::InCool) << "later purchases only refresh";
    run->stats.powerUpLevels[3] = 3;  // its maximum
    const double before = coins();
    powerUp_.OnClick(3);
    EXPECT_EQ(Level(3), 3);
    powerUp_.OnClick(6);  // the return row
    EXPECT_EQ(Level(6), 0);
    EXPECT_DOUBLE_EQ(coins(), before);
    // A free purchase counts as unaffordable.
    mode.powerUpPrice = 0;
    powerUp_.OnClick(0);
    EXPECT_EQ(Level(0), 0);
}

TEST_F(PowerUpTest, AnAutomaticPortalHidesItsRowAndStillRises) {
    FakePowerUpPanel panel;
    powerUp_.listUI = &panel;
    mode.autoPortal = true;
    powerUp_.SetupNewMode(&world);
    EXPECT_FALSE(panel.rowVisible[1]);
    run->dungeon.SetInitialDepth(20);
    // The depth progress raises it through the power-up flow's seam.
    engine::Service<UseCase_PowerUp_Portal>::Get().PowerUpPortal(4);
    EXPECT_EQ(Level(1), 4);
    EXPECT_FLOAT_EQ(world.GetPortalX(), 4.0f);
    run->stats.powerUpLevels[1] = 15;
    powerUp_.PowerUpPortal(1);
    EXPECT_EQ(Level(1), 15) << "15 is not below 20 - 5";
}

TEST_F(PowerUpTest, TheSelectorCyclesIsSavedAndStartsAtOneAfterSetUp) {
    UseCase_ChangeLevelUpNum selector;
    config().levelUpNum = 100;
    selector.Setup(&root);
    EXPECT_EQ(static_cast<int32_t>(config().levelUpNum), 1);
    const int32_t expected[] = {10, 100, -1, 1};
    for (int32_t count : expected) {
        selector.OnClickLevelUpNum();
        EXPECT_EQ(static_cast<int32_t>(config().levelUpNum), count);
    }
    // The loop ended on 1, index 0, so three clicks reach index 3, the -1 entry, and a fourth
    // wraps round.
    selector.OnClickLevelUpNum();
    selector.OnClickLevelUpNum();
    selector.OnClickLevelUpNum();
    EXPECT_EQ(selector.currentIndex, 3);
    selector.OnClickLevelUpNum();
    EXPECT_EQ(static_cast<int32_t>(config().levelUpNum), 1);
    // 7 is none of the four counts, so it falls back to index 0, the count 1.
    EXPECT_EQ(UseCase_ChangeLevelUpNum::ConvertLevelUpNumToIndex(7), 0);
}

}  // namespace
}  // namespace solvane::testing_actions
