// The dimmed wait screen (its two looks, the annotation and the status line) and the full
// loading cover a scene reload shows, and the mode HUDs' switch.
#include <gtest/gtest.h>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine_ui/UiFixture.h"
#include "screens/dialogs/LoadingUI.h"
#include "screens/dialogs/SimpleLoadingUI.h"
#include "ui/HudRoot.h"
#include "ui/HudScene.h"

namespace {

using namespace solvane;

class SimpleLoadingTest : public uitest::UiTest {
protected:
    void SetUp() override {
        ui_ = BuildSimpleLoadingUI(MakeCanvas("root")->gameObject());
        ASSERT_EQ(Screens::Find<ISimpleLoadingUI>(), ui_);
    }
    float Alpha() const { return ui_->background->color().a; }
    static bool Active(engine::Component* c) { return c->gameObject()->activeSelf(); }
    SimpleLoadingUI* ui_ = nullptr;
};

TEST_F(SimpleLoadingTest, AMessageDimsMoreAndAPlainShowGoesBackToTheLightLook) {
    EXPECT_FALSE(ui_->IsShown());
    ui_->ShowPlain();
    EXPECT_TRUE(ui_->IsShown());
    EXPECT_FLOAT_EQ(Alpha(), SimpleLoadingUI::kPlainAlpha);
    EXPECT_FALSE(Active(ui_->annotationTextUI));

    ui_->Show("x");
    EXPECT_FLOAT_EQ(Alpha(), SimpleLoadingUI::kMessageAlpha) << "the message wins over the hook";
    EXPECT_TRUE(Active(ui_->annotationTextUI));
    EXPECT_EQ(ui_->annotationTextUI->text(), "x");

    ui_->Hide();
    EXPECT_FALSE(ui_->IsShown());
    ui_->Show("");
    EXPECT_FLOAT_EQ(Alpha(), SimpleLoadingUI::kPlainAlpha);
    EXPECT_FALSE(Active(ui_->annotationTextUI));
}

TEST_F(SimpleLoadingTest, TheStatusLineShowsWhenWrittenAndAMessageHidesIt) {
    ui_->ShowPlain();
    EXPECT_FALSE(Active(ui_->statusTextUI));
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
    root->ShowLoading();
    EXPECT_TRUE(loading->IsShown());
    ASSERT_NE(loading->loadingTextUI, nullptr);

    ASSERT_NE(root->normalUI, nullptr);
    ASSERT_NE(root->defendUI, nullptr);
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

}  // namespace
