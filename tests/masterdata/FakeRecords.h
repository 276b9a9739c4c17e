/*
 * Serves as player records and as their flag data in one object, reading whatever the test has put
 * in the maps. The constructor registers it and the destructor leaves none registered, so only one
 * should live at a time.
 */
#pragma once
// Player records for tests: owned sizes, statistics, flags and event depths set by the test.
#include <map>
#include <set>

#include "masterdata/PlayerRecords.h"

namespace solvane::testing {

class FakeRecords : public IPlayerRecords, public IFlagData {
public:
    FakeRecords() { PlayerRecords::Set(this); }
    ~FakeRecords() override { PlayerRecords::Set(nullptr); }
    FakeRecords(const FakeRecords&) = delete;
    FakeRecords& operator=(const FakeRecords&) = delete;

    std::map<int32_t, int64_t> sizes;
    std::map<int32_t, int32_t> nextLevels;
    std::map<PlayStatsCategory, double> stats;
    // Independent sets: turning a flag on does not make it defined.
    std::set<int32_t> definedFlags, onFlags;
    std::map<int32_t, int32_t> eventDepths;
    std::map<int32_t, int32_t> soldierAbilityLevels;  // by reward id; absent: no soldier record

    // Uses count and at because operator[] would insert and is not available on a const map.
    int64_t GetSize(int32_t id) const override { return sizes.count(id) ? sizes.at(id) : 0; }
    // Unset ids answer 1 here, not 0 as for sizes.
    int32_t NextLevel(int32_t id) const override {
        return nextLevels.count(id) ? nextLevels.at(id) : 1;
    }
    double GetPlayStatsValue(PlayStatsCategory c) const override {
        return stats.count(c) ? stats.at(c) : 0;
    }
    // The reference is to the fake itself and ends with it.
    const IFlagData& Flags() const override { return *this; }
    bool IsTrue(FlagType type) const override {
        return onFlags.count(static_cast<int32_t>(type)) > 0;
    }
    bool IsDefinedFlag(int32_t value) const override { return definedFlags.count(value) > 0; }
    // An absent event is nullopt, which stays distinct from a recorded depth of 0.
    std::optional<int32_t> EventMaxDepth(int32_t position) const override {
        if (!eventDepths.count(position)) return std::nullopt;
        return eventDepths.at(position);
    }
    int32_t SoldierAbilityLevel(int32_t rewardId) const override {
        return soldierAbilityLevels.count(rewardId) ? soldierAbilityLevels.at(rewardId) : -1;
    }
};

}  // namespace solvane::testing
