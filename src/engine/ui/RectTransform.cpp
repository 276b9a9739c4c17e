/*
 * Resolves anchored rectangles against their parents and keeps each object's Transform in step
 * with the result. Setters first take over a move made through the Transform, then change their
 * field and call Changed, which writes the local position at once and marks the layout dirty; Sync
 * writes it unmarked and raises the size event. The last written position is remembered, which is
 * how an outside move is told from one made here. Look-ups of parent, parts and children are
 * cached against a shared generation counter. The utility class builds on the corners to test
 * screen points against a rectangle.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
float LerpU(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    const Transform* p = transform()->parent();
    // The stamp starts at 0 and the generation at 1, so the first call looks the parent up. A
    // parent without a rect transform is remembered as null, which is why the pointer itself is
    // not the test.
    if (p != parentKey_ || parentStamp_ != ui_detail::Generation()) {
        parentKey_ = p;
        parentStamp_ = ui_detail::Generation();
        parentRect_ = p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
    }
    return parentRect_;
}

Canvas* RectTransform::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>(true);
}

const ui_detail::Parts& RectTransform::parts() const {
    const auto& comps = gameObject()->components();
    // The count is compared too, because a component that is not a UI part can be added without
    // bumping the generation. The reference returned is to the cache itself, and a later call may
    // rebuild its lists in place.
    if (parts_.stamp == ui_detail::Generation() && parts_.componentCount == comps.size())
        return parts_;
    ui_detail::Parts& p = parts_;
    p.stamp = ui_detail::Generation();
    p.componentCount = comps.size();
    p.canvas = nullptr;
    p.elements.clear();
    p.layoutElements.clear();
    p.selfControllers.clear();
    p.controllers.clear();
    p.graphics.clear();
    p.behaviours.clear();
    for (const auto& c : comps) {
        Component* comp = c.get();
        if (comp->IsDestroyed()) continue;
        // The first canvas wins. The casts are independent of each other, so one component can
        // land in several lists.
        if (auto* canvas = dynamic_cast<Canvas*>(comp); canvas && !p.canvas) p.canvas = canvas;
        if (auto* e = dynamic_cast<ILayoutElement*>(comp)) p.elements.push_back(e);
        if (auto* le = dynamic_cast<LayoutElement*>(comp)) p.layoutElements.push_back(le);
        if (auto* l = dynamic_cast<ILayoutController*>(comp))
            (l->isSelfController() ? p.selfControllers : p.controllers).push_back(l);
        if (auto* g = dynamic_cast<Graphic*>(comp)) p.graphics.push_back(g);
        if (auto* b = dynamic_cast<UIBehaviour*>(comp)) p.behaviours.push_back(b);
    }
    return p;
}

const std::vector<RectTransform::ChildLink>& RectTransform::childLinks() const {
    const auto& kids = transform()->children();
    // Same children in the same order, compared by pointer; a mere reordering also rebuilds the
    // links.
    bool same = childrenStamp_ == ui_detail::Generation() && children_.size() == kids.size();
    for (std::size_t i = 0; same && i < kids.size(); ++i) same = children_[i].transform == kids[i];
    if (same) return children_;
    // While no UI component was made or freed, a child seen before keeps its rect transform:
    // only the children that came or moved are looked up (a pooled number joining a canvas of
    // hundreds asks one look-up, not hundreds). The old links are in the old order, so a cursor
    // finds each kept child at or after the last one found.
    const bool keep = childrenStamp_ == ui_detail::Generation();
    // Two buffers swapped in turn, so a rebuild allocates nothing once both are grown (main
    // thread only, as all UI).
    static std::vector<ChildLink> old;
    old.swap(children_);
    children_.clear();
    // Stamped only after `keep` was worked out from the old stamp; the other way round, stale
    // links would pass as current.
    childrenStamp_ = ui_detail::Generation();
    children_.reserve(kids.size());
    std::size_t cursor = 0;
    // With old links A B C and children A X C, X is not found and is looked up, the cursor stays
    // at 1, and C is found at 2. A child moved towards the front costs extra look-ups for those it
    // passed, but the links still come out right.
    for (Transform* t : kids) {
        std::size_t at = cursor;
        while (keep && at < old.size() && old[at].transform != t) ++at;
        if (keep && at < old.size()) {
            children_.push_back(old[at]);
            cursor = at + 1;
        } else {
            children_.push_back(ChildLink{t, t->gameObject()->GetComponent<RectTransform>()});
        }
    }
    return children_;
}

// Until the first write there is no position to compare with, so nothing is taken over. After that
// the difference is added: last written (10, 0), Transform now at (15, 0), so the anchored
// position grows by (5, 0). Moving lastLocal_ along keeps a second call from adding it again.
void RectTransform::AdoptExternalMove() const {
    if (!synced_) return;
    const Vector3 lp = transform()->localPosition();
    const Vector2 now(lp.x, lp.y);
    if (!Same(now, lastLocal_)) {
        anchoredPosition_ += now - lastLocal_;
        lastLocal_ = now;
    }
}

Vector2 RectTransform::anchoredPosition() const {
    AdoptExternalMove();
    return anchoredPosition_;
}

void RectTransform::Changed() {
    // Writes the Transform at once, so a world position read right after a change is current.
    const Vector2 lp = LocalPivotPosition();
    const Vector3 cur = transform()->localPosition();
    // Only x and y come from the rectangle; z stays as the Transform has it.
    if (cur.x != lp.x || cur.y != lp.y) transform()->SetLocalPosition(Vector3(lp.x, lp.y, cur.z));
    transform()->MarkChanged();  // a size, anchor or pivot change moves no Transform
    lastLocal_ = lp;
    synced_ = true;
    Canvas::MarkLayoutDirty();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    AdoptExternalMove();
    anchorMin_ = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    AdoptExternalMove();
    anchorMax_ = v;
    Changed();
}
void RectTransform::SetPivot(Vector2 v) {
    AdoptExternalMove();
    pivot_ = v;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    // An outside move has to be folded in before the overwrite. Left to Changed, which also adopts
    // through LocalPivotPosition, a pending move of (5, 0) would be added on top of v.
    AdoptExternalMove();
    anchoredPosition_ = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    AdoptExternalMove();
    sizeDelta_ = v;
    Changed();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2(1, 1) - pivot_);
}
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    AdoptExternalMove();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2(1, 1) - pivot_);
    Changed();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    AdoptExternalMove();
    sizeDelta_ += offset;
    // The mirror case: the size grows by the offset and the pivot takes its own share of it, so
    // the lower-left corner stays put.
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Changed();
}

Rect RectTransform::RectIn(Vector2 parentSize) const {
    // In a parent 200 wide, anchors 0 to 1 and a size delta of -20 give 180, and a pivot of 0.5
    // puts the left edge at -90. With equal anchors the parent's size drops out.
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::PivotIn(const Rect& pr) const {
    // The reference point lies between the anchors at the pivot's fraction. For a parent from -100
    // to 100, anchors 0 to 1 and pivot 0.25, it is -100 + 200 * 0.25 = -50.
    const Vector2 anchor(pr.x + pr.width * LerpU(anchorMin_.x, anchorMax_.x, pivot_.x),
                         pr.y + pr.height * LerpU(anchorMin_.y, anchorMax_.y, pivot_.y));
    return anchor + anchoredPosition_;
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    // A screen-space canvas's root is sized by the screen: bring it up to date before use.
    if (!parent)
        if (Canvas* c = parts().canvas) c->UpdateRootRect();
    // Recurses up to the topmost rect transform on each call. With no parent the anchors span
    // nothing, so the size delta alone is the size.
    return RectIn(parent ? parent->rect().size() : Vector2());
}

Vector2 RectTransform::LocalPivotPosition() const {
    AdoptExternalMove();
    const RectTransform* parent = parentRect();
    if (!parent) return anchoredPosition_;
    return PivotIn(parent->rect());
}

bool RectTransform::Sync() {
    Rect unused;
    return Sync(nullptr, unused);
}

bool RectTransform::Sync(const Rect* parentRectNow, Rect& resolved) {
    AdoptExternalMove();
    Vector2 lp;
    // A parent rectangle passed in spares the walk up the tree, but it must already be current, so
    // parents have to be synced before their children.
    if (parentRectNow) {
        lp = PivotIn(*parentRectNow);
        resolved = RectIn(parentRectNow->size());
    } else {
        lp = LocalPivotPosition();
        resolved = rect();
    }
    const Vector3 cur = transform()->localPosition();
    if (cur.x != lp.x || cur.y != lp.y)
        transform()->SetLocalPositionUnmarked(Vector3(lp.x, lp.y, cur.z));
    lastLocal_ = lp;
    synced_ = true;
    const Vector2 size = resolved.size();
    if (Same(size, lastSize_)) return false;
    // Stored before the event is raised, so a handler that syncs this element again does not raise
    // it twice for the same size.
    lastSize_ = size;
    sizeChanged_.Invoke();
    return true;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    // Brings this element and its ancestors up to date first (a parent may have been resized
    // since the last canvas update).
    // The chain up to the root in place for the usual depths (asked many times a frame);
    // deeper trees take the rest on the heap.
    constexpr std::size_t kInline = 32;
    RectTransform* near[kInline];
    std::vector<RectTransform*> far;
    std::size_t depth = 0;
    for (RectTransform* r = const_cast<RectTransform*>(this); r; r = r->parentRect()) {
        if (depth < kInline)
            near[depth] = r;
        else
            far.push_back(r);
        ++depth;
    }
    const auto at = [&](std::size_t i) { return i < kInline ? near[i] : far[i - kInline]; };
    // The depth is at least 1, since the chain starts with this element; its last entry is the
    // root.
    if (Canvas* c = at(depth - 1)->parts().canvas) c->UpdateRootRect();
    // Runs from the root down to this element; testing before the decrement lets the unsigned
    // counter stop after 0.
    for (std::size_t i = depth; i-- > 0;) {
        RectTransform* r = at(i);
        const Vector2 lp = r->LocalPivotPosition();
        const Vector3 cur = r->transform()->localPosition();
        if (cur.x != lp.x || cur.y != lp.y)
            r->transform()->SetLocalPosition(Vector3(lp.x, lp.y, cur.z));
        // lastSize_ is left alone, so a size change seen here is still reported by the next Sync.
        r->lastLocal_ = lp;
        r->synced_ = true;
    }
    const Rect r = rect();
    const Transform* t = transform();
    corners[0] = t->TransformPoint(Vector3(r.xMin(), r.yMin(), 0));
    corners[1] = t->TransformPoint(Vector3(r.xMin(), r.yMax(), 0));
    corners[2] = t->TransformPoint(Vector3(r.xMax(), r.yMax(), 0));
    corners[3] = t->TransformPoint(Vector3(r.xMax(), r.yMin(), 0));
}

// The box is axis-aligned, so a turned element gets one larger than itself: a square of 100 turned
// by 45 degrees gives about 141 each way.
Rect RectTransform::worldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float xmin = c[0].x, xmax = c[0].x, ymin = c[0].y, ymax = c[0].y;
    for (int i = 1; i < 4; ++i) {
        xmin = std::min(xmin, c[i].x);
        xmax = std::max(xmax, c[i].x);
        ymin = std::min(ymin, c[i].y);
        ymax = std::max(ymax, c[i].y);
    }
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->rect().size() : Vector2();
    Vector2 sd = sizeDelta_;
    // Solves RectIn for the size delta: a size of 150 in a parent 200 wide with anchors 0 to 1
    // needs -50.
    SetAxis(sd, a, size - parentSize[a] * (anchorMax_[a] - anchorMin_[a]));
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    // The fields are written directly and followed by one Changed, so no half-set state reaches
    // the Transform.
    AdoptExternalMove();
    const float anchorValue = end ? 1.0f : 0.0f;
    SetAxis(anchorMin_, axis, anchorValue);
    SetAxis(anchorMax_, axis, anchorValue);
    SetAxis(sizeDelta_, axis, size);
    // For the right edge with inset 10, size 100 and pivot 0.5, the position is -10 - 50 = -60,
    // which puts the right side at -10, just the inset away from the parent's edge.
    SetAxis(anchoredPosition_, axis,
            end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis]);
    Changed();
}

// --- RectTransformUtility ---

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);  // brings the transforms up to date
    const Canvas* canvas = rect.canvas();
    Vector3 world(screenPoint.x, screenPoint.y, rect.transform()->position().z);
    if (canvas && canvas->renderMode() == RenderMode::WorldSpace) {
        // The caller's camera comes first, then the canvas's own, then the main one. With none of
        // them the call fails and localPoint is left unwritten.
        if (!camera) camera = canvas->worldCamera() ? canvas->worldCamera() : Camera::main();
        if (!camera) return false;
        const float depth = rect.transform()->position().z - camera->transform()->position().z;
        world = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, depth));
    }
    const Vector3 local = rect.transform()->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.rect();
    // The edges count as inside, so a point on the border shared by two neighbours is in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    // Without a camera the world position is taken as pixels already, and z is dropped.
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return Vector2(s.x, s.y);
}

}  // namespace engine
