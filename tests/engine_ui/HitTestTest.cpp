/*
 * Checks what lies under a point: the top graphic among several canvases, the button a touch
 * reaches, the link in a text and the collider a camera ray meets. The canvas tests ask
 * EventSystem directly and need neither a frame nor an event system object. The button tests do
 * need one: they inject touches or mouse events, and Frame() hands these to the button under the
 * pointer, which fires onClick after a press and release on itself. Changes made between two
 * queries must show in the second, so most queries follow a setter directly. The last test
 * converts points between world, screen and viewport.
 */
#include "UiFixture.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"

using engine::Vector2;
using engine::Vector3;

namespace {

using uitest::UiTest;

TEST_F(UiTest, TapHitsTheCanvasWithTheHigherSortingOrder) {
    auto* low = MakeCanvas("low", 0);
    auto* high = MakeCanvas("high", 5);
    engine::Image* lowImage = FullScreenImage(low);
    engine::Image* highImage = FullScreenImage(high);
    const Vector2 p(360, 640);
    EXPECT_EQ(engine::EventSystem::RaycastTop(p).graphic, highImage);
    // Raised from 0 to 9, the canvas passes the other one at 5, so the answer must change without
    // a frame between.
    low->SetSortingOrder(9);
    EXPECT_EQ(engine::EventSystem::RaycastTop(p).graphic, lowImage);

    // Within one canvas the later sibling is on top.
    engine::Image* onTop = FullScreenImage(low);
    EXPECT_EQ(engine::EventSystem::RaycastTop(p).graphic, onTop);
    std::vector<engine::RaycastResult> all;
    // Results come front to back: both images of the canvas at 9, the later sibling first, then
    // the one at 5.
    engine::EventSystem::RaycastAll(p, all);
    // Must be an ASSERT: with fewer results the indexing below would read past the end of the
    // vector.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].graphic, lowImage);
    EXPECT_EQ(all[2].graphic, highImage);
}

// The front image covers the back one entirely, so whatever takes the front out of the test shows
// as a hit on the back. Each block undoes its change before the next, which keeps the causes
// apart.
TEST_F(UiTest, WhatKeepsATapFromAGraphic) {
    auto* back = MakeCanvas("back", 0);
    auto* front = MakeCanvas("front", 1);
    engine::Image* backImage = FullScreenImage(back);
    engine::Image* frontImage = FullScreenImage(front);
    auto* group = front->gameObject()->AddComponent<engine::CanvasGroup>();
    const Vector2 p(100, 100);

    group->SetBlocksRaycasts(false);
    EXPECT_EQ(engine::EventSystem::RaycastTop(p).graphic, backImage);
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);  // not interactable still blocks
    EXPECT_EQ(engine::EventSystem::RaycastTop(p).graphic, frontImage);
    group->SetInteractable(true);

    frontImage->SetRaycastTarget(false);
    EXPECT_EQ(engine::EventSystem::RaycastTop(p).graphic, backImage);
    frontImage->SetRaycastTarget(true);

    // Disabling the canvas component is enough: the image on it stays enabled and active but is no
    // longer found.
    front->SetEnabled(false);
    EXPECT_EQ(engine::EventSystem::RaycastTop(p).graphic, backImage);
    front->SetEnabled(true);

    frontImage->gameObject()->SetActive(false);
    EXPECT_EQ(engine::EventSystem::RaycastTop(p).graphic, backImage);
    frontImage->gameObject()->SetActive(true);

    // A mask above the graphic clips it to the mask's rectangle.
    auto* masked = MakeCanvas("masked", 2);
    auto* window = MakeRect("window", masked, {200, 200}, {0, 0});
    window->gameObject()->AddComponent<engine::RectMask2D>();
    // The image reaches from the corner to 1000, far beyond the 200 x 200 window. (150, 150) is
    // inside both; (300, 300) is inside the image only, so the hit goes to the canvas below.
    engine::Image* big = MakeImage("big", window, {1000, 1000}, {0, 0});
    EXPECT_EQ(engine::EventSystem::RaycastTop({150, 150}).graphic, big);
    EXPECT_EQ(engine::EventSystem::RaycastTop({300, 300}).graphic, frontImage);
    // No image extends below or left of the corner at (0, 0), so a point there is over nothing.
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI(Vector2(-5, -5)));
}

