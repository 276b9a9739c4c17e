#pragma once
// The base of the main menu's panels (one open at a time, shown and hidden at once by its
// canvas group) and the menu's tab buttons. The main-menu handling calls the hooks.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/Badges.h"
#include "ui/MyButton.h"

namespace solvane {

class OverlayUI;

class MenuPanelBase : public engine::Behaviour {
public:
    std::vector<engine::ScrollRect*> scrollRects;
    bool inactivateOnHide = false;

    bool isOpen();
    engine::Canvas* canvas();
    engine::CanvasGroup* canvasGroup();
    void Show(std::int32_t index);
    void HideInstantly(std::int32_t index);
    void ResetScrollRectPosition();

    virtual void OnActive() {}
    virtual void OnDeactive() {}
    virtual void OnOverlayAdded(OverlayUI* /*ui*/) {}
    virtual void OnOverlayHidden(OverlayUI* /*ui*/) {}
    virtual bool OnItemOrCurrencyChanged() { return false; }
    virtual bool OnUpdate() { return false; }

private:
    engine::WeakRef<engine::Canvas> canvas_;
    engine::WeakRef<engine::CanvasGroup> canvasGroup_;
};

class BottomMenuBtn : public engine::Behaviour {
public:
    MyButton* btn = nullptr;
    engine::Image* black = nullptr;
    engine::Image* denableBlack = nullptr;
    engine::Image* lockImage = nullptr;
    BadgeSwitcher* badge = nullptr;
    engine::Image* leftBadge = nullptr;
    bool isLocked = false;

    bool IsLocked() const { return isLocked; }
    void SetListener(std::function<void()> onClick);
    void SetOn();
    void SetOff();
    void UpdateLock(bool isLock);
    void ShowBadge(BadgeSwitcher::BadgeType badgeType);
    void HideBadge();
    void ShowLeftBadge();
    void HideLeftBadge();
};

}  // namespace solvane
