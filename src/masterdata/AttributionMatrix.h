#pragma once
// How much a hit of one attribute changes against a defender of another, in percent points
// added to 100.
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "masterdata/MasterTable.h"
#include "masterdata/types/AttrType.h"

namespace solvane {

struct AttributionMatrixRow {
    AttrType defenderAttr{};
    AttrType attackAttr{};
    int32_t value = 0;

    void Read(FieldReader& r) {
        r.Read("defenderAttr", defenderAttr);
        r.Read("attackAttr", attackAttr);
        r.Read("value", value);
    }
};

class AttributionMatrix : public MasterTable<AttributionMatrixRow> {
public:
    static constexpr std::string_view AssetKey = "master/AttributionMatrix";

    // Rebuilds the pair cache; a later row of one pair replaces an earlier one.
    void Setup();
    void OnLoaded() override { Setup(); }

    // The value of the pair; 1 when no row has it.
    int32_t Get(AttrType defenderAttr, AttrType attackAttr) const;
    // The first row of the pair, by a scan of the rows.
    const AttributionMatrixRow* Find(AttrType defenderAttr, AttrType attackAttr) const {
        return FirstWhere([&](const AttributionMatrixRow& r) {
            return r.defenderAttr == defenderAttr && r.attackAttr == attackAttr;
        });
    }

private:
    static int64_t Pair(AttrType defenderAttr, AttrType attackAttr) {
        return (static_cast<int64_t>(defenderAttr) << 32) | static_cast<uint32_t>(attackAttr);
    }
    std::unordered_map<int64_t, int32_t> defAndAttack2value_;
};

}  // namespace solvane
