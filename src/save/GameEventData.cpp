#include "save/GameEventData.h"

#include "masterdata/GameEventTable.h"
#include "masterdata/MainGoalTable.h"
#include "save/RecordFields.h"

namespace solvane {

void GameEventData::Validate(const GameEventMaster& /*master*/,
                             const MainGoalTable& mainGoalTable) {
    if (!defeatBosses) defeatBosses.emplace();
    if (defeatBosses->size() < mainGoalTable.rows.size())
        defeatBosses->resize(mainGoalTable.rows.size(), false);
}

void GameEventData::IncrementClearCount(const GameEventMaster& master) {
    const int64_t next = static_cast<int64_t>(static_cast<int32_t>(clearCount)) + 1;
    // -1 in the row means the clears are not limited.
    const int64_t capped =
        master.maxClearCount < 0 ? next : std::min<int64_t>(next, master.maxClearCount);
    clearCount = static_cast<int32_t>(std::min<int64_t>(capped, INT32_MAX));
}

bool GameEventData::IsFirstDefeat(int bossIndex) const {
    if (!defeatBosses || bossIndex < 0 ||
        static_cast<std::size_t>(bossIndex) >= defeatBosses->size())
        return false;
    return !(*defeatBosses)[static_cast<std::size_t>(bossIndex)];
}

bool GameEventData::SetFirstDefeat(int bossIndex, bool isOn) {
    if (!defeatBosses || bossIndex < 0 ||
        static_cast<std::size_t>(bossIndex) >= defeatBosses->size())
        return false;
    auto ref = (*defeatBosses)[static_cast<std::size_t>(bossIndex)];
    if (ref == isOn) return false;
    ref = isOn;
    return true;
}

void GameEventData::UpdateMaxDepth(int depth) {
    if (depth > maxDepth) maxDepth = depth;
}

void GameEventData::WriteFields(Json& data) const {
    WriteField(data, "clearCount", clearCount);
    WriteField(data, "gem", gem);
    WriteField(data, "ticket", ticket);
    WriteField(data, "gemElapsedMillisecs", gemElapsedMillisecs);
    WriteField(data, "mainGoalIndex", mainGoalIndex);
    if (defeatBosses)
        WriteField(data, "defeatBosses", *defeatBosses);
    else
        data["defeatBosses"] = nullptr;
    WriteField(data, "maxDepth", maxDepth);
}

void GameEventData::ReadFields(const Json& data) {
    ReadField(data, "clearCount", clearCount);
    ReadField(data, "gem", gem);
    ReadField(data, "ticket", ticket);
    ReadField(data, "gemElapsedMillisecs", gemElapsedMillisecs);
    ReadField(data, "mainGoalIndex", mainGoalIndex);
    if (auto it = data.find("defeatBosses"); it != data.end()) {
        if (it->is_null()) {
            defeatBosses.reset();
        } else {
            std::vector<bool> list;
            ReadList(data, "defeatBosses", list);
            defeatBosses = std::move(list);
        }
    }
    ReadField(data, "maxDepth", maxDepth);
}

}  // namespace solvane
