#pragma once
// Rows of items that grant an ability (equipment, artifacts, soldier abilities), whose
// descriptions are built from the ability and its value at a level.
#include <string>
#include <string_view>

#include "masterdata/RewardBase.h"
#include "masterdata/RewardTables.h"
#include "masterdata/types/AbilityType.h"
#include "masterdata/types/FighterType.h"

namespace solvane {

class IItemData;

class EquipMaster : public RewardBase {
public:
    AbilityType abilityType = AbilityType::None;
    FighterType target = FighterType::None;
    int32_t targetIndex = 0;
    int32_t oppositeIndex = -1;
    int32_t initialValue = 0;
    int32_t diffValue = 0;
    bool isMultDisplay = false;
    bool isPerMille = false;

    void Read(FieldReader& r) override;

    std::string baseIconKey() const override { return "items/equips/icon-" + key; }
    // The event whose name the description carries; -1 for none.
    virtual int32_t EventId() const { return -1; }

    // The level owned: equipment from the run's item record (0 without one), artifacts from the
    // player record, soldier abilities from their soldier's record (-1 without one); -1 for
    // any other kind of reward id.
    int32_t GetLevel(const IItemData* item) const;

    // The ability value at a level: 0 below level 1.
    int64_t ValueAt(int32_t level) const;

    std::string GetDesc(int32_t newLevel) const override;
    // The ability description with `val` as the value text.
    std::string GetDesc(int32_t newLevel, const std::string& val) const;
    virtual std::string GetLevelUpDesc(int32_t oldLevel, int32_t newLevel) const;
    std::string GetLevelUpDesc(int32_t newLevel, float oldVal, float newVal) const;

private:
    float DisplayValue(int64_t value) const;
};

class EquipTable : public RewardTable<EquipMaster> {
public:
    static constexpr std::string_view AssetKey = "master/EquipTable";
    const EquipMaster* Find(std::string_view key) const { return FindKey(key); }
};

}  // namespace solvane
