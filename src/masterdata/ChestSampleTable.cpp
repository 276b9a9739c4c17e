/*
 * Reads the chest rows, picks a second chest kind by rarity and checks the table's layout after
 * loading. That check is what lets ChestSampleTable::Get use a kind directly as a row position, so
 * a table that breaks the layout is refused with an exception.
 */
#include "masterdata/ChestSampleTable.h"

#include <algorithm>

namespace solvane {

void ChestSampleMaster::Read(FieldReader& r) {
    RewardBase::Read(r);
    r.Read("iconKey", iconKey);
    r.Read("type", type);
    r.Read("order", order);
    r.Read("groupType", groupType);
    r.Read("volatileReturn", volatileReturn);
    r.Read("routeType", routeType);
    r.Read("isRedraw", isRedraw);
    r.Read("alternativeType", alternativeType);
    r.Read("rarity2alternativeType", rarity2alternativeType);
    r.Read("artifactWeight", artifactWeight);
    r.Read("materialWeight", materialWeight);
    r.Read("otherWeight", otherWeight);
    r.Read("ARW", ARW);
    r.Read("MRW", MRW);
    r.Read("otherIds", otherIds);
    r.Read("otherW", otherW);
    r.Read("keyRewardId", keyRewardId);
    r.Read("isMultiple", isMultiple);
    r.Read("defaultRetentionRate", defaultRetentionRate);
}

ChestSampleType ChestSampleMaster::GetAlternativeType(RarityType rarity) const {
    const int32_t at = static_cast<int32_t>(rarity);
    // A rarity outside the list falls back to the single alternativeType. With two entries, rarity
    // 1 reads the second and rarity 2 falls back; an empty list falls back for every rarity.
    if (at >= 0 && at < static_cast<int32_t>(rarity2alternativeType.size()))
        return rarity2alternativeType[static_cast<std::size_t>(at)];
    return alternativeType;
}

bool ChestSampleMaster::ContainsOtherId(int32_t id) const {
    // Only the ids are compared, so an id whose weight in otherW is 0 still counts as contained.
    return std::find(otherIds.begin(), otherIds.end(), id) != otherIds.end();
}

void ChestSampleTable::OnLoaded() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChestSampleMaster& row = rows[i];
        const std::string where = "row " + std::to_string(i) + " (key \"" + row.key + "\")";
        // Row 3 must hold kind 3, so a gap, a duplicate or a swapped pair stops the load at the
        // first row out of place.
        if (static_cast<int32_t>(row.type) != static_cast<int32_t>(i))
            throw MasterDataError(std::string(AssetKey), where,
                                  "the chest kind " + std::to_string(i) +
                                      " belongs here, found kind " +
                                      std::to_string(static_cast<int32_t>(row.type)));
        // The kind is known to equal the position by now, so this ties the reward id to the
        // position as well: row 3 must carry 600000003.
        if (row.rewardId != ChestSampleTypeExtensions::ToRewardId(row.type))
            throw MasterDataError(
                std::string(AssetKey), where,
                "reward id " + std::to_string(row.rewardId) + " is not the chest kind's id " +
                    std::to_string(ChestSampleTypeExtensions::ToRewardId(row.type)));
    }
}

}  // namespace solvane