TEST_F(UiTest, NestedCanvasWithOverrideSortingIsHitTestedOnItsOwn) {
    auto* root = MakeCanvas("root", 3);
    auto* panel = MakeRect("panel", root, {400, 400}, {0, 0});
    auto* nested = panel->gameObject()->AddComponent<engine::Canvas>();
    engine::Image* inside = MakeImage("inside", panel, {400, 400}, {0, 0});
    auto* other = MakeCanvas("other", 5);
    engine::Image* otherImage = FullScreenImage(other);
    // Without override sorting the nested canvas is part of the root (order 3, below 5).
    EXPECT_EQ(engine::EventSystem::RaycastTop({10, 10}).graphic, otherImage);
    // Override sorting makes the order of 10 count against the other root canvases, where it beats
    // 5; the root's own order of 3 no longer matters to it.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    EXPECT_EQ(engine::EventSystem::RaycastTop({10, 10}).graphic, inside);
    // The result names the canvas that sorts the graphic, not the root above it.
    EXPECT_EQ(engine::EventSystem::RaycastTop({10, 10}).canvas, nested);
}

TEST_F(UiTest, OverlayCanvasesAreAboveCameraCanvasesWhichSortByCameraDepth) {
    auto* nearCam = engine::GameObject::Create("near")->AddComponent<engine::Camera>();
    auto* farCam = engine::GameObject::Create("far")->AddComponent<engine::Camera>();
    nearCam->SetDepth(2);
    farCam->SetDepth(1);
    // Sets up a canvas drawn through the given camera. The order is passed so that the far canvas
    // can have the higher one, 50 against 0, and still lose on camera depth.
    auto camCanvas = [](const char* name, engine::Camera* cam, int order) {
        auto* c = MakeCanvas(name, order);
        c->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(cam);
        return c;
    };
    auto* onFar = camCanvas("on far camera", farCam, 50);
    auto* onNear = camCanvas("on near camera", nearCam, 0);
    engine::Image* farImage = FullScreenImage(onFar);
    engine::Image* nearImage = FullScreenImage(onNear);
    EXPECT_EQ(engine::EventSystem::RaycastTop({1, 1}).graphic,
              nearImage);  // depth beats sorting order
    // An order of -10 is below both others, so only its being an overlay can put it on top.
    auto* overlay = MakeCanvas("overlay", -10);
    engine::Image* overlayImage = FullScreenImage(overlay);
    EXPECT_EQ(engine::EventSystem::RaycastTop({1, 1}).graphic, overlayImage);
    // With the overlay gone and the near camera's depth down from 2 to 0, the far camera at depth
    // 1 is in front.
    overlay->SetEnabled(false);
    nearCam->SetDepth(0);
    EXPECT_EQ(engine::EventSystem::RaycastTop({1, 1}).graphic, farImage);
}

TEST_F(UiTest, ATapPassesThroughACanvasItsCameraDoesNotShow) {
    auto* cam = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    auto* below = MakeCanvas("below", 0);
    below->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    below->SetWorldCamera(cam);
    engine::Image* belowImage = FullScreenImage(below);
    auto* hidden = MakeCanvas("on a camera", 5);
    hidden->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    hidden->SetWorldCamera(cam);
    engine::Image* hiddenImage = FullScreenImage(hidden);
    EXPECT_EQ(engine::EventSystem::RaycastTop({1, 1}).graphic, hiddenImage);
    // Moved onto a layer the camera does not draw, it is not seen and so not touched.
    hidden->gameObject()->SetLayer(9);
    // Clears the bit of layer 9 alone. The lower canvas uses the same camera but was not moved to
    // that layer, so it is still seen and takes the tap.
    cam->SetCullingMask(~(1 << 9));
    EXPECT_EQ(engine::EventSystem::RaycastTop({1, 1}).graphic, belowImage);
    // -1 has each bit set, so the camera shows layer 9 again and the upper canvas is back on top.
    cam->SetCullingMask(-1);
    EXPECT_EQ(engine::EventSystem::RaycastTop({1, 1}).graphic, hiddenImage);
}

