#pragma once
// What the master rows ask of the owned abilities: the summed value of every owned ability of a
// type. The growth logic provides the manager and registers it with Mgr::SetAbility.
#include <cstdint>

#include "masterdata/types/AbilityType.h"

namespace solvane {

class AbilityManager {
public:
    virtual ~AbilityManager() = default;
    virtual int64_t Get(AbilityType type) const = 0;
};

}  // namespace solvane
