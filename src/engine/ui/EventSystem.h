#pragma once
// Routes pointer input to the UI. Each frame it hit tests every touch (the mouse's left button
// comes in as touch 0) against the canvases, topmost first, and sends enter / exit, down / up,
// click, drag and scroll events to the components of the hit object or its nearest ancestor that
// handles them. A click needs the press and the release over the same click handler. Disabling
// the event system is the game's input lock: it releases every pointer without a click and
// delivers nothing until enabled again.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vector2 screenPosition;
    int depth = 0;
    bool isValid() const { return gameObject != nullptr; }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

enum class PointerButton { Left, Right, Middle };

class PointerEventData : public BaseEventData {
public:
    std::int32_t pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    WeakRef<GameObject> pointerEnter;  // the object under the pointer
    WeakRef<GameObject> pointerPress;  // the object that got the down event (and may get the click)
    WeakRef<GameObject> rawPointerPress;  // the object hit at the press
    WeakRef<GameObject> pointerDrag;      // the object that handles dragging
    WeakRef<GameObject> pointerClick;     // the click handler found at the press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<WeakRef<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
};

// Handler interfaces a component implements to receive events.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& e) = 0;
};

// Sends an event to the enabled components of an object that handle it.
class ExecuteEvents {
public:
    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return false;
        for (const auto& c : go->components()) {
            if (c->IsDestroyed() || !dynamic_cast<H*>(c.get())) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled())
                continue;
            return true;
        }
        return false;
    }
    // Calls f on each handler of the object; true when there was one.
    template <class H>
    static bool Execute(GameObject* go, const std::function<void(H&)>& f) {
        if (!CanHandle<H>(go)) return false;
        std::vector<H*> handlers;
        for (const auto& c : go->components()) {
            auto* h = dynamic_cast<H*>(c.get());
            if (!h || c->IsDestroyed()) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled())
                continue;
            handlers.push_back(h);
        }
        for (H* h : handlers) f(*h);
        return true;
    }
    // The object itself or its nearest ancestor that handles the event.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
    // Sends the event to GetEventHandler(go); returns the object that handled it.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* go, const std::function<void(H&)>& f) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, f);
        return target;
    }
};

class EventSystem : public UIBehaviour {
public:
    // The enabled event system (the one enabled last), or none.
    static EventSystem* current();

    // Pixels a pointer must move before a drag begins.
    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int px) { dragThreshold_ = px; }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);

    // Whatever the UI has under a screen point, topmost first.
    static void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results);
    static RaycastResult RaycastTop(Vector2 screenPosition);
    // Whether the pointer (a finger id, or -1 for the mouse) is over a UI element now.
    static bool IsPointerOverUI(std::int32_t pointerId = -1);
    static bool IsPointerOverUI(Vector2 screenPosition);

    // Processes this frame's input; the behaviour's update calls it.
    void Process();
    // The state of a pointer being tracked, or none.
    const PointerEventData* GetPointerData(std::int32_t pointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

private:
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data, bool canceled);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ReleaseAll();

    std::map<std::int32_t, PointerEventData> pointers_;
    WeakRef<GameObject> selected_;
    int dragThreshold_ = 10;
};

}  // namespace engine
