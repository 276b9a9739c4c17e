#include "save/NormalMissionData.h"

#include "save/RecordFields.h"

namespace solvane {

double NormalMissionData::GetValue(MissionCategory category) const {
    auto it = values.find(KeyOf(category));
    return it == values.end() ? 0.0 : it->second.value();
}

void NormalMissionData::IncrementValue(MissionCategory category, int added) {
    auto it = values.find(KeyOf(category));
    if (it == values.end())
        values.insert_or_assign(KeyOf(category), CryptoDouble(static_cast<double>(added)));
    else
        it->second = it->second.value() + added;
}

void NormalMissionData::UpdateMaxValue(MissionCategory category, int value) {
    auto it = values.find(KeyOf(category));
    if (it == values.end())
        values.insert_or_assign(KeyOf(category), CryptoDouble(static_cast<double>(value)));
    else if (value > it->second.value())
        it->second = static_cast<double>(value);
}

MissionStatusType NormalMissionData::GetStatus(MissionCategory category) {
    return status.try_emplace(KeyOf(category), MissionStatusType::NotCompleted).first->second;
}

void NormalMissionData::UpdateStatus(MissionCategory category, MissionStatusType type) {
    status.insert_or_assign(KeyOf(category), type);
}

int NormalMissionData::GetLevel(MissionCategory category) const {
    auto it = level.find(KeyOf(category));
    return it == level.end() ? 0 : static_cast<int32_t>(it->second);
}

void NormalMissionData::UpdateLevel(MissionCategory category, int nextLevel) {
    level.insert_or_assign(KeyOf(category), CryptoInt(nextLevel));
}

template <class V>
void NormalMissionData::Fields(V& v) {
    v.Map("values", values);
    v.Map("status", status);
    v.Map("level", level);
}

void NormalMissionData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void NormalMissionData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
