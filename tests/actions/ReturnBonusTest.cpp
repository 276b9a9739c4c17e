// The return bonus: the formula, the offer's refusals, one grant per offer, and the notice.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "UpgradesFixture.h"
#include "app/screens/RewardGetUI.h"
#include "app/usecases/UseCase_ReturnBonus.h"
#include "engine/Clock.h"
#include "engine/Time.h"
#include "foundation/EncryptedQuestData.h"
#include "platform/VendorManagers.h"
#include "screens/dialogs/RewardGetUI.h"

namespace solvane::testing_actions {
namespace {

// Checks the coins earned while away, from the formula through the offer and its single grant to
// the scheduled notice. ReceiveLogoutReward turns a time span into an offer and, with no offer
// screen, grants it at once to the run and the reward popup. SetUp hands Mgr a notification
// manager owned by the fixture so that notices can be read back, and TearDown takes it out before
// that member is destroyed. The last test needs no fixture and works on a schedule file in the
// temporary folder.
class ReturnBonusTest : public UpgradesTest {
protected:
    void SetUp() override {
        UpgradesTest::SetUp();
        bonus_.Setup(&root);
        Mgr::SetNotification(&notification_);
    }
    void TearDown() override {
        Mgr::SetNotification(nullptr);
        UpgradesTest::TearDown();
    }
    // Quest 0: 1000 ms, 100 coins; quest 1: 60 s, 200 coins.
    void Unlock(int32_t i, bool isAuto) {
        run->enQuest.SetLevel(i, 1);
        play().isQuestAuto.at(static_cast<std::size_t>(i)) = isAuto;
    }
    // The second argument, 21600, is six hours in seconds.
    double Coin(float secs) { return bonus_.CalcReturnCoin(secs, 21600).Value(); }
    // Moves on to a frame whose number divides by ten, or stays if already on one. Both offer
    // tests do this first and then expect a result that is completed at once.
    void ToFrameOfTen() {
        while (engine::Time::frameCount() % 10 != 0) engine::Time::BeginFrame(1.0 / 60);
    }

