#pragma once
// Achievements reported to the platform's game services, grouped by category; within a category
// an achievement's position is its level.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/MasterTable.h"
#include "masterdata/types/AchievementCategory.h"

namespace solvane {

struct AchievementMaster {
    int32_t achievementId = 0;
    // Read as a plain number: an unknown category is reported by the table's cache, which leaves
    // that one row out instead of refusing the whole table.
    AchievementCategory category{};
    int32_t value = 0;
    bool isHide = false;
    std::string accessId;

    void Read(FieldReader& r);
};

class AchievementTable : public MasterTable<AchievementMaster> {
public:
    static constexpr std::string_view AssetKey = "master/AchievementTable";
    using List = std::vector<const AchievementMaster*>;

    AchievementTable() = default;
    AchievementTable(const AchievementTable& other) : MasterTable(other) {}
    AchievementTable& operator=(const AchievementTable& other);
    AchievementTable(AchievementTable&&) = default;
    AchievementTable& operator=(AchievementTable&&) = default;

    void CreateCache() const;
    bool cached() const { return cached_; }

    bool TryGetAchievement(AchievementCategory category, int32_t level,
                           const AchievementMaster*& row) const;
    // The category's own cached list (not a copy), when the category has one.
    bool TryGetAchievementsByCategory(AchievementCategory category, const List*& list) const;

private:
    mutable std::map<int32_t, List> category2list_;
    mutable bool cached_ = false;
};

}  // namespace solvane
