#pragma once
// Plain drawn stand-ins of the footer tab row and the main menu that holds the quest and
// power-up panels. The panels are shown and hidden through their objects, so this side needs
// nothing of the upgrade screens.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "run/ActionSeams.h"
#include "ui/MyButton.h"

namespace solvane {

// The footer tab row, one button per menu; the tabs not shown wear a dark cover.
class BottomMenuBtnUI : public engine::Behaviour, public FooterButtonsUI {
public:
    struct Btn {
        MyButton* button = nullptr;
        engine::Image* cover = nullptr;
        int32_t badgeType = -1;
        bool leftBadge = false;
    };
    std::vector<Btn> btns;
    int32_t currentOn = -1;

    void SetOn(int index) override;
    void SetBadge(int index, int badgeType) override;
    void SetLeftBadge(int index, bool shown) override;
    // Whether the flag record has not yet unlocked the menu's button.
    bool IsLocked(MenuType menuType) const;
};

// A menu panel that is one object shown or hidden.
class ObjectMenuPanel : public MenuPanel {
public:
    engine::GameObject* object = nullptr;
    void Show() override;
    void HideInstantly() override;
};

// The main menu: the footer and one panel per menu (only the quest and power-up panels exist).
class MenuUI : public engine::Behaviour, public MainMenuUI {
public:
    BottomMenuBtnUI* bottomMenuBtnUI = nullptr;
    ObjectMenuPanel questPanel;
    ObjectMenuPanel powerUpListUI;

    void Setup(std::function<void(MenuType)> onMenuClick) override;
    FooterButtonsUI& footer() override { return *bottomMenuBtnUI; }
    MenuPanel* panel(MenuType menu) override;
    void SetLevelUpNumVisible(bool visible) override { (void)visible; }

protected:
    void OnDestroy() override;
};

}  // namespace solvane
