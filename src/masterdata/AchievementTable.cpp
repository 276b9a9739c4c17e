/*
 * Groups achievement rows into one list per category and finds an achievement by its position
 * there. The first lookup builds the grouping, which then stays until copy assignment drops it.
 * The lists point into this table's rows, so a change to the rows calls for a new CreateCache.
 */
#include "masterdata/AchievementTable.h"

#include "engine/Log.h"

namespace solvane {

void AchievementMaster::Read(FieldReader& r) {
    r.Read("achievementId", achievementId);
    int32_t rawCategory = static_cast<int32_t>(category);
    r.Read("category", rawCategory);
    category = static_cast<AchievementCategory>(rawCategory);
    r.Read("value", value);
    r.Read("isHide", isHide);
    r.Read("accessId", accessId);
}

AchievementTable& AchievementTable::operator=(const AchievementTable& other) {
    if (this != &other) {
        MasterTable::operator=(other);
        category2list_.clear();
        // The old pointers led to rows that the assignment replaced; clearing the flag makes the
        // next lookup group the copied ones.
        cached_ = false;
    }
    return *this;
}

void AchievementTable::CreateCache() const {
    category2list_.clear();
    for (const auto& row : rows) {
        if (!IsDefined(row.category)) {
            engine::Log::Error("不正な achievementCategory: " + EnumName(row.category));
            continue;
        }
        category2list_[static_cast<int32_t>(row.category)].push_back(&row);
    }
    cached_ = true;
}

bool AchievementTable::TryGetAchievement(AchievementCategory category, int32_t level,
                                         const AchievementMaster*& row) const {
    const List* list = nullptr;
    // Levels count from 0: in a category of three achievements, 0 to 2 give a row, while -1 and 3
    // give null and false.
    if (TryGetAchievementsByCategory(category, list) && level >= 0 &&
        level < static_cast<int32_t>(list->size())) {
        row = (*list)[static_cast<std::size_t>(level)];
        return true;
    }
    row = nullptr;
    return false;
}

bool AchievementTable::TryGetAchievementsByCategory(AchievementCategory category,
                                                    const List*& list) const {
    if (!cached_) CreateCache();
    auto it = category2list_.find(static_cast<int32_t>(category));
    if (it == category2list_.end()) {
        list = nullptr;
        return false;
    }
    // The caller gets the address of the cached list, which is valid only until the cache is
    // cleared or rebuilt.
    list = &it->second;
    return true;
}

}  // namespace solvane
