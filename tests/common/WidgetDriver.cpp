/*
 * Drives UI widgets in tests by name, sending injected touches through the engine's own input so
 * that a press takes the route a finger's would. A name or slash-separated path is resolved to
 * exactly one active object, whose centre is turned into a screen point and raycast to see that
 * nothing else lies on top. Only then does a touch begin there, with the frame callback run after
 * each injected phase so the engine can react. Failures come back as assertion results that say
 * what was found instead, and a caller has to check them.
 */
#include "common/WidgetDriver.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/world/Camera.h"

namespace solvane::testing {

namespace {

// A finger of its own, so a test's other injected touches are not taken over.
constexpr std::int32_t kFinger = 9;

// Empty parts are dropped, so "/Panel//Ok/" gives "Panel" and "Ok". The parts are views into the
// caller's text, which has to outlive them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Compares from the last part upwards, one direct parent per part. "Panel/Ok" matches
// Root/Panel/Ok, since the path need not start at the root, but not Panel/Row/Ok. An empty list
// would match every object.
bool Matches(const engine::GameObject* go, const std::vector<std::string_view>& parts) {
    const engine::Transform* t = go->transform();
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!t || t->gameObject()->name() != *it) return false;
        t = t->parent();
    }
    return true;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which the
    // bytes of non-ASCII names can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsWithin(const engine::GameObject* go, const engine::GameObject* ancestor) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

}  // namespace

WidgetDriver::WidgetDriver(std::function<void()> frame) : frame_(std::move(frame)) {
    // Calling an empty std::function throws, so a driver given none steps the engine by a sixtieth
    // of a second.
    if (!frame_) frame_ = [] { engine::Runtime::Step(1.0f / 60.0f); };
}

std::vector<engine::GameObject*> WidgetDriver::FindAll(std::string_view name) const {
    const auto parts = Split(name);
    std::vector<engine::GameObject*> found;
    if (parts.empty()) return found;
    for (engine::GameObject* go : engine::detail::AllObjects())
        if (!go->IsDestroyed() && go->activeInHierarchy() && Matches(go, parts))
            found.push_back(go);
    return found;
}

engine::GameObject* WidgetDriver::Find(std::string_view name) const {
    const auto found = FindAll(name);
    // Null means either no match or several; Pick tells the two apart in its message.
    return found.size() == 1 ? found.front() : nullptr;
}

