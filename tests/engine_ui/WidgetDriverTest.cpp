// The test driver that presses and scrolls by name (tests/common/WidgetDriver.h): what it reaches
// is what a finger reaches.
#include <string>

#include "UiFixture.h"
#include "common/WidgetDriver.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace {

using solvane::testing::WidgetDriver;
using uitest::UiTest;

// The click listener made in TwoPanels holds a pointer to its Panel, so a Panel must stay at its
// address for as long as its button can be clicked.
struct Panel {
    engine::Button* ok = nullptr;
    int clicks = 0;
};

// Two panels with an "Ok" button each, side by side; the right one's button is pressed.
void TwoPanels(engine::Canvas* canvas, Panel& left, Panel& right) {
    for (auto* p : {&left, &right}) {
        const bool isLeft = p == &left;
        // Both panels hang from the canvas's lower left corner: the left one covers x 0 to 200 and
        // the right one 300 to 500, so they never overlap. Each "Ok" sits in the middle of its
        // panel, at (100, 100) and (400, 100).
        engine::Image* panel = UiTest::MakeImage(isLeft ? "Left" : "Right", canvas, {200, 200},
                                                 {0, 0}, {isLeft ? 0.0f : 300.0f, 0});
        engine::Image* ok = UiTest::MakeImage("Ok", panel, {100, 50});
        p->ok = ok->gameObject()->AddComponent<engine::Button>();
        // The pointer p is captured by value, so each listener keeps its own panel after the loop
        // has moved on.
        p->ok->onClick().AddListener([p] { ++p->clicks; });
    }
}

TEST_F(UiTest, TheDriverTapsByPathAndSaysWhyItCannot) {
    struct Case {
        const char* what;
        // May be left empty: the loop then taps the panels just as TwoPanels built them.
        std::function<void(engine::Canvas*, Panel&, Panel&)> arrange;
        const char* name;
        bool tapped;
        int leftClicks, rightClicks;
        const char* because;  // a part of the failure's text
    };
    const Case cases[] = {
        {"by path", {}, "Right/Ok", true, 0, 1, ""},
        {"a name two objects carry", {}, "Ok", false, 0, 0, "names 2 active objects"},
        {"an unknown name", {}, "Cancel", false, 0, 0, "no active object"},
        {"under an inactive panel",
         [](engine::Canvas*, Panel&, Panel& r) {
             // The parent of the button is the panel, so the button is switched off through its
             // ancestor while its own flag is left alone.
             r.ok->transform()->parent()->gameObject()->SetActive(false);
         },
         "Right/Ok", false, 0, 0, "Canvas/Right/Ok (inactive)"},
        {"under a cover",
         [](engine::Canvas* c, Panel&, Panel&) {
             // Sorting order 5 puts this canvas above the main one, which has the default 0, so
             // its image is what a finger would meet first.
             auto* cover = UiTest::MakeCanvas("Cover", 5);
             UiTest::FullScreenImage(cover);
             (void)c;
         },
         "Left/Ok", false, 0, 0, "Cover/Cover/image covers Canvas/Left/Ok"},
        {"a disabled button",
         [](engine::Canvas*, Panel& l, Panel&) { l.ok->SetInteractable(false); }, "Left/Ok", false,
         0, 0, "not interactable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        // Clean has just reset the screen, so the resolution has to be set again for each case,
        // and after that call.
        engine::Screen::SetResolution(800, 600, false);
        MakeEventSystem();
        auto* canvas = MakeCanvas("Canvas");
        Panel left, right;
        TwoPanels(canvas, left, right);
        // The arrangement comes before the frame and the tap, so the driver meets the changed
        // scene.
        if (c.arrange) c.arrange(canvas, left, right);
        Frame();
        WidgetDriver ui;
        const auto result = ui.Tap(c.name);
        EXPECT_EQ(static_cast<bool>(result), c.tapped) << result.message();
        EXPECT_NE(std::string(result.message()).find(c.because), std::string::npos)
            << result.message();
        EXPECT_EQ(left.clicks, c.leftClicks);
        EXPECT_EQ(right.clicks, c.rightClicks);
    }
}

TEST_F(UiTest, TheDriverScrollsAListUntilARowShows) {
    engine::Screen::SetResolution(800, 600, false);
    MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    // The view covers y 0 to 300. The content hangs from the view's top edge and is 1000 high,
    // which leaves 700 to scroll.
    engine::Image* view = MakeImage("List", canvas, {200, 300}, {0, 0}, {0, 0});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = MakeRect("content", view, {200, 1000}, {0.5f, 1});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        engine::Image* row = MakeImage("Row" + std::to_string(i), content, {200, 100}, {0.5f, 1},
                                       {0, -100.0f * static_cast<float>(i)});
        auto* button = row->gameObject()->AddComponent<engine::Button>();
        // Only row 8 counts its clicks, so a tap that landed on a neighbouring row would leave the
        // count at 0.
        if (i == 8) button->onClick().AddListener([&] { ++clicks; });
    }
    Frame();
    WidgetDriver ui;
    // Row 8 begins 800 below the content's top, at y 300 - 800 = -500. Find returns it all the
    // same, as it does not ask whether a finger could reach it.
    const auto* row8 = ui.Find("Row8");
    ASSERT_NE(row8, nullptr);
    EXPECT_FALSE(ui.Tap("Row8")) << "a row below the view is not under a finger";

    ASSERT_TRUE(ui.ScrollUntilShown("List", "Row8", {0, 150}));
    // A position of 0.6 means 280 of the 700 scrolled. Row 8 needs more than 500 before it shows
    // at all, so this bound is a loose one.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.6f);
    ASSERT_TRUE(ui.Tap("List/content/Row8"));
    EXPECT_EQ(clicks, 1);
    // No row has this name, so the call has to give up and report failure instead of scrolling on.
    EXPECT_FALSE(ui.ScrollUntilShown("List", "Row42", {0, 150}, 2));
}

}  // namespace
