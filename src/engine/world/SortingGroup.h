#pragma once
// Orders every sprite below its object as one: the renderers under a sorting group sort among
// other renderers by the group's sorting layer and order, and among themselves by their own.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"

namespace engine {

class Transform;

class SortingGroup : public Behaviour {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    std::int32_t sortingLayerID() const { return sortingLayerId_; }
    std::int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(std::int32_t order) { sortingOrder_ = order; }

    // The nearest enabled group on the object or above it, or none.
    static const SortingGroup* Of(const Transform* transform);

private:
    std::string sortingLayerName_ = "Default";
    std::int32_t sortingLayerId_ = 0;
    std::int32_t sortingOrder_ = 0;
};

}  // namespace engine
