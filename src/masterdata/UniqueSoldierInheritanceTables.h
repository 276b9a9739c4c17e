#pragma once
// Inheritance items: what a unique soldier passes on to another, a status bonus or an ability.
#include <cstdint>
#include <string>
#include <string_view>

#include "masterdata/RewardTables.h"
#include "masterdata/types/InheritanceType.h"

namespace solvane {

class UniqueSoldierAbilityMaster;

class UniqueSoldierInheritanceStatusMaster : public RewardBase {
public:
    int32_t index = 0;
    InheritanceType type = InheritanceType::None;

    void Read(FieldReader& r) override;
    std::string baseIconKey() const override { return "items/inheritance/icon-" + key; }
};

class UniqueSoldierInheritanceAbilityMaster : public RewardBase {
public:
    int32_t index = 0;
    // Reward id of the unique ability the item teaches.
    int32_t targetAbilityId = 0;

    void Read(FieldReader& r) override;
    std::string baseIconKey() const override { return "items/inheritance/icon-" + key; }
    // The override when set, else the localized text with the taught ability's name as {0}.
    std::string name() const override;
    std::string desc() const override;
    // The name of the unique ability taught; empty when there is no such ability.
    std::string TargetAbilityName() const;
    const UniqueSoldierAbilityMaster* TargetAbility() const;
};

class UniqueSoldierInheritanceStatusTable
    : public RewardTable<UniqueSoldierInheritanceStatusMaster> {
public:
    static constexpr std::string_view AssetKey = "master/UniqueSoldierInheritanceStatusTable";
    const UniqueSoldierInheritanceStatusMaster* Find(InheritanceType inheritanceType) const {
        return FirstWhere([&](const UniqueSoldierInheritanceStatusMaster& r) {
            return r.type == inheritanceType;
        });
    }
    const UniqueSoldierInheritanceStatusMaster* Find(int32_t rewardId) const {
        return FindRewardId(rewardId);
    }
};

class UniqueSoldierInheritanceAbilityTable
    : public RewardTable<UniqueSoldierInheritanceAbilityMaster> {
public:
    static constexpr std::string_view AssetKey = "master/UniqueSoldierInheritanceAbilityTable";
    const UniqueSoldierInheritanceAbilityMaster* Find(int32_t rewardId) const {
        return FindRewardId(rewardId);
    }
    // Table preparation: the master manager fills this table with generated rows.
    void Clear() { rows.clear(); }
    void Add(const UniqueSoldierInheritanceAbilityMaster& row) { rows.push_back(row); }
};

}  // namespace solvane
