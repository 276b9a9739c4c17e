// The tutorial pamphlet: which buttons each page shows and says, where the next button sits, the
// close after the last page, and a pamphlet without pages closed at once with an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "screens/dialogs/TutorialUI.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

std::vector<TutorialPamphletPage> Pages(int n) {
    std::vector<TutorialPamphletPage> pages;
    for (int i = 0; i < n; ++i)
        pages.push_back({"head" + std::to_string(i), "body" + std::to_string(i), ""});
    return pages;
}

class TutorialPamphletTest : public uitest::UiTest {
protected:
    void SetUp() override { ui_ = BuildTutorialUI(MakeCanvas("root")->transform()); }
    // What the page shows: "prev label|next label", "-" for a hidden button.
    std::string Buttons() const {
        const auto shown = [](MyButton* b, engine::Text* t) {
            return b->gameObject()->activeSelf() ? t->text() : std::string("-");
        };
        return shown(ui_->prev, ui_->prevTextUI) + "|" + shown(ui_->next, ui_->nextTextUI);
    }
    TutorialUI* ui_ = nullptr;
};

TEST_F(TutorialPamphletTest, OnePageShowsOnlyACentredCloseThatCloses) {
    ui_->SetupPages(Pages(1));
    ui_->Show();
    EXPECT_EQ(Buttons(), "-|tutorial-close");
    EXPECT_FLOAT_EQ(ui_->nextButtonRect->anchoredPosition().x, TutorialUI::centerPosX);
    ui_->next->onClick.Invoke();
    EXPECT_FALSE(ui_->IsShown());
}

TEST_F(TutorialPamphletTest, ThreePagesPageForwardAndBackAndCloseAfterTheLast) {
    ui_->SetupPages(Pages(3));
    ui_->Show();
    EXPECT_FLOAT_EQ(ui_->nextButtonRect->anchoredPosition().x, TutorialUI::rightPosX);
    struct Step {
        void (TutorialUI::*action)();
        int page;
        const char* buttons;
        const char* header;
    };
    const Step steps[] = {
        {&TutorialUI::OnPrev, 0, "-|tutorial-next", "head0"},  // no page before the first
        {&TutorialUI::OnNext, 1, "tutorial-prev|tutorial-next", "head1"},
        {&TutorialUI::OnNext, 2, "tutorial-prev|tutorial-close", "head2"},
        {&TutorialUI::OnPrev, 1, "tutorial-prev|tutorial-next", "head1"},
        {&TutorialUI::OnNext, 2, "tutorial-prev|tutorial-close", "head2"},
    };
    EXPECT_EQ(Buttons(), "-|tutorial-next");
    for (const Step& s : steps) {
        (ui_->*s.action)();
        EXPECT_EQ(ui_->currentPageIndex, s.page);
        EXPECT_EQ(Buttons(), s.buttons) << "page " << s.page;
        EXPECT_EQ(ui_->headerUI->text(), s.header);
        EXPECT_TRUE(ui_->IsShown());
    }
    ui_->OnNext();
    EXPECT_FALSE(ui_->IsShown());

    // Another pamphlet starts on its first page.
    for (int i = 0; i < 3; ++i) Frame();
    ui_->SetupPages(Pages(2));
    ui_->Show();
    EXPECT_EQ(ui_->currentPageIndex, 0);
    EXPECT_EQ(ui_->headerUI->text(), "head0");
    EXPECT_EQ(Buttons(), "-|tutorial-next");
}

TEST_F(TutorialPamphletTest, APamphletWithoutPagesIsLoggedAndClosed) {
    engine::LogCapture log;
    ui_->Setup(TutorialPamphlet{"tutorial/none"});
    ui_->Show();
    EXPECT_FALSE(ui_->IsShown());
    EXPECT_GE(log.Errors(), 1);
    ui_->OnNext();  // nothing to page, nothing breaks
    ui_->OnPrev();
    EXPECT_EQ(ui_->currentPageIndex, 0);
}

}  // namespace
