/*
 * Holds one soul-point threshold per row with the rank it belongs to. Find goes from a rank to its
 * row, not from points to a rank.
 */
#pragma once
// The total-rank thresholds of unique-soldier records, in ascending order of soul points.
#include <cstdint>
#include <string_view>

#include "masterdata/MasterTable.h"
#include "masterdata/types/EvalRankType.h"

namespace solvane {

struct RecordTotalRankMaster {
    int32_t totalSoulValue = 0;
    EvalRankType rankType{};

    void Read(FieldReader& r) {
        r.Read("totalSoulValue", totalSoulValue);
        r.Read("rankType", rankType);
    }
};

class RecordTotalRankTable : public MasterTable<RecordTotalRankMaster> {
public:
    static constexpr std::string_view AssetKey = "master/RecordTotalRankTable";

    // Returns the first row in table order when several carry the same rank, and none when no row
    // does.
    const RecordTotalRankMaster* Find(EvalRankType rankType) const {
        return FirstWhere([&](const RecordTotalRankMaster& m) { return m.rankType == rankType; });
    }
};

}  // namespace solvane
