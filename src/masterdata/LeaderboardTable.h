/*
 * Maps the game's leaderboards to rows that can be looked up by id or by category. Both lookups
 * scan the rows and take the first match.
 */
#pragma once
// Leaderboards at the platform's game services, to which scores are reported.
#include <cstdint>
#include <string>
#include <string_view>

#include "masterdata/MasterTable.h"
#include "masterdata/types/LeaderboardCategory.h"

namespace solvane {

struct LeaderboardMaster {
    int32_t leaderboardId = 0;
    LeaderboardCategory category{};
    std::string accessId;

    void Read(FieldReader& r) {
        r.Read("leaderboardId", leaderboardId);
        r.Read("category", category);
        r.Read("accessId", accessId);
    }
};

class LeaderboardTable : public MasterTable<LeaderboardMaster> {
public:
    static constexpr std::string_view AssetKey = "master/LeaderboardTable";

    const LeaderboardMaster* Find(int32_t leaderboardId) const {
        return FirstWhere(
            [&](const LeaderboardMaster& m) { return m.leaderboardId == leaderboardId; });
    }
    // The argument's type picks the overload. If two rows share a category, the later one can be
    // found only by its id.
    const LeaderboardMaster* Find(LeaderboardCategory category) const {
        return FirstWhere([&](const LeaderboardMaster& m) { return m.category == category; });
    }
};

}  // namespace solvane