// The world's camera is switched off while the bar is shown: the numbers on its world canvas
// are neither drawn nor touched meanwhile.
TEST_F(UiTest, AWorldCanvasOfASwitchedOffCameraIsNotSeen) {
    auto* cam = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    auto* world = MakeCanvas("world numbers", 0);
    world->SetRenderMode(engine::RenderMode::WorldSpace);
    world->SetWorldCamera(cam);
    EXPECT_TRUE(world->IsSeenByItsCamera());
    // A camera can be off in two ways, by its own enabled flag or through its inactive object, and
    // each alone must hide the canvas. The flag is restored first so that the second check does
    // not pass because of it.
    cam->SetEnabled(false);
    EXPECT_FALSE(world->IsSeenByItsCamera());
    cam->SetEnabled(true);
    cam->gameObject()->SetActive(false);
    EXPECT_FALSE(world->IsSeenByItsCamera());
    cam->gameObject()->SetActive(true);
    EXPECT_TRUE(world->IsSeenByItsCamera());
}

// The hit test finds graphics, so the button sits on an image's object and reacts where that image
// is. The anchor is the canvas's lower-left corner, which makes the position the button's own
// lower-left corner.
engine::Button* MakeButton(engine::Canvas* canvas, Vector2 size, Vector2 position) {
    engine::Image* image = uitest::UiTest::MakeImage("button", canvas, size, {0, 0}, position);
    return image->gameObject()->AddComponent<engine::Button>();
}

TEST_F(UiTest, ButtonClickByTouch) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton(canvas, {200, 100}, {100, 100});  // covers x 100..300, y 100..200
    int clicks = 0;
    // The listener holds a reference to a local counter, so it is valid only while this test body
    // runs.
    button->onClick().AddListener([&] { ++clicks; });

    Tap({150, 150});
    EXPECT_EQ(clicks, 1);

    // A click needs both the press and the release on the button; either one alone must leave the
    // count at 1.
    Tap({150, 150}, {500, 500});  // down inside, up outside
    EXPECT_EQ(clicks, 1);
    Tap({500, 500}, {150, 150});  // down outside, up inside
    EXPECT_EQ(clicks, 1);

    // The mouse's left button is touch 0.
    engine::Input::InjectMousePosition({200, 120});
    // Press and release are injected together but handled one frame apart: the first Frame() shows
    // the button pressed, the second releases it and counts the click. Merging them in one frame
    // would hide a quick click's pressed state.
    engine::Input::InjectMouseButton(0, true);
    engine::Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_TRUE(button->isPointerDown());
    EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Pressed);
    Frame();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button->isPointerDown());

    // Listeners replaced: only the new one hears the click.
    int replaced = 0;
    // The old listener is gone, so its count stays at 2 while the new one goes to 1.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([&] { ++replaced; });
    Tap({150, 150});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(replaced, 1);

    // The tap still lands on the image, but the button neither fires nor shows as pressed.
    button->SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Disabled);
}

