#pragma once
// The UI input lock: the engine's UI event system (all touch input to the UI) is switched off
// while the lock count is positive, unless a force-unlock is in effect. Every modal flow locks
// before its screens and unlocks after them.
#include <cstdint>

#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"

namespace solvane {

class OverlayStackUI;
class IAssetsLoadingUI;
class ShopRowUICreator;

class UIManager {
public:
    void Lock();
    void Unlock();
    void ForceUnlock();
    void ReleaseForceUnlock();

    bool isEventSystemLocked() const { return eventSystemLockCount > 0; }
    bool isUIEvent() { return currentSelectedSceneObject() != nullptr; }
    engine::GameObject* currentSelectedSceneObject();
    bool IsPointerOverUI(std::int32_t pointerId = -1) const {
        return engine::EventSystem::IsPointerOverUI(pointerId);
    }
    // The overlay stack's canvas is bound to the UI camera.
    void Setup(engine::Camera* mainCam);

    // The event system in use: the given one, else the current one (found on first use).
    engine::EventSystem* eventSystem();
    void SetEventSystem(engine::EventSystem* system) { eventSystem_ = system; }

    OverlayStackUI* overlayStackUI = nullptr;
    IAssetsLoadingUI* assetsLoadingUI = nullptr;
    // Makes the rows and cards of every shop screen.
    ShopRowUICreator* shopUICreator = nullptr;
    std::int32_t eventSystemLockCount = 0;
    bool forceUnlock = false;
    std::int32_t forceUnlockLockCount = 0;

private:
    void SetInput(bool enabled);
    engine::WeakRef<engine::EventSystem> eventSystem_;
};

}  // namespace solvane
