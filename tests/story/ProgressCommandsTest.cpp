// The story commands that change the player's progress: the free next purchase keeps to its
// once-only guard flag, the daily bonus grants nothing while the server time is unknown, and the
// heroine's scenario reports count the body parts held and Sophie's loops.
#include <gtest/gtest.h>

#include <memory>

#include "StoryTestSupport.h"
#include "save/BarData.h"
#include "story/commands/ProgressCommands.h"
#include "story/commands/RewardCommands.h"
#include "story/commands/ScenarioCommands.h"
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

TEST_F(ProgressCommandsTest, TheBodyPartShareCountsTheThirtyOneParts) {
    using Parts = events::ReportDeadBodyParts;
    struct Case {
        int held;  // the first N parts, one level each
        float percent;
    };
    for (const Case& c : {Case{0, 0.0f}, Case{1, 100.0f / 31}, Case{31, 100.0f}}) {
        StartSave();
        for (int i = 0; i < c.held; ++i) play().AddArtifact(Parts::kFirstPart + i, 1, 10);
        // Rewards beside the range are no body parts.
        play().AddArtifact(Parts::kFirstPart - 1, 1, 10);
        play().AddArtifact(Parts::kFirstPart + Parts::kPartCount, 1, 10);
        EXPECT_FLOAT_EQ(Parts::CollectedPercent(), c.percent) << c.held;
    }
}

TEST_F(ProgressCommandsTest, SophiesLoopBaseIsSetOnceAndEachClosedEpisodeAddsOne) {
    using Count = events::ReportSophieCount;
    BarData& bar = save_->Get<BarData>(SaveRecordSlot::bar);
    play().playStats.IncreaseValue(PlayStatsCategory::Rebirth, 12);
    const int32_t base = Count::kLoopBase + 12;
    EXPECT_EQ(Count::LoopNumber(), base);
    EXPECT_EQ(bar.defaultSophiaLoopCount.value(), base);
    // Later rebirths leave the base as it was.
    play().playStats.IncreaseValue(PlayStatsCategory::Rebirth, 5);
    EXPECT_EQ(Count::LoopNumber(), base);

    flags().SetOn(FlagType::MeetSophie);
    flags().SetOn(FlagType::SophieDetail);
    flags().SetOn(FlagType::BartenderSilent);
    flags().SetOn(FlagType::Tutorial1);
    events::SophieEventClear clear;
    Run(clear);
    Run(clear);
    EXPECT_EQ(bar.sophieClearCount.value(), 2);
    EXPECT_EQ(Count::LoopNumber(), base + 2);  // the line's numbers: base + 2 and base + 3
    EXPECT_TRUE(flags().IsFalse(FlagType::MeetSophie));
    EXPECT_TRUE(flags().IsFalse(FlagType::SophieDetail));
    EXPECT_TRUE(flags().IsFalse(FlagType::BartenderSilent));
    EXPECT_TRUE(flags().IsTrue(FlagType::Tutorial1));
}

}  // namespace
}  // namespace solvane::storytest
