/*
 * Holds the settings for ranking soldier records and valuing them in soul points, one row per
 * rule, filled by field name and looked up by record type. It is data only: no rank is computed
 * and no cap applied here.
 */
#pragma once
// How each kind of soldier record is ranked and turned into soul points.
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/MasterTable.h"
#include "masterdata/types/EvalConditionType.h"
#include "masterdata/types/SoulEvaluateType.h"
#include "masterdata/types/UniqueSoldierRecordType.h"

namespace solvane {

struct UniqueRecordRankMaster {
    UniqueSoldierRecordType type = UniqueSoldierRecordType::Level;
    EvalConditionType condition = EvalConditionType::None;
    // Thresholds, lowest rank first.
    std::vector<int32_t> rankValue;
    SoulEvaluateType soulEvaluateType = SoulEvaluateType::None;
    float soulEvaluateValue = 0;
    // Cap of the soul points.
    int32_t soulMaxValue = 0;

    void Read(FieldReader& r) {
        r.Read("type", type);
        r.Read("condition", condition);
        r.Read("rankValue", rankValue);
        r.Read("soulEvaluateType", soulEvaluateType);
        r.Read("soulEvaluateValue", soulEvaluateValue);
        r.Read("soulMaxValue", soulMaxValue);
    }
};

class UniqueRecordRankMasterTable : public MasterTable<UniqueRecordRankMaster> {
public:
    static constexpr std::string_view AssetKey = "master/UniqueRecordRankMasterTable";
    // Searches by the type field, so rows may stand in any order, unlike those of StoryCharaTable.
    // If two rows share a type the earlier one wins, and a type without a row gives none.
    const UniqueRecordRankMaster* Find(UniqueSoldierRecordType recordType) const {
        return FirstWhere([&](const UniqueRecordRankMaster& r) { return r.type == recordType; });
    }
};

}  // namespace solvane
