#pragma once
// The main goals of a mode: the boss each goal asks the player to defeat.
#include <cstdint>
#include <string_view>

#include "masterdata/MasterTable.h"
#include "masterdata/types/AcquisitionRouteType.h"

namespace solvane {

struct MainGoalMaster {
    // Number of the goal in its mode.
    int32_t mainGoalIndex = 0;
    // The boss to defeat.
    int32_t bossIndex = 0;
    AcquisitionRouteType routeType{};

    void Read(FieldReader& r) {
        r.Read("mainGoalIndex", mainGoalIndex);
        r.Read("bossIndex", bossIndex);
        r.Read("routeType", routeType);
    }

    // The area of the goal's boss.
    int32_t areaIndex() const;
};

class MainGoalTable : public MasterTable<MainGoalMaster> {
public:
    static constexpr std::string_view AssetKey = "master/MainGoalTable";
};

}  // namespace solvane