std::string WidgetDriver::PathOf(const engine::GameObject* go) {
    std::string path;
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

// Empty when the object is null or has no RectTransform.
std::optional<engine::Vector2> WidgetDriver::ScreenCentre(const engine::GameObject* go) {
    const auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // The midpoint of two opposite corners stays the centre when the rectangle is rotated, and
    // does not depend on where its pivot lies.
    const engine::Vector3 centre((corners[0].x + corners[2].x) / 2,
                                 (corners[0].y + corners[2].y) / 2,
                                 (corners[0].z + corners[2].z) / 2);
    const auto* canvas = go->GetComponentInParent<engine::Canvas>();
    const auto* root = canvas ? canvas->rootCanvas() : nullptr;
    // On an overlay canvas, or with no canvas at all, world coordinates are taken as screen
    // pixels; other canvases are projected through a camera.
    if (!root || root->renderMode() == engine::RenderMode::ScreenSpaceOverlay)
        return engine::Vector2(centre.x, centre.y);
    const engine::Camera* camera = root->eventCamera();
    if (!camera) camera = engine::Camera::main();
    return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

::testing::AssertionResult WidgetDriver::Pick(std::string_view name,
                                              engine::GameObject*& out) const {
    // Writes to `out` only on success, so callers must test the result before using the pointer.
    const auto found = FindAll(name);
    if (found.size() == 1) {
        out = found.front();
        return ::testing::AssertionSuccess();
    }
    std::ostringstream why;
    if (found.empty()) {
        why << "no active object is named \"" << name << "\"";
        // What is there under a similar name, to tell a typo from a hidden screen.
        const auto parts = Split(name);
        const std::string last = parts.empty() ? std::string() : Lower(parts.back());
        int listed = 0;
        for (engine::GameObject* go : engine::detail::AllObjects()) {
            // Inactive objects stay in the list, unlike in FindAll, because a hidden screen is a
            // likely cause of the miss. An empty last part is skipped since it would be found in
            // every name.
            if (go->IsDestroyed() || last.empty() ||
                Lower(go->name()).find(last) == std::string::npos)
                continue;
            why << (listed == 0 ? "; similar: " : ", ") << PathOf(go)
                << (go->activeInHierarchy() ? "" : " (inactive)");
            if (++listed == 12) break;
        }
    } else {
        why << "\"" << name << "\" names " << found.size() << " active objects:";
        for (const auto* go : found) why << " " << PathOf(go);
    }
    return ::testing::AssertionFailure() << why.str();
}

::testing::AssertionResult WidgetDriver::Reachable(engine::GameObject* go,
                                                   engine::Vector2& at) const {
    const auto centre = ScreenCentre(go);
    if (!centre) return ::testing::AssertionFailure() << PathOf(go) << " has no rectangle";
    at = *centre;
    // The far edges are exclusive: on a screen 100 wide, x = 99.5 is on it and x = 100 is off.
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(engine::Screen::width()) ||
        at.y >= static_cast<float>(engine::Screen::height()))
        return ::testing::AssertionFailure()
               << PathOf(go) << "'s centre (" << at.x << ", " << at.y << ") is off the screen";
    const auto top = engine::EventSystem::RaycastTop(at);
    if (!top.isValid())
        return ::testing::AssertionFailure() << "nothing touchable at " << PathOf(go)
                                             << "'s centre (" << at.x << ", " << at.y << ")";
    // A hit on a descendant counts, such as the label inside a button. A hit on the object's own
    // parent counts as covering it.
    if (!IsWithin(top.gameObject, go))
        return ::testing::AssertionFailure() << PathOf(top.gameObject) << " covers " << PathOf(go)
                                             << " at (" << at.x << ", " << at.y << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WidgetDriver::Tap(std::string_view name) {
    engine::GameObject* go = nullptr;
    if (auto picked = Pick(name, go); !picked) return picked;
    engine::Vector2 at;
    if (auto reach = Reachable(go, at); !reach) return reach;
    // The handler and its interactable state are read before the touch, because the tap itself may
    // disable the button or close its screen.
    const auto top = engine::EventSystem::RaycastTop(at);
    auto* handler =
        engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(top.gameObject);
    const auto* button = handler ? handler->GetComponent<engine::Selectable>() : nullptr;
    const bool live = !button || button->IsInteractable();
    // Began and Ended each get a frame of their own, so the press is handled before the release
    // arrives.
    engine::Input::InjectTouch(kFinger, at, engine::TouchPhase::Began);
    frame_();
    engine::Input::InjectTouch(kFinger, at, engine::TouchPhase::Ended);
    frame_();
    // The touch has been sent even so; only the result reports the dead button. A target with no
    // click handler or no Selectable counts as live.
    if (!live)
        return ::testing::AssertionFailure()
               << "tapped " << PathOf(go) << ", but its button is not interactable";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WidgetDriver::Scroll(std::string_view name, engine::Vector2 delta,
                                                int steps) {
    engine::GameObject* go = nullptr;
    if (auto picked = Pick(name, go); !picked) return picked;
    engine::Vector2 at;
    if (auto reach = Reachable(go, at); !reach) return reach;
    // Keeps the division below away from zero. With delta.y = -300 and 3 steps the finger moves to
    // -100, -200 and -300, then lifts at that last point.
    steps = std::max(1, steps);
    engine::Input::InjectTouch(kFinger, at, engine::TouchPhase::Began);
    frame_();
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        engine::Input::InjectTouch(kFinger, at + delta * f, engine::TouchPhase::Moved);
        frame_();
    }
    engine::Input::InjectTouch(kFinger, at + delta, engine::TouchPhase::Ended);
    frame_();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WidgetDriver::ScrollUntilShown(std::string_view view,
                                                          std::string_view item,
                                                          engine::Vector2 delta, int maxDrags) {
    // Looks before each drag and once after the last: maxDrags = 2 means up to three looks and two
    // drags, and 0 only looks.
    for (int drag = 0;; ++drag) {
        // Picked anew on each pass, since the frames run by a drag may have replaced the object.
        engine::GameObject* viewObject = nullptr;
        if (auto picked = Pick(view, viewObject); !picked) return picked;
        // An item that does not exist yet, as well as a name shared by several active objects,
        // gives null here and leads to another drag.
        if (auto* target = Find(item)) {
            const auto centre = ScreenCentre(target);
            const auto* rect = viewObject->GetComponent<engine::RectTransform>();
            const auto* canvas = viewObject->GetComponentInParent<engine::Canvas>();
            const auto* root = canvas ? canvas->rootCanvas() : nullptr;
            const engine::Camera* camera =
                root && root->renderMode() != engine::RenderMode::ScreenSpaceOverlay
                    ? root->eventCamera()
                    : nullptr;
            // Only the item's centre has to lie inside the view, so its edges may still be cut
            // off.
            if (centre && rect &&
                engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, *centre, camera))
                return ::testing::AssertionSuccess();
        }
        if (drag == maxDrags)
            return ::testing::AssertionFailure() << "\"" << item << "\" not shown in " << view
                                                 << " after " << maxDrags << " drags";
        if (auto scrolled = Scroll(view, delta); !scrolled) return scrolled;
        Frames(30);  // the fling settles
    }
}

void WidgetDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) frame_();
}

}  // namespace solvane::testing
