// The dimmed wait screen (its two looks, the annotation and the status line), the full loading
// cover a scene reload shows, the start-up loading screen (its bar, its texts and its hero) and
// the mode HUDs' switch.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/ResourceManager.h"
#include "app/UIManager.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine_ui/UiFixture.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"
#include "screens/dialogs/AssetsLoadingUI.h"
#include "screens/dialogs/FirstLoadingUI.h"
#include "screens/dialogs/LoadingUI.h"
#include "screens/dialogs/SimpleLoadingUI.h"
#include "ui/HudRoot.h"
#include "ui/HudScene.h"

namespace {

using namespace solvane;

// Builds each loading screen with its builder function and checks what is visible after show, hide
// and progress calls. A built screen is found through its interface's slot in Screens or, for the
// start-up screen, through pointers in two managers; the tests destroy screens, run a frame and
// expect those references to be gone. The start-up tests sit on the save record fixture instead of
// the UI one, because the choice of hero depends on the play, config and master data. They install
// their own managers for the length of a test.
class SimpleLoadingTest : public uitest::UiTest {
protected:
    void SetUp() override {
        ui_ = BuildSimpleLoadingUI(MakeCanvas("root")->gameObject());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests run only when the
        // slot holds the screen just built.
        ASSERT_EQ(Screens::Find<ISimpleLoadingUI>(), ui_);
    }
    float Alpha() const { return ui_->background->color().a; }
    // activeSelf looks at the label's own switch and ignores its parents, so the answer does not
    // depend on whether the screen around it is shown.
    static bool Active(engine::Component* c) { return c->gameObject()->activeSelf(); }
    SimpleLoadingUI* ui_ = nullptr;
};

TEST_F(SimpleLoadingTest, AMessageDimsMoreAndAPlainShowGoesBackToTheLightLook) {
    EXPECT_FALSE(ui_->IsShown());
    ui_->ShowPlain();
    EXPECT_TRUE(ui_->IsShown());
    EXPECT_FLOAT_EQ(Alpha(), SimpleLoadingUI::kPlainAlpha);
    EXPECT_FALSE(Active(ui_->annotationTextUI));

    // There is no Hide before this call: a message has to change the look of a screen that is
    // already up.
    ui_->Show("x");
    EXPECT_FLOAT_EQ(Alpha(), SimpleLoadingUI::kMessageAlpha) << "the message wins over the hook";
    EXPECT_TRUE(Active(ui_->annotationTextUI));
    EXPECT_EQ(ui_->annotationTextUI->text(), "x");

    // Hiding first also checks that the stronger dimming and the annotation of the last showing
    // are not carried into the next one.
    ui_->Hide();
    EXPECT_FALSE(ui_->IsShown());
    ui_->Show("");
    EXPECT_FLOAT_EQ(Alpha(), SimpleLoadingUI::kPlainAlpha);
    EXPECT_FALSE(Active(ui_->annotationTextUI));
}

TEST_F(SimpleLoadingTest, TheStatusLineShowsWhenWrittenAndAMessageHidesIt) {
    ui_->ShowPlain();
    EXPECT_FALSE(Active(ui_->statusTextUI));
    // Writing the text is enough to switch the label on; no separate call shows it.
    ui_->UpdateStatusText("Loading");
    EXPECT_TRUE(Active(ui_->statusTextUI));
    EXPECT_EQ(ui_->statusTextUI->text(), "Loading");
    ui_->Show("loading-ads");
    EXPECT_FALSE(Active(ui_->statusTextUI));
}

TEST_F(SimpleLoadingTest, ADestroyedScreenLeavesItsSlot) {
    engine::GameObject::Destroy(ui_->gameObject());
    Frame();
    EXPECT_EQ(Screens::Find<ISimpleLoadingUI>(), nullptr);
}

class RootUITest : public uitest::UiTest {};

TEST_F(RootUITest, AReloadCoversTheScreenAndTheDefenceSwapsTheModeHuds) {
    HudRoot* root = BuildRootUI(nullptr);
    ASSERT_NE(root, nullptr);
    LoadingUI* loading = BuildLoadingUI(root->gameObject());
    ASSERT_EQ(Screens::Find<ILoadingUI>(), loading);
    EXPECT_FALSE(loading->IsShown());
    // The test never hands the loading screen to the root. It only has to be built, and so be in
    // its slot, before this call.
    root->ShowLoading();
    EXPECT_TRUE(loading->IsShown());
    ASSERT_NE(loading->loadingTextUI, nullptr);

    ASSERT_NE(root->normalUI, nullptr);
    ASSERT_NE(root->defendUI, nullptr);
    // ShowDefendHud always puts the two HUDs in opposite states, while SetShown further down
    // changes only the HUD it is called on.
    root->ShowDefendHud(true);
    EXPECT_FALSE(root->normalUI->gameObject()->activeSelf());
    EXPECT_TRUE(root->defendUI->gameObject()->activeSelf());
    root->ShowDefendHud(false);
    EXPECT_TRUE(root->normalUI->gameObject()->activeSelf());
    EXPECT_FALSE(root->defendUI->gameObject()->activeSelf());
    // The labyrinth boss shows both while it runs.
    root->defendUI->SetShown(true);
    EXPECT_TRUE(root->normalUI->gameObject()->activeSelf());
    EXPECT_TRUE(root->defendUI->gameObject()->activeSelf());

    engine::GameObject::Destroy(loading->gameObject());
    Frame();
    EXPECT_EQ(Screens::Find<ILoadingUI>(), nullptr);
}

// The start-up screen over the record fixture's four kinds, 0 and 2 owned.
class AssetsLoadingTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        // This fixture derives from RecordTest, so the UI fixture's helpers are called by their
        // qualified names.
        uitest::UiTest::Clean();
        Mgr::SetUI(&uiManager_);
        Mgr::SetRes(&res_);
        // A fixed seed makes the hero draws below the same in every run.
        engine::Random::InitState(7);
        manager().OnGameStart();
        config().Validate();
        play().flag.SetupUnlockedCharacter();
        // Only kind 2 is added by hand. Kind 0 has to come from SetupUnlockedCharacter, as the
        // first case of the table expects {0, 2}.
        play().flag.SetCharacterUnlocked(2, true);
    }
    void TearDown() override {
        // Mgr holds pointers to this fixture's members, so they are cleared here, while the
        // members still exist.
        Mgr::SetRes(nullptr);
        Mgr::SetUI(nullptr);
        RecordTest::TearDown();
    }
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    ConfigData& config() { return manager().Get<ConfigData>(SaveRecordSlot::config); }
    UIManager uiManager_;
    ResourceManager res_;
};

