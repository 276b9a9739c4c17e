/*
 * Switches player input on and off through nested locks, with an override that keeps input on
 * while locks are still counted.
 */
#include "app/UIManager.h"

#include "ui/OverlayUI.h"

namespace solvane {

engine::EventSystem* UIManager::eventSystem() {
    // Looked up again whenever the remembered event system is gone.
    if (!eventSystem_.get()) eventSystem_ = engine::EventSystem::current();
    return eventSystem_.get();
}

engine::GameObject* UIManager::currentSelectedSceneObject() {
    engine::EventSystem* system = eventSystem();
    return system ? system->currentSelectedGameObject() : nullptr;
}

void UIManager::SetInput(bool enabled) {
    if (engine::EventSystem* system = eventSystem()) system->SetEnabled(enabled);
}

void UIManager::Lock() {
    eventSystemLockCount += 1;
    if (forceUnlock)
        forceUnlockLockCount += 1;
    else
        SetInput(false);
}

void UIManager::Unlock() {
    eventSystemLockCount -= 1;
    if (forceUnlock)
        forceUnlockLockCount -= 1;
    else if (eventSystemLockCount <= 0)
        SetInput(true);
}

// Locks keep counting during the override. With two locks held, ForceUnlock turns input on; one
// Unlock leaves 1, so ReleaseForceUnlock turns it off again.
void UIManager::ForceUnlock() {
    if (forceUnlock) return;
    forceUnlock = true;
    forceUnlockLockCount = eventSystemLockCount;
    SetInput(true);
}

void UIManager::ReleaseForceUnlock() {
    if (!forceUnlock) return;
    forceUnlock = false;
    eventSystemLockCount = forceUnlockLockCount;
    SetInput(eventSystemLockCount < 1);
}

void UIManager::Setup(engine::Camera* mainCam) {
    if (overlayStackUI) overlayStackUI->BindCamera(mainCam);
}

}  // namespace solvane
