// The main scene's screens of the run end: every row registers its screen, a scene reload leaves
// the new scene's screens registered, and the ad popup declines a retry nobody answers.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "RunEndFixture.h"
#include "app/GameDisplay.h"
#include "app/screens/Screens.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "foundation/ScriptButtons.h"
#include "game/GameScenes.h"
#include "masterdata/MasterText.h"
#include "modes/IGameMode.h"
#include "modes/RebirthRewards.h"
#include "screens/dialogs/AdsOfferScreens.h"
#include "screens/dialogs/ReturnConfirmUI.h"
#include "screens/dialogs/ReturnResultUI.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/CostButtons.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/WorldView.h"

namespace {

using solvane::AdsType;
using solvane::IAdsPopupUI;
using solvane::Screens;

TEST_F(RunEndTest, TheMainSceneRegistersEveryScreenItsRowsFillAgainAfterAReload) {
    EXPECT_EQ(solvane::EmptySceneData(), std::vector<std::string>{});
    IAdsPopupUI* before = Screens::Find<IAdsPopupUI>();
    ASSERT_NE(before, nullptr);
    main->ReloadScene().Forget();
    for (int i = 0; i < 300 && engine::Object::FindObjectOfType<solvane::Main>() == main; ++i)
        Frame();
    Frame();
    EXPECT_EQ(solvane::EmptySceneData(), std::vector<std::string>{});
    EXPECT_NE(Screens::Find<IAdsPopupUI>(), nullptr);
}

// The popup of the main scene shows every offer; the retry nobody answers is declined.
TEST_F(RunEndTest, TheAdPopupShowsCoolDownOffersAndDeclinesTheRetryByDefault) {
    auto* popup = dynamic_cast<solvane::AdsPopupUI*>(Screens::Find<IAdsPopupUI>());
    ASSERT_NE(popup, nullptr);
    int played = 0;
    auto play = [&played](int32_t) -> engine::Task<> {
        ++played;
        co_return;
    };
    for (AdsType type : {AdsType::Skill, AdsType::Quest, AdsType::UniqueSoldierSortie,
                         AdsType::UniqueSoldierRevive}) {
        popup->Setup(play, nullptr);
        popup->UpdateUI(1, "", "offer", 0, 1000, type);
        popup->Show();
        EXPECT_TRUE(popup->IsShownFor(type)) << static_cast<int>(type);
        popup->OnCllickNo();
    }
    {
        engine::LogCapture log;
        popup->Setup(play, nullptr);
        popup->UpdateUI(0, "", "retry", -1, 0, AdsType::YouRebirth);
        popup->Show();
        EXPECT_TRUE(log.Contains("AdsPopupUI: retry"));
    }
    EXPECT_TRUE(popup->IsShownFor(AdsType::YouRebirth));
    for (int i = 0; i < solvane::UnwatchedAnswer::kAnswerFrames + 2; ++i) Frame();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(popup->isShowMovie);
    EXPECT_EQ(played, 0);
}

// A player watching the window answers the retry offer; a headless or scripted run takes the
// default after the usual frames.
TEST_F(RunEndTest, InAWindowWithoutAScriptTheRetryOfferWaitsForThePlayersPress) {
    struct WindowShown {
        WindowShown() { solvane::GameDisplay::SetWindowShown(true); }
        ~WindowShown() { solvane::GameDisplay::SetWindowShown(false); }
    } window;
    auto* popup = dynamic_cast<solvane::AdsPopupUI*>(Screens::Find<IAdsPopupUI>());
    ASSERT_NE(popup, nullptr);
    auto play = [](int32_t) -> engine::Task<> { co_return; };
    popup->Setup(play, nullptr);
    popup->UpdateUI(0, "", "retry", -1, 0, AdsType::YouRebirth);
    popup->Show();
    for (int i = 0; i < solvane::UnwatchedAnswer::kAnswerFrames * 3; ++i) Frame();
    EXPECT_TRUE(popup->IsShown());
    popup->OnCllickNo();
    EXPECT_FALSE(popup->IsShown());

    // The same offer in a scripted run is declined by itself.
    solvane::ScriptButtons buttons;
    engine::ScopedService<solvane::ScriptButtons> scripted(&buttons);
    popup->Setup(play, nullptr);
    popup->UpdateUI(0, "", "retry", -1, 0, AdsType::YouRebirth);
    popup->Show();
    EXPECT_TRUE(buttons.IsOffered("retry_decline"));
    EXPECT_TRUE(buttons.IsOffered("retry_ads"));
    for (int i = 0; i < solvane::UnwatchedAnswer::kAnswerFrames + 2; ++i) Frame();
    EXPECT_FALSE(popup->IsShown());
}

// The result screen: a headless or scripted run sees the end at once (the rows at their values,
// the no-reward text, all logged) and goes on in the same frame, as a run without a result
// screen did. A player at the window sees the rows count up one after the other: a tap in row
// 2's count completes it and row 3 starts; taps after the rows and before the end do nothing;
// after the end a tap closes it.
TEST_F(RunEndTest, TheResultCountsItsRowsUpATapSkipsOneAndTheEndWaitsForTheClose) {
    ASSERT_TRUE(main->world && main->world->currentMode);
    solvane::IGameMode& mode = *main->world->currentMode;
    auto* result =
        dynamic_cast<solvane::ReturnResultUI*>(Screens::Find<solvane::IReturnResultUI>());
    ASSERT_NE(result, nullptr);
    result->Clear();
    EXPECT_EQ(result->headerKey, "ui-get-reward");
    result->SetHeaderText("return-result-title");
    {
        engine::LogCapture log;
        engine::Task<bool> unread = result->UpdateUIAsync(mode, false, main, false, nullptr);
        EXPECT_TRUE(unread.IsCompleted());
        EXPECT_FALSE(result->IsShown());
        EXPECT_TRUE(log.Contains("ReturnResultUI: return-result-title, 0 rewards"));
        EXPECT_TRUE(
            log.Contains("ReturnResultUI: " + solvane::hud::Localized("game-event-no-reward")));
        for (const solvane::ResultRowUI* row : result->rows)
            EXPECT_FALSE(row->value->text().empty());
    }

    solvane::GameDisplay::SetWindowShown(true);
    struct WindowOff {
        ~WindowOff() { solvane::GameDisplay::SetWindowShown(false); }
    } off;
    result->ResetRows();
    engine::Task<bool> read = result->UpdateUIAsync(mode, false, main, false, nullptr);
    ASSERT_TRUE(result->IsShown());
    EXPECT_EQ(result->headerKey, "return-result-title");
    ASSERT_GE(result->rows.size(), 3u);
    Frame();
    // One row at a time: the first counts, the second has not started.
    EXPECT_EQ(result->index, 0);
    EXPECT_TRUE(result->rows[0]->gameObject()->activeSelf());
    EXPECT_FALSE(result->rows[1]->gameObject()->activeSelf());
    for (int i = 0; i < 120 && result->index == 0; ++i) Frame();
    ASSERT_EQ(result->index, 1);
    ASSERT_FALSE(result->rows[1]->isEnd());
    result->OnClickNext();  // row 2 completes at once
    EXPECT_TRUE(result->rows[1]->isEnd());
    Frame();
    EXPECT_EQ(result->index, 2);
    EXPECT_TRUE(result->rows[2]->gameObject()->activeSelf());
    EXPECT_FALSE(result->rows[2]->isEnd());
    for (int i = 0; i < 600 && result->index < static_cast<int>(result->rows.size()); ++i) Frame();
    // The rows are done; no rewards: the no-reward text; taps do nothing before the end.
    EXPECT_TRUE(result->noRewardTextUI->gameObject()->activeSelf());
    EXPECT_EQ(result->noRewardTextUI->text(), solvane::hud::Localized("game-event-no-reward"));
    EXPECT_FALSE(result->rewardObj->activeSelf());
    result->OnClickNext();
    Frame();
    EXPECT_FALSE(read.IsCompleted());
    EXPECT_FALSE(result->isShowEnd);
    for (int i = 0; i < 80 && !result->isShowEnd; ++i) Frame();
    ASSERT_TRUE(result->isShowEnd);
    EXPECT_TRUE(result->closeTextObj->activeSelf());
    result->OnClickNext();
    Frame();
    EXPECT_TRUE(read.IsCompleted());
    EXPECT_FALSE(read.GetResult());
    EXPECT_FALSE(result->IsShown());
}

// With the ad offered, a screen-wide tap after the end never closes, the receive button does;
// the ad button before the end does nothing. An icon per reward; the ninth is refused and
// logged with the slot count.
TEST_F(RunEndTest, TheResultWithAnAdOfferClosesOnlyByTheReceiveButton) {
    ASSERT_TRUE(main->world && main->world->currentMode);
    solvane::IGameMode& mode = *main->world->currentMode;
    auto* result =
        dynamic_cast<solvane::ReturnResultUI*>(Screens::Find<solvane::IReturnResultUI>());
    ASSERT_NE(result, nullptr);
    result->Clear();
    {
        engine::LogCapture log;
        for (int i = 0; i < solvane::ReturnResultUI::kRewardSlots + 1; ++i)
            result->AddRow(100000000, solvane::BigInteger(5e12));
        EXPECT_EQ(result->rewardCount(), solvane::ReturnResultUI::kRewardSlots);
        EXPECT_TRUE(log.Contains("8つ以上の報酬を表示できない."));
    }
    solvane::GameDisplay::SetWindowShown(true);
    struct WindowOff {
        ~WindowOff() { solvane::GameDisplay::SetWindowShown(false); }
    } off;
    engine::Task<bool> read = result->UpdateUIAsync(mode, true, main, true, nullptr);
    ASSERT_TRUE(result->IsShown());
    EXPECT_FALSE(result->adsButton->gameObject()->activeSelf());
    result->OnAdsPlay(main);  // before the end: nothing
    EXPECT_FALSE(result->watchingAds);
    for (int i = 0; i < 1200 && !result->isShowEnd; ++i) {
        result->OnClickNext();
        Frame();
    }
    ASSERT_TRUE(result->isShowEnd);
    EXPECT_TRUE(result->rewardObj->activeSelf());
    EXPECT_TRUE(result->firstReturnBonusText->gameObject()->activeSelf());
    EXPECT_NE(result->firstReturnBonusText->text().find("500"), std::string::npos);
    // The first-return line starts where the first icon slot starts (they have other parents).
    EXPECT_NEAR(result->firstReturnBonusText->transform()->position().x,
                result->itemIcons[0]->transform()->position().x, 0.5f);
    EXPECT_TRUE(result->adsButton->gameObject()->activeSelf());
    EXPECT_TRUE(result->receiveButton->gameObject()->activeSelf());
    EXPECT_FALSE(result->closeTextObj->activeSelf());
    for (int i = 0; i < solvane::UnwatchedAnswer::kAnswerFrames * 2; ++i) {
        result->OnClickNext();
        Frame();
    }
    EXPECT_FALSE(read.IsCompleted());
    result->receiveButton->onClick.Invoke();
    Frame();
    EXPECT_TRUE(read.IsCompleted());
    EXPECT_FALSE(read.GetResult());
}

// The rows' units by category.
TEST_F(RunEndTest, TheResultRowsTakeTheirCategorysUnit) {
    using C = solvane::OnePlayStatsCategory;
    const std::pair<C, const char*> cases[] = {
        {C::MaxDepth, "depth-unit"},
        {C::BossKill, "kill-unit"},
        {C::MonsterKill, "kill-unit"},
        {C::MaxSolderLevel, "level-unit"},
        {C::CookingNum, "unit-material"},
        {C::DefenderLeftTime, "left-time-unit"},
        {C::PlayTime, ""},
        {C::TapDamage, ""},
    };
    for (const auto& [category, unit] : cases)
        EXPECT_EQ(solvane::ResultRowUI::UnitKey(category), unit) << static_cast<int>(category);
}

// The result step clears the screen before it names the header: clearing resets the header of
// the reward popup the screen is built on, so a header set first would be lost.
TEST_F(RunEndTest, TheResultHeaderIsSetAfterTheScreenIsCleared) {
    struct Screen : solvane::IReturnResultUI {
        void SetHeaderText(const std::string& key) override { header = key; }
        void Clear() override { header = "ui-get-reward"; }
        void ResetRows() override {}
        void AddRow(int, const solvane::BigInteger&) override { ++rows; }
        engine::Task<bool> UpdateUIAsync(solvane::IGameMode&, bool, solvane::Main*, bool,
                                         const solvane::GameEventMaster*) override {
            co_return false;
        }
        bool hasAdsButton() const override { return false; }
        void SetAdsButtonText(const std::string&, int) override {}
        std::string header;
        int rows = 0;
    } screen;
    engine::ScopedService<solvane::IReturnResultUI> scoped(&screen);
    ASSERT_TRUE(main->world && main->world->currentMode);
    solvane::RebirthRewards rewards;
    rewards.rewardIds[100000000] = solvane::BigInteger(3);
    rewards.rewardIds[600000002] = solvane::BigInteger(0);
    main->world->currentMode->ShowResultAsync(rewards).Forget();
    EXPECT_EQ(screen.header, "return-result-title");
    EXPECT_EQ(screen.rows, 1);  // the empty chest row is left out
}

// The return confirmation lists every reward but the chests, then all chests as one icon of the
// unknown kind; amounts stay big numbers; the bonus lines follow the ad and the first return.
TEST_F(RunEndTest, TheReturnConfirmationKeepsBigAmountsAndJoinsTheChests) {
    const int32_t coin = 100000000, unknownChest = 600000018;
    solvane::RebirthRewards rewards;
    rewards.rewardIds[600000002] = solvane::BigInteger(2);
    rewards.rewardIds[coin] = solvane::BigInteger(5e12);
    rewards.rewardIds[600000003] = solvane::BigInteger(1);
    rewards.rewardIds[600000004] = solvane::BigInteger(4);
    auto* shown =
        dynamic_cast<solvane::ReturnConfirmUI*>(Screens::Find<solvane::IReturnConfirmUI>());
    ASSERT_NE(shown, nullptr);
    solvane::ReturnConfirmUI& screen = *shown;
    screen.UpdateUI(rewards, false, false);
    // The screen's strip shows the coins first, then the one chest icon; the ad button offered.
    EXPECT_TRUE(screen.horizontalRewardsUI->rewardIcons[0]->gameObject()->activeSelf());
    EXPECT_TRUE(screen.horizontalRewardsUI->rewardIcons[1]->gameObject()->activeSelf());
    EXPECT_FALSE(screen.horizontalRewardsUI->rewardIcons[2]->gameObject()->activeSelf());
    EXPECT_TRUE(screen.adsButton->gameObject()->activeSelf());
    EXPECT_EQ(screen.adsButton->receiveTextUI->text(), solvane::hud::Localized("btn-return-ads"));
    ASSERT_EQ(screen.content.rewards.size(), 2u);
    EXPECT_EQ(screen.content.rewards[0].first, coin);
    EXPECT_EQ(screen.content.rewards[0].second.Value(), 5e12);
    EXPECT_EQ(screen.content.rewards[0].second.ToReadableString(),
              solvane::BigInteger(5e12).ToReadableString());
    EXPECT_EQ(screen.content.rewards[0].second.ToReadableString().find("2147483647"),
              std::string::npos);
    EXPECT_EQ(screen.content.rewards[1].first, unknownChest);
    EXPECT_EQ(screen.content.rewards[1].second.Value(), 7.0);
    EXPECT_EQ(screen.content.bonusText, "");
    EXPECT_TRUE(screen.content.showAdsButton);

    // The strip's big-number form shows the coins readably, not cut to 32 bits (the icon's
    // amount text is read through a source that writes its arguments out).
    struct Texts : solvane::IMasterTextSource {
        bool TryGet(std::string_view key, std::string& text) const override {
            text = std::string(key);
            return true;
        }
        std::string Format(std::string_view key,
                           const std::vector<solvane::TextArg>& args) const override {
            std::string text(key);
            for (const solvane::TextArg& arg : args)
                if (const auto* s = std::get_if<std::string>(&arg)) text += " " + *s;
            return text;
        }
    } texts;
    const solvane::IMasterTextSource* before = solvane::MasterText::Source();
    solvane::MasterText::SetSource(&texts);
    engine::GameObject* holder = engine::GameObject::Create("ReturnStrip");
    auto* strip = holder->AddComponent<solvane::HorizontalRewardsUI>();
    for (int i = 0; i < 3; ++i)
        strip->rewardIcons.push_back(engine::Object::Instantiate<solvane::ItemIconUI>(
            solvane::ItemIconTemplate(), holder->transform()));
    strip->UpdateUI(screen.content.rewards);
    const std::string coins = strip->rewardIcons[0]->valueText->text();
    EXPECT_EQ(coins, "unit-item " + solvane::BigInteger(5e12).ToReadableString());
    EXPECT_EQ(coins.find("2147483647"), std::string::npos) << coins;
    EXPECT_EQ(coins.find("2,147,483,647"), std::string::npos) << coins;
    EXPECT_EQ(strip->rewardIcons[1]->valueText->text(), "unit-item 7");
    EXPECT_FALSE(strip->rewardIcons[2]->gameObject()->activeSelf());
    engine::Object::Destroy(holder);
    solvane::MasterText::SetSource(before);

    const std::string ads = solvane::hud::Localized("return-ads-percent");
    const std::string first = solvane::hud::LocalizedFormat(
        "return-first-bonus", {solvane::TemplateArg::Named("gem", 500)});
    EXPECT_NE(first.find("500"), std::string::npos);
    struct Case {
        bool isAds, isFirst;
        std::string text;
    };
    for (const Case& c : {Case{true, true, ads + "\n" + first}, Case{true, false, ads},
                          Case{false, true, "\n" + first}}) {
        screen.UpdateUI(solvane::RebirthRewards{}, c.isAds, c.isFirst);
        EXPECT_TRUE(screen.content.rewards.empty());
        EXPECT_EQ(screen.content.bonusText, c.text) << c.isAds << c.isFirst;
        EXPECT_EQ(screen.firstBonusTextUI->text(), c.text);
        EXPECT_EQ(screen.adsButton->gameObject()->activeSelf(), !c.isAds);
        EXPECT_EQ(screen.content.showAdsButton, !c.isAds);
    }
}

}  // namespace

