#pragma once
// The power-ups. Rows sit at fixed positions: 0 Tap, 1 Portal, 2 to 5 the four skill power-ups
// (skill i at position i + 2), 6 Return; the power-up screens reach them by position.
#include <cstdint>
#include <string>
#include <string_view>

#include "masterdata/MasterTable.h"
#include "masterdata/types/PowerUpType.h"

namespace solvane {

class IGameMode;

struct PowerUpMaster {
    int32_t index = 0;
    PowerUpType type{};
    // The skill a Skill power-up raises.
    int32_t skillIndex = 0;
    int32_t costBase = 0;
    int32_t value = 0;
    int32_t valueUp = 0;
    int32_t maxLv = 0;
    int32_t unlockDepth = 0;
    int32_t unlockMedal = 0;
    std::string descKey;
    // Picture asset key.
    std::string icon;

    void Read(FieldReader& r);

    // Whether the run can pay the next purchase of levels from `level`.
    bool IsSatisfiedCost(const IGameMode& mode, int32_t level) const;
    bool IsSatisfiedDepth(int32_t currentDepth) const { return currentDepth >= unlockDepth; }
    // The portal may not be set within five depths of the current depth.
    static bool IsSatisfiedPortal(int32_t currentDepth, int32_t level) {
        return level < currentDepth - 5;
    }
};

class PowerUpTable : public MasterTable<PowerUpMaster> {
public:
    static constexpr std::string_view AssetKey = "master/PowerUpTable";
    static constexpr int32_t ReturnPosition = 6;

    // Checks the fixed positions (MasterDataError naming the position) and finds the Tap row.
    void OnLoaded() override;
    // The Tap row becomes TapMaster; a table without one is a data fault (MasterDataError).
    void Setup();

    const PowerUpMaster& TapMaster() const;
    const PowerUpMaster* Find(int32_t index) const {
        return FirstWhere([&](const PowerUpMaster& m) { return m.index == index; });
    }

private:
    int tapAt_ = -1;
};

}  // namespace solvane
