// The lost secret boss popup: where the give-up button sits with and without the retry, the
// consolation reward shown only for a real reward id, a give-up that waits out a running ad, and
// the popup that gives up by itself when nobody answers it.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "screens/menu/SecretBossLoseUI.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/CostButtons.h"
#include "ui/MyButton.h"

namespace solvane {
namespace {

class SecretBossLoseTest : public uitest::UiTest {
protected:
    void SetUp() override {
        master_.LoadTables();
        master_.Load();
        Mgr::SetMaster(&master_);
        ui_ = BuildSecretBossLoseUI(MakeCanvas("root")->transform());
    }
    void TearDown() override { Mgr::SetMaster(nullptr); }

    // Shows the popup the way the fight's flow does and records the answer.
    void Show(bool canRetry, int32_t failedRewardId) {
        auto run = [](SecretBossLoseUI& ui, bool retry, int32_t reward, SecretBossLoseChoice& out,
                      bool& finished) -> engine::Task<> {
            engine::Task<SecretBossLoseChoice> shown = ui.ShowLoseAsync("slime", retry, reward, 3);
            out = co_await shown;
            finished = true;
        };
        run(*ui_, canRetry, failedRewardId, choice_, done_).Forget();
        for (int i = 0; i < 12; ++i) Frame();
    }

    MasterManager master_;
    SecretBossLoseUI* ui_ = nullptr;
    SecretBossLoseChoice choice_ = SecretBossLoseChoice::None;
    bool done_ = false;
};

TEST_F(SecretBossLoseTest, TheRetryMovesTheGiveUpButtonAside) {
    ASSERT_NE(ui_->giveUpRect, nullptr);
    struct Case {
        bool canRetry;
        int32_t failedRewardId;
        float giveUpX;
        bool rewardShown;
    };
    const Case cases[] = {
        {false, -1, 0.0f, false},
        {true, -1, SecretBossLoseUI::kGiveUpBesideAdsX, false},
        {false, 1, 0.0f, true},
    };
    for (const Case& c : cases) {
        ui_->UpdateUI("slime", c.canRetry, c.failedRewardId, 3);
        EXPECT_FLOAT_EQ(ui_->giveUpRect->anchoredPosition().x, c.giveUpX) << c.canRetry;
        EXPECT_EQ(ui_->adsButton->gameObject()->activeSelf(), c.canRetry);
        EXPECT_EQ(ui_->alternativeRewardObj->activeSelf(), c.rewardShown) << c.failedRewardId;
        EXPECT_FALSE(ui_->propDefeatRateTextUI->gameObject()->activeSelf());
    }
    EXPECT_FLOAT_EQ(SecretBossLoseUI::kGiveUpBesideAdsX, -123.3f);
}

TEST_F(SecretBossLoseTest, GivingUpAnswersTheFightButNotWhileAnAdPlays) {
    Show(true, -1);
    ASSERT_EQ(ui_->current, SecretBossLoseChoice::Showing);
    ui_->current = SecretBossLoseChoice::PlayAdsForRetry;  // an ad is being watched
    ui_->OnGiveUpClicked();
    Frame();
    EXPECT_EQ(ui_->current, SecretBossLoseChoice::PlayAdsForRetry);
    EXPECT_FALSE(done_);
    ui_->current = SecretBossLoseChoice::Showing;  // the ad failed
    PressIfShown(ui_->giveUpButton);
    for (int i = 0; i < 3 && !done_; ++i) Frame();
    EXPECT_TRUE(done_);
    EXPECT_EQ(choice_, SecretBossLoseChoice::GiveUp);
}

TEST_F(SecretBossLoseTest, NobodyAnsweringGivesUpAfterTheWait) {
    Show(true, 1);
    EXPECT_FALSE(done_);
    for (int i = 0; i < UnwatchedAnswer::kAnswerFrames + 5 && !done_; ++i) Frame();
    EXPECT_TRUE(done_);
    EXPECT_EQ(choice_, SecretBossLoseChoice::GiveUp);
}

}  // namespace
}  // namespace solvane
