/*
 * Lends health bars to fighter figures and takes them back. RentHp gives a boss the HUD's own boss
 * bar; for other fighters it finds the figure's transform, then RentBar reuses a free bar or has
 * MakeBar build one under the scene's holder object. A built bar carries a callback that switches
 * its object off and puts it on the free list, where a later rent finds it. Holder has to run
 * before RentBar, because it empties the free list when the old scene's holder has gone.
 */
#include "presentation/HudHpBars.h"

#include <algorithm>

#include "battle/CharaViews.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/scene/SpriteLoader.h"
#include "ui/HudRoot.h"

namespace solvane {

namespace {

// A bar 0.8 units wide just above the figure's head, drawn over the fighters.
constexpr float kBarWidth = 0.8f;
constexpr float kBarHeight = 0.1f;
constexpr engine::Vector3 kOffset{0, 1.15f, 0};
constexpr int32_t kSortingOrder = 500;

engine::SpriteRenderer* AddSprite(engine::GameObject* go, const char* key, int32_t order) {
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    engine::SpritePtr sprite = SpriteLoader::Load(key);
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    // Fits the picture to the bar whatever its own size: one of 1.6 by 0.2 units gets a scale of
    // 0.5 on both axes. A missing or zero-sized sprite leaves the scale alone, which avoids a
    // division by zero.
    if (sprite && sprite->size().x > 0 && sprite->size().y > 0)
        go->transform()->SetLocalScale(
            {kBarWidth / sprite->size().x, kBarHeight / sprite->size().y, 1});
    return renderer;
}

// The bar's object: the back plate, and the fill under a scaler pinned at the left edge so
// that it shrinks towards the left.
HpView* MakeBar(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("HpView", parent);
    AddSprite(engine::GameObject::Create("Back", root->transform()), "ui/hp-bar-back",
              kSortingOrder);
    auto* scaler = engine::GameObject::Create("Scaler", root->transform());
    // The scaler at -0.4 and the fill at +0.4 cancel out at full scale. At an x scale of 0.5 a
    // centred fill is 0.4 wide around -0.2, so its left edge is still at -0.4.
    scaler->transform()->SetLocalPosition({-kBarWidth / 2, 0, 0});
    auto* fill = engine::GameObject::Create("Fill", scaler->transform());
    fill->transform()->SetLocalPosition({kBarWidth / 2, 0, 0});
    auto* bar = root->AddComponent<HpView>();
    bar->renderer = AddSprite(fill, "ui/hp-bar", kSortingOrder + 1);
    bar->scaler = scaler->transform();
    bar->offset = kOffset;
    return bar;
}

// Gives null when the view's figure is not a FighterFigure or has no game object; RentHp then
// lends no bar.
engine::Transform* FigureTransform(const CharaViewBase& view) {
    auto* figure = dynamic_cast<FighterFigure*>(view.figure());
    engine::GameObject* go = figure ? figure->gameObject() : nullptr;
    return go ? go->transform() : nullptr;
}

}  // namespace

void HudHpViewSource::Register() {
    static HudHpViewSource source;
    engine::Service<HpViewSource>::Set(&source);
}

engine::GameObject* HudHpViewSource::Holder() {
    // The bars live with the scene; a reload makes a new set.
    if (!holder_) {
        holder_ = engine::GameObject::Create("HpBars");
        free_.clear();
    }
    return holder_.get();
}

HpView* HudHpViewSource::RentBar(engine::Transform* target, engine::Transform* parent) {
    HpView* bar = nullptr;
    // The list holds weak references, which can outlive their bars, so dead entries are dropped
    // until a live bar turns up.
    while (!free_.empty() && !bar) {
        bar = free_.back().get();
        free_.pop_back();
    }
    if (!bar) {
        bar = MakeBar(parent);
        // The callback keeps only a weak reference, so a bar destroyed with its scene is not
        // touched or listed again.
        engine::WeakRef<HpView> ref = bar;
        bar->PoolElement::Setup([this, ref](PoolElement*) {
            if (HpView* b = ref.get()) {
                b->gameObject()->SetActive(false);
                free_.push_back(ref);
            }
        });
    }
    bar->gameObject()->SetActive(true);
    bar->Rent();
    bar->target = target;
    bar->UpdatePosition();
    return bar;
}

IHpView* HudHpViewSource::RentHp(const CharaViewBase& view, bool isBoss, bool isMonster,
                                 IHpView** sp) {
    (void)isMonster;
    // Cleared before the early returns, so the caller reads null whenever no SP bar is lent.
    if (sp) *sp = nullptr;
    if (isBoss) {
        HudRoot* root = HudRoot::Exists() ? HudRoot::Instance() : nullptr;
        return root ? root->bossHpUI : nullptr;
    }
    engine::Transform* target = FigureTransform(view);
    if (!target) return nullptr;
    engine::GameObject* holder = Holder();
    HpView* hp = RentBar(target, holder->transform());
    if (view.fighter().IsUnique() && sp) {
        HpView* spBar = RentBar(target, holder->transform());
        spBar->offset = {kOffset.x, kOffset.y - 0.14f, kOffset.z};
        *sp = spBar;
    }
    return hp;
}

void HudHpViewSource::ReturnHp(const CharaViewBase& view, IHpView* hp, IHpView* sp) {
    (void)view;
    // The boss bar belongs to the boss fight: the run flow hides it.
    HudRoot* root = HudRoot::Exists() ? HudRoot::Instance() : nullptr;
    // The boss bar is recognised by its pointer. Without a HUD there is nothing to compare with,
    // and both bars are hidden if given.
    for (IHpView* bar : {hp, sp})
        if (bar && (!root || bar != root->bossHpUI)) bar->Hide();
}

}  // namespace solvane
