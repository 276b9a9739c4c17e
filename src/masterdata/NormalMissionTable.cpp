/*
 * Groups mission rows by category and answers lookups by category and level, where the level is
 * the position in the group. The groups are built on the first category lookup and hold pointers
 * into the table's rows, so changing the rows calls for a new CreateCache. The lookups differ in
 * how they treat a missing level: report it, fall back to the last mission, or always return some
 * row. The lookup by mission id scans the rows and does not use the groups.
 */
#include "masterdata/NormalMissionTable.h"

#include <string>

#include "engine/Log.h"

namespace solvane {

NormalMissionTable& NormalMissionTable::operator=(const NormalMissionTable& other) {
    if (this != &other) {
        MasterTable::operator=(other);
        // The groups point into the replaced rows; clearing the flag makes the next category
        // lookup rebuild them.
        category2list_.clear();
        cached_ = false;
    }
    return *this;
}

void NormalMissionTable::CreateCache() const {
    category2list_.clear();
    for (const auto& row : rows) {
        if (!IsDefined(row.category)) {
            engine::Log::Error("不正な missionCategory: " + EnumName(row.category));
            continue;
        }
        auto& list = category2list_[static_cast<int32_t>(row.category)];
        // The list size is the position this row is about to take: after levels 0 and 1 the size
        // is 2, so level 2 is expected.
        if (row.categoryLevel != static_cast<int32_t>(list.size()))
            engine::Log::Error("不正な missionLevel: " + std::to_string(row.missionId));
        list.push_back(&row);
    }
    cached_ = true;
}

const std::vector<const NormalMissionMaster*>& NormalMissionTable::ListOf(
    MissionCategory category) const {
    // Static, so the reference returned for a category without rows stays valid after the call.
    static const std::vector<const NormalMissionMaster*> kEmpty;
    if (!cached_) CreateCache();
    auto it = category2list_.find(static_cast<int32_t>(category));
    return it == category2list_.end() ? kEmpty : it->second;
}

const NormalMissionMaster* NormalMissionTable::GetMaxLevelMaster(MissionCategory category) const {
    const auto& list = ListOf(category);
    // The last row in table order, which is the highest level when the rows are in level order.
    return list.empty() ? nullptr : list.back();
}

bool NormalMissionTable::TryGetMission(MissionCategory category, int32_t level,
                                       const NormalMissionMaster*& row) const {
    const auto& list = ListOf(category);
    if (level >= 0 && level < static_cast<int32_t>(list.size())) {
        row = list[static_cast<std::size_t>(level)];
        return true;
    }
    row = nullptr;
    return false;
}

bool NormalMissionTable::TryGetMissionOrMax(MissionCategory category, int32_t level,
                                            const NormalMissionMaster*& row) const {
    if (TryGetMission(category, level, row)) return true;
    // With three missions, level 5 gives the one at position 2. A negative level also ends here.
    row = GetMaxLevelMaster(category);
    return row != nullptr;
}

const NormalMissionMaster& NormalMissionTable::Find(MissionCategory category, int32_t level) const {
    const NormalMissionMaster* row = nullptr;
    if (TryGetMission(category, level, row)) return *row;
    engine::Log::Error("指定のミッションマスターが見つかりません: " + EnumName(category) + ", " +
                       std::to_string(level));
    if (const auto* max = GetMaxLevelMaster(category)) return *max;
    if (!rows.empty()) return rows.front();
    return empty_;
}

const NormalMissionMaster* NormalMissionTable::Find(int32_t missionId) const {
    return FirstWhere([&](const NormalMissionMaster& m) { return m.missionId == missionId; });
}

}  // namespace solvane
