/*
 * Loads the quest rows and serves them by quest id. OnLoaded builds dict_, whose values point into
 * `rows`, and Get, TryGetValue and ContainsValue read that index, so it must be rebuilt whenever
 * the rows change. Keys and Values walk `rows` instead and therefore keep the table's order.
 */
#include "masterdata/QuestTable.h"

#include "masterdata/LevelPurchase.h"
#include "modes/IGameMode.h"

namespace solvane {

void QuestMaster::Read(FieldReader& r) {
    r.Read("questId", questId);
    r.Read("icon", icon);
    r.Read("price", price);
    r.Read("rewardBase", rewardBase);
    r.Read("rewardUp", rewardUp);
    r.Read("costBase", costBase);
    r.Read("requiredMillisecs", requiredMillisecs);
    r.Read("requiredDepth", requiredDepth);
    r.Read("unlockMedal", unlockMedal);
    r.Read("foundType", foundType);
    r.Read("foundValue", foundValue);
}

// At level 10 with a purchase of 5 levels, the mode is asked for the price of 5 levels starting
// from 11.
bool QuestMaster::IsSatisfiedCost(const IGameMode& mode, int32_t level) const {
    const int32_t n = LevelPurchase::CalcLevelUpNum(level);
    // A quest's price is asked from the level after the current one.
    const LevelCost cost = mode.CalcQuestCost(*this, level + 1, n);
    return LevelPurchase::CheckIfIsEnough(mode, cost.currency, cost.amount);
}

QuestTable& QuestTable::operator=(const QuestTable& other) {
    if (this != &other) {
        MasterTable::operator=(other);
        // The copied dict_ would point into the other table's rows, so the index is built again
        // over this table's own.
        OnLoaded();
    }
    return *this;
}

void QuestTable::OnLoaded() {
    // Filled apart from dict_ and moved in at the end, so a duplicate id throws while the previous
    // index is still whole.
    std::unordered_map<int32_t, const QuestMaster*> dict;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!dict.emplace(rows[i].questId, &rows[i]).second)
            throw MasterDataError(std::string(AssetKey), "row " + std::to_string(i),
                                  "a second quest with id " + std::to_string(rows[i].questId));
    }
    dict_ = std::move(dict);
}

const QuestMaster* QuestTable::Get(int32_t questId) const {
    auto it = dict_.find(questId);
    return it == dict_.end() ? nullptr : it->second;
}

// Compares addresses, not contents: a copy of a row with equal fields is not found. It scans the
// whole index.
bool QuestTable::ContainsValue(const QuestMaster& row) const {
    for (const auto& [id, r] : dict_)
        if (r == &row) return true;
    return false;
}

// On a miss `row` is set to null, so the caller's earlier pointer does not survive.
bool QuestTable::TryGetValue(int32_t questId, const QuestMaster*& row) const {
    row = Get(questId);
    return row != nullptr;
}

std::vector<int32_t> QuestTable::Keys() const {
    std::vector<int32_t> keys;
    for (const auto& r : rows) keys.push_back(r.questId);
    return keys;
}

std::vector<const QuestMaster*> QuestTable::Values() const {
    std::vector<const QuestMaster*> values;
    for (const auto& r : rows) values.push_back(&r);
    return values;
}

}  // namespace solvane
