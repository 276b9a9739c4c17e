/*
 * Keeps season pass progress per season id and hands each change to that season's record. Inside a
 * record, the flags of both reward tracks go through the same Extend step, so the lists grow on
 * demand instead of being sized up front. Saving and loading name the same fields through one
 * Fields template per class.
 */
#include "save/SeasonalMissionData.h"

#include "save/RecordFields.h"

namespace solvane {

using OneSeasonData = SeasonalMissionData::OneSeasonData;

void OneSeasonData::Initialize() {
    seasonNumber = 0;
    isPurchasedPremiumPass = false;
    progress = 0;
    normalReceived_.clear();
    premiumReceived_.clear();
}

void OneSeasonData::ResetValues(int newSeasonNumber) {
    seasonNumber = newSeasonNumber;
    isPurchasedPremiumPass = false;
    progress = 0;
    normalReceived_.clear();
    premiumReceived_.clear();
}

void OneSeasonData::AddProgress(int added) {
    if (added < 1) return;
    progress = progress + added;
}

// The bound is checked before the resize, so a bad index can neither wrap in the cast nor push the
// list past kMaxSavedEntries. Index 4 on an empty list leaves five false entries.
bool OneSeasonData::Extend(std::vector<bool>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kMaxSavedEntries) return false;
    if (static_cast<std::size_t>(index) >= list.size())
        list.resize(static_cast<std::size_t>(index) + 1, false);
    return true;
}

bool OneSeasonData::Read(std::vector<bool>& list, int index) {
    // A refused index reads as false; the && keeps it from reaching the list.
    return Extend(list, index) && list[static_cast<std::size_t>(index)];
}

void OneSeasonData::Write(std::vector<bool>& list, int index, bool value) {
    if (Extend(list, index)) list[static_cast<std::size_t>(index)] = value;
}

template <class V>
void OneSeasonData::Fields(V& v) {
    v("seasonNumber", seasonNumber);
    v("isPurchasedPremiumPass", isPurchasedPremiumPass);
    v("progress", progress);
    v.List("normalReceived", normalReceived_);
    v.List("premiumReceived", premiumReceived_);
}

void OneSeasonData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void OneSeasonData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

void SeasonalMissionData::AddProgress(int seasonId, int progress) {
    // Returns before Get, so a zero or negative amount does not touch the season's record.
    if (progress < 1) return;
    Get(seasonId).AddProgress(progress);
}

void SeasonalMissionData::ResetSeasonalMissionData() {
    // The season ids stay in the map; their values go back to the start, season number 0 included.
    for (auto& [id, season] : id2data_) season.Initialize();
}

template <class V>
void SeasonalMissionData::Fields(V& v) {
    v.RecordMap("id2data", id2data_);
}

void SeasonalMissionData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void SeasonalMissionData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