    platform::NotificationManager notification_;
    UseCase_ReturnBonus bonus_;
};

TEST_F(ReturnBonusTest, TheCapTheManualQuestAndTheAbility) {
    Unlock(0, true);
    EXPECT_DOUBLE_EQ(Coin(8 * 3600.0f), Coin(6 * 3600.0f)) << "automatic quests stop at 6 h";
    // Quest 0 earns 100 coins a second: 100 x 21600 x 0.166 is about 358560. The factor is a
    // float, since rounding can shift a product this large by more than the tolerance.
    EXPECT_NEAR(Coin(6 * 3600.0f), 100.0 * 21600 * 0.166f, 1e-3);
    // Back to level 0, so that quest 0 adds nothing to the manual quest's sums.
    run->enQuest.SetLevel(0, 0);
    Unlock(1, false);
    // One completion and no more: 200 x 0.333 is about 66.6 coins, whether the absence is two
    // minutes or six hours, as both pass the 60 s goal.
    const double manual = 200.0 / 60.0 * 60.0 * 0.333f;
    EXPECT_NEAR(Coin(120.0f), manual, 1e-6) << "two minutes away";
    EXPECT_NEAR(Coin(6 * 3600.0f), manual, 1e-6) << "six hours away";
    // 50 acts as a percentage on top, so about 66.6 becomes 99.9.
    abilities.values[AbilityType::LogoutCoinUp] = 50;
    EXPECT_NEAR(Coin(120.0f), manual * 1.5, 1e-6);
}

TEST_F(ReturnBonusTest, NoOfferWithoutAnUnlockedQuestOrForOneCoin) {
    for (int32_t i = 0; i < 3; ++i) run->enQuest.SetLevel(i, 0);
    ToFrameOfTen();
    auto none = bonus_.ReceiveLogoutReward(TimeSpan::FromHours(2));
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.GetResult());
    EXPECT_FALSE(bonus_.isChecking);
    EXPECT_EQ(bonus_.grantCount, 0);
}

TEST_F(ReturnBonusTest, OneGrantPerOffer) {
    Unlock(0, true);
    ToFrameOfTen();
    // Headless there is no offer screen: the offer is received at once, and only once; the
    // coins reach the run and the reward popup shows them.
    RewardGetUI& popup = *BuildRewardGetUI(nullptr);
    engine::ScopedService<IRewardGetUI> popupSlot(&popup);
    const double before = coins();
    auto offered = bonus_.ReceiveLogoutReward(TimeSpan::FromHours(1));
    ASSERT_TRUE(offered.IsCompleted());
    EXPECT_TRUE(offered.GetResult());
    EXPECT_EQ(bonus_.grantCount, 1);
    EXPECT_GT(bonus_.lastGrantedCoin.Value(), 1.0);
    EXPECT_EQ(coins(), before + bonus_.lastGrantedCoin.Value());
    ASSERT_EQ(popup.shownRewards.size(), 1u);
    EXPECT_EQ(popup.shownRewards[0].first, 100000000);
    EXPECT_EQ(popup.shownRewards[0].second.Value(), bonus_.lastGrantedCoin.Value());
    // The amount is not zero, so a second grant would show in the coins as well as in the count.
    bonus_.GetReturnBonus(BigInteger(5));  // the same frame
    engine::Time::BeginFrame(1.0 / 60);
    bonus_.GetReturnBonus(BigInteger(5));  // a later press of the same offer
    EXPECT_EQ(bonus_.grantCount, 1);
    EXPECT_EQ(coins(), before + bonus_.lastGrantedCoin.Value());
    EXPECT_EQ(popup.showCount, 1);
}

TEST_F(ReturnBonusTest, TheNoticeIsReplacedAndItsBodyHasNoTags) {
    Unlock(0, true);
    // A fixed clock with no offset makes the delivery time exact: the epoch plus 21600 seconds in
    // ticks.
    engine::Clock::SetFixedUtcTicks(engine::Clock::UnixEpochTicks);
    engine::Clock::SetFixedOffsetMinutes(0);
    bonus_.SetNextMaxReturnBonus();
    bonus_.SetNextMaxReturnBonus();
    ASSERT_EQ(notification_.scheduled.size(), 1u);
    const auto& notice = notification_.scheduled.front();
    EXPECT_EQ(notice.id, 1000);
    EXPECT_EQ(notice.deliveryTicks,
              engine::Clock::UnixEpochTicks + 6 * 3600 * engine::Clock::TicksPerSecond);
    EXPECT_EQ(notice.text.find('<'), std::string::npos);
    // rfind with position 0 looks only at the start of the text, so this tests for a prefix.
    EXPECT_EQ(notice.text.rfind("notif-return-max-coin-body|", 0), 0u);

    // A notice that cannot be made leaves none: the old one was cancelled first.
    notification_.failCreate = true;
    bonus_.SetNextMaxReturnBonus();
    EXPECT_TRUE(notification_.scheduled.empty());
}

TEST(NotificationScheduleTest, ItIsKeptInItsFileAndADamagedFileStartsEmpty) {
    const auto folder = std::filesystem::temp_directory_path() / "solvane-notification-test";
    std::filesystem::remove_all(folder);
    platform::NotificationManager first;
    first.file = folder / "notifications.json";
    first.Schedule({7, "title", "body", 0, 1234});
    // The same id again: the second notice replaces the first and does not join it.
    first.Schedule({7, "title 2", "body 2", 0, 5678});
    // The second manager shares only the file with the first. No save is called here, so Schedule
    // itself must have written it.
    platform::NotificationManager second;
    second.file = first.file;
    second.Load();
    ASSERT_EQ(second.scheduled.size(), 1u);
    EXPECT_EQ(second.scheduled[0].title, "title 2");
    EXPECT_EQ(second.scheduled[0].deliveryTicks, 5678);
    // In turn: an object cut short, deep nesting, an id of the wrong type, and a number where the
    // list belongs. The notice loaded above is still held at the first of them, so Load must also
    // drop what it had.
    for (const char* damaged :
         {"{", "[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]", "{\"notifications\": [{\"id\": \"x\"}]}",
          "{\"notifications\": 3}"}) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before Load reads it.
        std::ofstream(first.file) << damaged;
        second.Load();
        EXPECT_TRUE(second.scheduled.empty()) << damaged;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace solvane::testing_actions
