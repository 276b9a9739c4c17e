#pragma once
#include <string_view>

#include "masterdata/MissionBase.h"

namespace solvane {

class DailyMissionTable : public MasterTable<DailyMissionMaster> {
public:
    static constexpr std::string_view AssetKey = "master/DailyMissionTable";

    // The first row with that mission id, or none.
    const DailyMissionMaster* Find(int32_t missionId) const {
        return FirstWhere([&](const DailyMissionMaster& m) { return m.missionId == missionId; });
    }
};

}  // namespace solvane
