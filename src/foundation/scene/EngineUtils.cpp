/*
 * Walks a scene object's transform tree to give the whole subtree one layer, and compares the
 * active flag before writing it.
 */
#include "foundation/scene/EngineUtils.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace solvane {

void EngineUtils::ChangeLayerRecursively(engine::GameObject* obj, std::int32_t newLayer) {
    if (!obj) return;
    obj->SetLayer(newLayer);
    // The recursion goes as deep as the tree.
    for (engine::Transform* child : obj->transform()->children())
        ChangeLayerRecursively(child->gameObject(), newLayer);
}

void EngineUtils::SetActiveIfChanged(engine::GameObject* obj, bool isActive) {
    if (obj && obj->activeSelf() != isActive) obj->SetActive(isActive);
}

}  // namespace solvane
