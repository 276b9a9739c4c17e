/*
 * Looks up and counts missions per boss key, leaving the counting itself to LimitedMissionData.
 */
#include "save/LimitedBossData.h"

#include "save/RecordFields.h"

namespace solvane {

bool LimitedBossData::TryGetLimitedMission(const std::string& key, LimitedMissionData*& data) {
    auto it = limitedMissions_.find(key);
    // The pointer leads into the map, so edits through it change this record; a miss sets it to
    // null.
    data = it == limitedMissions_.end() ? nullptr : &it->second;
    return data != nullptr;
}

void LimitedBossData::IncrementMissionValue(const std::string& key, MissionCategory category,
                                            int added) {
    // Indexing creates the missing entry, and IncrementValue then starts its counter at the added
    // amount.
    limitedMissions_[key].IncrementValue(category, added);
}

template <class V>
void LimitedBossData::Fields(V& v) {
    v.RecordMap("limitedMissions", limitedMissions_);
}

void LimitedBossData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void LimitedBossData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
