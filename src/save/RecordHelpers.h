#pragma once
// The record-reading rules the lower layers call through their seams: the player records behind
// the unlock rules and shop rows, and the level-up count and currency check behind the quest and
// power-up rows. Each reads the records of the registered save manager at the moment of the call.
#include <cstdint>
#include <optional>

#include "masterdata/PlayerRecords.h"

namespace solvane {

class SaveManager;

// The player's records as the unlock rules and shop rows read them. Without a registered save
// manager every count is 0, no flag is set and there is no event record.
class SavedPlayerRecords : public IPlayerRecords, public IFlagData {
public:
    int64_t GetSize(int32_t rewardId) const override;
    int32_t NextLevel(int32_t rewardId) const override;
    double GetPlayStatsValue(PlayStatsCategory category) const override;
    const IFlagData& Flags() const override { return *this; }
    bool IsDefinedFlag(int32_t value) const override;
    std::optional<int32_t> EventMaxDepth(int32_t position) const override;
    bool IsTrue(FlagType type) const override;
};

class RecordHelpers {
public:
    // Registers the player records and the two level-purchase rules (once per process is
    // enough: they look the records up at each call).
    static void Register();
};

}  // namespace solvane
