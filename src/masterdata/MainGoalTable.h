#pragma once
// The main goals of a mode: the bosses to defeat, in order. The player record finds the current
// goal by its number.
#include <cstdint>
#include <string_view>

#include "foundation/Utils.h"
#include "masterdata/AcquisitionRouteType.h"
#include "masterdata/MasterTable.h"

namespace solvane {

struct MainGoalMaster {
    int32_t mainGoalIndex = 0;
    int32_t bossIndex = 0;
    AcquisitionRouteType routeType = AcquisitionRouteType::None;

    int areaIndex() const { return Utils::ToAreaIndexFromBossIndex(bossIndex); }

    void Read(FieldReader& r) {
        r.Read("mainGoalIndex", mainGoalIndex);
        r.Read("bossIndex", bossIndex);
        r.Read("routeType", routeType);
    }
};

class MainGoalTable : public MasterTable<MainGoalMaster> {
public:
    static constexpr std::string_view AssetKey = "master/MainGoalTable";
};

}  // namespace solvane
