#pragma once
// Bar levels: the experience at which each level starts and what reaching it pays.
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/MasterTable.h"

namespace solvane {

struct BarLevelMaster {
    int32_t level = 0;
    int32_t requiredExperience = 0;
    std::vector<int32_t> rewardId;
    std::vector<int32_t> rewardValue;

    void Read(FieldReader& r) {
        r.Read("level", level);
        r.Read("requiredExperience", requiredExperience);
        r.Read("rewardId", rewardId);
        r.Read("rewardValue", rewardValue);
    }
};

class BarLevelTable : public MasterTable<BarLevelMaster> {
public:
    static constexpr std::string_view AssetKey = "master/BarLevelTable";

    BarLevelTable() = default;
    BarLevelTable(const BarLevelTable& other) : MasterTable(other) {}
    BarLevelTable& operator=(const BarLevelTable& other);
    BarLevelTable(BarLevelTable&&) = default;
    BarLevelTable& operator=(BarLevelTable&&) = default;

    // The rows by ascending level (equal levels keep table order), and their experience and level
    // in that order; built on first read.
    const std::vector<const BarLevelMaster*>& sortedBarLevelMaster() const;
    const std::vector<int32_t>& sortedBarLevelMasterIndex2Exp() const;
    const std::vector<int32_t>& sortedBarLevelMasterIndex2Level() const;

    // The row of that level, or none.
    const BarLevelMaster* Find(int32_t level) const;
    // The level the experience has reached; below the first level's threshold the first level.
    // None only for an empty table.
    const BarLevelMaster* FindFromExp(int32_t experience) const;

private:
    void BuildSorted() const;

    mutable bool built_ = false;
    mutable std::vector<const BarLevelMaster*> sortedBarLevelMaster_;
    mutable std::vector<int32_t> sortedBarLevelMasterIndex2Exp_;
    mutable std::vector<int32_t> sortedBarLevelMasterIndex2Level_;
};

}  // namespace solvane
