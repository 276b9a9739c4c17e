#pragma once
// The abilities unique soldiers receive at recruitment, grouped by the choice they are picked in.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/UniqueAbilityChooseType.h"
#include "masterdata/types/UniqueAbilityChosenCond.h"

namespace solvane {

class UniqueSoldierAbilityMaster : public SoldierAbilityMaster {
public:
    UniqueAbilityChooseType choseGroupType = UniqueAbilityChooseType::None;
    // Level on acquisition, and the level a reset restores.
    int32_t initialLevel = 0;
    // Rarity range of the soldiers that may receive it.
    RarityType minRarity{};
    RarityType maxRarity{};
    UniqueAbilityChosenCond chosenCondType = UniqueAbilityChosenCond::None;
    // For HasArtifact: the artifact reward id the player must own.
    int32_t chosenCondValue = 0;
    // Points added to the soldier's evaluation.
    int32_t evaluation = 0;

    void Read(FieldReader& r) override;

    // As a soldier ability's texts; a text that cannot be built is logged and left empty, so one
    // bad row does not break the screen listing it.
    std::string GetDesc(int32_t newLevel) const override;
    std::string GetLevelUpDesc(int32_t oldLevel, int32_t newLevel) const override;
    using SoldierAbilityMaster::GetDesc;
    using SoldierAbilityMaster::GetLevelUpDesc;

    static int32_t ToRewardId(int32_t index) { return 303000000 + index; }

private:
    void LogDescFailure() const;
};

class UniqueSoldierAbilityTable : public MasterTable<UniqueSoldierAbilityMaster> {
public:
    static constexpr std::string_view AssetKey = "master/UniqueSoldierAbilityTable";

    UniqueSoldierAbilityTable() = default;
    UniqueSoldierAbilityTable(const UniqueSoldierAbilityTable& other) : MasterTable(other) {}
    UniqueSoldierAbilityTable& operator=(const UniqueSoldierAbilityTable& other);
    UniqueSoldierAbilityTable(UniqueSoldierAbilityTable&& other) noexcept
        : MasterTable(std::move(other)) {}
    UniqueSoldierAbilityTable& operator=(UniqueSoldierAbilityTable&& other) noexcept;

    // The rows of a choose group in table order; the groups are built on the first call. A group
    // without rows gives the same empty list on every call.
    const std::vector<const UniqueSoldierAbilityMaster*>& Get(
        UniqueAbilityChooseType chooseType) const;
    const UniqueSoldierAbilityMaster* Find(int32_t rewardId) const {
        return FirstWhere(
            [&](const UniqueSoldierAbilityMaster& r) { return r.rewardId == rewardId; });
    }

private:
    // Pointers into `rows`: dropped whenever the rows are copied or moved.
    mutable std::map<UniqueAbilityChooseType, std::vector<const UniqueSoldierAbilityMaster*>>
        groups_;
    mutable bool grouped_ = false;
};

}  // namespace solvane
