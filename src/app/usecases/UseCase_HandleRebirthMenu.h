#pragma once
// The rebirth menu after a death: the after-death shop, the bar (by the main menu's rules) and
// the seasonal shop, the rebirth button, and its badges every frame. The rules live with the
// player's actions (src/actions).
#include "app/usecases/OverlayStackHandlers.h"
#include "save/MenuType.h"

namespace solvane {

class Main;
class IGameMode;
class OverlayUI;
class OverlayStackUI;
class MenuPanel;
class FooterButtonsUI;

class UseCase_HandleRebirthMenu {
public:
    UseCase_HandleRebirthMenu() = default;
    UseCase_HandleRebirthMenu(const UseCase_HandleRebirthMenu&) = delete;
    UseCase_HandleRebirthMenu& operator=(const UseCase_HandleRebirthMenu&) = delete;
    ~UseCase_HandleRebirthMenu();

    void Setup(Main* mainRoot);
    void Teardown();
    void OnClickMenu(AfterDeadMenuType menuType);
    void OnClickRebirth();
    // The seasonal shop's panel for SeasonalShop, otherwise none.
    MenuPanel* MenuPanel_(AfterDeadMenuType menuType) const;
    void OnOverlayAdded(OverlayUI* overlay, OverlayStackUI* stack);
    void OnOverlayHidden(OverlayUI* overlay, OverlayStackUI* stack);
    void OnUpdate();

    Main* main = nullptr;
    AfterDeadMenuType current = AfterDeadMenuType::None;
    IGameMode* currentMode = nullptr;
    bool isSetup = false;

private:
    OverlayStackHandlers overlays_;
};

}  // namespace solvane
