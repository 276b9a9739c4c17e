// The choice of three after a recruit (its carousel and buttons driven by name) and the welcome
// of the employed soldier (its animation, skip and close).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoldiersFixture.h"
#include "app/screens/Screens.h"
#include "common/WidgetDriver.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "engine_ui/UiFixture.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/UniqueSoldierConversationTable.h"
#include "save/UserData.h"
#include "screens/soldiers/UniqueSoldierAfterSelectedUI.h"
#include "screens/soldiers/UniqueSoldierEmployUI.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "soldiers/UniqueRecruitLogic.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane::testing_soldiers {
namespace {

using solvane::testing::WidgetDriver;
using uitest::UiTest;

// Runs the two screens that follow a recruit on one canvas: the choice among three candidates and
// the welcome of the chosen one. SetUp draws the candidates, ShowChoice hands them to the
// carousel, and its callbacks write the chosen list index into heard_. The screens also offer
// script buttons through a service that points at buttons_, so both taps and script presses can
// drive them. Animations move on only when frames are run, at 60 to the second, which lets a test
// look at a chosen moment.
class EmployScreensTest : public SoldiersTest {
protected:
    void SetUp() override {
        SoldiersTest::SetUp();
        // As in a scripted run: nothing chooses or closes by itself while the test waits.
        engine::Service<ScriptButtons>::Set(&buttons_);
        play().flag.SetOn(FlagType::FirstRecruit);
        engine::Screen::SetResolution(720, 1280, false);
        UiTest::MakeEventSystem();
        canvas_ = UiTest::MakeCanvas("SolvaneUI");
        employ_ = BuildUniqueSoldierEmployUI(canvas_->transform());
        welcome_ = BuildUniqueSoldierAfterSelectedUI(canvas_->transform());
        ASSERT_NE(employ_, nullptr);
        ASSERT_NE(welcome_, nullptr);
        // A fixed seed gives the same three candidates on every run.
        engine::RandomGenerator random(7);
        UniqueRecruitLogic::Recruit3Unique(random, RecruitTableRarity::Normal, candidates_);
        ASSERT_EQ(candidates_.size(), 3u);
    }
    void TearDown() override {
        // The canvas goes first, because the screens hand back their script buttons as they are
        // destroyed and the check below counts on that. The service is cleared last, before
        // buttons_ dies with the fixture.
        engine::Object::DestroyImmediate(canvas_->gameObject());
        EXPECT_EQ(Screens::Find<IUniqueSoldierEmployUI>(), nullptr);
        EXPECT_EQ(Screens::Find<IUniqueSoldierAfterSelectedUI>(), nullptr);
        EXPECT_TRUE(buttons_.Offered().empty()) << "the screens took their script buttons back";
        engine::Service<ScriptButtons>::Clear(&buttons_);
        SoldiersTest::TearDown();
    }
    // Can be called again for a further recruitment: it sets new callbacks and hands the
    // candidates over again, which puts the middle one back in the middle. The index a callback
    // gets is a place in candidates_, not a panel.
    void ShowChoice() {
        employ_->Setup([this](int32_t i) { heard_ += "employ " + std::to_string(i) + " "; },
                       [this](int32_t i) { heard_ += "detail " + std::to_string(i) + " "; },
                       [this](int32_t i) { heard_ += "abilities " + std::to_string(i) + " "; });
        employ_->Show();
        employ_->UpdateUI(candidates_);
        UiTest::Frame();
    }
    // The candidate the middle panel shows, by its place in the list.
    int Middle() const {
        for (int c = 0; c < 3; ++c)
            if (employ_->employItemUI[1]->data == employ_->GetSoldierData(c)) return c;
        return -1;
    }
    static float FigureAlpha(const UniqueSoldierEmployItemUI* item) {
        return item->viewUI->spriteRenderer->color().a;
    }

