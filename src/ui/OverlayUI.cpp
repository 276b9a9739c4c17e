/*
 * Drives screens through show and hide and keeps the stack that orders them. Showing pushes the
 * screen on its parent stack, turns the canvas on and fades in; hiding leaves the stack at once,
 * but the canvas goes off and the closing hooks run only when the fade ends. State is changed
 * before any hook or stack call, so a nested call of the same kind returns early. Each object has
 * one tween, and starting the opposite move kills it along with its completion steps. The
 * non-stacked variant follows the same pattern without the stack.
 */
#include "ui/OverlayUI.h"

#include <algorithm>

#include "engine/Tasks.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/Mgr.h"
#include "platform/AnalyticsManager.h"

namespace solvane {

namespace {

// The shortest fade that is played as a fade; anything shorter jumps to its end value first.
constexpr float kInstantFadeSecs = 0.001f;

// Looks the component up again whenever the reference is empty, so a component added late is still
// found.
template <class T>
T* Cached(engine::WeakRef<T>& slot, engine::GameObject* go) {
    if (!slot) slot = go->GetComponent<T>();
    return slot.get();
}

void SetCanvasOn(engine::Canvas* canvas, bool on) {
    if (canvas) canvas->SetEnabled(on);
}
void SetAlpha(engine::CanvasGroup* cg, float alpha) {
    if (cg) cg->SetAlpha(alpha);
}

engine::Tween FadeTo(engine::CanvasGroup* cg, float alpha, float secs) {
    // Without a canvas group there is nothing to fade, but a timer of the same length still
    // completes, which Hide needs to reach EndHide.
    if (!cg) return engine::Tweens::DelayedCall(secs, [] {});
    return engine::TweenTo::Fade(cg, alpha, secs);
}

}  // namespace

// ---------------------------------------------------------------- OverlayUI

engine::Canvas* OverlayUI::canvas() {
    return Cached(canvas_, gameObject());
}
engine::CanvasGroup* OverlayUI::canvasGroup() {
    return Cached(cg_, gameObject());
}

std::int32_t OverlayUI::SortingOrder() {
    engine::Canvas* c = canvas();
    return c ? c->sortingOrder() : 0;
}

// Puts the screen in its hidden state directly, with no tween, hook or event.
void OverlayUI::Setup(OverlayStackUI* parent) {
    SetCanvasOn(canvas(), false);
    SetAlpha(canvasGroup(), 0);
    parentStack = parent;
    currentState = State::Hidden;
}

void OverlayUI::ShowInternal(bool instantShow) {
    if (currentState == State::Shown) return;
    currentState = State::Shown;
    // A hide still fading out is cut short: its end-of-hide steps never run.
    if (tween.IsActive()) tween.Kill(false);
    // A fragile screen shown again during its fade-out must not be destroyed by a later step of
    // the old hide.
    destroyAfterHide_ = false;
    if (parentStack) {
        // Must come before Push, after which current() would be this screen instead of the one
        // being covered.
        if (OverlayUI* top = parentStack->current()) top->OnDeactivated();
        parentStack->Push(this);
    }
    OnBeforeShown();
    OnActivated();
    if (!onlyCanvasEnabled) gameObject()->SetActive(true);
    SetCanvasOn(canvas(), true);
    OnShownAction.Invoke();
    OnAfterShown();
    // Alpha is not reset before the fade, so a show that interrupts a hide continues from the
    // alpha reached so far.
    if (instantShow) {
        SetAlpha(canvasGroup(), 1);
    } else {
        tween = PlayShow();
    }
    if (auto* analytics = Mgr::AnalyticsOrNull()) {
        const std::string name = ScreenName();
        analytics->SetCrashReportKey("LastShownOvarlayUI", name);
        analytics->AddCrashReportLog("ShowOverlayUI. " + name);
    }
}

engine::Task<> OverlayUI::ShowAsync() {
    Show();
    // Watches the canvas and not currentState: the state turns Hidden when Hide starts, while the
    // canvas goes off in EndHide, so the task waits for the fade-out as well. A missing or
    // destroyed canvas also ends the wait.
    engine::WeakRef<engine::Canvas> watched = canvas();
    std::function<bool()> hidden = [watched] {
        engine::Canvas* c = watched.get();
        return c == nullptr || !c->enabled();
    };
    return engine::Tasks::WaitUntil(std::move(hidden));
}

void OverlayUI::Hide() {
    if (currentState == State::Hidden) return;
    currentState = State::Hidden;
    if (tween.IsActive()) tween.Kill(false);
    // Leaves the stack before the fade, so the screen below is active again while this one is
    // still fading.
    if (parentStack) parentStack->Hide(this);
    engine::WeakRef<OverlayUI> self = this;
    tween = PlayHide();
    tween.OnComplete([self] {
        if (OverlayUI* ui = self.get()) ui->EndHide();
    });
}

// A screen that was covered by another has already had OnDeactivated, and gets it again here, so
// overrides must cope with two calls.
void OverlayUI::EndHide() {
    OnBeforeDeactivated();
    SetCanvasOn(canvas(), false);
    if (!onlyCanvasEnabled) gameObject()->SetActive(false);
    OnDeactivated();
    OnHideAction.Invoke();
    OnHidden();
    // Tested after the hooks: if one of them shows the screen again, ShowInternal has cleared the
    // flag and the object stays.
    if (destroyAfterHide_) {
        destroyAfterHide_ = false;
        engine::Object::Destroy(gameObject());
    }
}

// Returns a tween even when the alpha has already jumped, so callers can treat both cases alike.
engine::Tween OverlayUI::PlayShow() {
    engine::CanvasGroup* cg = canvasGroup();
    if (showAnimationSecs < kInstantFadeSecs) SetAlpha(cg, 1);
    return FadeTo(cg, 1, showAnimationSecs);
}

engine::Tween OverlayUI::PlayHide() {
    engine::CanvasGroup* cg = canvasGroup();
    if (hideAnimationSecs < kInstantFadeSecs) SetAlpha(cg, 0);
    return FadeTo(cg, 0, hideAnimationSecs);
}

// ---------------------------------------------------------------- OverlayStackUI

void OverlayStackUI::Awake() {
    stack.clear();
    // Sets up direct children only; screens nested deeper are not found here.
    for (engine::Transform* child : transform()->children()) {
        if (auto* ui = child->gameObject()->GetComponent<OverlayUI>()) ui->Setup(this);
    }
}

void OverlayStackUI::Push(OverlayUI* ui) {
    const auto n = static_cast<std::int32_t>(stack.size());
    // With a base of 100, the first three screens get 100, 110 and 120. If the one at 110 is then
    // hidden, the count alone would give 120 again, so the running maximum lifts the next one to
    // 130.
    const std::int32_t order = std::max(currentMaxSortingOrder + 10, baseSortingOrder + 10 * n);
    currentMaxSortingOrder = order;
    if (engine::Canvas* c = ui->canvas()) c->SetSortingOrder(order);
    stack.push_back(ui);
    onOverlayAdded.Invoke(ui, this);
}

bool OverlayStackUI::Hide(OverlayUI* removedUI) {
    auto it = std::find(stack.rbegin(), stack.rend(), removedUI);
    if (it == stack.rend()) return false;
    // Turns the reverse iterator into a forward index: for the top of three, the distance is 3 and
    // i is 2.
    const auto i = static_cast<std::size_t>(std::distance(it, stack.rend()) - 1);
    if (i + 1 == stack.size()) {
        // Only removing the top lowers the maximum, to the order of the screen below or to -1 when
        // none is left. Removing from the middle changes neither the maximum nor which screen is
        // active.
        currentMaxSortingOrder = i > 0 ? stack[i - 1]->SortingOrder() : -1;
        if (stack.size() > 1) stack[i - 1]->OnActivated();
    }
    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
    // A fragile screen still fades out and runs its end-of-hide steps; it goes after them.
    if (removedUI->isFragile) removedUI->destroyAfterHide_ = true;
    onOverlayHidden.Invoke(removedUI, this);
    return true;
}

void OverlayStackUI::HideAll() {
    // Each hide takes its screen off the top, re-activating the one below it.
    while (!stack.empty()) {
        OverlayUI* top = stack.back();
        top->Hide();
        // Also covers a screen whose Hide returned early because it was already Hidden; without
        // this pop the loop would not end.
        if (!stack.empty() && stack.back() == top) stack.pop_back();  // not its own stack
    }
    currentMaxSortingOrder = -1;
}

void OverlayStackUI::Adopt(OverlayUI* ui) {
    // The mark that makes Hide request destruction; it is set for screens instantiated through the
    // stack.
    ui->isFragile = true;
    ui->Setup(this);
}

void OverlayStackUI::BindCamera(engine::Camera* camera) {
    if (auto* c = GetComponent<engine::Canvas>()) c->SetWorldCamera(camera);
}

// ---------------------------------------------------------------- NonStackedOverlayUI

engine::Canvas* NonStackedOverlayUI::canvas() {
    return Cached(canvas_, gameObject());
}
engine::CanvasGroup* NonStackedOverlayUI::canvasGroup() {
    return Cached(cg_, gameObject());
}

void NonStackedOverlayUI::Awake() {
    SetCanvasOn(canvas(), false);
    SetAlpha(canvasGroup(), 0);
    currentState = State::Hidden;
}

void NonStackedOverlayUI::Show() {
    if (currentState == State::Shown) return;
    currentState = State::Shown;
    // Killing a running hide also drops its completion, so the canvas is not switched off under
    // the new show.
    if (tween.IsActive()) tween.Kill(false);
    SetCanvasOn(canvas(), true);
    tween = PlayShow();
}

void NonStackedOverlayUI::Hide() {
    if (currentState == State::Hidden) return;
    currentState = State::Hidden;
    if (tween.IsActive()) tween.Kill(false);
    engine::WeakRef<NonStackedOverlayUI> self = this;
    tween = PlayHide();
    // OnHideAction and OnHidden wait for the end of the fade, and are skipped if the object has
    // gone by then.
    tween.OnComplete([self] {
        NonStackedOverlayUI* ui = self.get();
        if (!ui) return;
        SetCanvasOn(ui->canvas(), false);
        ui->OnHideAction.Invoke();
        ui->OnHidden();
    });
}

engine::Tween NonStackedOverlayUI::PlayShow() {
    return FadeTo(canvasGroup(), 1, showAnimationSecs);
}
engine::Tween NonStackedOverlayUI::PlayHide() {
    return FadeTo(canvasGroup(), 0, hideAnimationSecs);
}

// ---------------------------------------------------------------- ActivatorByParentOverlayUI

void ActivatorByParentOverlayUI::Awake() {
    // The subscriptions stay in force while this object is inactive, which is how the parent can
    // switch it on. OnHideAction fires after the parent's fade-out, so this object stays on until
    // then.
    if (parentOverlayUI) {
        engine::WeakRef<ActivatorByParentOverlayUI> self = this;
        parentOverlayUI->OnShownAction.Subscribe([self] {
            if (auto* a = self.get()) a->OnShown();
        });
        parentOverlayUI->OnHideAction.Subscribe([self] {
            if (auto* a = self.get()) a->OnHidden();
        });
    }
    gameObject()->SetActive(false);
}

}  // namespace solvane