TEST_F(UiTest, DisabledEventSystemLocksInput) {
    engine::EventSystem* es = MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton(canvas, {200, 100}, {100, 100});
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });

    // With the event system disabled the tap is injected and its frames run, yet no button hears
    // of it.
    es->SetEnabled(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engine::EventSystem::current(), es);  // still reachable to lift the lock

    // Pressed before the lock, released after it: no click either.
    es->SetEnabled(true);
    engine::Input::InjectTouch(1, {150, 150}, engine::TouchPhase::Began);
    Frame();
    EXPECT_TRUE(button->isPointerDown());
    // Disabling must drop the press at once, as the next line checks it with no frame between. A
    // press kept through the lock could turn into a click once the lock is lifted.
    es->SetEnabled(false);
    EXPECT_FALSE(button->isPointerDown());
    engine::Input::InjectTouch(1, {150, 150}, engine::TouchPhase::Ended);
    // The release arrives and is used up while the lock is on. The frame after unlocking then
    // shows that it is not delivered late.
    Frame();
    es->SetEnabled(true);
    Frame();
    EXPECT_EQ(clicks, 0);
    // Dropping the old press must not leave the button stuck: a complete tap works again.
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, CanvasGroupThatIsNotInteractableStopsTheButtonButNotTheHit) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton(canvas, {200, 100}, {100, 100});
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    // The group sits on the canvas, above the button, so its setting reaches the button through
    // the tree.
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    // The point still counts as over the UI, so the blocked button also keeps the tap from
    // whatever is behind it.
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI(Vector2(150, 150)));
    group->SetInteractable(true);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, IsPointerOverUIByFingerAndMouse) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    MakeImage("panel", canvas, {100, 100}, {0, 0});
    engine::Input::InjectTouch(3, {50, 50}, engine::TouchPhase::Began);
    engine::Input::InjectTouch(4, {500, 500}, engine::TouchPhase::Began);
    engine::Input::InjectMousePosition({20, 20});
    // The lookup by finger uses the pointers as of the last frame, so the injected events need a
    // frame first.
    Frame();
    // The argument is the finger's id from the touch event, not its place in a list: 3 is over the
    // 100 x 100 panel and 4 is far from it.
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI(3));
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI(4));
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI(7));  // no such finger
    // -1 stands for the mouse, here at (20, 20) inside the panel.
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI(-1));
}

TEST_F(UiTest, LinkHitTestReturnsTheLinkUnderAPoint) {
    auto* canvas = MakeCanvas("Canvas");
    auto* text =
        MakeRect("text", canvas, {400, 100}, {0, 0})->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(20);  // 10 px per character, lines of 24 px from the top (y 100)
    // One id is in quotes and one is not, and both must be read the same. Tags take no room in the
    // drawn text, so "ab cd ef" puts the second link after six characters, from x 60 on.
    text->SetText("<link=\"terms\">ab</link> cd <link=shop><b>ef</b></link>");
    ASSERT_EQ(text->linkInfo().size(), 2u);
    // The text kept for a link has the bold tags inside it removed.
    EXPECT_EQ(text->linkInfo()[1].text, "ef");
    EXPECT_EQ(text->LinkIdAt({5, 90}), "terms");
    EXPECT_EQ(text->LinkIdAt({45, 90}), "");      // "c"
    EXPECT_EQ(text->LinkIdAt({72, 90}), "shop");  // bold glyphs are a little wider
    EXPECT_EQ(text->LinkIdAt({5, 50}), "");       // below the line
    // This call gives an index into linkInfo, and -1 when the point is on no link.
    EXPECT_EQ(text->FindIntersectingLink({500, 90}), -1);
}

