/*
 * Loads player kind rows, adds their cost and unlock fields to the shared ones, and groups them by
 * rarity. Loading checks that each row's index equals its position, while the rarity groups wait
 * for the first GetListAt. The groups point into the table's rows, so they are dropped when
 * another table is assigned.
 */
#include "masterdata/PlayerParamTable.h"

namespace solvane {

void PlayerParamMasterBase::Read(FieldReader& r) {
    ParamMasterBase::Read(r);
    r.Read("order", order);
    r.Read("baseCost", baseCost);
}

float PlayerParamMasterBase::GetBasicStatus(BattleStatusType statusType) const {
    // Handled before the base class, which would answer -1 for this status.
    if (statusType == BattleStatusType::BaseCost) return static_cast<float>(baseCost);
    return ParamMasterBase::GetBasicStatus(statusType);
}

void PlayerParamMaster::Read(FieldReader& r) {
    PlayerParamMasterBase::Read(r);
    r.Read("firstUnlocked", firstUnlocked);
    r.Read("canDraw", canDraw);
    r.Read("unlockPrice", unlockPrice);
    r.Read("unique", unique);
    // Read as a number, so the value is stored without a check that it names a flag.
    int32_t flag = static_cast<int32_t>(requiredFlagType);
    r.Read("requiredFlagType", flag);
    requiredFlagType = static_cast<FlagType>(flag);
    r.Read("eventId", eventId);
    r.Read("unlockMedal", unlockMedal);
    r.Read("routeType", routeType);
}

std::string PlayerParamMaster::Prefix() const {
    // Kept after the first call, as is the elite prefix, so the key must be set before either is
    // asked for.
    if (prefix_.empty()) prefix_ = "player/" + key + "/" + key;
    return prefix_;
}

std::string PlayerParamMaster::ElitePrefix() const {
    if (elitePrefix_.empty()) elitePrefix_ = "player/" + key + "-elite/" + key + "-elite";
    return elitePrefix_;
}

PlayerParamTable& PlayerParamTable::operator=(const PlayerParamTable& other) {
    if (this != &other) {
        MasterTable::operator=(other);
        // The groups still point at the replaced rows, so they are dropped and rebuilt on the next
        // GetListAt.
        rarity2masters_.clear();
        cached_ = false;
    }
    return *this;
}

void PlayerParamTable::OnLoaded() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row with index 4 at position 3 stops the load with an error naming row 3 and its key.
        if (rows[i].index != static_cast<int32_t>(i))
            throw MasterDataError(std::string(AssetKey),
                                  "row " + std::to_string(i) + " (key \"" + rows[i].key + "\")",
                                  "kind " + std::to_string(i) + " belongs here, found kind " +
                                      std::to_string(rows[i].index));
    }
}

void PlayerParamTable::CreateCache() const {
    rarity2masters_.clear();
    for (const auto& row : rows) rarity2masters_[static_cast<int32_t>(row.rarity)].push_back(&row);
    cached_ = true;
}

// Returns a copy of the list, which the caller may sort or filter without changing the group; the
// pointers still refer to the table's rows.
std::vector<const PlayerParamMaster*> PlayerParamTable::GetListAt(RarityType rarity) const {
    if (!cached_) CreateCache();
    auto it = rarity2masters_.find(static_cast<int32_t>(rarity));
    if (it == rarity2masters_.end()) return {};
    return it->second;
}

const PlayerParamMaster* PlayerParamTable::Find(std::string_view key) const {
    return FirstWhere([&](const PlayerParamMaster& m) { return m.key == key; });
}

}  // namespace solvane
