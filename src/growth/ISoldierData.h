#pragma once
// What the master rows ask of a soldier's growth record: marking an ability found or hidden, and
// the number of level-limit breaks done. The soldier record implements it.
#include <cstdint>

namespace solvane {

class ISoldierData {
public:
    virtual ~ISoldierData() = default;
    virtual void SetFound(int32_t rewardId) = 0;
    virtual void SetHidden(int32_t rewardId, bool hidden) = 0;
    virtual int32_t LevelLimitIndex() const = 0;
};

}  // namespace solvane
