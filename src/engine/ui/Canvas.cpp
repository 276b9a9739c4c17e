#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <tuple>

#include "engine/GameObject.h"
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

struct Registry {
    std::vector<Canvas*> enabled;
    std::uint64_t nextOrder = 0;
    bool layoutDirty = true;
    bool inLayout = false;
    bool hooked = false;
    std::int64_t updatedFrame = -1;
};

Registry& R() {
    static Registry r;
    return r;
}

// One object of a canvas tree, in pre-order.
struct Node {
    RectTransform* rect;
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> selfControllers;
    std::vector<ILayoutController*> controllers;
};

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

void Canvas::OnDisable() {
    std::erase(R().enabled, this);
    graphics_.clear();
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (Canvas* above = p->gameObject()->GetComponent<Canvas>()) c = above;
    return const_cast<Canvas*>(c);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::WorldSpace) return 1.0f;
    if (const auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScaleFactor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                                          Screen::dpi());
    return root->scaleFactor_;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera_.get();
}

void Canvas::UpdateRootRect() {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const float scale = scaleFactor();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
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
    case ScaleMode::ConstantPixelSize: return scaleFactor_;
    case ScaleMode::ConstantPhysicalSize: return (dpi > 0 ? dpi : 96.0f) / 96.0f;
    case ScaleMode::ScaleWithScreenSize: break;
    }
    if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float sx = screen.x / reference_.x, sy = screen.y / reference_.y;
    switch (match_) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // A blend in log space: a screen twice as wide and half as high keeps scale 1 at 0.5.
    const float logW = std::log2(sx), logH = std::log2(sy);
    return std::pow(2.0f, logW + (logH - logW) * matchWidthOrHeight_);
}

void Canvas::MarkLayoutDirty() {
    if (!R().inLayout) R().layoutDirty = true;
}

void Canvas::ForceUpdateCanvases() {
    auto& r = R();
    const std::vector<Canvas*> canvases = r.enabled;
    for (Canvas* c : canvases)
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdateTree();
    r.layoutDirty = false;
    r.updatedFrame = Time::frameCount();
}

void Canvas::UpdateCanvasesIfStale() {
    auto& r = R();
    if (r.layoutDirty || r.updatedFrame != Time::frameCount()) ForceUpdateCanvases();
}

void Canvas::UpdateTree() {
    UpdateRootRect();
    auto& reg = R();

    // Walk the tree once: the nodes for layout and positions, the graphics for each canvas.
    std::vector<Node> nodes;
    std::vector<Graphic*> drawn;
    std::deque<std::pair<Canvas*, std::vector<Graphic*>>> nested;  // stable while growing
    std::uint64_t structure = 0;
    Transform* const root = transform();
    auto walk = [&](auto&& self, Transform* t, std::vector<Graphic*>* target) -> void {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy() || go->IsDestroyed()) return;
        if (t != root) {
            if (Canvas* sub = go->GetComponent<Canvas>()) {
                if (!sub->enabled()) {
                    target = nullptr;  // not drawn, not hit
                } else if (sub->overrideSorting_) {
                    nested.emplace_back(sub, std::vector<Graphic*>{});
                    target = &nested.back().second;
                }
            }
        }
        if (auto* rt = go->GetComponent<RectTransform>()) {
            Node node{rt, {}, {}, {}};
            for (const auto& c : go->components()) {
                Component* comp = c.get();
                if (comp->IsDestroyed()) continue;
                if (auto* e = dynamic_cast<ILayoutElement*>(comp)) node.elements.push_back(e);
                if (auto* l = dynamic_cast<ILayoutController*>(comp))
                    (l->isSelfController() ? node.selfControllers : node.controllers).push_back(l);
                if (auto* g = dynamic_cast<Graphic*>(comp); g && target && g->IsActive()) target->push_back(g);
            }
            structure = Mix(structure, reinterpret_cast<std::uintptr_t>(rt));
            nodes.push_back(std::move(node));
        }
        for (Transform* child : t->children()) self(self, child, target);
    };
    walk(walk, root, &drawn);

    if (reg.layoutDirty || structure != structure_) {
        structure_ = structure;
        reg.inLayout = true;
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (ILayoutElement* e : it->elements)
                if (e->layoutEnabled()) e->CalculateLayoutInputHorizontal();
        for (auto& n : nodes) {
            for (ILayoutController* l : n.selfControllers)
                if (l->layoutEnabled()) l->SetLayoutHorizontal();
            for (ILayoutController* l : n.controllers)
                if (l->layoutEnabled()) l->SetLayoutHorizontal();
        }
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (ILayoutElement* e : it->elements)
                if (e->layoutEnabled()) e->CalculateLayoutInputVertical();
        for (auto& n : nodes) {
            for (ILayoutController* l : n.selfControllers)
                if (l->layoutEnabled()) l->SetLayoutVertical();
            for (ILayoutController* l : n.controllers)
                if (l->layoutEnabled()) l->SetLayoutVertical();
        }
        reg.inLayout = false;
    }

    // Positions into the Transforms, size changes to the components that care.
    for (auto& n : nodes) {
        if (!n.rect->Sync()) continue;
        for (const auto& c : n.rect->gameObject()->components())
            if (auto* ui = dynamic_cast<UIBehaviour*>(c.get()); ui && !ui->IsDestroyed()) {
                ui->OnRectTransformDimensionsChange();
            }
    }

    auto finish = [](Canvas* canvas, std::vector<Graphic*>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->depth_ = static_cast<int>(i);
            list[i]->RebuildIfDirty();
        }
        canvas->graphics_ = std::move(list);
    };
    finish(this, drawn);
    for (auto& [canvas, list] : nested) finish(canvas, list);
}

std::vector<Canvas*> Canvas::SortedForRaycast() {
    std::vector<Canvas*> out;
    for (Canvas* c : R().enabled)
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && c->sortsOnItsOwn()) out.push_back(c);
    auto key = [](const Canvas* c) {
        const Canvas* root = c->rootCanvas();
        const bool overlay = root->renderMode_ == RenderMode::ScreenSpaceOverlay;
        const Camera* cam = root->worldCamera_.get();
        return std::tuple(overlay ? 1 : 0, overlay || !cam ? 0.0f : cam->depth(),
                          Renderer::SortingLayerRank(c->sortingLayerName_), c->sortingOrder_, c->enabledOrder_);
    };
    std::sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) { return key(a) > key(b); });
    return out;
}

// --- CanvasGroup ---

namespace {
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

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    ForGroups(go, [&](const CanvasGroup& g) {
        a *= g.alpha_;
        return true;
    });
    return a;
}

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
