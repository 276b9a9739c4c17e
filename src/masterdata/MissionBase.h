#pragma once
// Mission rows: what the player is asked to do, and what it pays.
#include <cstdint>
#include <string>

#include "masterdata/MasterTable.h"
#include "masterdata/types/MissionCategory.h"
#include "masterdata/types/MissionType.h"

namespace solvane {

class MissionBase {
public:
    virtual ~MissionBase() = default;

    int32_t missionId = 0;
    MissionType missionType{};
    // Read as a plain number: an unknown category is reported by the table's cache, which leaves
    // that one row out instead of refusing the whole table.
    MissionCategory category{};
    int32_t value = 0;
    int32_t rewardId = 0;
    int32_t rewardValue = 0;

    // "mission-<type>-<category>", the localization key of the mission's text.
    std::string descKey() const;

    virtual void Read(FieldReader& r);
};

class DailyMissionMaster : public MissionBase {};

class NormalMissionMaster : public MissionBase {
public:
    // The step of the mission within its category, from 0.
    int32_t categoryLevel = 0;

    void Read(FieldReader& r) override;
};

}  // namespace solvane
