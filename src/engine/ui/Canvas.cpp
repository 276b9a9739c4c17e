/*
 * Keeps the trees of canvases laid out and their graphics listed in drawing order. Enabled
 * canvases sit in one shared registry, and the first to be enabled hooks an update to the end of
 * the frame. That update visits the root canvases; each fits its rectangle to the screen, then
 * walks its tree, lays it out, places the rectangles and collects the graphics, or returns early
 * when no change stamp is newer than its last pass. The rest answers questions from the same
 * state: scale, camera, raycast order and the combined effect of canvas groups.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

// One object of a canvas tree, in pre-order.
struct Node {
    RectTransform* rect;
    int parent;  // index of the parent node; -1 for the root
    const ui_detail::Parts* parts;
    int list;  // the index of the list its graphics go to; -1: not drawn
};

// Buffers a canvas pass borrows and gives back, so that a frame allocates nothing once they have
// grown to the scene's size. A pass started from inside another (a size-change callback that
// updates the canvases) finds them lent out and makes its own.
struct Scratch {
    std::vector<Node> nodes;
    // Runs in step with nodes: rects[i] is the rectangle of nodes[i].
    std::vector<Rect> rects;
    // The canvases drawn by the pass with the list each collects (first the root's).
    std::vector<std::pair<Canvas*, std::vector<Graphic*>>> lists;
    std::vector<Canvas*> canvases;
};

struct Registry {
    std::vector<Canvas*> enabled;
    Scratch scratch;
    // Grows with each OnEnable, so a canvas enabled later has the higher number, which settles
    // ties in SortedForRaycast.
    std::uint64_t nextOrder = 0;
    // Asks the next update to lay out the trees even if their structure is the same; set at first
    // so that the first update does so.
    bool layoutDirty = true;
    bool inLayout = false;
    bool hooked = false;
    std::int64_t updatedFrame = -1;
    // Counts calls of ForceUpdateCanvases, whether or not a tree needed work; passes counts the
    // trees really walked and starts at 1, leaving 0 for a canvas without a pass.
    std::uint64_t updates = 0;
    std::uint64_t passes = 0;
};

// Built on first use, so canvases may register whatever the order in which static objects are
// constructed.
Registry& R() {
    static Registry r;
    return r;
}

// The result depends on the order of the values, which lets a hash of visited objects notice that
// two of them changed places.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

}  // namespace

void Canvas::OnEnable() {
    auto& r = R();
    enabledOrder_ = ++r.nextOrder;
    r.enabled.push_back(this);
    r.layoutDirty = true;
    if (!r.hooked) {
        r.hooked = true;
        Runtime::endOfFrame().Subscribe([] { Canvas::ForceUpdateCanvases(); });
    }
}

// The collected graphics are dropped at once, because a disabled canvas gets no further pass that
// would replace them.
void Canvas::OnDisable() {
    std::erase(R().enabled, this);
    graphics_.clear();
    R().layoutDirty = true;
}

// Stamps the transform, so the next UpdateTree does not take its early return.
void Canvas::MarkTreeChanged() {
    if (gameObject() != nullptr)
        if (Transform* t = transform()) t->MarkChanged();
}

// True when the given pass is this canvas's latest, the newest update has looked at the canvas, no
// layout is waiting and nothing in the tree was stamped since. Work derived from that pass can
// then be reused.
bool Canvas::PassStillCurrent(std::uint64_t pass) const {
    const auto& r = R();
    return pass == pass_ && checkedUpdate_ == r.updates && !r.layoutDirty &&
           transform()->changeStamp() <= seenEpoch_;
}

// The search starts at the parent, as this canvas would otherwise find itself.
bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>(true);
}

// Climbs to the very top instead of stopping at the first canvas, so the outermost one wins;
// whether it is enabled plays no part.
Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (Canvas* above = p->gameObject()->GetComponent<Canvas>()) c = above;
    return const_cast<Canvas*>(c);
}

// Nested canvases take the root's scale. An enabled scaler on the root overrides the factor stored
// there.
float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::WorldSpace) return 1.0f;
    if (const auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScaleFactor(
            Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
            Screen::dpi());
    return root->scaleFactor_;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera_.get();
}

bool Canvas::IsSeenByItsCamera() const {
    const Canvas* root = rootCanvas();
    const Camera* camera = nullptr;
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return true;
        case RenderMode::ScreenSpaceCamera:
            camera = root->worldCamera_.get();
            // Without a camera assigned, a camera canvas counts as seen; a world canvas falls back
            // to the main camera and is unseen if there is none.
            if (!camera) return true;
            break;
        case RenderMode::WorldSpace:
            camera = root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
            // A camera switched off (the world's while the bar is shown) draws nothing of the
            // world, its numbers and labels neither.
            if (!camera || !camera->isActiveAndEnabled()) return false;
            break;
    }
    // The layer is that of this canvas's own object, not of the root's.
    return camera->Sees(gameObject()->layer());
}

void Canvas::UpdateRootRect() {
    // Only when something it depends on changed: the screen, the UI parts, its place.
    std::uint64_t stamp = Mix(ui_detail::Generation(), static_cast<std::uint64_t>(Screen::width()));
    stamp = Mix(stamp, static_cast<std::uint64_t>(Screen::height()));
    // Scaled before the cast so that fractions count: 96.5 becomes 96500 and differs from 96.
    stamp = Mix(stamp, static_cast<std::uint64_t>(Screen::dpi() * 1000));
    stamp = Mix(stamp, reinterpret_cast<std::uintptr_t>(transform()->parent()));
    if (stamp == rootStamp_) return;
    // Stored before the checks below, so nested and world-space canvases also skip them until an
    // input changes. The parent is one of the inputs because reparenting can turn a root into a
    // nested canvas.
    rootStamp_ = stamp;
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const float scale = scaleFactor();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // The size is in canvas units and the scale brings it back to pixels: a 1920 x 1080 screen at
    // scale 1.5 gives 1280 x 720, centred on (960, 540).
    const Vector2 size = screen / scale;
    if (rt->sizeDelta() != size || rt->pivot() != Vector2(0.5f, 0.5f)) {
        rt->SetPivot(Vector2(0.5f, 0.5f));
        rt->SetSizeDelta(size);
    }
    if (rt->anchoredPosition() != screen / 2) rt->SetAnchoredPosition(screen / 2);
    const Vector3 s = transform()->localScale();
    if (s.x != scale || s.y != scale) transform()->SetLocalScale(Vector3(scale, scale, 1));
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (mode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize:
            // An unknown dpi counts as 96, which gives scale 1; 192 gives 2.
            return (dpi > 0 ? dpi : 96.0f) / 96.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Guards the divisions below and the logarithms, which need positive ratios.
    if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float sx = screen.x / reference_.x, sy = screen.y / reference_.y;
    switch (match_) {
        // With a 1280 x 720 reference and a 1920 x 1440 screen the ratios are 1.5 and 2. Expand
        // takes 1.5, making the canvas 1280 x 960, never smaller than the reference; Shrink takes
        // 2, making it 960 x 720, never larger.
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // A blend in log space: a screen twice as wide and half as high keeps scale 1 at 0.5.
    const float logW = std::log2(sx), logH = std::log2(sy);
    // A match of 0 gives the width's ratio and 1 the height's; ratios 1.5 and 2 at 0.5 give the
    // square root of 3, about 1.73.
    return std::pow(2.0f, logW + (logH - logW) * matchWidthOrHeight_);
}

// Requests made while layout runs are its own resizing and are dropped; otherwise the trees
// visited later in the same update would be laid out without need.
void Canvas::MarkLayoutDirty() {
    if (!R().inLayout) R().layoutDirty = true;
}

void Canvas::ForceUpdateCanvases() {
    auto& r = R();
    // The loop runs over a copy, since callbacks during a pass may enable or disable canvases and
    // so change the registry's list.
    std::vector<Canvas*> canvases = std::move(r.scratch.canvases);
    canvases.assign(r.enabled.begin(), r.enabled.end());
    // Raised before the loop, because each root visited records this number as the update that
    // last checked it.
    ++r.updates;
    for (Canvas* c : canvases)
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdateTree();
    canvases.clear();
    r.scratch.canvases = std::move(canvases);
    // Cleared after the loop and not inside it, so that one request reaches all the roots.
    r.layoutDirty = false;
    r.updatedFrame = Time::frameCount();
}

std::uint64_t Canvas::updateCount() {
    return R().updates;
}
bool Canvas::layoutDirty() {
    return R().layoutDirty;
}

// For callers that need current positions in the middle of a frame: repeated calls cost nothing
// until layout is marked dirty or a new frame begins.
void Canvas::UpdateCanvasesIfStale() {
    auto& r = R();
    if (r.layoutDirty || r.updatedFrame != Time::frameCount()) ForceUpdateCanvases();
}

void Canvas::UpdateTree() {
    UpdateRootRect();
    auto& reg = R();

    RectTransform* const rootRect = GetComponent<RectTransform>();
    if (!rootRect) return;
    // Nothing in the tree changed since the last pass (every change stamps the transforms up
    // from it, through this canvas's own): what that pass left stands.
    checkedUpdate_ = reg.updates;
    // A canvas without a pass must go on, and so must any canvas when layout was requested, even
    // with no newer stamp.
    if (pass_ != 0 && !reg.layoutDirty && transform()->changeStamp() <= seenEpoch_) return;
    // Changes from here on, also those the pass's own callbacks make, count for the next one.
    seenEpoch_ = Transform::AdvanceChangeEpoch();
    pass_ = ++reg.passes;

    // Walk the tree once: the nodes for layout and positions, the graphics for each canvas.
    std::vector<Node> nodes = std::move(reg.scratch.nodes);
    auto lists = std::move(reg.scratch.lists);
    nodes.clear();
    lists.clear();
    // Each canvas's graphics are collected into its spare list, which then changes places with
    // the list drawn last frame.
    auto borrow = [&lists](Canvas* canvas) {
        // The spare list is moved in and then cleared, which keeps its storage for refilling. The
        // index returned is what the nodes store, since growing the outer vector may move its
        // entries.
        lists.emplace_back(canvas, std::move(canvas->spareGraphics_));
        lists.back().second.clear();
        return static_cast<int>(lists.size()) - 1;
    };
    std::uint64_t structure = 0;
    // The lambda receives itself as a parameter because it has no name to call itself by. The list
    // index is passed by value, so a change made for one branch does not reach its siblings.
    auto walk = [&](auto&& self, RectTransform* rt, int parent, int target) -> void {
        GameObject* go = rt->gameObject();
        // An inactive object ends its whole branch: its children get no layout, no position and no
        // drawing.
        if (!go->activeInHierarchy() || go->IsDestroyed()) return;
        const ui_detail::Parts& parts = rt->parts();
        if (rt != rootRect && parts.canvas) {
            if (!parts.canvas->enabled()) {
                // The branch is still walked, so its rectangles stay up to date, and a nested
                // enabled canvas with its own sorting further down gets a list again. An enabled
                // canvas without its own sorting keeps adding to the list around it.
                target = -1;  // not drawn, not hit
            } else if (parts.canvas->overrideSorting_) {
                target = borrow(parts.canvas);
            }
        }
        const int index = static_cast<int>(nodes.size());
        nodes.push_back(Node{rt, parent, &parts, target});
        structure = Mix(structure, reinterpret_cast<std::uintptr_t>(rt));
        for (const auto& link : rt->childLinks())
            if (link.rect) self(self, link.rect, index, target);
    };
    walk(walk, rootRect, -1, borrow(this));

    // Layout is skipped when objects merely moved or changed looks; the rectangles are still
    // placed below.
    if (reg.layoutDirty || structure != structure_) {
        structure_ = structure;
        reg.inLayout = true;
        // Reversed pre-order reaches children before their parent, so a parent can add up sizes
        // its children have already worked out.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (ILayoutElement* e : it->parts->elements)
                if (e->layoutEnabled()) e->CalculateLayoutInputHorizontal();
        // Now parents come first: a controller sets its children's widths before they share them
        // out further. On one object the self controllers go first, so its own size is settled
        // before it arranges its children.
        for (auto& n : nodes) {
            for (ILayoutController* l : n.parts->selfControllers)
                if (l->layoutEnabled()) l->SetLayoutHorizontal();
            for (ILayoutController* l : n.parts->controllers)
                if (l->layoutEnabled()) l->SetLayoutHorizontal();
        }
        // Heights wait until all widths are set, because a height may depend on a width, as with
        // wrapped text.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (ILayoutElement* e : it->parts->elements)
                if (e->layoutEnabled()) e->CalculateLayoutInputVertical();
        for (auto& n : nodes) {
            for (ILayoutController* l : n.parts->selfControllers)
                if (l->layoutEnabled()) l->SetLayoutVertical();
            for (ILayoutController* l : n.parts->controllers)
                if (l->layoutEnabled()) l->SetLayoutVertical();
        }
        reg.inLayout = false;
    }

    // Positions into the Transforms, size changes to the components that care (top down, each
    // rectangle from its parent's); the graphics' corners wait for a hit test that needs them.
    const bool worldSpace = renderMode_ == RenderMode::WorldSpace;
    std::vector<Rect> rects = std::move(reg.scratch.rects);
    rects.assign(nodes.size(), Rect{});
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node& n = nodes[i];
        // In pre-order the parent has a lower index, so its rectangle has already been filled in.
        const Rect* parentRect =
            n.parent < 0 ? nullptr : &rects[static_cast<std::size_t>(n.parent)];
        if (n.rect->Sync(parentRect, rects[i])) {
            for (UIBehaviour* ui : n.parts->behaviours) {
                if (ui->IsDestroyed()) continue;
                // A standard exception from one component is logged, and the remaining rectangles
                // are still placed.
                try {
                    ui->OnRectTransformDimensionsChange();
                } catch (const std::exception& e) {
                    Log::Exception(std::string("Exception in OnRectTransformDimensionsChange: ") +
                                   e.what());
                }
            }
        }
        if (n.list < 0 || n.parts->graphics.empty()) continue;
        std::vector<Graphic*>& target = lists[static_cast<std::size_t>(n.list)].second;
        for (Graphic* g : n.parts->graphics) {
            if (g->IsDestroyed() || !g->IsActive()) continue;
            g->cornersStamp_ = pass_;
            if (g->collectedBy_.get() != this) g->collectedBy_ = this;
            g->worldSpace_ = worldSpace;
            target.push_back(g);
        }
    }

    // Depth is the place in the canvas's own list, counted from 0, so it compares graphics of one
    // list and not of different canvases.
    for (auto& [canvas, list] : lists) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->depth_ = static_cast<int>(i);
            list[i]->RebuildIfDirty();
        }
        canvas->graphics_.swap(list);
        canvas->spareGraphics_ = std::move(list);
    }
    lists.clear();

    reg.scratch.nodes = std::move(nodes);
    reg.scratch.lists = std::move(lists);
    reg.scratch.rects = std::move(rects);
}

// Front-most canvases come first. The keys are compared from left to right, so an overlay canvas
// with order 0 still precedes a camera canvas with order 100; camera depth, sorting layer, order
// and time of enabling decide in turn.
std::vector<Canvas*> Canvas::SortedForRaycast() {
    std::vector<Canvas*> out;
    for (Canvas* c : R().enabled)
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && c->sortsOnItsOwn()) out.push_back(c);
    auto key = [](const Canvas* c) {
        const Canvas* root = c->rootCanvas();
        const bool overlay = root->renderMode_ == RenderMode::ScreenSpaceOverlay;
        const Camera* cam = root->worldCamera_.get();
        return std::tuple(overlay ? 1 : 0, overlay || !cam ? 0.0f : cam->depth(),
                          Renderer::SortingLayerRank(c->sortingLayerName_), c->sortingOrder_,
                          c->enabledOrder_);
    };
    std::sort(out.begin(), out.end(),
              [&](const Canvas* a, const Canvas* b) { return key(a) > key(b); });
    return out;
}

// --- CanvasGroup ---

namespace {
// Calls f for the enabled groups from the object upwards until f returns false. A group that
// ignores its parents is still counted itself and ends the climb; a disabled one is passed over,
// together with that setting.
template <class F>
void ForGroups(const GameObject* go, F&& f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            if (g->ignoreParentGroups()) return;
        }
    }
}
}  // namespace

// Alphas multiply up the tree: 0.5 inside 0.5 gives 0.25, and with no group the result is 1.
float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    ForGroups(go, [&](const CanvasGroup& g) {
        a *= g.alpha_;
        return true;
    });
    return a;
}

// One group that says no is enough, and the climb ends there; without groups the answer is true.
bool CanvasGroup::EffectiveInteractable(const GameObject* go) {
    bool v = true;
    ForGroups(go, [&](const CanvasGroup& g) {
        v = v && g.interactable_;
        return v;
    });
    return v;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* go) {
    bool v = true;
    ForGroups(go, [&](const CanvasGroup& g) {
        v = v && g.blocksRaycasts_;
        return v;
    });
    return v;
}

}  // namespace engine
