/*
 * Keeps one event's clear count, boss flags and greatest depth within their rules. Validate has to
 * run before the boss flags can be used, since it creates the list that IsFirstDefeat and
 * SetFirstDefeat index.
 */
#include "save/GameEventData.h"

#include "masterdata/GameEventTable.h"
#include "masterdata/MainGoalTable.h"
#include "save/RecordFields.h"

namespace solvane {

void GameEventData::Validate(const GameEventMaster& /*master*/,
                             const MainGoalTable& mainGoalTable) {
    if (!defeatBosses_) defeatBosses_.emplace();
    // The list only grows: 3 flags against 5 rows gain two false ones, while a shorter table
    // leaves the old flags in place.
    if (defeatBosses_->size() < mainGoalTable.rows.size())
        defeatBosses_->resize(mainGoalTable.rows.size(), false);
}

void GameEventData::IncrementClearCount(const GameEventMaster& master) {
    // Added in 64 bits, since INT32_MAX + 1 would overflow an int32_t. With a limit of 3, a count
    // of 3 gives 4 here and is cut back to 3 below.
    const int64_t next = static_cast<int64_t>(static_cast<int32_t>(clearCount)) + 1;
    // -1 in the row means the clears are not limited.
    const int64_t capped =
        master.maxClearCount < 0 ? next : std::min<int64_t>(next, master.maxClearCount);
    clearCount = static_cast<int32_t>(std::min<int64_t>(capped, INT32_MAX));
}

bool GameEventData::IsFirstDefeat(int bossIndex) const {
    // False also answers an index outside the list or a list not yet created, not just a boss
    // already defeated.
    if (!defeatBosses_ || bossIndex < 0 ||
        static_cast<std::size_t>(bossIndex) >= defeatBosses_->size())
        return false;
    return !(*defeatBosses_)[static_cast<std::size_t>(bossIndex)];
}

bool GameEventData::SetFirstDefeat(int bossIndex, bool isOn) {
    if (!defeatBosses_ || bossIndex < 0 ||
        static_cast<std::size_t>(bossIndex) >= defeatBosses_->size())
        return false;
    // An element of vector<bool> is reached through a proxy, so assigning to this copy still
    // changes the stored flag.
    auto ref = (*defeatBosses_)[static_cast<std::size_t>(bossIndex)];
    // True is returned only when the flag really changes, so a repeated call with the same value
    // gives false.
    if (ref == isOn) return false;
    ref = isOn;
    return true;
}

void GameEventData::UpdateMaxDepth(int depth) {
    if (depth > maxDepth) maxDepth = depth;
}

template <class V>
void GameEventData::Fields(V& v) {
    v("clearCount", clearCount);
    v("gem", gem);
    v("ticket", ticket);
    v("gemElapsedMillisecs", gemElapsedMillisecs);
    v("mainGoalIndex", mainGoalIndex);
    v.OptionalList("defeatBosses", defeatBosses_);
    v("maxDepth", maxDepth);
}

void GameEventData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void GameEventData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
