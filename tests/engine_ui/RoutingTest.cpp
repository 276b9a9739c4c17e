/*
 * Feeds synthetic touches, mouse positions and scrolls through the frame loop and checks which UI
 * objects hear of them and in what order. Recorder components append to one shared journal, and
 * Take returns and empties it, so each step sees only the events since the last one. The remaining
 * tests check a button's selection and tint, and cast rays at a canvas placed in the world.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Selectable.h"
#include "engine/world/Camera.h"

using engine::PointerEventData;
using engine::TouchPhase;
using engine::Vector2;

namespace {

using uitest::UiTest;

// One list for all recorders, so the order of events across different objects is kept. It lives
// until the program ends, so entries stay until someone clears them.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Writes every pointer event it gets into the journal.
class Recorder : public engine::UIBehaviour,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IDropHandler,
                 public engine::IScrollHandler {
public:
    // The name prefix tells recorders apart: a press on "a" is written as "a.down".
    void Note(const char* what) { Journal().push_back(name() + "." + what); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnScroll(PointerEventData& e) override {
        Note("scroll");
        lastScroll = e.scrollDelta;
    }
    // The journal holds only names, so the amount of the last scroll is kept here.
    Vector2 lastScroll;
};

std::vector<std::string> Take() {
    // Journal returns a reference, but plain auto makes a copy, so clearing the journal does not
    // empty the result.
    auto out = Journal();
    Journal().clear();
    return out;
}

TEST_F(UiTest, PointerEventsReachTheNearestHandlerInOrder) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    engine::Image* a = MakeImage("a", canvas, {100, 100}, {0, 0}, {0, 0});
    // The two images leave a gap: "a" covers x 0 to 100 and "b" 200 to 300, so at y 50 an x of 50
    // hits "a" and 250 hits "b".
    engine::Image* b = MakeImage("b", canvas, {100, 100}, {0, 0}, {200, 0});
    a->gameObject()->AddComponent<Recorder>();
    b->gameObject()->AddComponent<Recorder>();
    // A child without handlers passes its events up to "a".
    MakeImage("a-icon", a, {20, 20});
    // Drops anything noted before the first step, so that Take starts from an empty list.
    Journal().clear();

    Tap({50, 50});
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.enter", "a.down", "a.up", "a.click", "a.exit"}));

    // A drag from a to b: moving past the threshold begins it; the release over b drops there.
    engine::Input::InjectTouch(1, {50, 50}, TouchPhase::Began);
    Frame();
    engine::Input::InjectTouch(1, {55, 50}, TouchPhase::Moved);  // under the threshold
    Frame();
    engine::Input::InjectTouch(1, {250, 50}, TouchPhase::Moved);
    Frame();
    engine::Input::InjectTouch(1, {250, 50}, TouchPhase::Ended);
    Frame();
    // Enter and exit follow the finger, while the drag events and the up stay with "a", where the
    // press began. The drop reaches "b" before "a" hears end-drag, and the drag leaves no click.
    // The 5 px move adds no entry.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"a.enter", "a.down", "a.exit", "b.enter", "a.begin-drag",
                                        "a.drag", "a.up", "b.drop", "a.end-drag", "b.exit"}));

    // A lost finger (no end) is released without a click.
    engine::Input::InjectTouch(2, {50, 50}, TouchPhase::Began);
    Frame();
    engine::Input::InjectTouch(2, {50, 50}, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.enter", "a.down", "a.up", "a.exit"}));

    // The wheel scrolls what is under the mouse.
    engine::Input::InjectMousePosition({250, 50});
    engine::Input::InjectScroll({0, 3});
    Frame();
    // Moving the mouse over "b" without a press adds no enter event, only the scroll.
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.scroll"}));
    EXPECT_EQ(b->GetComponent<Recorder>()->lastScroll, Vector2(0, 3));

    // Disabled handlers hear nothing; the event goes nowhere else.
    a->GetComponent<Recorder>()->SetEnabled(false);
    Tap({50, 50});
    EXPECT_TRUE(Take().empty());
}

TEST_F(UiTest, SelectionFollowsPressesOnSelectables) {
    engine::EventSystem* es = MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    engine::Image* img = MakeImage("button", canvas, {100, 100}, {0, 0});
    auto* button = img->gameObject()->AddComponent<engine::Button>();
    Tap({50, 50});
    // The selection outlasts the release; it takes a press elsewhere to clear it.
    EXPECT_EQ(es->currentSelectedGameObject(), button->gameObject());
    EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Selected);
    Tap({500, 500});  // on nothing
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
    // The pressed tint is on the target graphic while held.
    engine::Input::InjectTouch(1, {50, 50}, TouchPhase::Began);
    Frame();
    EXPECT_EQ(img->tintColor(), button->colors().pressedColor);
    // Ends the touch so that the press does not outlast the test.
    engine::Input::InjectTouch(1, {50, 50}, TouchPhase::Ended);
    Frame();
}

TEST_F(UiTest, WorldSpaceCanvasIsHitThroughItsCamera) {
    auto* camGo = engine::GameObject::Create("cam");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    // The 1280 px height shows 10 units, hence 128 px each, and the world origin falls at pixel
    // (360, 640).
    auto* cam = camGo->AddComponent<engine::Camera>();  // 5 units half height: 128 px a unit
    auto* canvas = MakeCanvas("WorldCanvas");
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetWorldCamera(cam);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    root->SetSizeDelta({2, 1});  // 2 x 1 world units around the origin
    engine::Image* panel = FullScreenImage(canvas);
    // Shifts the panel to cover x 0 to 2 and y -0.5 to 0.5, so the rays below also show that the
    // canvas position counts.
    canvas->transform()->SetPosition({1, 0, 0});
    EXPECT_EQ(engine::EventSystem::RaycastTop({360 + 128, 640}).graphic, panel);  // world (1, 0)
    EXPECT_EQ(engine::EventSystem::RaycastTop({360 + 128 * 2.1f, 640}).graphic,
              nullptr);  // x 2.1: past its right edge
    // Ten pixels left of the origin is x of about -0.08, just outside the left edge at 0; on an
    // unmoved canvas it would hit.
    EXPECT_EQ(engine::EventSystem::RaycastTop({360 - 10, 640}).graphic, nullptr);
}

}  // namespace
