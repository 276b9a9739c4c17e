/*
 * Builds the text key of a mission row and reads its fields, with the normal mission adding its
 * level after the shared ones.
 */
#include "masterdata/MissionBase.h"

namespace solvane {

std::string MissionBase::descKey() const {
    return "mission-" + EnumName(missionType) + "-" + EnumName(category);
}

void MissionBase::Read(FieldReader& r) {
    r.Read("missionId", missionId);
    r.Read("missionType", missionType);
    // The field passes through a plain integer, so a number outside the enum still reaches the
    // row.
    int32_t rawCategory = static_cast<int32_t>(category);
    r.Read("category", rawCategory);
    category = static_cast<MissionCategory>(rawCategory);
    r.Read("value", value);
    r.Read("rewardId", rewardId);
    r.Read("rewardValue", rewardValue);
}

void NormalMissionMaster::Read(FieldReader& r) {
    MissionBase::Read(r);
    r.Read("categoryLevel", categoryLevel);
}

}  // namespace solvane
