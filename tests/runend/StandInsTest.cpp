// The main scene's stand-ins of the run end's screens: every row registers its screen, a scene
// reload leaves the new scene's screens registered, and the ad popup's stand-in answers the
// hero's retry only.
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
#include "modes/RebirthRewards.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/WorldView.h"
#include "ui/standins/ReturnResultStandIn.h"
#include "ui/standins/RunEndStandIns.h"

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

TEST_F(RunEndTest, TheAdPopupStandInLeavesCoolDownOffersUnshownAndDeclinesTheRetryByDefault) {
    solvane::StandInAdsPopupUI popup;
    int played = 0;
    auto play = [&played](int32_t) -> engine::Task<> {
        ++played;
        co_return;
    };
    {
        engine::LogCapture log;
        for (AdsType type : {AdsType::Skill, AdsType::Quest, AdsType::UniqueSoldierSortie,
                             AdsType::UniqueSoldierRevive}) {
            popup.Setup(play, nullptr);
            popup.UpdateUI(1, "icon", "offer", 0, 1000, type);
            popup.Show();
            EXPECT_FALSE(popup.IsShown()) << static_cast<int>(type);
            EXPECT_FALSE(popup.IsShownFor(type));
        }
        EXPECT_FALSE(log.Contains("AdsPopupUI:"));
    }
    popup.Setup(play, nullptr);
    popup.UpdateUI(0, "icon", "retry", -1, 0, AdsType::YouRebirth);
    popup.Show();
    EXPECT_TRUE(popup.IsShownFor(AdsType::YouRebirth));
    // A cool-down offer meanwhile neither hides the retry nor takes over its ad.
    popup.Setup(play, nullptr);
    popup.UpdateUI(2, "icon", "offer", 0, 1000, AdsType::Skill);
    popup.Show();
    EXPECT_TRUE(popup.IsShownFor(AdsType::YouRebirth));
    for (int i = 0; i < solvane::StandInTimer::kAnswerFrames + 2; ++i) Frame();
    EXPECT_FALSE(popup.IsShown());
    EXPECT_FALSE(popup.isShowMovie);
    EXPECT_EQ(played, 0);
}

// A player watching the window answers the retry offer; a headless or scripted run takes the
// default after the stand-in's frames.
TEST_F(RunEndTest, InAWindowWithoutAScriptTheRetryOfferWaitsForThePlayersPress) {
    struct WindowShown {
        WindowShown() { solvane::GameDisplay::SetWindowShown(true); }
        ~WindowShown() { solvane::GameDisplay::SetWindowShown(false); }
    } window;
    solvane::StandInAdsPopupUI popup;
    auto play = [](int32_t) -> engine::Task<> { co_return; };
    popup.Setup(play, nullptr);
    popup.UpdateUI(0, "icon", "retry", -1, 0, AdsType::YouRebirth);
    popup.Show();
    for (int i = 0; i < solvane::StandInTimer::kAnswerFrames * 3; ++i) Frame();
    EXPECT_TRUE(popup.IsShown());
    popup.OnDeclineButton();
    EXPECT_FALSE(popup.IsShown());

    // The same offer in a scripted run is declined by itself.
    solvane::ScriptButtons buttons;
    engine::ScopedService<solvane::ScriptButtons> scripted(&buttons);
    popup.Setup(play, nullptr);
    popup.UpdateUI(0, "icon", "retry", -1, 0, AdsType::YouRebirth);
    popup.Show();
    EXPECT_TRUE(buttons.IsOffered("retry_decline"));
    for (int i = 0; i < solvane::StandInTimer::kAnswerFrames + 2; ++i) Frame();
    EXPECT_FALSE(popup.IsShown());
}

// The result screen is read only by a player watching the window: a headless or a scripted run
// goes on in the same frame, as it did with no result screen; the watching player sees the
// header and the rewards and leaves with the press.
TEST_F(RunEndTest, TheResultStandInWaitsOnlyForAWatchingPlayer) {
    ASSERT_TRUE(main->world && main->world->currentMode);
    solvane::IGameMode& mode = *main->world->currentMode;
    solvane::StandInReturnResultUI result;
    result.SetHeaderText("return-result-title");
    result.AddRow(3, solvane::BigInteger(250));
    engine::Task<> headless = result.UpdateUIAsync(mode, false, main);
    EXPECT_TRUE(headless.IsCompleted());

    struct WindowShown {
        WindowShown() { solvane::GameDisplay::SetWindowShown(true); }
        ~WindowShown() { solvane::GameDisplay::SetWindowShown(false); }
    } window;
    {
        solvane::ScriptButtons buttons;
        engine::ScopedService<solvane::ScriptButtons> scripted(&buttons);
        EXPECT_TRUE(result.UpdateUIAsync(mode, false, main).IsCompleted());
    }
    engine::Task<> watched = result.UpdateUIAsync(mode, false, main);
    for (int i = 0; i < solvane::StandInTimer::kAnswerFrames * 3; ++i) Frame();
    EXPECT_FALSE(watched.IsCompleted());
    ASSERT_TRUE(result.IsShown());
    engine::GameObject* title = engine::GameObject::Find("ReturnResultTitle");
    engine::GameObject* body = engine::GameObject::Find("ReturnResultBody");
    ASSERT_TRUE(title && body);
    EXPECT_FALSE(title->GetComponent<engine::Text>()->text().empty());
    EXPECT_NE(body->GetComponent<engine::Text>()->text().find("250"), std::string::npos);
    result.Leave();
    Frame();
    EXPECT_TRUE(watched.IsCompleted());
    EXPECT_FALSE(result.IsShown());
}

// The result step clears the screen before it names the header: clearing resets the header of
// the reward popup the screen is built on, so a header set first would be lost.
TEST_F(RunEndTest, TheResultHeaderIsSetAfterTheScreenIsCleared) {
    struct Screen : solvane::IReturnResultUI {
        void SetHeaderText(const std::string& key) override { header = key; }
        void Clear() override { header = "ui-get-reward"; }
        void ResetRows() override {}
        void AddRow(int, const solvane::BigInteger&) override { ++rows; }
        engine::Task<> UpdateUIAsync(solvane::IGameMode&, bool, solvane::Main*) override {
            co_return;
        }
        bool hasAdsButton() const override { return false; }
        void SetAdsButtonText(const std::string&, int) override {}
        bool adsWatched() const override { return false; }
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
    solvane::StandInReturnConfirmUI screen;
    screen.SetContent(rewards, false, false);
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
        screen.SetContent(solvane::RebirthRewards{}, c.isAds, c.isFirst);
        EXPECT_TRUE(screen.content.rewards.empty());
        EXPECT_EQ(screen.content.bonusText, c.text) << c.isAds << c.isFirst;
        EXPECT_EQ(screen.content.showAdsButton, !c.isAds);
    }
}

}  // namespace
