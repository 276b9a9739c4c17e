/*
 * Turns the frame's touches and scrolling into handler calls, keeping one PointerEventData per
 * finger between frames. Process hit tests each touch and hands its record to Press, Move or
 * Release according to the phase. Press stores the targets for the up, click and drag events, and
 * the later steps work from these, so a drag goes on when the finger leaves the object. The hit
 * tests are static and use the canvases' collected graphics, not the state of an event system.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

// Shared by all event systems: the enabled ones in the order they were enabled, and the one
// enabled most recently, which is remembered after it is disabled.
struct Registry {
    std::vector<EventSystem*> enabled;
    WeakRef<EventSystem> last;
};

Registry& R() {
    static Registry r;
    return r;
}

// The object first, then its ancestors up to the root; empty for null.
std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        out.push_back(t->gameObject());
    return out;
}

bool Contains(const std::vector<GameObject*>& v, const GameObject* go) {
    return std::find(v.begin(), v.end(), go) != v.end();
}

}  // namespace

// With several enabled, the latest wins, and disabling it brings back the one before. With none
// enabled this falls back to the one enabled last, so a result does not prove that input is on.
EventSystem* EventSystem::current() {
    auto& r = R();
    if (!r.enabled.empty()) return r.enabled.back();
    return r.last.get();
}

void EventSystem::OnEnable() {
    R().enabled.push_back(this);
    R().last = this;
}

void EventSystem::OnDisable() {
    std::erase(R().enabled, this);
    ReleaseAll();
    SetSelectedGameObject(nullptr);
}

void EventSystem::ReleaseAll() {
    // The records are moved out first, so handlers that run during the release find no tracked
    // pointers here.
    auto pointers = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, data] : pointers) Release(data, true);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Static, so it covers every event system: a selection made from inside a select or deselect
    // handler is ignored, not queued.
    static bool guard = false;
    if (guard) return;  // a select handler that selects again
    if (selected_.get() == go) return;
    guard = true;
    GameObject* old = selected_.get();
    // Stored before the handlers run, so OnDeselect already sees the new selection.
    selected_ = go;
    BaseEventData e;
    if (old)
        ExecuteEvents::Execute<IDeselectHandler>(old,
                                                 [&](IDeselectHandler& h) { h.OnDeselect(e); });
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(e); });
    guard = false;
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    results.clear();
    Canvas::UpdateCanvasesIfStale();
    for (Canvas* canvas : Canvas::SortedForRaycast()) {
        // What the frame does not show cannot be touched: a canvas on a layer its camera does
        // not draw, or a world-space one without a camera.
        if (!canvas->IsSeenByItsCamera()) continue;
        const Camera* cam = canvas->eventCamera();
        if (!cam && canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace)
            cam = Camera::main();
        const auto& graphics = canvas->graphics();
        // Graphics are stored back to front, so walking them backwards, within canvases sorted
        // topmost first, puts the topmost hit at the front of the results.
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            if (g->IsDestroyed() || !g->Raycast(screenPosition, cam)) continue;
            results.push_back(
                RaycastResult{g->gameObject(), g, canvas, screenPosition, g->depth()});
        }
    }
}

// Gathers every hit and takes the first; with none, the result has a null gameObject and isValid()
// is false.
RaycastResult EventSystem::RaycastTop(Vector2 screenPosition) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPosition, results);
    return results.empty() ? RaycastResult{} : results.front();
}

bool EventSystem::IsPointerOverUI(Vector2 screenPosition) {
    return RaycastTop(screenPosition).isValid();
}

bool EventSystem::IsPointerOverUI(std::int32_t pointerId) {
    // Any negative id means the mouse. A finger id that is not among this frame's touches gives
    // false.
    if (pointerId < 0) {
        const Vector3 m = Input::mousePosition();
        return IsPointerOverUI(Vector2(m.x, m.y));
    }
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) return IsPointerOverUI(t.position);
    return false;
}

// Points into the tracked records, so do not keep it: it ends with the pointer's release.
const PointerEventData* EventSystem::GetPointerData(std::int32_t pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    std::set<std::int32_t> seen;
    for (const Touch& t : Input::touches()) {
        seen.insert(t.fingerId);
        // Has to be read before the next line, where operator[] creates a missing record. A new
        // finger has no earlier position, so its delta is zero.
        const bool known = pointers_.count(t.fingerId) > 0;
        PointerEventData& data = pointers_[t.fingerId];
        data.pointerId = t.fingerId;
        data.delta = known ? t.position - data.position : Vector2();
        data.position = t.position;
        data.pointerCurrentRaycast = RaycastTop(t.position);
        switch (t.phase) {
            case TouchPhase::Began:
                Press(data);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Move(data);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                // Copied and erased before the handlers run, so GetPointerData no longer finds
                // this finger during its own release.
                PointerEventData copy = data;
                pointers_.erase(t.fingerId);
                Release(copy, t.phase == TouchPhase::Canceled);
                break;
            }
        }
        if (!isActiveAndEnabled()) return;  // a handler locked the input
    }
    // Pointers that vanished without an end are released without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        PointerEventData copy = it->second;
        it = pointers_.erase(it);
        Release(copy, true);
    }
    const Vector2 scroll = Input::mouseScrollDelta();
    if (scroll.x != 0 || scroll.y != 0) {
        // Scrolling uses a temporary record with id -1 that is not tracked, so it causes no enter,
        // press or drag.
        PointerEventData data;
        data.pointerId = -1;
        const Vector3 m = Input::mousePosition();
        data.position = Vector2(m.x, m.y);
        data.scrollDelta = scroll;
        data.pointerCurrentRaycast = RaycastTop(data.position);
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
            data.pointerCurrentRaycast.gameObject, [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

// Sends events only where the two ancestor chains differ. Moving from C to its sibling D under B
// sends an exit to C and an enter to D, while B, in both chains, hears nothing. Exit handlers
// still see the old pointerEnter, enter handlers the new one. A null newEnter exits the whole old
// chain.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.get();
    if (old == newEnter && newEnter) return;
    const std::vector<GameObject*> oldChain = Chain(old), newChain = Chain(newEnter);
    for (GameObject* go : oldChain)
        if (!Contains(newChain, go))
            ExecuteEvents::Execute<IPointerExitHandler>(
                go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter = newEnter;
    data.hovered.clear();
    for (GameObject* go : newChain) {
        data.hovered.emplace_back(go);
        if (!Contains(oldChain, go))
            ExecuteEvents::Execute<IPointerEnterHandler>(
                go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.delta = Vector2();
    data.dragging = false;
    // Reset before any handler runs, so a down or potential-drag handler can turn the threshold
    // off for this press.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject;
    HandleEnterExit(data, hit);
    // A press elsewhere than on the selected object deselects it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.get())
        SetSelectedGameObject(nullptr);
    // The down event and the click may go to different objects, as each looks for its own nearest
    // handler from the hit object upwards.
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Release sends a click only if something was pressed, so an object that handles clicks but
    // not downs has to count as pressed.
    if (!pressed) pressed = click;
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.pointerClick = click;
    data.clickCount = 1;
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    data.pointerDrag = drag;
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data) {
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject);
    GameObject* drag = data.pointerDrag.get();
    // No drag handler was found at the press, or no press was seen for this finger: only enter and
    // exit apply.
    if (!drag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(dragThreshold_);
        // Squared lengths avoid a square root. With the default threshold of 10, a move of (6, 8)
        // gives 100 >= 100 and starts the drag. It is measured from the press position, so slow
        // moves add up.
        if (!data.useDragThreshold ||
            (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(
                drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            // Set after OnBeginDrag, whose handlers therefore still see dragging as false. OnDrag
            // follows in the same call.
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // Dragging takes the pointer from what was pressed: no click follows.
    if (GameObject* press = data.pointerPress.get(); press && press != drag) {
        // Skipped when the pressed object is also the drag target: it stays pressed and can still
        // be clicked if released over the same click handler.
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Sends up, then click or drop, then end drag, and finally the exits. A canceled release has no
// hit object, so it gives neither click nor drop, but the pressed object still gets its up and a
// running drag its end.
void EventSystem::Release(PointerEventData& data, bool canceled) {
    GameObject* hit = canceled ? nullptr : data.pointerCurrentRaycast.gameObject;
    GameObject* press = data.pointerPress.get();
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Looked up after the up event, so it reflects what that handler changed. It must match the
    // handler found at the press: pressing one button and releasing over another clicks neither.
    GameObject* clickHere = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (!canceled && press && data.eligibleForClick && clickHere &&
        clickHere == data.pointerClick.get()) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            clickHere, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (!canceled && data.dragging && hit) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit,
                                                      [&](IDropHandler& h) { h.OnDrop(data); });
    }
    // Runs before the fields are cleared, so OnEndDrag still sees dragging as true and the drag
    // target in place.
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag,
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
    HandleEnterExit(data, nullptr);  // a lifted finger is over nothing
}

}  // namespace engine
