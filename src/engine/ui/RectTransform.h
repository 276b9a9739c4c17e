#pragma once
// The rectangle of a UI element inside its parent's rectangle: anchors (min, max; 0..1 of the
// parent), a pivot (0..1 of itself), the anchored position (the pivot's offset from the anchor
// point) and the size delta (the size beyond the anchors' span). The object's Transform carries
// the result: its local position is kept equal to the pivot's place in the parent, so world
// positions, scales and moves of UI objects work as for any object; a move made through the
// Transform is taken over as a change of the anchored position.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {

class Canvas;
class Camera;
class Graphic;
class ILayoutElement;
class ILayoutController;
class LayoutElement;
class UIBehaviour;

namespace ui_detail {
// Bumped whenever a UI component (rect transform, canvas, UI behaviour) is made or freed: the
// caches of which object has which UI parts stay valid while it stands still.
inline std::uint64_t& Generation() {
    static std::uint64_t generation = 1;
    return generation;
}
inline void Bump() {
    ++Generation();
}

// The UI parts of one object, found once and kept while the generation stands.
struct Parts {
    std::uint64_t stamp = 0;
    std::size_t componentCount = 0;
    Canvas* canvas = nullptr;
    std::vector<ILayoutElement*> elements;
    std::vector<LayoutElement*> layoutElements;
    std::vector<ILayoutController*> selfControllers;
    std::vector<ILayoutController*> controllers;
    std::vector<Graphic*> graphics;
    std::vector<UIBehaviour*> behaviours;
};
}  // namespace ui_detail

class RectTransform : public Component {
public:
    RectTransform() { ui_detail::Bump(); }
    ~RectTransform() override { ui_detail::Bump(); }

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // The lower-left corner relative to the lower-left anchor, and the upper-right corner
    // relative to the upper-right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The resolved rectangle in the element's own space (the pivot at 0, 0).
    Rect rect() const;
    // The pivot's position in the parent rectangle's space (what the Transform's local position
    // is set to).
    Vector2 LocalPivotPosition() const;
    // The corners in world space (screen pixels for screen-space canvases): lower left, upper
    // left, upper right, lower right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The world-space box around the corners.
    Rect worldRect() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, with an inset from it and a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rect transform of the parent object, if it has one.
    RectTransform* parentRect() const;
    // The nearest canvas in this object or above.
    Canvas* canvas() const;

    // Raised when the resolved size changes (checked when the canvases update).
    Event<>& rectSizeChanged() { return sizeChanged_; }

    // For the canvas update: takes over moves made through the Transform, writes the Transform's
    // local position (no change mark: the update works it out from what it has read) and
    // reports a size change. Returns true when the size changed.
    bool Sync();
    // The same with the parent's rectangle already known (the canvas update walks top down);
    // `resolved` gets this element's rectangle.
    bool Sync(const Rect* parentRect, Rect& resolved);
    // The UI components on this object (cached).
    const ui_detail::Parts& parts() const;
    // The rect transforms of the child objects, in sibling order (none for a child without one).
    struct ChildLink {
        Transform* transform;
        RectTransform* rect;
    };
    const std::vector<ChildLink>& childLinks() const;
    // Sets a vector component by axis.
    static void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

private:
    void AdoptExternalMove() const;
    Rect RectIn(Vector2 parentSize) const;
    Vector2 PivotIn(const Rect& parentRect) const;
    void Changed();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 lastLocal_;  // the Transform's local x, y as last written
    mutable bool synced_ = false;
    Vector2 lastSize_{-1, -1};
    Event<> sizeChanged_;
    // Caches, valid while the UI generation and the hierarchy stand still.
    mutable const Transform* parentKey_ = nullptr;
    mutable RectTransform* parentRect_ = nullptr;
    mutable std::uint64_t parentStamp_ = 0;
    mutable ui_detail::Parts parts_;
    mutable std::vector<ChildLink> children_;
    mutable std::uint64_t childrenStamp_ = 0;
};

// Conversions between screen points and rectangles (screen-space canvases work in pixels; a
// world-space canvas goes through its camera).
class RectTransformUtility {
public:
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
