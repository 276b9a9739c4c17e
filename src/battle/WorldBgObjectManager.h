#pragma once
// Makes the background set of each dungeon once and keeps it for the whole process, so that
// switching between the normal dungeon and event dungeons reuses the set already made. One of
// the managers of Mgr (Mgr::WorldBgObject()).
#include <cstdint>
#include <unordered_map>

#include "masterdata/types/GameModeType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace solvane {

class IBgManager;
class Boundaries;
class IWorldCamera;

class WorldBgObjectManager {
public:
    // The set of the mode's (or event's) dungeon, made from its template on first use; the set
    // shown before is hidden with its lights off. Showing the new one is the caller's step.
    IBgManager* CreateBgManagerOrCache(GameModeType gameModeType, int32_t eventId,
                                       IWorldCamera* worldCamera, Boundaries* boundaries);
    // Activates the current set's scene object.
    void ShowCurrent();
    // The world camera and screen edges handed to the sets go with their scene, while the sets
    // live on: when the edges given last go away, the current set forgets both (it stays still
    // until the next mode hands it new ones).
    void ForgetWorldContext(const Boundaries* boundaries);

    // Parent of the background sets (scene data; none: the sets stand at the root).
    engine::Transform* bgLocate = nullptr;
    int32_t currentId = 0;
    IBgManager* currentBgManager = nullptr;

    struct Cached {
        IBgManager* manager = nullptr;
        engine::GameObject* object = nullptr;
    };
    std::unordered_map<int32_t, Cached> cachedBgManagers;

private:
    engine::GameObject* currentObject_ = nullptr;
    const Boundaries* contextBoundaries_ = nullptr;
};

}  // namespace solvane
