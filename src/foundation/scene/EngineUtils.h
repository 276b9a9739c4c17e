#pragma once
// Layer and active-state helpers for scene objects.
#include <cstdint>

namespace engine {
class GameObject;
}

namespace solvane {

class EngineUtils {
public:
    // Sets the render layer of the object and, depth first, of every descendant. A null object
    // is ignored.
    static void ChangeLayerRecursively(engine::GameObject* obj, std::int32_t newLayer);
    // Changes the object's own active state only when it differs, so no enable or disable step
    // runs for a state it already has. A null object is ignored.
    static void SetActiveIfChanged(engine::GameObject* obj, bool isActive);
};

}  // namespace solvane
