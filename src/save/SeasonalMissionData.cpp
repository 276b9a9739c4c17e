#include "save/SeasonalMissionData.h"

#include "save/RecordMapFields.h"

namespace solvane {

using OneSeasonData = SeasonalMissionData::OneSeasonData;

void OneSeasonData::Initialize() {
    seasonNumber = 0;
    isPurchasedPremiumPass = false;
    progress = 0;
    normalReceived.clear();
    premiumReceived.clear();
}

void OneSeasonData::ResetValues(int newSeasonNumber) {
    seasonNumber = newSeasonNumber;
    isPurchasedPremiumPass = false;
    progress = 0;
    normalReceived.clear();
    premiumReceived.clear();
}

void OneSeasonData::AddProgress(int added) {
    if (added < 1) return;
    progress = progress + added;
}

bool OneSeasonData::Extend(std::vector<bool>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kMaxSavedEntries) return false;
    if (static_cast<std::size_t>(index) >= list.size())
        list.resize(static_cast<std::size_t>(index) + 1, false);
    return true;
}

bool OneSeasonData::Read(std::vector<bool>& list, int index) {
    return Extend(list, index) && list[static_cast<std::size_t>(index)];
}

void OneSeasonData::Write(std::vector<bool>& list, int index, bool value) {
    if (Extend(list, index)) list[static_cast<std::size_t>(index)] = value;
}

void OneSeasonData::WriteFields(Json& data) const {
    WriteField(data, "seasonNumber", seasonNumber);
    WriteField(data, "isPurchasedPremiumPass", isPurchasedPremiumPass);
    WriteField(data, "progress", progress);
    WriteField(data, "normalReceived", normalReceived);
    WriteField(data, "premiumReceived", premiumReceived);
}

void OneSeasonData::ReadFields(const Json& data) {
    ReadField(data, "seasonNumber", seasonNumber);
    ReadField(data, "isPurchasedPremiumPass", isPurchasedPremiumPass);
    ReadField(data, "progress", progress);
    std::vector<bool> normal, premium;
    ReadList(data, "normalReceived", normal);
    ReadList(data, "premiumReceived", premium);
    if (data.contains("normalReceived")) normalReceived = std::move(normal);
    if (data.contains("premiumReceived")) premiumReceived = std::move(premium);
}

void SeasonalMissionData::AddProgress(int seasonId, int progress) {
    if (progress < 1) return;
    Get(seasonId).AddProgress(progress);
}

void SeasonalMissionData::ResetSeasonalMissionData() {
    for (auto& [id, season] : id2data) season.Initialize();
}

void SeasonalMissionData::WriteFields(Json& data) const {
    WriteRecordMap(data, "id2data", id2data);
}

void SeasonalMissionData::ReadFields(const Json& data) {
    ReadRecordMap(data, "id2data", id2data);
}

}  // namespace solvane
