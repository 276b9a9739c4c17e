#pragma once
// Timed quests: each completion pays a reward; levels are bought with the mode's currency.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "masterdata/MasterTable.h"
#include "masterdata/types/ShopUnlockType.h"

namespace solvane {

class IGameMode;

struct QuestMaster {
    int32_t questId = 0;
    // Picture asset key.
    std::string icon;
    int32_t price = 0;
    double rewardBase = 0;
    double rewardUp = 0;
    double costBase = 0;
    // Time one completion takes.
    int32_t requiredMillisecs = 0;
    // Depth from which the quest can be unlocked.
    int32_t requiredDepth = 0;
    int32_t unlockMedal = 0;
    ShopUnlockType foundType{};
    int32_t foundValue = 0;

    void Read(FieldReader& r);

    std::string nameKey() const { return "quest-name-" + std::to_string(questId); }
    std::string descKey() const { return "quest-desc-" + std::to_string(questId); }

    // Whether the dungeon's current depth has reached `depth` (the mode passes `requiredDepth`).
    static bool IsSatisfiedDepth(int32_t currentDepth, int32_t depth) {
        return currentDepth >= depth;
    }
    // Whether the run can pay the next purchase of levels from `level`.
    bool IsSatisfiedCost(const IGameMode& mode, int32_t level) const;
};

class QuestTable : public MasterTable<QuestMaster> {
public:
    static constexpr std::string_view AssetKey = "master/QuestTable";

    QuestTable() = default;
    QuestTable(const QuestTable& other) : MasterTable(other) { OnLoaded(); }
    QuestTable& operator=(const QuestTable& other);
    QuestTable(QuestTable&&) = default;
    QuestTable& operator=(QuestTable&&) = default;

    // Indexes the rows by quest id; two rows with one id are a data fault (MasterDataError).
    void OnLoaded() override;

    const QuestMaster* Get(int32_t questId) const;
    bool ContainsKey(int32_t questId) const { return dict_.count(questId) != 0; }
    bool ContainsValue(const QuestMaster& row) const;
    bool TryGetValue(int32_t questId, const QuestMaster*& row) const;
    std::vector<int32_t> Keys() const;
    std::vector<const QuestMaster*> Values() const;

private:
    std::unordered_map<int32_t, const QuestMaster*> dict_;
};

}  // namespace solvane
