/*
 * Builds a small family of artifact rows by inheritance, with one table for each row type. Shop
 * rows add cost and unlock fields to the plain artifact, event rows add an event number, and event
 * shop rows extend the shop row with an event and a price. The static ToRewardId functions turn an
 * index into a reward id, and the tables find rows by key or, for the shop, by that id as well.
 */
#pragma once
// Artifacts: items with a level cap, found in chests, bought in the artifact shop or in an event.
#include <string>
#include <string_view>

#include "masterdata/EquipMaster.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/ArtifactFilterRouteType.h"
#include "masterdata/types/ArtifactGetViewType.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/FlagType.h"
#include "masterdata/types/ItemVisibleType.h"
#include "masterdata/types/ShopUnlockType.h"

namespace solvane {

class ArtifactMaster : public EquipMaster {
public:
    int32_t maxLevel = 0;
    AcquisitionRouteType routeType = AcquisitionRouteType::None;
    ArtifactFilterRouteType filterRouteType = ArtifactFilterRouteType::Normal;
    float weight = 0;
    ArtifactGetViewType viewType = ArtifactGetViewType::Default;
    ItemVisibleType visibleType = ItemVisibleType::AlwaysVisible;

    void Read(FieldReader& r) override;
    std::string baseIconKey() const override { return "items/artifacts/icon-" + key; }
    // Being virtual, this can be overridden by a derived row, which code reading the maxLevel
    // field directly would bypass.
    virtual int32_t MaxLevel() const { return maxLevel; }

    // Artifact indexes 0..99,999 and 500,000..699,999 are chest artifacts (the sign of the id
    // kept), 100,000..399,999 shop artifacts; other indexes are neither.
    static bool IsChestArtifact(int32_t rewardId);
    static bool IsShopArtifact(int32_t rewardId);
};

class ShopArtifactMaster : public ArtifactMaster {
public:
    int32_t costBase = 0;
    int32_t costCoefficient = 0;
    // Starts at the number -1, so a row built without reading does not compare equal to flag
    // number 0.
    FlagType unlockFlag = static_cast<FlagType>(-1);
    ShopUnlockType unlockType = ShopUnlockType::None;
    int32_t unlockValue = 0;

    void Read(FieldReader& r) override;
    // Index 0 becomes artifact index 100000, the start of the range IsShopArtifact accepts. The
    // offset keeps shop indexes clear of the first chest range; an index of 300000 or more would
    // leave the shop range.
    static int32_t ToRewardId(int32_t index) {
        return RewardTypeExtensions::ToRewardId(RewardType::Artifact, 100000 + index);
    }
};

class EventArtifactMaster : public ArtifactMaster {
public:
    // Stored with the row; the description does not name the event (EventId stays -1).
    int32_t eventId = 0;
    void Read(FieldReader& r) override;
};

class EventShopArtifactMaster : public ShopArtifactMaster {
public:
    int32_t joinEventId = 0;
    int32_t eventId = 0;
    CurrencyType priceType = CurrencyType::None;
    int32_t price = 0;

    void Read(FieldReader& r) override;
    // Moves the icon to the events folder. EventArtifactMaster has no such override and keeps the
    // artifacts folder.
    std::string baseIconKey() const override { return "items/events/icon-" + key; }
    // Answers with the event stored in the row; joinEventId plays no part in it.
    int32_t EventId() const override { return eventId; }
    // Event 3 with index 7 passes 203 and 7 to the id builder. This hides the one-argument version
    // of the shop row, so a call through this class must give the event too.
    static int32_t ToRewardId(int32_t index, int32_t eventId) {
        return RewardTypeExtensions::ToRewardId(RewardType::Artifact, 200 + eventId, index);
    }
};

class ArtifactTable : public RewardTable<ArtifactMaster> {
public:
    static constexpr std::string_view AssetKey = "master/ArtifactTable";
    const ArtifactMaster* Find(std::string_view key) const { return FindKey(key); }
};

class ShopArtifactTable : public RewardTable<ShopArtifactMaster> {
public:
    static constexpr std::string_view AssetKey = "master/ShopArtifactTable";
    const ShopArtifactMaster* Find(std::string_view key) const { return FindKey(key); }
    // Expects a full reward id, such as ShopArtifactMaster::ToRewardId returns, and not the bare
    // shop index.
    const ShopArtifactMaster* FindByRewardId(int32_t rewardId) const {
        return FindRewardId(rewardId);
    }
};

class EventArtifactTable : public RewardTable<EventArtifactMaster> {
public:
    static constexpr std::string_view AssetKey = "master/EventArtifactTable";
    const EventArtifactMaster* Find(std::string_view key) const { return FindKey(key); }
};

class EventShopArtifactTable : public RewardTable<EventShopArtifactMaster> {
public:
    static constexpr std::string_view AssetKey = "master/EventShopArtifactTable";
    const EventShopArtifactMaster* Find(std::string_view key) const { return FindKey(key); }
};

}  // namespace solvane
