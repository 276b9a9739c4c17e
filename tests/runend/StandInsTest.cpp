// The main scene's stand-ins of the run end's screens: every row registers its screen, a scene
// reload leaves the new scene's screens registered, and the ad popup's stand-in answers the
// hero's retry only.
#include <gtest/gtest.h>

#include <string>

#include "RunEndFixture.h"
#include "app/GameDisplay.h"
#include "app/screens/Screens.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "foundation/ScriptButtons.h"
#include "game/GameScenes.h"
#include "ui/WorldView.h"
#include "ui/standins/ReturnResultStandIn.h"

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

}  // namespace
