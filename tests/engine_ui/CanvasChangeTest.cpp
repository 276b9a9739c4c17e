// A canvas whose tree did not change keeps what its last pass left; each of these changes must
// still reach the next pass (and the hit tests after it).
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

using engine::Vector2;
using engine::Vector3;

namespace {

using uitest::UiTest;

// A screen canvas with a 400 x 400 panel in the lower-left corner and a 100 x 100 dot in the
// panel's upper-right corner (x and y 300..400), a second panel to the right (x 400..600,
// y 0..200), and a label.
struct ChangeScene {
    // The struct has no destructor, so these are borrowed pointers to objects that outlive it in
    // the engine. Once a case destroys an object, its pointer must not be followed.
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* other = nullptr;
    engine::Image* dot = nullptr;
    engine::Image* under = nullptr;  // below the dot, drawn before it
    engine::Text* label = nullptr;

    // The third argument is the size, the fourth the anchor, the last an optional offset. The
    // element's own matching corner sits on the anchor, so {1, 1} puts the dot at 300..400 and not
    // astride the panel's corner. "under" has the same place and size but is made first: the dot
    // covers it, and it shows at (350, 350) as soon as the dot moves away or goes.
    ChangeScene() {
        canvas = UiTest::MakeCanvas("changes");
        panel = UiTest::MakeRect("panel", canvas, {400, 400}, {0, 0});
        other = UiTest::MakeRect("other", canvas, {200, 200}, {0, 0}, {400, 0});
        under = UiTest::MakeImage("under", panel, {100, 100}, {1, 1});
        dot = UiTest::MakeImage("dot", panel, {100, 100}, {1, 1});
        auto* labelRect = UiTest::MakeRect("label", panel, {200, 50}, {0, 0});
        label = labelRect->gameObject()->AddComponent<engine::Text>();
        label->SetText("before");
    }
    // Compares addresses in the list the last pass left and never follows g. A graphic that
    // belongs to a nested canvas with its own sorting is not in this list.
    bool Draws(const engine::Graphic* g) const {
        for (const engine::Graphic* drawn : canvas->graphics())
            if (drawn == g) return true;
        return false;
    }
};

// Null when no graphic lies under the point, which the cases use to tell empty space from a
// covered graphic.
engine::Graphic* TopAt(Vector2 p) {
    return engine::EventSystem::RaycastTop(p).graphic;
}

TEST_F(UiTest, EveryKindOfChangeInACanvasTreeShowsInTheNextPass) {
    // Both functions take the scene as an argument because the table is built before a scene
    // exists. "shows" is called twice for a case, so it must only look and not change anything.
    struct Case {
        const char* what;
        std::function<void(ChangeScene&)> change;
        // What the pass must show afterwards: true when it does.
        std::function<bool(ChangeScene&)> shows;
    };
    const std::vector<Case> cases = {
        {"anchored position",
         [](ChangeScene& s) {
             // 250 to the left takes the dot from x 300..400 to 50..150, so (100, 350) is inside
             // it and (350, 350) falls to the image it covered.
             s.dot->rectTransform()->SetAnchoredPosition({-250, 0});
         },
         [](ChangeScene& s) {
             return TopAt({100, 350}) == s.dot && TopAt({350, 350}) == s.under;
         }},
        {"size of the parent",
         [](ChangeScene& s) {
             // The panel grows from its lower-left corner, so its upper-right corner, and with it
             // both images, moves to (600, 600). They now cover 500..600 and nothing is left at
             // (350, 350).
             s.panel->SetSizeDelta({600, 600});
         },
         [](ChangeScene& s) {
             return s.dot->transform()->position() == Vector3(600, 600, 0) &&
                    TopAt({550, 550}) == s.dot && TopAt({350, 350}) == nullptr;
         }},
        {"anchors",
         [](ChangeScene& s) {
             // The pivot stays at the dot's upper-right corner, so hung on the panel's lower-right
             // corner it lies below the panel: x 300..400, y -100..0.
             s.dot->rectTransform()->SetAnchorMin({1, 0});
             s.dot->rectTransform()->SetAnchorMax({1, 0});
         },
         [](ChangeScene& s) {
             return TopAt({350, -50}) == s.dot && TopAt({350, 350}) == s.under;
         }},
        {"pivot",
         [](ChangeScene& s) {
             // The pivot point stays on the panel's corner at (400, 400), and the dot now extends
             // up and right of it, over 400..500.
             s.dot->rectTransform()->SetPivot({0, 0});
         },
         [](ChangeScene& s) {
             return TopAt({450, 450}) == s.dot && TopAt({350, 350}) == s.under;
         }},
        {"a move through the Transform",
         [](ChangeScene& s) {
             // Moves the world position directly; the pass must also carry the move back into the
             // anchored position, which goes from (0, 0) to (100, 0).
             s.panel->transform()->Translate({100, 0, 0});
         },
         [](ChangeScene& s) {
             return s.panel->anchoredPosition() == Vector2(100, 0) && TopAt({450, 350}) == s.dot;
         }},
        {"scale of an ancestor",
         [](ChangeScene& s) {
             // Scaling happens about the panel's pivot at (0, 0), so 300..400 becomes 600..800.
             s.panel->transform()->SetLocalScale({2, 2, 1});
         },
         [](ChangeScene& s) {
             return TopAt({750, 750}) == s.dot && TopAt({350, 350}) == nullptr;
         }},
        {"parent",
         [](ChangeScene& s) { s.dot->transform()->SetParent(s.other->transform(), false); },
         [](ChangeScene& s) {
             // With false the anchors and offset are kept, so the dot goes to the upper-right
             // corner of its new parent: x 500..600, y 100..200.
             return TopAt({550, 150}) == s.dot && TopAt({350, 350}) == s.under;
         }},
        {"sibling order", [](ChangeScene& s) { s.dot->transform()->SetAsFirstSibling(); },
         [](ChangeScene& s) {
             return TopAt({350, 350}) == s.under && s.dot->depth() < s.under->depth();
         }},
        {"active state", [](ChangeScene& s) { s.dot->gameObject()->SetActive(false); },
         [](ChangeScene& s) {
             return !s.Draws(s.dot) && TopAt({350, 350}) == s.under;
         }},
        {"an ancestor's active state",
         [](ChangeScene& s) { s.panel->gameObject()->SetActive(false); },
         [](ChangeScene& s) {
             return !s.Draws(s.dot) && TopAt({350, 350}) == nullptr;
         }},
        {"a graphic disabled", [](ChangeScene& s) { s.dot->SetEnabled(false); },
         [](ChangeScene& s) {
             return !s.Draws(s.dot) && TopAt({350, 350}) == s.under;
         }},
        {"a destroyed object", [](ChangeScene& s) { engine::Object::Destroy(s.dot->gameObject()); },
         [](ChangeScene& s) {
             // Three graphics less the dot leaves "under" and the label. The dot's pointer is not
             // used here, as its object is gone.
             return s.canvas->graphics().size() == 2 && TopAt({350, 350}) == s.under;
         }},
        {"a new child",
         [](ChangeScene& s) {
             UiTest::MakeImage("late", s.other, {50, 50}, {0, 0});
         },
         [](ChangeScene& s) {
             engine::Graphic* hit = TopAt({425, 25});
             return hit && hit->name() == "late" && s.canvas->graphics().size() == 4;
         }},
        {"an image's colour", [](ChangeScene& s) { s.dot->SetColor(engine::Color(1, 0, 0, 1)); },
         [](ChangeScene& s) { return !s.dot->verticesDirty() && s.dot->rebuildCount() == 2; }},
        {"a text", [](ChangeScene& s) { s.label->SetText("after"); },
         [](ChangeScene& s) { return !s.label->verticesDirty() && s.label->rebuildCount() == 2; }},
        {"sorting of a nested canvas",
         [](ChangeScene& s) {
             // With its own sorting order of 1, "under" rises above the root canvas and so above
             // the dot, and it leaves the root's list of graphics.
             auto* nested = s.under->gameObject()->AddComponent<engine::Canvas>();
             nested->SetOverrideSorting(true);
             nested->SetSortingOrder(1);
         },
         [](ChangeScene& s) {
             return TopAt({350, 350}) == s.under && !s.Draws(s.under);
         }},
        {"the screen size", [](ChangeScene&) { engine::Screen::SetDeviceSize(1000, 1280); },
         [](ChangeScene& s) {
             return s.canvas->GetComponent<engine::RectTransform>()->rect().width == 1000;
         }},
    };
    for (const Case& c : cases) {
        // The cases share one test body, so what the case before left behind must go before the
        // next scene is built.
        Clean();
        ChangeScene scene;
        for (int i = 0; i < 3; ++i) Frame();  // settled: the later passes find nothing changed
        // A failed ASSERT ends the whole test, the later cases too, while a failed EXPECT further
        // down lets the loop go on.
        ASSERT_EQ(TopAt({350, 350}), scene.dot) << c.what;
        // One build in three frames proves the scene is settled. The colour and text cases count
        // on this start: one more rebuild makes 2, and it must still be 2 a frame later.
        ASSERT_EQ(scene.dot->rebuildCount(), 1) << c.what;
        c.change(scene);
        Frame();
        EXPECT_TRUE(c.shows(scene)) << c.what;
        Frame();  // and it stays so while nothing changes
        EXPECT_TRUE(c.shows(scene)) << c.what << " (a frame later)";
    }
}

TEST_F(UiTest, HitTestsFollowAMoveMadeAfterThePassOfTheFrame) {
    ChangeScene scene;
    Frame();
    Frame();
    ASSERT_EQ(TopAt({350, 350}), scene.dot);
    // No pass between the move and the hit test: the graphics' saved corners are out of date.
    scene.panel->transform()->Translate({0, 500, 0});
    // The panel went up by 500, so the dot is now at y 800..900 and its old place is empty.
    EXPECT_EQ(TopAt({350, 850}), scene.dot);
    EXPECT_EQ(TopAt({350, 350}), nullptr);
}

TEST_F(UiTest, AWorldCanvasCarriedByAMovingObjectIsHitWhereItIs) {
    auto* camGo = engine::GameObject::Create("cam");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();  // 128 px a world unit
    auto* walker = engine::GameObject::Create("walker");
    auto* canvas = MakeCanvas("bar");
    // In world space the canvas is measured in world units: at 1 x 1 the bar is 128 px on each
    // side, 64 px either way from its centre.
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetWorldCamera(cam);
    canvas->transform()->SetParent(walker->transform(), false);
    canvas->GetComponent<engine::RectTransform>()->SetSizeDelta({1, 1});
    engine::Image* bar = FullScreenImage(canvas);
    for (int step = 0; step < 4; ++step) {
        walker->transform()->SetPosition({0.5f * static_cast<float>(step), 0, 0});
        Frame();
        // Half a unit a step is 64 px, starting from the middle of a 720 px wide screen. A point
        // 80 px left of the centre is past the bar's 64 px half width.
        const float centre = 360 + 64 * static_cast<float>(step);
        EXPECT_EQ(TopAt({centre, 640}), bar) << "step " << step;
        EXPECT_EQ(TopAt({centre - 80, 640}), nullptr) << "step " << step;
        // Moved again within the frame: the hit test still finds it where it now is.
        walker->transform()->SetPosition({0.5f * static_cast<float>(step) + 2, 0, 0});
        // Two units are 256 px. No frame runs after this move, so the hit test cannot rely on the
        // corners the pass saved.
        EXPECT_EQ(TopAt({centre + 256, 640}), bar) << "step " << step;
        EXPECT_EQ(TopAt({centre, 640}), nullptr) << "step " << step;
    }
}

}  // namespace
