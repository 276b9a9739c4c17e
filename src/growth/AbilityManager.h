#pragma once
// What the master rows ask of the owned abilities: the summed value of every owned ability of a
// type. The growth logic provides the manager and registers it with Mgr::SetAbility.
#include <cstdint>

#include "masterdata/types/AbilityType.h"
#include "masterdata/types/AttrType.h"

namespace solvane {

class AbilityManager {
public:
    virtual ~AbilityManager() = default;
    virtual int64_t Get(AbilityType type) const = 0;
    // The sum under (attribute, opposite attribute, type): attack and defence bonuses of one
    // attribute against another.
    virtual int64_t GetAttrAbility(AttrType subType, AttrType opType, AbilityType type) const {
        (void)subType, (void)opType, (void)type;
        return 0;
    }
    // The sum under (player index, attribute, type): a soldier kind's own defence bonus.
    virtual int64_t GetAttrAbility(int32_t playerIndex, AttrType opType, AbilityType type) const {
        (void)playerIndex, (void)opType, (void)type;
        return 0;
    }
};

}  // namespace solvane
