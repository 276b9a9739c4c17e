// The terms pages and the credits roll: the commerce-law page only in Japanese and page 0 at every
// opening; the roll's speed, its end that only a finished touch closes, its reset at each
// showing, its copy for another stack, and its own close when nobody watches.
#include <gtest/gtest.h>

#include <string>

#include "app/GameDisplay.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "screens/dialogs/InformationScreens.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

// Runs the terms dialog and the credits roll as BuildInformationScreens makes them, under a new
// root canvas for each test. The roll is driven in two ways: by Step with a chosen time and touch
// state, which gives exact positions, and by Frame, which lets it run by itself. ShownPage and
// RollY read the result back from the scene. The text source and the window flag live outside the
// fixture, so TearDown resets both even when an assertion ends a test early.
class InformationScreensTest : public uitest::UiTest {
protected:
    void SetUp() override {
        roll_ = BuildInformationScreens(MakeCanvas("root")->transform());
        terms_ = engine::Object::FindObjectOfType<TermsUI>(true);
        ASSERT_TRUE(roll_ && terms_);
    }
    void TearDown() override {
        GameDisplay::SetWindowShown(false);
        Mgr::SetLocal(nullptr);
    }
    // The shown page's index, -1 for none, -2 for several.
    int ShownPage() const {
        int shown = -1;
        // The first active page replaces -1 with its index and a second one turns the result into
        // -2, which then stays: pages 0 and 2 active give -1, 0, -2.
        for (std::size_t i = 0; i < terms_->termsObjs.size(); ++i)
            if (terms_->termsObjs[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    float RollY() const { return roll_->content->anchoredPosition().y; }
    StaffRollUI* roll_ = nullptr;
    TermsUI* terms_ = nullptr;
};

TEST_F(InformationScreensTest, TermsOpenOnTheFirstPageAndShowCommerceLawOnlyInJapanese) {
    auto* local = engine::GameObject::Create("Texts")->AddComponent<LocalizationManager>();
    Mgr::SetLocal(local);
    // Japanese stands in the middle so that the same dialog has to show the commerce button and
    // then hide it again for "ko".
    for (const char* lang : {"en", "ja", "ko"}) {
        local->SetLanguage(lang);
        terms_->Show();
        EXPECT_EQ(ShownPage(), 0) << lang;
        EXPECT_EQ(terms_->commerce_btn->gameObject()->activeSelf(), std::string(lang) == "ja")
            << lang;
        // Leaves the dialog on page 1, so the page 0 expected in the next round proves that Show
        // resets the page.
        terms_->termsBtns[1]->onClick.Invoke();
        EXPECT_EQ(ShownPage(), 1);
        terms_->Hide();
        for (int i = 0; i < 3; ++i) Frame();
    }
}

TEST_F(InformationScreensTest, TheRollIgnoresTouchesUntilItsEndAndThenClosesOnATouchsEnd) {
    roll_->Show();
    EXPECT_FLOAT_EQ(RollY(), 0);
    roll_->Step(1.0f, false, false);
    EXPECT_FLOAT_EQ(RollY(), roll_->speedY);
    // One second under a touch covers five times speedY: from 1 to 6 times.
    roll_->Step(1.0f, true, true);  // a touch ending early only sped it up
    EXPECT_FLOAT_EQ(RollY(), 6 * roll_->speedY);
    EXPECT_TRUE(roll_->IsShown());

    // Places the roll one unit past endY directly, so the test needs no assumption about how many
    // steps lead there.
    engine::Vector2 at = roll_->content->anchoredPosition();
    at.y = roll_->endY + 1;
    roll_->content->SetAnchoredPosition(at);
    ASSERT_TRUE(roll_->finished());
    roll_->Step(1.0f, true, false);
    EXPECT_FLOAT_EQ(RollY(), roll_->endY + 1) << "nothing moves past the end";
    EXPECT_TRUE(roll_->IsShown()) << "a finger still down does not close it";
    roll_->Step(1.0f, true, true);
    EXPECT_FALSE(roll_->IsShown());

    for (int i = 0; i < 3; ++i) Frame();
    roll_->Show();
    EXPECT_FLOAT_EQ(RollY(), 0) << "every showing starts from the bottom";
}

TEST_F(InformationScreensTest, TheRollCopiesOntoAnotherStackAndClosesItselfUnwatched) {
    auto* stack = MakeCanvas("still")->gameObject()->AddComponent<OverlayStackUI>();
    IStaffRollUI* copy = roll_->InstantiateOn(*stack);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, static_cast<IStaffRollUI*>(roll_));
    ASSERT_NE(copy->sceneObject(), nullptr);
    EXPECT_EQ(copy->sceneObject()->transform()->parent(), stack->transform());

    engine::Task<> shown = roll_->ShowAsync();
    int frames = 0;
    // The cap of 200 keeps a roll that never closes from hanging the test; the real demand is the
    // one below, under 60 frames.
    while (!shown.IsCompleted() && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_LT(frames, 60);
}

TEST_F(InformationScreensTest, InAWindowTheRollRollsOnWhoeverPlays) {
    GameDisplay::SetWindowShown(true);
    roll_->Show();
    // 120 frames make two seconds, about twice speedY at the plain rate, so passing one speedY
    // shows that the roll did not stop early.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_TRUE(roll_->IsShown());
    EXPECT_GT(RollY(), roll_->speedY) << "it rolled for the whole two seconds";
}

TEST_F(InformationScreensTest, TheRollAndItsCopyFillTheScreenOnTheirParents) {
    auto* stack = MakeCanvas("still")->gameObject()->AddComponent<OverlayStackUI>();
    IStaffRollUI* copy = roll_->InstantiateOn(*stack);
    ASSERT_NE(copy, nullptr);
    for (engine::GameObject* go : {roll_->gameObject(), copy->sceneObject()}) {
        auto* rt = go->GetComponent<engine::RectTransform>();
        ASSERT_NE(rt, nullptr);
        EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 0);
        EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 0);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 0);
    }
}

}  // namespace
