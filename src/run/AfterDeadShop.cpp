/*
 * Picks the master rows for each panel of the after-death shop and decides which of them show.
 * FromMaster gathers the tables into one AfterDeadShopRows, the five list builders read it and
 * return row pointers in panel order, and the Refresh methods set `visible` on row states from the
 * player's records. The lists hold pointers into the master data and own nothing, so they are
 * valid only while that data stays in place.
 */
#include "run/AfterDeadShop.h"

#include <map>

#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"

namespace solvane {

AfterDeadShopRows AfterDeadShopRows::FromMaster(const MasterManager& master) {
    AfterDeadShopRows rows;
    for (int i = 0; i < master.shopTable.Count(); ++i)
        rows.shopTable.push_back(&master.shopTable[i]);
    rows.shopArtifactShopTable = master.shopArtifactShopTable;
    rows.questAutoShopTable = master.questAutoShopTable;
    rows.characterUnlockShopTable = master.characterUnlockShopTable;
    rows.characterLockShopTable = master.characterLockShopTable;
    rows.secretBossDefinitionShopTable = master.secretBossDefinitionShopTable;
    rows.secretBossTicket = master.GetShopMaster(SolvaneConst::shopIdSecretBossTicket);
    // The lambda keeps a bare pointer to the master, so `artifactTargetIndex` must not be called
    // once the master is gone.
    const MasterManager* m = &master;
    rows.artifactTargetIndex = [m](int rewardId) {
        const ShopArtifactMaster* def = m->shopArtifactTable.FindByRewardId(rewardId);
        return def ? def->targetIndex : -1;
    };
    return rows;
}

// Routes are bit flags: one shared bit is enough. A row with bits 011 matches route 010, while a
// row with bits 100 does not; a row or a route of 0 matches nothing.
bool AfterDeadShop::RouteMatches(const ShopMaster& row, AcquisitionRouteType route) {
    return (static_cast<int>(row.routeType) & static_cast<int>(route)) != 0;
}

std::vector<const ShopMaster*> AfterDeadShop::Quest(const AfterDeadShopRows& rows,
                                                    const std::vector<bool>& isQuestAuto) {
    // Keyed by the quest's position. Of two artifact rows with the same target the later one
    // stays, and a row without a definition lands under -1, which the loop below never looks up
    // because it counts from 0.
    std::map<int, const ShopMaster*> artifactByQuest;
    for (const ShopMaster* row : rows.shopArtifactShopTable)
        if (row->afterDeadShopType == AfterDeadShopType::Quest && rows.artifactTargetIndex)
            artifactByQuest[rows.artifactTargetIndex(row->rewardId)] = row;
    std::vector<const ShopMaster*> out;
    for (size_t i = 0; i < rows.questAutoShopTable.size(); ++i) {
        // A quest beyond the end of `isQuestAuto` counts as not automated. Automation removes the
        // quest's own row but not its artifact row: for two quests with flags {true}, the list is
        // artifact 0, quest 1, artifact 1, leaving out an artifact that has no row.
        const bool automated = i < isQuestAuto.size() && isQuestAuto[i];
        if (!automated) out.push_back(rows.questAutoShopTable[i]);
        if (auto it = artifactByQuest.find(static_cast<int>(i)); it != artifactByQuest.end())
            out.push_back(it->second);
    }
    return out;
}

std::vector<const ShopMaster*> AfterDeadShop::Soldier(const AfterDeadShopRows& rows,
                                                      AcquisitionRouteType route) {
    std::vector<const ShopMaster*> out;
    for (const ShopMaster* row : rows.characterUnlockShopTable)
        if (RouteMatches(*row, route)) out.push_back(row);
    // Lock rows skip the route test; RefreshSoldierRows later shows them by the character's state.
    for (const ShopMaster* row : rows.characterLockShopTable) out.push_back(row);
    return out;
}

std::vector<const ShopMaster*> AfterDeadShop::Func(const AfterDeadShopRows& rows,
                                                   AcquisitionRouteType route) {
    std::vector<const ShopMaster*> out;
    for (const ShopMaster* row : rows.shopTable)
        if (row->shopType == ShopType::AfterDead && RouteMatches(*row, route)) out.push_back(row);
    for (const ShopMaster* row : rows.shopArtifactShopTable)
        if (row->afterDeadShopType == AfterDeadShopType::Func) out.push_back(row);
    return out;
}

std::vector<const ShopMaster*> AfterDeadShop::Emerald(const AfterDeadShopRows& rows,
                                                      AcquisitionRouteType route) {
    std::vector<const ShopMaster*> out;
    for (const ShopMaster* row : rows.shopTable)
        if (row->shopType == ShopType::AfterDead && RouteMatches(*row, route)) out.push_back(row);
    // Here the price decides and the route is not tested, so an emerald-priced unlock row can be
    // listed by both this panel and Soldier.
    for (const ShopMaster* row : rows.characterUnlockShopTable)
        if (row->priceType == CurrencyType::Emerald) out.push_back(row);
    for (const ShopMaster* row : rows.shopArtifactShopTable)
        if (row->afterDeadShopType == AfterDeadShopType::Emerald) out.push_back(row);
    return out;
}

std::vector<const ShopMaster*> AfterDeadShop::Boss(const AfterDeadShopRows& rows,
                                                   AcquisitionRouteType route) {
    std::vector<const ShopMaster*> out;
    // The ticket leads the list whatever the route, when the master has one.
    if (rows.secretBossTicket) out.push_back(rows.secretBossTicket);
    for (const ShopMaster* row : rows.shopArtifactShopTable) {
        if (!RouteMatches(*row, route) || row->afterDeadShopType != AfterDeadShopType::Boss)
            continue;
        out.push_back(row);
        // Definition rows follow directly behind the artifact row of their stage. The stage comes
        // from the reward id on one side and from the shop id on the other, each with its own
        // converter, so the two must yield the same index for a row to be listed.
        const int stage = SecretBossMasterCreator::ToStageIndex(row->rewardId);
        for (const ShopMaster* def : rows.secretBossDefinitionShopTable)
            if (RouteMatches(*def, route) && Utils::ToStageIndex(def->shopId) == stage)
                out.push_back(def);
    }
    return out;
}

void AfterDeadShop::RefreshSoldierRows(std::vector<ShopRowState>& rows,
                                       const AfterDeadShopState& state) {
    for (ShopRowState& row : rows) {
        const ShopMaster& m = *row.master;
        // A row that fails its flag condition is skipped, not hidden: it keeps the visibility it
        // had before.
        if (state.meetsFlagCondition && !state.meetsFlagCondition(m)) continue;
        // The last three digits of the shop id are the character index, so 12007 gives 7.
        const int c = m.shopId % 1000;
        const bool unlocked = state.isCharacterUnlocked && state.isCharacterUnlocked(c);
        const bool locked = state.isCharacterLocked && state.isCharacterLocked(c);
        // The two conditions are exact opposites, so a character's unlock and lock rows are not
        // both shown once both are refreshed. Not unlocked shows the unlock row, unlocked and not
        // locked shows the lock row, and unlocked but locked shows the unlock row again.
        if (m.rewardType == RewardType::CharacterUnlock)
            row.visible = !unlocked || locked;
        else if (m.rewardType == RewardType::CharacterLock)
            row.visible = unlocked && !locked;
    }
}

void AfterDeadShop::RefreshFuncRow(ShopRowState& row, const AfterDeadShopState& state) {
    if (row.master->rewardType != RewardType::ModeChange) return;
    const auto m = static_cast<GameModeType>(Utils::ToIndexFromRewardId(row.master->rewardId));
    // With no mode chosen for after the rebirth, only a row for Hard shows. Once a mode is chosen,
    // its own row hides and the rows of other modes show.
    if (state.nextModeAfterRebirth == GameModeType::None)
        row.visible = m == GameModeType::Hard;
    else
        row.visible = m != state.nextModeAfterRebirth;
}

void AfterDeadShop::RefreshEmeraldRow(ShopRowState& row, const AfterDeadShopState& state) {
    if (row.master->rewardType != RewardType::ModeChange) return;
    const auto m = static_cast<GameModeType>(Utils::ToIndexFromRewardId(row.master->rewardId));
    // With no mode chosen Hard is the hidden one, the reverse of RefreshFuncRow. Once a mode is
    // chosen, both methods follow the same rule.
    const GameModeType hidden = state.nextModeAfterRebirth == GameModeType::None
                                    ? GameModeType::Hard
                                    : state.nextModeAfterRebirth;
    row.visible = m != hidden;
}

}  // namespace solvane
