#pragma once
// The chest kinds. Each kind is itself a reward (id 600,000,000 + its kind) and sits at the
// position equal to its kind, so a kind reaches its row without a search.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/MasterTable.h"
#include "masterdata/RewardBase.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/ChestGroupType.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/RarityType.h"

namespace solvane {

class ChestSampleMaster : public RewardBase {
public:
    // Icon file under "items/chests/".
    std::string iconKey;
    ChestSampleType type = ChestSampleType::None;
    // Sort order of the chest lists.
    int32_t order = 0;
    ChestGroupType groupType{};
    bool volatileReturn = false;
    AcquisitionRouteType routeType{};
    // The artifact chest screens offer a redraw of the result.
    bool isRedraw = false;
    // The second kind tied to this one (a choice chest draws from it).
    ChestSampleType alternativeType = ChestSampleType::None;
    // The second kind by rarity, indexed by rarity.
    std::vector<ChestSampleType> rarity2alternativeType;
    float artifactWeight = 0;
    float materialWeight = 0;
    float otherWeight = 0;
    // Artifact and material rarity weights, indexed by rarity.
    std::vector<float> ARW;
    std::vector<float> MRW;
    std::vector<int32_t> otherIds;
    // Parallel to `otherIds`.
    std::vector<float> otherW;
    // The key needed to open the chest; -1 for none.
    int32_t keyRewardId = -1;
    bool isMultiple = false;
    float defaultRetentionRate = 0;

    void Read(FieldReader& r) override;

    std::string baseIconKey() const override { return "items/chests/" + iconKey; }
    ChestSampleType GetAlternativeType(RarityType rarity) const;
    bool ContainsOtherId(int32_t rewardId) const;
    bool IsChooseChest() const { return groupType == ChestGroupType::AFChoose; }
};

class ChestSampleTable : public MasterTable<ChestSampleMaster> {
public:
    static constexpr std::string_view AssetKey = "master/ChestSampleTable";

    // Checks that every row sits at the position of its kind and carries its kind's reward id;
    // a row that does not is reported with its position.
    void OnLoaded() override;

    // The row of a kind that has one (0 to Count() - 1); None and other kinds raise
    // std::out_of_range.
    const ChestSampleMaster& Get(ChestSampleType type) const {
        return Item(static_cast<int>(type));
    }
    // A chest row's position is its kind, whether or not the row is in this table.
    int IndexOf(const ChestSampleMaster& row) const { return static_cast<int>(row.type); }
    int LastIndexOf(const ChestSampleMaster& row) const { return static_cast<int>(row.type); }
};

}  // namespace solvane
