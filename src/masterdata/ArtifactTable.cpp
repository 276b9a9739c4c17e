/*
 * Reads the artifact rows and tells chest from shop artifacts by the index within the reward id.
 * Each Read runs its parent's first, so an event shop row takes in the equipment, artifact and
 * shop fields before its own.
 */
#include "masterdata/ArtifactTable.h"

namespace solvane {

void ArtifactMaster::Read(FieldReader& r) {
    EquipMaster::Read(r);
    r.Read("maxLevel", maxLevel);
    r.Read("routeType", routeType);
    r.Read("filterRouteType", filterRouteType);
    r.Read("weight", weight);
    r.Read("viewType", viewType);
    r.Read("visibleType", visibleType);
}

bool ArtifactMaster::IsChestArtifact(int32_t rewardId) {
    const int32_t index = RewardTypeExtensions::ToIndex(rewardId);
    // The first range covers both signs, so indexes 45 and -45 are chest artifacts; the second is
    // positive only, so -500000 is not one.
    return (index >= -99999 && index <= 99999) || (index >= 500000 && index <= 699999);
}

bool ArtifactMaster::IsShopArtifact(int32_t rewardId) {
    const int32_t index = RewardTypeExtensions::ToIndex(rewardId);
    // Both ends belong to the range: 399999 is a shop artifact and 400000 is not.
    return index >= 100000 && index <= 399999;
}

void ShopArtifactMaster::Read(FieldReader& r) {
    ArtifactMaster::Read(r);
    r.Read("costBase", costBase);
    r.Read("costCoefficient", costCoefficient);
    r.Read("unlockFlag", unlockFlag);
    r.Read("unlockType", unlockType);
    r.Read("unlockValue", unlockValue);
}

void EventArtifactMaster::Read(FieldReader& r) {
    ArtifactMaster::Read(r);
    r.Read("eventId", eventId);
}

void EventShopArtifactMaster::Read(FieldReader& r) {
    ShopArtifactMaster::Read(r);
    r.Read("joinEventId", joinEventId);
    r.Read("eventId", eventId);
    r.Read("priceType", priceType);
    r.Read("price", price);
}

}  // namespace solvane