namespace {

// Nobody answers the return confirmation: it closes by itself after the answer frames, without
// a return. A script's "return_confirm" returns once and closes it; "return_close" only closes.
TEST_F(RunEndTest, TheReturnConfirmationClosesUnansweredAndReturnsOnlyByItsButton) {
    auto* screen =
        dynamic_cast<solvane::ReturnConfirmUI*>(Screens::Find<solvane::IReturnConfirmUI>());
    ASSERT_NE(screen, nullptr);
    int returns = 0;
    screen->Setup([&returns] { ++returns; }, nullptr);
    screen->UpdateUI(solvane::RebirthRewards{}, false, true);
    screen->Show();
    EXPECT_TRUE(screen->IsShown());
    for (int i = 0; i < solvane::UnwatchedAnswer::kAnswerFrames + 2; ++i) Frame();
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(returns, 0);

    solvane::ScriptButtons buttons;
    engine::ScopedService<solvane::ScriptButtons> scripted(&buttons);
    for (const char* button : {"return_close", "return_confirm"}) {
        SCOPED_TRACE(button);
        screen->Show();
        ASSERT_TRUE(buttons.IsOffered(button));
        EXPECT_TRUE(buttons.Press(button));
        EXPECT_FALSE(screen->IsShown());
        EXPECT_FALSE(buttons.IsOffered(button));
        for (int i = 0; i < 20; ++i) Frame();
    }
    EXPECT_EQ(returns, 1);
}

}  // namespace
