#pragma once
// The party slots and how each is opened; a row's index is its slot number.
#include <cstdint>
#include <string>
#include <string_view>

#include "masterdata/RewardTables.h"
#include "masterdata/types/LockFormingType.h"

namespace solvane {

class UnlockFormingMaster : public RewardBase {
public:
    LockFormingType unlockType = LockFormingType::None;
    // The bar level for LockedByBarLevel, the Dia price for LockedByDia.
    int32_t unlockValue = 0;

    void Read(FieldReader& r) override;
    std::string baseIconKey() const override { return "items/others/icon-" + key; }
    // The short label a locked slot shows (its bar level or Dia price); empty for the other kinds.
    std::string GetUnlockLabel() const;
};

class UnlockFormingTable : public RewardTable<UnlockFormingMaster> {
public:
    static constexpr std::string_view AssetKey = "master/UnlockFormingTable";
    const UnlockFormingMaster* Find(std::string_view key) const { return FindKey(key); }
};

}  // namespace solvane
