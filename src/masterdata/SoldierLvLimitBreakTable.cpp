/*
 * Builds and loads the level-limit breaks of the soldier kinds and tells whether a soldier is past
 * one. A reward id packs the kind's index and the break's level index, and the level caps are
 * derived from it. Read takes the per-kind lists in array order, and OnLoaded then verifies that
 * position and id agree.
 */
#include "masterdata/SoldierLvLimitBreakTable.h"

#include "growth/ISoldierData.h"
#include "masterdata/MasterText.h"
#include "masterdata/PlayerParamTable.h"

namespace solvane {

SoldierLvLimitBreakMaster::SoldierLvLimitBreakMaster(const PlayerParamMaster& kind,
                                                     int32_t levelIndex) {
    // Break 2 of kind 5 becomes 404005002, which ToPlayerIndex and ToLevelIndex split back into 5
    // and 2. Both numbers must stay within 0 to 999, or one runs into the other's digits.
    rewardId = 404000000 + kind.index * 1000 + levelIndex;
    // The key leaves out the kind, so it identifies a break just within one kind's table.
    key = "level_limit_break_" + std::to_string(levelIndex);
    rarityType = RarityType::Illusion;
    rewardType = RewardType::SoldierLvLimitBreak;
}

void SoldierLvLimitBreakMaster::Read(FieldReader& r) {
    RewardBase::Read(r);
    r.Read("foundCondType", foundCondType);
    r.Read("foundCondValue", foundCondValue);
    r.Read("priceType", priceType);
    r.Read("price", price);
}

std::string SoldierLvLimitBreakMaster::GetDesc(int32_t) const {
    // The requested level is ignored; break 2 yields the caps 299 and 399.
    return MasterText::Format(LvLimitDescKey, {int64_t{BreakMaxLevel()}, int64_t{NextMaxLevel()}});
}

bool SoldierLvLimitBreakMaster::CheckMaxLevel(const ISoldierData& soldier, int32_t) const {
    // With a LevelLimitIndex of 3, breaks 0 to 2 are done and break 3 is still open.
    return LevelIndex() < soldier.LevelLimitIndex();
}

void SoldierLvLimitBreakTable::Read(FieldReader& doc) {
    MasterTable::Read(doc);
    const engine::Json* list = doc.Raw("playerIndex2eachTable");
    // Cleared before the early return, so a document without this list leaves no tables from an
    // earlier read.
    playerIndex2eachTable.clear();
    if (!list || list->is_null()) return;
    if (!list->is_array()) doc.Fail("playerIndex2eachTable", "expected an array of tables");
    // Each entry is {"rows": [...]}, read by the same row reader as the top level.
    for (std::size_t p = 0; p < list->size(); ++p) {
        const engine::Json& each = (*list)[p];
        if (!each.is_object())
            doc.Fail("playerIndex2eachTable[" + std::to_string(p) + "]",
                     "expected an object with \"rows\"");
        FieldReader sub(each, doc.source(), -1, {},
                        "playerIndex2eachTable[" + std::to_string(p) + "].");
        EachSoldierLvLimitBreakTable table;
        sub.ReadRows("rows", table.rows);
        sub.CheckNoUnknownFields();
        // Pushed in array order, even with no rows, because the position is the player index.
        playerIndex2eachTable.push_back(std::move(table));
    }
}

void SoldierLvLimitBreakTable::OnLoaded() {
    for (std::size_t p = 0; p < playerIndex2eachTable.size(); ++p) {
        const auto& each = playerIndex2eachTable[p];
        for (int i = 0; i < each.Count(); ++i) {
            const SoldierLvLimitBreakMaster& row = each[i];
            const std::string where =
                "playerIndex2eachTable[" + std::to_string(p) + "].rows[" + std::to_string(i) + "]";
            // Id 404005002 is accepted just at [5].rows[2].
            if (row.PlayerIndex() != static_cast<int32_t>(p) || row.LevelIndex() != i)
                throw MasterDataError(std::string(AssetKey), where,
                                      "reward id " + std::to_string(row.rewardId) +
                                          " is not break " + std::to_string(i) +
                                          " of player index " + std::to_string(p));
        }
    }
}

const EachSoldierLvLimitBreakTable* SoldierLvLimitBreakTable::GetEachTable(
    int32_t playerIndex) const {
    if (playerIndex < 0 || playerIndex >= static_cast<int32_t>(playerIndex2eachTable.size()))
        return nullptr;
    return &playerIndex2eachTable[static_cast<std::size_t>(playerIndex)];
}

}  // namespace solvane