TEST_F(AssetsLoadingTest, OnlyOwnedUnlockedHeroesWithTheirFlagMayShow) {
    struct Case {
        const char* what;
        bool ownKind1;
        bool lockKind2;
        bool kind0NeedsFlag;
        bool flagSet;
        std::vector<int> heroes;
    };
    const Case cases[] = {
        {"the owned kinds", false, false, false, false, {0, 2}},
        {"a hired kind joins", true, false, false, false, {0, 1, 2}},
        {"a kind locked in the options stays away", false, true, false, false, {0}},
        {"a required flag not set keeps its kind away", false, false, true, false, {2}},
        {"a required flag set lets it show", false, false, true, true, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play().flag.SetCharacterUnlocked(1, c.ownKind1);
        config().SetCharacterLocked(2, c.lockKind2);
        // The master row is changed in place and rewritten for each case; -1 stands for no
        // required flag, which is why kind 0 shows in the first three cases.
        master().playerTable.rows[0].requiredFlagType =
            c.kind0NeedsFlag ? FlagType::HardUnlocked : static_cast<FlagType>(-1);
        // The flag is only ever turned on, and the cases share one save. The case that needs it
        // unset, expecting {2}, must therefore come before the one that sets it, expecting {0, 2}.
        if (c.flagSet) play().flag.SetOn(FlagType::HardUnlocked);
        EXPECT_EQ(AssetsLoadingUI::ShowableHeroes(), c.heroes);
    }
}

TEST_F(AssetsLoadingTest, ShowingPicksAHeroByTheLooksSourceAndTheBarRunsToAHundred) {
    AssetsLoadingUI* ui = BuildAssetsLoadingUI(nullptr);
    ASSERT_EQ(uiManager_.assetsLoadingUI, ui);
    ASSERT_EQ(res_.assetsLoadingUI, ui);

    // A hidden hero kind and a single showable one: no draw is made, the game's source unmoved.
    config().SetCharacterLocked(2, true);
    // Both random sources are recorded up front, so later comparisons show which of them a showing
    // has used.
    const auto shared = engine::Random::Shared().GetState();
    const auto looks = engine::Random::Presentation().GetState();
    ui->Show();
    EXPECT_TRUE(ui->IsShown());
    EXPECT_EQ(ui->shownHero(), 0);
    EXPECT_EQ(engine::Random::Presentation().GetState(), looks);

    // Two showable: each showing draws from the looks source only, and a showing while shown
    // keeps the hero.
    config().SetCharacterLocked(2, false);
    ui->Show();
    EXPECT_EQ(engine::Random::Presentation().GetState(), looks) << "already shown";
    std::set<int> seen;
    // Show picks again only after a Hide, hence the pair in the loop. With even draws, sixteen
    // picks would miss one of the two kinds with a chance of 2 / 65536, and the seed settles the
    // result.
    for (int i = 0; i < 16; ++i) {
        ui->Hide();
        ui->Show();
        seen.insert(ui->shownHero());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
    EXPECT_NE(engine::Random::Presentation().GetState(), looks);
    EXPECT_EQ(engine::Random::Shared().GetState(), shared);

    // Progress goes in through the resource manager and must reach the bar from there. The bar
    // counts from 0 to 100, not 0 to 1: 3 of 8 gives 3 / 8 * 100 = 37.5.
    res_.OnLoadingProgress(0, 8);
    EXPECT_FLOAT_EQ(ui->slider->value(), 0);
    res_.OnLoadingProgress(3, 8);
    EXPECT_FLOAT_EQ(ui->slider->value(), 37.5f);
    res_.OnLoadingProgress(8, 8);
    EXPECT_FLOAT_EQ(ui->slider->value(), 100);

    // The managers outlive the scene: a destroyed screen leaves neither pointing at it.
    engine::GameObject::Destroy(ui->gameObject());
    uitest::UiTest::Frame();
    EXPECT_EQ(uiManager_.assetsLoadingUI, nullptr);
    EXPECT_EQ(res_.assetsLoadingUI, nullptr);
}

TEST_F(AssetsLoadingTest, WithoutHeroesTheShownOneStays) {
    AssetsLoadingUI* ui = BuildAssetsLoadingUI(uitest::UiTest::MakeCanvas("root")->gameObject());
    ASSERT_NE(ui->playerViewUI, nullptr);
    ASSERT_NE(ui->loadingTextUI, nullptr);
    // Kinds 0 and 2 were the only owned ones, so no hero is left to pick from. The screen must
    // open all the same, with shownHero still at its starting -1.
    play().flag.SetCharacterUnlocked(0, false);
    play().flag.SetCharacterUnlocked(2, false);
    ui->Show();
    EXPECT_TRUE(ui->IsShown());
    EXPECT_EQ(ui->shownHero(), -1);
    ui->UpdateText("Loading pictures...");
    EXPECT_EQ(ui->loadingTextUI->text(), "Loading pictures...");
    // The first launch's cover is made hidden with its text.
    FirstLoadingUI* first = BuildFirstLoadingUI(uitest::UiTest::MakeCanvas("root2")->gameObject());
    EXPECT_FALSE(first->IsShown());
    ASSERT_NE(first->loadingTextUI, nullptr);
}

}  // namespace
