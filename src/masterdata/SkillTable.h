#pragma once
// The hero's skills, one row per skill in skill order (row i sits on skill button i).
#include <cstdint>
#include <string>
#include <string_view>

#include "masterdata/MasterTable.h"

namespace solvane {

struct SkillMaster {
    int32_t index = 0;
    // Duration of the effect and cool-down, in milliseconds.
    int32_t useTime = 0;
    int32_t coolTime = 0;
    // Picture asset key.
    std::string icon;

    void Read(FieldReader& r);

    std::string nameKey() const;
    std::string descKey() const;
    // The localized texts; empty when the key is missing.
    std::string nameLocal() const;
    std::string descLocal() const;
};

class SkillTable : public MasterTable<SkillMaster> {
public:
    static constexpr std::string_view AssetKey = "master/SkillTable";

    const SkillMaster* Find(int32_t index) const {
        return FirstWhere([&](const SkillMaster& m) { return m.index == index; });
    }
};

}  // namespace solvane