TEST_F(UiTest, WorldRayCastHitsTheNearestColliderOnTheLayer) {
    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    // The return type is spelled out because the two branches return pointers to different
    // classes, from which a lambda cannot deduce one common type.
    auto collider = [](const char* name, Vector3 at, int layer,
                       bool circle) -> engine::Collider2D* {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(layer);
        if (circle) return go->AddComponent<engine::CircleCollider2D>();
        return go->AddComponent<engine::BoxCollider2D>();
    };
    // From the camera at z -10 the colliders lie 15 (far), 10 (near) and 5 (other layer) along the
    // ray. The fourth is closer still in z but 3 units to the side, so the ray misses it. The
    // farthest is made first, so creation order cannot pass for distance order.
    engine::Collider2D* far = collider("far", {0, 0, 5}, 8, false);
    engine::Collider2D* near = collider("near", {0.2f, 0, 0}, 8, true);
    collider("nearest, other layer", {0, 0, -5}, 9, false);
    collider("elsewhere", {3, 3, -6}, 8, false);

    // The point straight ahead of the camera lands in the middle of the 720 x 1280 screen, so the
    // ray through it runs along the z axis.
    const Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 360, 1e-3f);
    EXPECT_NEAR(centre.y, 640, 1e-3f);
    const engine::Ray ray = cam->ScreenPointToRay(centre);
    struct Case {
        const char* name;
        std::int32_t mask;
        float length;
        engine::Collider2D* expected;
    };
    const Case cases[] = {
        {"layer 8", 1 << 8, 100, near},
        {"layer 8, too short to reach", 1 << 8, 5, nullptr},
        {"everything", -1, 100, nullptr},  // checked below: the other layer's box
        {"no layer", 0, 100, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The length cuts off hits beyond it: 5 does not reach the nearest collider of layer 8,
        // which is 10 away.
        auto hit = engine::Physics2D::GetRayIntersection(ray, c.length, c.mask);
        if (c.mask == -1) {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit.collider->name(), "nearest, other layer");
        } else {
            EXPECT_EQ(hit.collider, c.expected);
        }
    }
    // All hits on the layer come sorted by distance, 10 before 15.
    auto all = engine::Physics2D::GetRayIntersectionAll(ray, 100, 1 << 8);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider, far);
    EXPECT_LT(all[0].distance, all[1].distance);

    // Moved objects are hit where they are now; destroyed and disabled ones not at all.
    near->transform()->SetPosition({-3, 0, 0});
    EXPECT_EQ(engine::Physics2D::GetRayIntersection(ray, 100, 1 << 8).collider, far);
    far->SetEnabled(false);
    EXPECT_FALSE(engine::Physics2D::GetRayIntersection(ray, 100, 1 << 8));
    engine::Object::Destroy(near->gameObject());
    // Destroy takes effect by the end of the frame, so one has to pass before the collider is
    // gone.
    Frame();
    // The ray is aimed at x -3, where the destroyed collider was last moved, since the old ray
    // would miss it in any case.
    EXPECT_TRUE(
        engine::Physics2D::GetRayIntersectionAll(engine::Ray{{-3, 0, -10}, {0, 0, 1}}, 100, 1 << 8)
            .empty());
}

TEST_F(UiTest, CameraConversionsRoundTrip) {
    auto* cam = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({2, 1, -10});
    cam->SetOrthographicSize(4);
    cam->SetRect({0.5f, 0, 0.5f, 1});  // the right half of the 720 x 1280 screen
    // The aspect comes from the camera's part of the screen, 360 x 1280 px, and not from the whole
    // screen.
    EXPECT_NEAR(cam->aspect(), 360.0f / 1280.0f, 1e-6f);
    // The orthographic size is half the view's height: 1 + 4 = 5 at the top. Half the width is 4 *
    // 0.28125 = 1.125, which puts the right edge at x 3.125.
    const Vector3 world(2 + 4 * cam->aspect(), 5, 0);  // the top-right corner of the view
    const Vector3 screen = cam->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, 720, 1e-3f);
    EXPECT_NEAR(screen.y, 1280, 1e-3f);
    // z is the distance in front of the camera, from -10 to 0. The way back needs it to find the
    // same depth again.
    EXPECT_NEAR(screen.z, 10, 1e-5f);
    const Vector3 back = cam->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y, 1e-4f);
    EXPECT_NEAR(back.z, world.z, 1e-4f);
    // Viewport coordinates run over the camera's own view, so the point it looks at is (0.5, 0.5)
    // even though the view fills just half the screen.
    const Vector3 vp = cam->WorldToViewportPoint({2, 1, 0});
    EXPECT_NEAR(vp.x, 0.5f, 1e-6f);
    EXPECT_NEAR(vp.y, 0.5f, 1e-6f);
    EXPECT_EQ(engine::Camera::main(), nullptr);  // not tagged
}

}  // namespace
