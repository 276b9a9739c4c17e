/*
 * Keeps one background set per dungeon key and tracks which one is current. CreateBgManagerOrCache
 * darkens and hides the old set and picks or builds the new one, after which the caller uses
 * ShowCurrent to activate it.
 */
#include "battle/WorldBgObjectManager.h"

#include "app/ResourceManager.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"

namespace solvane {

IBgManager* WorldBgObjectManager::CreateBgManagerOrCache(GameModeType gameModeType, int32_t eventId,
                                                         IWorldCamera* worldCamera,
                                                         Boundaries* boundaries) {
    const int32_t key = Utils::ToDungeonId(gameModeType, eventId);
    // Recorded before the early return, so ForgetWorldContext knows the latest edges on both
    // paths.
    contextBoundaries_ = boundaries;
    // The pointer is tested as well as the key, because a dungeon without a set is remembered with
    // a null manager.
    if (key == currentId && currentBgManager) {
        currentBgManager->SetWorldContext(worldCamera, boundaries);
        return currentBgManager;
    }
    if (currentBgManager) {
        currentBgManager->SetGlobalLights(false);
        if (currentObject_) currentObject_->SetActive(false);
    }
    auto found = cachedBgManagers.find(key);
    if (found == cachedBgManagers.end()) {
        Cached made;
        if (ResourceManager* res = Mgr::ResOrNull()) {
            const engine::Template bgTemplate = res->GetBgManager(gameModeType, eventId);
            if (bgTemplate) {
                made.object = engine::Object::Instantiate(bgTemplate, bgLocate);
                if (made.object) {
                    // The sets live as long as the registry, across scene loads.
                    if (!bgLocate) engine::Object::DontDestroyOnLoad(made.object);
                    made.manager = made.object->GetComponent<IBgManager>();
                }
            }
        }
        if (!made.manager)
            engine::Log::WarningF("WorldBgObjectManager: dungeon {} has no background set", key);
        // A failed build is stored too, so the same key is not tried again and its warning appears
        // once.
        found = cachedBgManagers.emplace(key, made).first;
    }
    currentId = key;
    currentBgManager = found->second.manager;
    currentObject_ = found->second.object;
    if (currentBgManager) currentBgManager->SetWorldContext(worldCamera, boundaries);
    return currentBgManager;
}

void WorldBgObjectManager::ForgetWorldContext(const Boundaries* boundaries) {
    // Only the edges given last may clear the context. If a new scene has already handed over its
    // own, the late farewell of the old edges is ignored.
    if (!boundaries || boundaries != contextBoundaries_) return;
    contextBoundaries_ = nullptr;
    if (currentBgManager) currentBgManager->SetWorldContext(nullptr, nullptr);
}

void WorldBgObjectManager::ShowCurrent() {
    if (currentObject_) currentObject_->SetActive(true);
}

}  // namespace solvane
