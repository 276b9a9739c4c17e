/*
 * Counts the day's mission progress and keeps one state per mission. The counters are public and
 * changed from outside, while the states go through GetStatus and UpdateStatus, which check the
 * id. GetValue turns a mission id into the number to show or compare, and the last mission is
 * derived from the states of the others. Reading a file does not check the list length, so
 * Validate has to follow it.
 */
#include "save/DailyMissionData.h"

#include "save/RecordFields.h"

namespace solvane {

void DailyMissionData::Initialize() {
    tap = 0;
    quest = 0;
    cooking = 0;
    ads = 0;
    playTime = 0;
    status_.assign(kMissionCount, MissionStatusType::NotCompleted);
}

bool DailyMissionData::Validate() {
    if (status_.size() == static_cast<std::size_t>(kMissionCount)) return true;
    // A list of the wrong length is discarded whole, so states already marked Received are lost
    // too; the counters are kept.
    status_.assign(kMissionCount, MissionStatusType::NotCompleted);
    return false;
}

MissionStatusType DailyMissionData::GetStatus(int missionId) const {
    if (missionId < 0 || static_cast<std::size_t>(missionId) >= status_.size())
        return MissionStatusType::NotCompleted;
    return status_[static_cast<std::size_t>(missionId)];
}

void DailyMissionData::UpdateStatus(int missionId, MissionStatusType type) {
    if (missionId < 0 || static_cast<std::size_t>(missionId) >= status_.size()) return;
    status_[static_cast<std::size_t>(missionId)] = type;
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
            // Whole minutes, rounded down: 119 seconds count as 1.
            return static_cast<std::int32_t>(playTime) / 60;
        // Mission 5 lands here, and so does any other id outside 0 to 4. With missions 0, 1 and 3
        // received the value is 3. Mission 5's own state is not counted.
        default: {
            int received = 0;
            for (int i = 0; i < 5; ++i)
                if (GetStatus(i) == MissionStatusType::Received) ++received;
            return received;
        }
    }
}

template <class V>
void DailyMissionData::Fields(V& v) {
    v("tap", tap);
    v("quest", quest);
    v("cooking", cooking);
    v("ads", ads);
    v("playTime", playTime);
    // An unknown state from a damaged file counts as not completed.
    v.Custom(
        "status",
        [&] {
            Json list = Json::array();
            for (MissionStatusType s : status_) list.push_back(static_cast<std::int32_t>(s));
            return list;
        },
        [&](const Json& data) {
            // Without the key the current list stays, instead of being cleared below.
            if (!data.contains("status")) return;
            std::vector<std::int32_t> values;
            ReadList(data, "status", values);
            status_.clear();
            // Each entry is converted in place, so positions still match mission ids: 1, 9, 2
            // keeps the first and third and resets the second.
            for (std::int32_t s : values)
                status_.push_back(s >= 0 && s <= 2 ? static_cast<MissionStatusType>(s)
                                                   : MissionStatusType::NotCompleted);
        });
}

void DailyMissionData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void DailyMissionData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
