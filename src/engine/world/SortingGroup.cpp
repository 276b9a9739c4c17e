/*
 * Ranks a group's layer in the list shared with renderers and finds a transform's group by
 * climbing its parents.
 */
#include "engine/world/SortingGroup.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

void SortingGroup::SetSortingLayerName(std::string name) {
    sortingLayerId_ = Renderer::SortingLayerRank(name);
    sortingLayerName_ = std::move(name);
}

const SortingGroup* SortingGroup::Of(const Transform* transform) {
    for (const Transform* t = transform; t; t = t->parent()) {
        const SortingGroup* group = t->gameObject()->GetComponent<SortingGroup>();
        // A disabled group does not end the climb, so one higher up can still apply.
        if (group && group->enabled()) return group;
    }
    return nullptr;
}

}  // namespace engine