    engine::Canvas* canvas_ = nullptr;
    UniqueSoldierEmployUI* employ_ = nullptr;
    UniqueSoldierAfterSelectedUI* welcome_ = nullptr;
    // Filled in SetUp. A test may change the entries before it calls ShowChoice, or keep a pointer
    // to one, so the vector must not grow or be reordered afterwards.
    std::vector<UniqueSoldierData> candidates_;
    std::string heard_;
    WidgetDriver ui_;
    ScriptButtons buttons_;
};

TEST_F(EmployScreensTest, TheArrowsTurnTheCarouselAndTheButtonsActOnTheMiddle) {
    ShowChoice();
    EXPECT_EQ(Middle(), 1);
    EXPECT_FLOAT_EQ(FigureAlpha(employ_->employItemUI[0]), UniqueSoldierEmployItemUI::kSideAlpha);
    EXPECT_FLOAT_EQ(FigureAlpha(employ_->employItemUI[1]), 1.0f);
    EXPECT_FLOAT_EQ(FigureAlpha(employ_->employItemUI[2]), UniqueSoldierEmployItemUI::kSideAlpha);
    // Kept from before any turn, to compare with the places after a finished turn and after one
    // cut short.
    const engine::Vector3 middleFigure = employ_->employItemUI[1]->viewUI->transform()->position();

    ASSERT_TRUE(ui_.Tap("EmployNextBtn"));
    // The button still accepts the tap, so Tap returns true; it is the carousel that drops the
    // press.
    ASSERT_TRUE(ui_.Tap("EmployNextBtn")) << "a second press while it turns";
    // Thirty frames are half a second, longer than the 0.3 s turn, so everything below is read at
    // rest.
    ui_.Frames(30);
    EXPECT_EQ(employ_->selectedIndex, 2) << "the second press within 0.3 s is ignored";
    EXPECT_EQ(Middle(), 2);
    // Full alpha belongs to the panel and not to the candidate: panel 1 is opaque again though it
    // now shows candidate 2.
    EXPECT_FLOAT_EQ(FigureAlpha(employ_->employItemUI[1]), 1.0f);
    EXPECT_FLOAT_EQ(FigureAlpha(employ_->employItemUI[0]), UniqueSoldierEmployItemUI::kSideAlpha);
    const engine::Vector3 back = employ_->employItemUI[1]->viewUI->transform()->position();
    EXPECT_FLOAT_EQ(back.x, middleFigure.x) << "the figures jump back to their own places";
    ASSERT_TRUE(ui_.Tap("EmployBtn"));
    ASSERT_TRUE(ui_.Tap("EmployDetailBtn"));
    ASSERT_TRUE(ui_.Tap("EmployAbilityDetailBtn"));
    // All three buttons report 2, the candidate's place in the list, although it stands in panel
    // 1.
    EXPECT_EQ(heard_, "employ 2 detail 2 abilities 2 ");

    // Set up again for the next recruitment: the middle one again; one "previous" shows 0.
    heard_.clear();
    ShowChoice();
    EXPECT_EQ(Middle(), 1);
    ASSERT_TRUE(ui_.Tap("EmployPrevBtn"));
    ui_.Frames(30);
    EXPECT_EQ(Middle(), 0);
    ASSERT_TRUE(ui_.Tap("EmployBtn"));
    EXPECT_EQ(heard_, "employ 0 ");
    // A script's "employ_N" puts that candidate in the middle and employs it.
    ASSERT_TRUE(buttons_.Press("employ_2"));
    // Read without running a frame: a script's press brings its candidate to the middle at once,
    // from 0 straight to 2, with no turn to wait for.
    EXPECT_EQ(Middle(), 2);
    EXPECT_EQ(heard_, "employ 0 employ 2 ");
    ASSERT_TRUE(ui_.Tap("EmployNextBtn"));
    // Hidden before the turn's 0.3 s have passed. Without a reset on hiding, the figures would
    // stay where the turn had moved them and the next show would start from there.
    employ_->Hide();
    EXPECT_FLOAT_EQ(employ_->employItemUI[1]->viewUI->transform()->position().x, middleFigure.x)
        << "hidden mid-turn: the figures stand in their places again";
    UiTest::Frame();
    EXPECT_FALSE(ui_.Tap("EmployBtn")) << "gone with the screen";
}

TEST_F(EmployScreensTest, AnAbilityWithAHidingConditionLeavesOnlyItsOwnIconEmpty) {
    auto& abilities = master().uniqueSoldierAbilityTable.rows;
    abilities[1].hiddenCondType = AbilityFoundCondType::TotalWalk;
    // All three get the same abilities, so only the hiding condition put on the second one can
    // make a difference between the icons of a panel.
    for (UniqueSoldierData& soldier : candidates_)
        soldier.acquiredAbilityIds = {CryptoInt(abilities[0].rewardId),
                                      CryptoInt(abilities[1].rewardId),
                                      CryptoInt(abilities[2].rewardId)};
    // The last has only one ability: the icons after it stay hidden.
    candidates_[2].acquiredAbilityIds = {CryptoInt(abilities[0].rewardId)};
    ShowChoice();
    // Writes one sign for each icon slot in order, plus for active and minus for hidden. It asks
    // for the icon's own state, so a hidden parent would not change the result.
    const auto shown = [](const UniqueSoldierEmployItemUI* item) {
        std::string s;
        for (const ItemIconUI* icon : item->abilityUIs)
            s += icon->gameObject()->activeSelf() ? "+" : "-";
        return s;
    };
    // The third ability keeps the third slot. If the icons closed up over the hidden one, this
    // would read "++-".
    EXPECT_EQ(shown(employ_->employItemUI[1]), "+-+");
    EXPECT_EQ(shown(employ_->employItemUI[2]), "+--");
}

// Adds what the welcome needs to the shared fixture: a message for the first meeting and a Legend
// soldier, whose star count fixes the times the tests below wait for.
class WelcomeTest : public EmployScreensTest {
protected:
    void SetUp() override {
        EmployScreensTest::SetUp();
        // The only line added, with the first-time context, so the text the screen shows is known.
        // {You} is replaced by the user's name, or by the word You when there is none.
        UniqueSoldierConversationMaster line;
        line.key = "first";
        line.contextType = ConversationContextType::FirstTime;
        line.priority = 1;
        line.en = "Glad to serve, {You}.";
        master().uniqueSoldierConversationTable.rows.push_back(line);
        // A Legend: four stars, 0.4 s each, then the message's half second.
        for (UniqueSoldierData& soldier : candidates_)
            if (soldier.Master()->rarity == RarityType::Legend) legend_ = &soldier;
        // The draw need not contain a Legend. Then the first candidate is turned into one by
        // giving it another master row, and its cache is cleared so that nothing worked out for
        // the old kind remains.
        if (!legend_) {
            legend_ = &candidates_[0];
            legend_->SetMaster(master().uniquePlayerTable.rows[2]);
            legend_->ClearCache();
        }
        ASSERT_EQ(legend_->Master()->rarity, RarityType::Legend);
    }
    // The task ends when the screen has closed, not when the animation does, so a test keeps it to
    // see when a waiting recruit flow would go on.
    engine::Task<> Welcome() { return welcome_->ShowAsync(*legend_); }
    UniqueSoldierData* legend_ = nullptr;
};

TEST_F(WelcomeTest, TheMessageFadesInAfterTheStarsThenATapCloses) {
    engine::Task<> shown = Welcome();
    EXPECT_TRUE(welcome_->IsShown());
    EXPECT_TRUE(welcome_->isAnimation);
    EXPECT_EQ(welcome_->msgText->text(), "Glad to serve, You.") << "no name: \"You\"";
    EXPECT_NE(welcome_->nickNameText->text().find("nick-name-"), std::string::npos);
    // The stars take 4 x 0.4 = 1.6 s, so at 1.5 s the message has not begun to fade.
    ui_.Frames(90);  // 1.5 s
    EXPECT_FLOAT_EQ(welcome_->msgCg->alpha(), 0) << "the message waits for the stars";
    EXPECT_FALSE(welcome_->closeTextObj->activeSelf());
    // 110 frames in all, about 0.23 s into the half-second fade, so the alpha lies strictly
    // between 0 and 1.
    ui_.Frames(20);  // 1.83 s
    EXPECT_GT(welcome_->msgCg->alpha(), 0);
    EXPECT_LT(welcome_->msgCg->alpha(), 1);
    // 130 frames in all. The fade ended at 1.6 + 0.5 = 2.1 s, so the close hint is now visible.
    ui_.Frames(20);  // 2.17 s
    EXPECT_FLOAT_EQ(welcome_->msgCg->alpha(), 1);
    EXPECT_FALSE(welcome_->isAnimation);
    EXPECT_TRUE(welcome_->closeTextObj->activeSelf());
    EXPECT_FALSE(shown.IsCompleted());
    // One method serves both purposes. With the animation over it hides the screen; while it runs
    // it would only jump to the end. The two frames after it let the waiting task finish.
    welcome_->SkipAnimationOrHide();
    ui_.Frames(2);
    EXPECT_FALSE(welcome_->IsShown());
    EXPECT_TRUE(shown.IsCompleted()) << "the recruit flow's wait ends with the screen";
}

TEST_F(WelcomeTest, ATapDuringTheAnimationShowsTheEndAndTheNextCloses) {
    manager().user().userName = "Ari";
    engine::Task<> shown = Welcome();
    EXPECT_EQ(welcome_->msgText->text(), "Glad to serve, Ari.");
    // About 0.17 s, while the stars are still appearing, so the next tap lands inside the
    // animation.
    ui_.Frames(10);
    ASSERT_TRUE(ui_.Tap("UniqueSoldierAfterSelectedUI"));
    EXPECT_FALSE(welcome_->isAnimation);
    // No frame has run since the tap, so the skip has to set the final values itself and not
    // merely speed the fade up.
    EXPECT_FLOAT_EQ(welcome_->msgCg->alpha(), 1);
    EXPECT_FLOAT_EQ(welcome_->nameCg->alpha(), 1);
    EXPECT_TRUE(welcome_->closeTextObj->activeSelf());
    EXPECT_TRUE(welcome_->IsShown());
    ASSERT_TRUE(ui_.Tap("UniqueSoldierAfterSelectedUI"));
    ui_.Frames(2);
    EXPECT_FALSE(welcome_->IsShown());
    EXPECT_TRUE(shown.IsCompleted());

    // Shown again: the name block starts transparent and lowered, the hint hidden.
    engine::Task<> again = Welcome();
    EXPECT_TRUE(welcome_->isAnimation);
    // The first showing left this block opaque and the hint visible; a new showing has to put both
    // back before it animates.
    EXPECT_FLOAT_EQ(welcome_->nameCg->alpha(), 0);
    EXPECT_FALSE(welcome_->closeTextObj->activeSelf());
    // Follows the same two steps as a tap: this press ends the animation and leaves the screen up,
    // the next one closes it.
    ASSERT_TRUE(buttons_.Press("after_selected_close")) << "a script's tap";
    EXPECT_TRUE(welcome_->IsShown());
    ASSERT_TRUE(buttons_.Press("after_selected_close"));
    ui_.Frames(2);
    EXPECT_TRUE(again.IsCompleted());
}

}  // namespace
}  // namespace solvane::testing_soldiers
