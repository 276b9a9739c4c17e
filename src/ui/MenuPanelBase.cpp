/*
 * Opens and closes menu panels through the canvas group's alpha and raycast blocking, with the
 * alpha doubling as the open state, and switches the marks on the menu's tab buttons. Deactivating
 * the panel's object as well is optional, through inactivateOnHide.
 */
#include "ui/MenuPanelBase.h"

#include "engine/GameObject.h"

namespace solvane {

namespace {

void SetActiveIfDiffers(engine::Component* c, bool active) {
    if (c && c->gameObject()->activeSelf() != active) c->gameObject()->SetActive(active);
}

}  // namespace

engine::Canvas* MenuPanelBase::canvas() {
    // Looked up on first use and kept weakly, so a component that was missing or has since been
    // destroyed is searched for again.
    if (!canvas_) canvas_ = GetComponent<engine::Canvas>();
    return canvas_.get();
}

engine::CanvasGroup* MenuPanelBase::canvasGroup() {
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
    return canvasGroup_.get();
}

bool MenuPanelBase::isOpen() {
    engine::CanvasGroup* cg = canvasGroup();
    // Without a canvas group a panel counts as closed, even after Show.
    return cg && cg->alpha() > 0.5f;
}

void MenuPanelBase::Show(std::int32_t /*index*/) {
    if (engine::CanvasGroup* cg = canvasGroup()) {
        cg->SetAlpha(1);
        cg->SetBlocksRaycasts(true);
    }
    if (inactivateOnHide) gameObject()->SetActive(true);
}

void MenuPanelBase::HideInstantly(std::int32_t /*index*/) {
    if (engine::CanvasGroup* cg = canvasGroup()) {
        cg->SetAlpha(0);
        // A panel at alpha 0 can still catch taps meant for what lies beneath it, so blocking is
        // switched off too.
        cg->SetBlocksRaycasts(false);
    }
    if (inactivateOnHide) gameObject()->SetActive(false);
}

void MenuPanelBase::ResetScrollRectPosition() {
    for (engine::ScrollRect* scroll : scrollRects)
        if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void BottomMenuBtn::SetListener(std::function<void()> onClick) {
    if (!btn) return;
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener(std::move(onClick));
}

void BottomMenuBtn::SetOn() {
    SetActiveIfDiffers(black, false);
}
void BottomMenuBtn::SetOff() {
    SetActiveIfDiffers(black, true);
}

// Sets the lock's look and the flag that IsLocked reports; the click listener stays attached, so
// callers have to check the flag.
void BottomMenuBtn::UpdateLock(bool isLock) {
    SetActiveIfDiffers(denableBlack, isLock);
    SetActiveIfDiffers(lockImage, isLock);
    isLocked = isLock;
}

void BottomMenuBtn::ShowBadge(BadgeSwitcher::BadgeType badgeType) {
    if (badge) badge->ShowBadge(badgeType);
}
void BottomMenuBtn::HideBadge() {
    if (badge) badge->HideBadge();
}
void BottomMenuBtn::ShowLeftBadge() {
    SetActiveIfDiffers(leftBadge, true);
}
void BottomMenuBtn::HideLeftBadge() {
    SetActiveIfDiffers(leftBadge, false);
}

}  // namespace solvane
