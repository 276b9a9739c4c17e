#pragma once
// Rewards of the time-attack ranking, by the depth reached.
#include <cstdint>
#include <string_view>

#include "masterdata/MasterTable.h"
#include "masterdata/types/RankingType.h"

namespace solvane {

struct TimeAttackRewardMaster {
    int32_t depth = 0;
    int32_t rewardId = 0;
    int32_t value = 0;
    RankingType rankType{};

    void Read(FieldReader& r) {
        r.Read("depth", depth);
        r.Read("rewardId", rewardId);
        r.Read("value", value);
        r.Read("rankType", rankType);
    }
};

class TimeAttackRewardTable : public MasterTable<TimeAttackRewardMaster> {
public:
    static constexpr std::string_view AssetKey = "master/TimeAttackRewardTable";
    static constexpr std::string_view HardAssetKey = "master/TimeAttackRewardTable_hard";

    // The row of exactly that depth, or none (a depth between two rows has none).
    const TimeAttackRewardMaster* Find(int32_t depth) const {
        return FirstWhere([&](const TimeAttackRewardMaster& m) { return m.depth == depth; });
    }
};

}  // namespace solvane
