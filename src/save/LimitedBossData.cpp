#include "save/LimitedBossData.h"

#include "save/RecordMapFields.h"

namespace solvane {

bool LimitedBossData::TryGetLimitedMission(const std::string& key, LimitedMissionData*& data) {
    auto it = limitedMissions.find(key);
    data = it == limitedMissions.end() ? nullptr : &it->second;
    return data != nullptr;
}

void LimitedBossData::IncrementMissionValue(const std::string& key, MissionCategory category,
                                            int added) {
    limitedMissions[key].IncrementValue(category, added);
}

void LimitedBossData::WriteFields(Json& data) const {
    WriteRecordMap(data, "limitedMissions", limitedMissions);
}

void LimitedBossData::ReadFields(const Json& data) {
    ReadRecordMap(data, "limitedMissions", limitedMissions);
}

}  // namespace solvane
