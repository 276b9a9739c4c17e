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

    // Skill i sits at position i; a table that breaks this is reported with the position.
    void OnLoaded() override {
        for (int i = 0; i < Count(); ++i) {
            if (rows[static_cast<std::size_t>(i)].index != i)
                throw MasterDataError(std::string(AssetKey), "row " + std::to_string(i),
                                      "skill " + std::to_string(i) + " belongs here, found skill " +
                                          std::to_string(rows[static_cast<std::size_t>(i)].index));
        }
    }

    const SkillMaster* Find(int32_t index) const {
        return FirstWhere([&](const SkillMaster& m) { return m.index == index; });
    }
};

}  // namespace solvane
