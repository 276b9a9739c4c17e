#pragma once
// The normal missions, grouped by category; within a category a mission's position is its level.
#include <map>
#include <string_view>
#include <vector>

#include "masterdata/MissionBase.h"

namespace solvane {

class NormalMissionTable : public MasterTable<NormalMissionMaster> {
public:
    static constexpr std::string_view AssetKey = "master/NormalMissionTable";

    NormalMissionTable() = default;
    // A copy has its own rows, so it builds its own cache.
    NormalMissionTable(const NormalMissionTable& other) : MasterTable(other) {}
    NormalMissionTable& operator=(const NormalMissionTable& other);
    NormalMissionTable(NormalMissionTable&&) = default;
    NormalMissionTable& operator=(NormalMissionTable&&) = default;

    // Groups the rows by category in table order. A row of an unknown category is logged and
    // left out; a row whose level does not match its position is logged and kept.
    void CreateCache() const;
    bool cached() const { return cached_; }

    // The highest mission of the category, or none.
    const NormalMissionMaster* GetMaxLevelMaster(MissionCategory category) const;
    bool TryGetMission(MissionCategory category, int32_t level,
                       const NormalMissionMaster*& row) const;
    // As TryGetMission, falling back to the category's highest mission.
    bool TryGetMissionOrMax(MissionCategory category, int32_t level,
                            const NormalMissionMaster*& row) const;
    // Never none: a missing level is logged and falls back to the category's highest mission,
    // then to the first row of the table, then to an empty mission.
    const NormalMissionMaster& Find(MissionCategory category, int32_t level) const;
    const NormalMissionMaster* Find(int32_t missionId) const;

    // The rows of a category (empty when it has none).
    const std::vector<const NormalMissionMaster*>& ListOf(MissionCategory category) const;

private:
    mutable std::map<int32_t, std::vector<const NormalMissionMaster*>> category2list_;
    mutable bool cached_ = false;
    NormalMissionMaster empty_;
};

}  // namespace solvane
