// The run's quests: completions and their pay, starts and level-ups, the ad shortening and its
// cool time, and the time steps with the panel open or closed.
#include <gtest/gtest.h>

#include <limits>

#include "UpgradesFixture.h"
#include "app/screens/AdsPopupUI.h"
#include "app/usecases/UseCase_Quest.h"
#include "engine/Time.h"
#include "foundation/EncryptedQuestData.h"
#include "masterdata/types/MissionCategory.h"

namespace solvane::testing_actions {
namespace {

// Runs quests by feeding them milliseconds and checks the coins, counters and flags this leaves in
// the run and the save. A quest needs a level before OnStartClick sets it running; time then
// reaches it through UpdateQuestTime, called directly here, or through OnUpdate and OnLowUpdate.
// Buy writes the level and the automatic flag without paying, so a case can begin from a known
// state. Despite its name, questIndex2endTime holds the time already elapsed, which is what
// Elapsed returns.
class QuestTest : public UpgradesTest {
protected:
    void SetUp() override {
        UpgradesTest::SetUp();
        quest_.Setup(&root);
        quest_.SetupNewMode(&world);
    }

    EncryptedQuestData& q() { return run->enQuest; }
    int32_t Elapsed(int32_t i) { return q().questIndex2endTime.at(static_cast<std::size_t>(i)); }
    bool Running(int32_t i) {
        return q().questIndex2running.at(static_cast<std::size_t>(i)).value();
    }
    void Buy(int32_t i, int32_t level, bool isAuto) {
        q().SetLevel(i, level);
        play().isQuestAuto.at(static_cast<std::size_t>(i)) = isAuto;
    }

