#pragma once
// What the unlock rules and shop rows read from the player's records: owned levels, lifetime
// statistics, progress flags and event records. The records register an implementation at
// start-up (tests register a fake); each operation is named after the record call it stands for.
#include <cstdint>
#include <optional>

#include "masterdata/types/FlagType.h"
#include "masterdata/types/PlayStatsCategory.h"

namespace solvane {

// FlagData: the set of progress flags.
class IFlagData {
public:
    virtual ~IFlagData() = default;
    virtual bool IsTrue(FlagType type) const = 0;
};

// ItemData: a run's item record, the owned count (level) of each item.
class IItemData {
public:
    virtual ~IItemData() = default;
    virtual int GetSize(int rId) const = 0;
};

class IPlayerRecords {
public:
    virtual ~IPlayerRecords() = default;
    // PlayData.GetSize: the owned count (an item's level) of a reward id.
    virtual int64_t GetSize(int32_t rewardId) const = 0;
    // PlayData.NextLevel: the level a purchase of that reward would give.
    virtual int32_t NextLevel(int32_t rewardId) const = 0;
    // PlayStatsData.GetValue: a lifetime statistic.
    virtual double GetPlayStatsValue(PlayStatsCategory category) const = 0;
    // The progress flags.
    virtual const IFlagData& Flags() const = 0;
    // Whether a number names a FlagType member.
    virtual bool IsDefinedFlag(int32_t value) const = 0;
    // The `maxDepth` of the player's event record at that position; none when there is none.
    virtual std::optional<int32_t> EventMaxDepth(int32_t position) const = 0;
    // The level of a soldier ability (by its reward id) in the record of the soldier kind the id
    // names; -1 when that soldier has no record.
    virtual int32_t SoldierAbilityLevel(int32_t rewardId) const {
        (void)rewardId;
        return -1;
    }
};

class PlayerRecords {
public:
    // The records in use (not owned), or none.
    static const IPlayerRecords* Get();
    static void Set(const IPlayerRecords* records);
};

}  // namespace solvane
