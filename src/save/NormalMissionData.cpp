/*
 * Stores counters, step states and levels in three separate maps that share the category's number
 * as key. A category without an entry reads as 0, NotCompleted and level 0, and the updating
 * methods create entries on demand.
 */
#include "save/NormalMissionData.h"

#include "save/RecordFields.h"

namespace solvane {

double NormalMissionData::GetValue(MissionCategory category) const {
    auto it = values_.find(KeyOf(category));
    return it == values_.end() ? 0.0 : it->second.value();
}

// The first amount becomes the counter, later ones are added: 5 and then 3 give 8.
void NormalMissionData::IncrementValue(MissionCategory category, int added) {
    auto it = values_.find(KeyOf(category));
    if (it == values_.end())
        values_.insert_or_assign(KeyOf(category), CryptoDouble(static_cast<double>(added)));
    else
        it->second = it->second.value() + added;
}

// The first value is stored whatever it is, even a negative one; after that the counter can only
// rise. Values of 10, 7 and 12 leave 10, 10 and 12.
void NormalMissionData::UpdateMaxValue(MissionCategory category, int value) {
    auto it = values_.find(KeyOf(category));
    if (it == values_.end())
        values_.insert_or_assign(KeyOf(category), CryptoDouble(static_cast<double>(value)));
    else if (value > it->second.value())
        it->second = static_cast<double>(value);
}

// Not const, because asking for a missing state stores NotCompleted, which then belongs to the
// saved "status" map.
MissionStatusType NormalMissionData::GetStatus(MissionCategory category) {
    return status_.try_emplace(KeyOf(category), MissionStatusType::NotCompleted).first->second;
}

void NormalMissionData::UpdateStatus(MissionCategory category, MissionStatusType type) {
    status_.insert_or_assign(KeyOf(category), type);
}

int NormalMissionData::GetLevel(MissionCategory category) const {
    auto it = level_.find(KeyOf(category));
    return it == level_.end() ? 0 : static_cast<int32_t>(it->second);
}

// Replaces the level without comparing, so a lower one is accepted too.
void NormalMissionData::UpdateLevel(MissionCategory category, int nextLevel) {
    level_.insert_or_assign(KeyOf(category), CryptoInt(nextLevel));
}

template <class V>
void NormalMissionData::Fields(V& v) {
    v.Map("values", values_);
    v.Map("status", status_);
    v.Map("level", level_);
}

void NormalMissionData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void NormalMissionData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