    UseCase_Quest quest_;
};

TEST_F(QuestTest, OneUpdatePaysEveryCompletionItHolds) {
    struct Case {
        const char* name;
        bool isAuto;
        int64_t delta;
        double paid;
        int32_t kept;
        bool running;
        int32_t daily;
    };
    // Quest 0: goal 1000 ms, 100 coins a completion.
    const Case cases[] = {
        {"automatic: three completions, the rest carried", true, 3500, 300, 500, true, 3},
        {"manual: one completion, the time left as it was", false, 3500, 100, 3500, false, 1},
        {"below the goal: nothing yet", true, 999, 0, 999, true, 0},
    };
    // 3500 ms against a goal of 1000 gives the automatic quest 3 x 100 coins and leaves 3500 -
    // 3000 = 500. The manual quest pays 100, stops and keeps all 3500 until it is started again.
    for (const Case& c : cases) {
        Buy(0, 1, c.isAuto);
        // The automatic case leaves the quest running with 500 ms on it. A click on a running
        // quest asks for the ad and does not start it afresh, so it is stopped here to let the
        // next start reset the time to 0.
        q().questIndex2running[0] = CryptoBool(false);
        cached().dailyMission.quest = 0;
        const auto missionBefore = play().mission.GetValue(MissionCategory::Quest);
        const double before = coins();
        quest_.OnStartClick(0);
        quest_.UpdateQuestTime(0, c.delta);
        EXPECT_DOUBLE_EQ(coins() - before, c.paid) << c.name;
        EXPECT_EQ(Elapsed(0), c.kept) << c.name;
        EXPECT_EQ(Running(0), c.running) << c.name;
        EXPECT_EQ(static_cast<int32_t>(cached().dailyMission.quest), c.daily) << c.name;
        // The mission value rises by one for an update that pays, not for each completion: the
        // three completions of the first case add 3 to the daily count but 1 here.
        EXPECT_DOUBLE_EQ(play().mission.GetValue(MissionCategory::Quest) - missionBefore,
                         c.paid > 0 ? 1.0 : 0.0)
            << c.name;
    }
    // A manual quest's surplus goes at its next start.
    Buy(0, 1, false);
    q().questIndex2running[0] = CryptoBool(false);
    quest_.OnStartClick(0);
    quest_.UpdateQuestTime(0, 3500);
    quest_.OnStartClick(0);
    EXPECT_TRUE(Running(0));
    EXPECT_EQ(Elapsed(0), 0);
}

TEST_F(QuestTest, TheDoubleChanceAndTheCoinSkill) {
    Buy(0, 1, false);
    // With a base pay of 100 this makes the in-use case pay 300; the cases with CanUse or InCool
    // must not feel it.
    useCases.useSkill.skill3 = 300;
    struct Case {
        const char* name;
        int64_t doubleChance;
        SkillStatus coinSkill;
        double each;
    };
    const Case cases[] = {
        {"no chance: never doubled", 0, SkillStatus::CanUse, 100},
        {"a chance of 100: always doubled", 100, SkillStatus::CanUse, 200},
        {"over 100 is 100", 250, SkillStatus::InCool, 200},
        {"the coin skill in use", 0, SkillStatus::InUse, 300},
        {"the coin skill cooling down adds nothing", 0, SkillStatus::InCool, 100},
    };
    for (const Case& c : cases) {
        abilities.values[AbilityType::QuestCoinUp2] = c.doubleChance;
        run->stats.skillStatus.at(3) = c.coinSkill;
        // Repeated because the doubling is a matter of chance: at 0 or at 100 and above, each of
        // the twenty completions must pay the same. The quest is manual, so it has to be started
        // again for each one.
        for (int n = 0; n < 20; ++n) {
            const double before = coins();
            quest_.OnStartClick(0);
            quest_.UpdateQuestTime(0, 1000);
            ASSERT_DOUBLE_EQ(coins() - before, c.each) << c.name << ", completion " << n;
        }
    }
}

TEST_F(QuestTest, OnlyQuestsLongerThanAMinuteOfferTheAd) {
    FakeQuestPanel panel;
    FakeAdsPopup popup;
    // The fake takes the popup's service slot until the end of the scope, so its counter shows
    // which taps asked for the ad.
    engine::ScopedService<IAdsPopupUI> popupSlot(&popup);
    quest_.questUI = &panel;
    panel.open = true;
    // This is the edge of a strict comparison: 60000 ms is not longer than a minute, so quest 1
    // gets neither badge nor popup.
    Buy(1, 1, false);  // exactly 60000 ms
    Buy(2, 1, false);  // an hour
    quest_.OnStartClick(1);
    quest_.OnStartClick(2);
    quest_.UpdateQuestTime(1, 10);
    quest_.UpdateQuestTime(2, 10);
    EXPECT_FALSE(panel.badge[1]);
    EXPECT_TRUE(panel.badge[2]);
    quest_.OnStartClick(1);  // running: the tap asks for the ad, if any
    EXPECT_EQ(popup.shown, 0);
    quest_.OnStartClick(2);
    EXPECT_EQ(popup.shown, 1);
    // While the ad cool time runs and no magic key is held, the badge goes.
    quest_.waitForAdsCoolTime = true;
    play().magicKey = 0;
    quest_.UpdateQuestTime(2, 10);
    EXPECT_FALSE(panel.badge[2]);
    play().magicKey = 1;
    quest_.UpdateQuestTime(2, 10);
    EXPECT_TRUE(panel.badge[2]);
}

TEST_F(QuestTest, TheShorteningAndTheAdCoolTime) {
    Buy(2, 1, false);
    quest_.OnStartClick(2);
    // A magic key during the cool time leaves the cool time as it runs.
    play().questElapsedMillisec = 100;
    quest_.waitForAdsCoolTime = true;
    quest_.CurtailQuestLeftTime(2, true);
    // The quest has just started at 0, so its elapsed time equals one whole shortening.
    EXPECT_EQ(Elapsed(2), UseCase_Quest::CurtailQuestTime);
    EXPECT_EQ(static_cast<int32_t>(play().questElapsedMillisec), 100);

    // An ad starts it at 0; 900000 ms of unscaled frame time end it.
    play().questElapsedMillisec = -1;
    quest_.waitForAdsCoolTime = false;
    quest_.CurtailQuestLeftTime(2, false);
    EXPECT_EQ(static_cast<int32_t>(play().questElapsedMillisec), 0);
    EXPECT_TRUE(quest_.waitForAdsCoolTime);
    // 899 frames of one second make 899000 ms, one second short of the end, so the next frame
    // alone decides it.
    for (int i = 0; i < 899; ++i) {
        engine::Time::BeginFrame(1.0);
        quest_.OnUpdate();
    }
    EXPECT_EQ(static_cast<int32_t>(play().questElapsedMillisec), 899000);
    engine::Time::BeginFrame(5.0);  // a stalled frame counts one second
    quest_.OnUpdate();
    EXPECT_EQ(static_cast<int32_t>(play().questElapsedMillisec), -1);
    EXPECT_FALSE(quest_.waitForAdsCoolTime);

    // The shortenings have passed the hour's goal: the next update completes it.
    quest_.CurtailQuestLeftTime(2, false);
    const double before = coins();
    // A delta of 0 is enough, because completion depends on the stored time and not on new time
    // arriving.
    quest_.UpdateQuestTime(2, 0);
    EXPECT_DOUBLE_EQ(coins() - before, 300);
}

TEST_F(QuestTest, AShorteningOfAQuestAtTheCounterMaximumSaturatesAndCompletes) {
    Buy(2, 1, false);
    quest_.OnStartClick(2);
    // Adding a shortening to this value would overflow a signed 32-bit integer, which is undefined
    // and could leave a negative time far below the goal. The sum must stop at the maximum
    // instead.
    q().questIndex2endTime[2] = std::numeric_limits<int32_t>::max();
    quest_.CurtailQuestLeftTime(2, true);
    EXPECT_EQ(Elapsed(2), std::numeric_limits<int32_t>::max());
    // The daily count starts at its own maximum too, so the completion below must leave it there
    // and not wrap it.
    cached().dailyMission.quest = std::numeric_limits<int32_t>::max();
    quest_.UpdateQuestTime(2, 1);
    EXPECT_FALSE(Running(2));
    EXPECT_EQ(static_cast<int32_t>(cached().dailyMission.quest),
              std::numeric_limits<int32_t>::max());
}

TEST_F(QuestTest, LevelUpsPayAndStartAnAutomaticQuestOnce) {
    // Level 0 with the automatic flag already set: the start hangs on the step from level 0 to 1.
    Buy(0, 0, true);
    const double before = coins();
    quest_.OnClick(0);
    EXPECT_EQ(q().GetLevel(0), 1);
    EXPECT_DOUBLE_EQ(before - coins(), 10);
    EXPECT_TRUE(Running(0)) << "the first level of an automatic quest starts it";
    // 400 ms is below the goal of 1000, so nothing completes and a restart by the next level-up
    // would show as a loss of this progress.
    quest_.UpdateQuestTime(0, 400);
    quest_.OnClick(0);
    EXPECT_EQ(Elapsed(0), 400) << "a later level-up does not restart it";

    // Locked to the depth, and too poor: a toast each, nothing bought.
    mode.unlockAll = false;
    quest_.OnClick(1);
    mode.unlockAll = true;
    run->stats.coin = BigInteger(5);
    quest_.OnClick(1);
    EXPECT_EQ(q().GetLevel(1), 0);
    ASSERT_EQ(toasts.shown.size(), 2u);
    EXPECT_DOUBLE_EQ(coins(), 5);
    // A locked quest does not start.
    quest_.OnStartClick(1);
    EXPECT_FALSE(Running(1));
}

TEST_F(QuestTest, WithThePanelClosedTimeMovesOnlyEveryTenthFrame) {
    FakeQuestPanel panel;
    quest_.questUI = &panel;
    Buy(1, 1, false);
    quest_.OnStartClick(1);
    engine::Time::BeginFrame(0.5);
    // OnUpdate moves quest time while the panel is open and OnLowUpdate while it is closed. If
    // both moved it in the same state, the same time would be counted twice.
    quest_.OnUpdate();
    EXPECT_EQ(Elapsed(1), 0);
    quest_.OnLowUpdate(5000);
    EXPECT_EQ(Elapsed(1), 5000);
    panel.open = true;
    quest_.OnLowUpdate(5000);
    EXPECT_EQ(Elapsed(1), 5000);
    quest_.OnUpdate();
    // The 0.5 s frame begun earlier is still the current one, so this update adds 500 to the 5000.
    EXPECT_EQ(Elapsed(1), 5500);
}

}  // namespace
}  // namespace solvane::testing_actions
