// The dimmed wait screen: its two looks, the annotation and the status line.
#include <gtest/gtest.h>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine_ui/UiFixture.h"
#include "screens/dialogs/SimpleLoadingUI.h"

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

}  // namespace
