#include "save/DailyMissionData.h"

#include "save/RecordFields.h"

namespace solvane {

void DailyMissionData::Initialize() {
    tap = 0;
    quest = 0;
    cooking = 0;
    ads = 0;
    playTime = 0;
    status.assign(kMissionCount, MissionStatusType::NotCompleted);
}

bool DailyMissionData::Validate() {
    if (status.size() == static_cast<std::size_t>(kMissionCount)) return true;
    status.assign(kMissionCount, MissionStatusType::NotCompleted);
    return false;
}

MissionStatusType DailyMissionData::GetStatus(int missionId) const {
    if (missionId < 0 || static_cast<std::size_t>(missionId) >= status.size())
        return MissionStatusType::NotCompleted;
    return status[static_cast<std::size_t>(missionId)];
}

void DailyMissionData::UpdateStatus(int missionId, MissionStatusType type) {
    if (missionId < 0 || static_cast<std::size_t>(missionId) >= status.size()) return;
    status[static_cast<std::size_t>(missionId)] = type;
}

int DailyMissionData::GetValue(int missionId) const {
    switch (missionId) {
        case 0:
            return tap;
        case 1:
            return quest;
        case 2:
            return cooking;
        case 3:
            return ads;
        case 4:
            return static_cast<std::int32_t>(playTime) / 60;
        default: {
            int received = 0;
            for (int i = 0; i < 5; ++i)
                if (GetStatus(i) == MissionStatusType::Received) ++received;
            return received;
        }
    }
}

void DailyMissionData::WriteFields(Json& data) const {
    WriteField(data, "tap", tap);
    WriteField(data, "quest", quest);
    WriteField(data, "cooking", cooking);
    WriteField(data, "ads", ads);
    WriteField(data, "playTime", playTime);
    Json list = Json::array();
    for (MissionStatusType s : status) list.push_back(static_cast<std::int32_t>(s));
    data["status"] = std::move(list);
}

void DailyMissionData::ReadFields(const Json& data) {
    ReadField(data, "tap", tap);
    ReadField(data, "quest", quest);
    ReadField(data, "cooking", cooking);
    ReadField(data, "ads", ads);
    ReadField(data, "playTime", playTime);
    std::vector<std::int32_t> values;
    if (!data.contains("status")) return;
    ReadList(data, "status", values);
    status.clear();
    // An unknown state from a damaged file counts as not completed.
    for (std::int32_t v : values)
        status.push_back(v >= 0 && v <= 2 ? static_cast<MissionStatusType>(v)
                                          : MissionStatusType::NotCompleted);
}

}  // namespace solvane
