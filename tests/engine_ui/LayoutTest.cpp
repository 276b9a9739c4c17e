/*
 * Builds small UI trees under a canvas and compares the resulting rectangles in screen pixels,
 * with the origin at the bottom left and y growing upwards. Children placed by a layout group are
 * read after a Frame call, since the groups arrange them during the update, while anchored
 * rectangles can be read as soon as they are set. Expected positions start from the 720 x 1280
 * screen unless a test sets another size. Text is measured directly, without a frame.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

using uitest::UiTest;

// Compares with a tolerance of 0.001 because anchor and scale arithmetic in floats need not come
// out exact. A failure is reported at these lines and not at the caller, so the table-driven tests
// add SCOPED_TRACE to name the case.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(UiTest, AnchoredChildrenOnA720x1280Canvas) {
    engine::Screen::SetDeviceSize(720, 1280);
    auto* canvas = MakeCanvas("Canvas");
    struct Case {
        const char* name;
        // With pivot and anchor equal, position zero puts the rectangle flush with that edge or
        // corner: {1, 0.5} gives x = 720 - 100 = 620 and y = 640 - 25 = 615.
        Vector2 anchor;  // also the pivot
        Vector2 position;
        Rect screen;
    };
    const Case cases[] = {
        {"right edge", {1, 0.5f}, {0, 0}, {620, 615, 100, 50}},
        {"right edge, inset", {1, 0.5f}, {-20, 100}, {600, 715, 100, 50}},
        {"top left", {0, 1}, {10, -10}, {10, 1220, 100, 50}},
        {"centre", {0.5f, 0.5f}, {0, 0}, {310, 615, 100, 50}},
        {"bottom right", {1, 0}, {0, 0}, {620, 0, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = MakeRect(c.name, canvas, {100, 50}, c.anchor, c.position);
        ExpectRect(rt->worldRect(), c.screen);
    }
}

TEST_F(UiTest, StretchedChildFollowsTheCanvasWhenTheScreenChanges) {
    auto* canvas = MakeCanvas("Canvas");
    RectTransform* bar = MakeRect("bar", canvas, {0, 80});
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    bar->SetPivot({0.5f, 1});
    // Changes only the x offsets; handing back the current y keeps the bar 80 high against the
    // top. The width becomes 720 - 20 - 20 = 680.
    bar->SetOffsetMin({20, bar->offsetMin().y});
    bar->SetOffsetMax({-20, bar->offsetMax().y});
    ExpectRect(bar->worldRect(), {20, 1200, 680, 80});
    int sizeChanges = 0;
    bar->rectSizeChanged().Subscribe([&] { ++sizeChanges; });
    // The first resolved size is reported in this frame, so the screen change below counts as the
    // second notification.
    Frame();
    engine::Screen::SetDeviceSize(1080, 1920);
    Frame();
    // The insets stay fixed while the anchors move with the canvas: the width is 1080 - 40 = 1040
    // and the bottom edge is at 1920 - 80 = 1840.
    ExpectRect(bar->worldRect(), {20, 1840, 1040, 80});
    EXPECT_EQ(sizeChanges, 2);  // first resolved size, then the new screen
}

TEST_F(UiTest, CanvasScalerAt1080x2160) {
    engine::Screen::SetDeviceSize(1080, 2160);
    struct Case {
        engine::ScreenMatchMode mode;
        float match;
        // The width ratio is 1080 / 720 = 1.5 and the height ratio 2160 / 1280 = 1.6875. Match 0
        // takes the first and match 1 the second, while 0.5 takes their geometric mean, about
        // 1.591. Expand uses the smaller ratio and Shrink the larger.
        float scale;
    };
    const Case cases[] = {
        {engine::ScreenMatchMode::MatchWidthOrHeight, 0, 1.5f},
        {engine::ScreenMatchMode::MatchWidthOrHeight, 1, 1.6875f},
        {engine::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1.5f * 1.6875f)},
        {engine::ScreenMatchMode::Expand, 0, 1.5f},
        {engine::ScreenMatchMode::Shrink, 0, 1.6875f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(c.mode) << " match " << c.match);
        // Each case builds its own canvas, and the device size is set again afterwards so that the
        // scale does not depend on what Clean leaves behind.
        Clean();
        engine::Screen::SetDeviceSize(1080, 2160);
        auto* canvas = MakeCanvas("Canvas");
        auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({720, 1280});
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // The canvas is the screen in canvas units; a 100 x 50 child at its right edge is
        // scaled up to screen pixels.
        RectTransform* child = MakeRect("child", canvas, {100, 50}, {1, 0.5f});
        const Rect r = canvas->GetComponent<RectTransform>()->rect();
        EXPECT_NEAR(r.width, 1080 / c.scale, 1e-2f);
        EXPECT_NEAR(r.height, 2160 / c.scale, 1e-2f);
        // The second 1080 is half the screen height, not the width. At scale 1.5 the child is 150
        // x 75 pixels at {930, 1042.5}.
        ExpectRect(child->worldRect(),
                   {1080 - 100 * c.scale, 1080 - 25 * c.scale, 100 * c.scale, 50 * c.scale});
    }
}

TEST_F(UiTest, VerticalLayoutGroupStacksChildrenWithSpacing) {
    auto* canvas = MakeCanvas("Canvas");
    RectTransform* list = MakeRect("list", canvas, {300, 400}, {0, 1});
    auto* group = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5);
    // With control and forced expansion both off, the rows keep the sizes they were made with and
    // the group only positions them.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i)
        rows[i] =
            MakeRect("row" + std::to_string(i), list, {200, 100 + 10.0f * static_cast<float>(i)});
    Frame();
    // The list's top edge is the screen's top (1280); rows start below the top padding.
    ExpectRect(rows[0]->worldRect(), {10, 1280 - 20 - 100, 200, 100});
    // Each row's bottom edge is the previous one less the spacing and its own height: 1160, then
    // 1160 - 5 - 110 = 1045, then 1045 - 5 - 120 = 920.
    ExpectRect(rows[1]->worldRect(), {10, 1280 - 20 - 100 - 5 - 110, 200, 110});
    ExpectRect(rows[2]->worldRect(), {10, 1280 - 20 - 100 - 5 - 110 - 5 - 120, 200, 120});

    // A row switched off closes the gap at the next update.
    rows[1]->gameObject()->SetActive(false);
    Frame();
    ExpectRect(rows[2]->worldRect(), {10, 1280 - 20 - 100 - 5 - 120, 200, 120});
    // The inactive row adds neither its height nor a spacing, which leaves 245.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 100 + 5 + 120);
}

TEST_F(UiTest, ControlledChildrenShareTheSpaceAndFitterSizesTheContent) {
    auto* canvas = MakeCanvas("Canvas");
    RectTransform* bar = MakeRect("bar", canvas, {400, 50}, {0, 0});
    auto* h = bar->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    h->SetSpacing(10);
    RectTransform* cells[2] = {MakeRect("a", bar, {1, 1}), MakeRect("b", bar, {1, 1})};
    auto* fixed = cells[0]->gameObject()->AddComponent<engine::LayoutElement>();
    fixed->SetPreferredWidth(100);
    fixed->SetFlexibleWidth(0);
    // Without forced expansion the spare width goes by flexible width alone, so the first cell
    // stays at its preferred 100.
    h->SetChildForceExpandWidth(false);
    cells[1]->gameObject()->AddComponent<engine::LayoutElement>()->SetFlexibleWidth(1);
    Frame();
    ExpectRect(cells[0]->worldRect(), {0, 0, 100, 50});
    // The second cell takes what is left, 400 - 100 - 10 = 290. Both cells were made 1 x 1, so
    // their height of 50 comes from the group too.
    ExpectRect(cells[1]->worldRect(), {110, 0, 290, 50});

    // A content size fitter around a vertical list of fixed rows.
    RectTransform* content = MakeRect("content", canvas, {300, 0}, {0.5f, 1});
    auto* v = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    v->SetSpacing(4);
    v->SetChildControlHeight(true);
    v->SetChildForceExpandHeight(false);
    for (int i = 0; i < 5; ++i)
        MakeRect("r" + std::to_string(i), content, {0, 0})
            ->gameObject()
            ->AddComponent<engine::LayoutElement>()
            ->SetPreferredHeight(30);
    // The fitter drives the content's own height, which starts at 0, from the preferred height of
    // the group on the same object: five rows of 30 and four gaps of 4 make 166.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    EXPECT_FLOAT_EQ(content->rect().height, 5 * 30 + 4 * 4);
}

TEST_F(UiTest, GridLayoutFillsRowsFromTheStartCorner) {
    auto* canvas = MakeCanvas("Canvas");
    RectTransform* grid = MakeRect("grid", canvas, {330, 500}, {0, 1});
    auto* g = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    g->SetCellSize({100, 80});
    g->SetSpacing({10, 20});
    RectTransform* cells[5];
    for (int i = 0; i < 5; ++i) cells[i] = MakeRect("c" + std::to_string(i), grid, {1, 1});
    Frame();
    // Three columns fit in 330 (3 x 100 + 2 x 10).
    ExpectRect(cells[0]->worldRect(), {0, 1200, 100, 80});
    ExpectRect(cells[2]->worldRect(), {220, 1200, 100, 80});
    // The fourth cell wraps to the second row, one cell height and one gap lower: 1200 - 80 - 20 =
    // 1100.
    ExpectRect(cells[3]->worldRect(), {0, 1100, 100, 80});
    g->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    g->SetStartCorner(engine::GridLayoutGroup::Corner::UpperRight);
    Frame();
    // Two columns take 2 x 100 + 10 = 210 and stay at the grid's left side, so filling from the
    // right puts the first cell at x = 110. The fifth cell opens the third row at 1200 - 2 x 100 =
    // 1000.
    ExpectRect(cells[0]->worldRect(), {110, 1200, 100, 80});
    ExpectRect(cells[4]->worldRect(), {110, 1000, 100, 80});
}

TEST_F(UiTest, MovingTheTransformOfAUiObjectMovesItsAnchoredPosition) {
    auto* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("box", canvas, {100, 100}, {0, 0}, {50, 60});
    engine::Vector3 p = rt->transform()->localPosition();
    // Moves relative to the current local position, so the test need not know where the parent's
    // origin lies. The anchored position changes by the same amount, without waiting for a frame.
    rt->transform()->SetLocalPosition({p.x + 5, p.y - 10, p.z});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(55, 50));
    Frame();
    ExpectRect(rt->worldRect(), {55, 50, 100, 100});
    // World position of a screen-space element is in pixels.
    EXPECT_NEAR(rt->transform()->position().x, 55, 1e-3f);
}

TEST_F(UiTest, TextReportsItsPreferredSizeAndAutoSizes) {
    auto* canvas = MakeCanvas("Canvas");
    auto* text = MakeRect("label", canvas, {100, 30})->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("abcd efgh ijkl");  // 14 characters of 10 px
    // Preferred width ignores the 100 px box and measures the text as one line.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 140);
    EXPECT_EQ(text->layout().lineCount, 2);  // wrapped at the space
    // A line is 1.2 times the font size, so 24 px at size 20.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * 24);
    text->SetEnableAutoSizing(true);
    text->SetFontSizeMin(8);
    text->SetFontSizeMax(40);
    // 14 characters on one line of 100 px: 100 / 7 = 14.28 -> 14 pt, and 14 x 1.2 fits 30.
    EXPECT_FLOAT_EQ(text->resolvedFontSize(), 14);
    text->SetText("東京");                          // wide characters: a full size each
    // The width alone would allow 100 / 2 = 50 and the maximum 40, so the height is the limit
    // here.
    EXPECT_FLOAT_EQ(text->resolvedFontSize(), 25);  // 30 / 1.2
}

}  // namespace
