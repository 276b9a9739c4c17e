// The story commands that change the player's progress: the free next purchase keeps to its
// once-only guard flag, and the daily bonus grants nothing while the server time is unknown.
#include <gtest/gtest.h>

#include <memory>

#include "StoryTestSupport.h"
#include "story/commands/ProgressCommands.h"
#include "story/commands/RewardCommands.h"
#include "story/commands/ShoppingCommands.h"

namespace solvane::storytest {
namespace {

class ProgressCommandsTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        EvEnvironment env;
        env.main = main_;
        env.world = main_->world;
        runner_ = std::make_shared<events::EvRunner>(std::make_shared<events::EvSet>(), env);
    }
    void Run(events::Ev& command) {
        engine::Task<> task = command.ExecuteAsync(*runner_, {});
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
    std::shared_ptr<events::EvRunner> runner_;
};

TEST_F(ProgressCommandsTest, AFreePurchaseIsGivenOncePerGuardFlagOrEveryTimeWithout) {
    bool& free = main_->useCase->viewPlayerAbility.isFreeNextLevelUp;
    events::EvFreeNextShopping guarded;
    guarded.flagType = FlagType::UnlockTalkBtn;
    flags().SetOn(FlagType::UnlockTalkBtn);
    Run(guarded);
    EXPECT_FALSE(free);  // the guard was on: nothing, the free purchase included

    flags().SetOff(FlagType::UnlockTalkBtn);
    Run(guarded);
    EXPECT_TRUE(free);
    EXPECT_TRUE(flags().IsTrue(FlagType::UnlockTalkBtn));
    free = false;
    Run(guarded);
    EXPECT_FALSE(free);

    events::EvFreeNextShopping always;
    always.flagType = FlagType::None;
    for (int i = 0; i < 2; ++i) {
        free = false;
        Run(always);
        EXPECT_TRUE(free) << i;
    }
}

TEST_F(ProgressCommandsTest, NoDailyBonusWithoutTheServerTime) {
    events::ReceiveDailyBonus bonus;
    Run(bonus);
    const DailyBonusData& calendar = play().dailyBonus;
    EXPECT_EQ(calendar.lastReceiveDate, DateTime::MinValue);
    EXPECT_EQ(static_cast<int32_t>(calendar.currentIndex), 0);
}

}  // namespace
}  // namespace solvane::storytest
