#pragma once
// The main footer menu: whether a tab may open, the switch of panels (the bar tab enters the
// bar), the level-up guide and count selector, and the tab badges every frame. The rules live
// with the player's actions (src/actions).
#include "app/usecases/OverlayStackHandlers.h"
#include "save/MenuType.h"

namespace solvane {

class Main;
class World;
class IGameMode;
class OverlayUI;
class OverlayStackUI;

class UseCase_HandleMenu {
public:
    UseCase_HandleMenu() = default;
    UseCase_HandleMenu(const UseCase_HandleMenu&) = delete;
    UseCase_HandleMenu& operator=(const UseCase_HandleMenu&) = delete;
    // Removes the overlay-stack handlers.
    ~UseCase_HandleMenu();

    void Setup(Main* mainRoot);
    void Teardown();
    void SetupNewMode(World* world);
    void OnMenuClick(MenuType menuType);
    // Unlocked by its flag and not locked by the mode; otherwise a toast says why.
    bool GetUnlock(MenuType menuType);
    void UpdateTapGuide();
    void OnOverlayAdded(OverlayUI* overlay, OverlayStackUI* stack);
    void OnOverlayHidden(OverlayUI* overlay, OverlayStackUI* stack);
    void OnUpdate();

    Main* main = nullptr;
    MenuType current = MenuType::None;
    IGameMode* currentMode = nullptr;
    bool isSetup = false;

private:
    OverlayStackHandlers overlays_;
};

}  // namespace solvane
