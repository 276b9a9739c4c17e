/*
 * Keeps a cache of computed parameters, one record per soldier kind and one per forming slot, and
 * announces rises in maximum HP. An update reads the level from the run's roster, recomputes the
 * record with the current mode and the registered ability manager, and compares the maximum HP
 * before and after. Setup must create the records first, and a mode must be set before a record
 * can be computed. Ability totals should be rebuilt before these updates, since the records are
 * computed with the ability manager.
 */
#include "growth/CharaManager.h"

#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"

namespace solvane {

// Replaces all the records, so references and pointers handed out earlier become invalid. A kind's
// position in the cache is its row position in the player table.
void CharaManager::Setup(const MasterManager& master) {
    cachedParams.clear();
    for (std::size_t i = 0; i < master.playerTable.rows.size(); ++i)
        cachedParams.push_back(std::make_unique<PlayerParams>());
    cachedUniqueParams.clear();
    for (int32_t i = 0; i < SolvaneConst::MaxFormingSoldierNum; ++i)
        cachedUniqueParams.push_back(std::make_unique<UniquePlayerParams>());
    Mgr::SetChara(this);
}

CharaManager::~CharaManager() {
    engine::Service<CharaManager>::Clear(this);
}

void CharaManager::Setup() {
    const MasterManager* master = Mgr::MasterOrNull();
    // Falls back to the current master manager when none is registered with Mgr.
    Setup(master ? *master : MasterManager::Current());
}

// Null without a mode or without a run record; the callers then work with level 0.
CharaData* CharaManager::Roster() const {
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    return one ? &one->chara : nullptr;
}

void CharaManager::UpdateAll() {
    // Without this return the first kind would throw, because computing a record needs a mode.
    if (!currentMode) return;
    for (std::size_t i = 0; i < cachedParams.size(); ++i) UpdateCache(static_cast<int32_t>(i));
    UpdateAllUniques();
}

void CharaManager::UpdateAllUniques() {
    if (!currentMode) return;
    for (int32_t i = 0; i < SolvaneConst::MaxFormingSoldierNum; ++i) UpdateUniqueCache(i);
}

// A missing roster or a level list that is too short gives level 0. A bad index is not rejected
// here but logged by UpdateParam.
void CharaManager::UpdateCache(int32_t index) {
    const CharaData* roster = Roster();
    int32_t level = 0;
    if (roster && index >= 0 && static_cast<std::size_t>(index) < roster->playerLevels.size())
        level = roster->playerLevels[static_cast<std::size_t>(index)];
    UpdateParam(index, level);
}

// An empty slot passes level 0 on, and UpdateUniqueParam then clears its record.
void CharaManager::UpdateUniqueCache(int32_t formingIndex) {
    const CharaData* roster = Roster();
    int32_t level = 0;
    if (roster && formingIndex >= 0 &&
        static_cast<std::size_t>(formingIndex) < roster->uniquePlayers.size() &&
        roster->uniquePlayers[static_cast<std::size_t>(formingIndex)])
        level = roster->uniquePlayers[static_cast<std::size_t>(formingIndex)]->level;
    UpdateUniqueParam(formingIndex, level);
}

void CharaManager::UpdateParam(int32_t index, int32_t newLevel) {
    if (index < 0 || static_cast<std::size_t>(index) >= cachedParams.size()) {
        engine::Log::Error("CharaManager.UpdateParam: 不正な index: " + std::to_string(index));
        return;
    }
    PlayerParams& param = *cachedParams[static_cast<std::size_t>(index)];
    // A copy taken before the record is overwritten. Going from 100 to 130 announces 30; going
    // from 130 back to 100 announces nothing.
    const BigInteger before = param.maxHp();
    UpdateParam(param, index, newLevel);
    Raise(false, index, param.maxHp() - before);
}

void CharaManager::UpdateUniqueParam(int32_t formingIndex, int32_t newLevel) {
    // The second bound matters before Setup, when the cache is still empty although the slot
    // number is in range.
    if (formingIndex < 0 || formingIndex >= SolvaneConst::MaxFormingSoldierNum ||
        static_cast<std::size_t>(formingIndex) >= cachedUniqueParams.size()) {
        engine::Log::Error("CharaManager.UpdateUniqueParam: 不正な index: " +
                           std::to_string(formingIndex));
        return;
    }
    UniquePlayerParams* param = cachedUniqueParams[static_cast<std::size_t>(formingIndex)].get();
    if (!param) return;
    const CharaData* roster = Roster();
    const OnePlayUniqueSoldierData* slot = nullptr;
    if (roster && static_cast<std::size_t>(formingIndex) < roster->uniquePlayers.size() &&
        roster->uniquePlayers[static_cast<std::size_t>(formingIndex)])
        slot = &*roster->uniquePlayers[static_cast<std::size_t>(formingIndex)];
    // An empty slot loses its master data but keeps its record object for the next soldier, and no
    // HP change is announced.
    if (!slot || !slot->isExist()) {
        param->ClearMaster();
        return;
    }
    const int32_t uniqueId = slot->uniqueId;
    const BigInteger before = param->maxHp();
    UpdateUniqueParam(formingIndex, *param, uniqueId, newLevel);
    // Listeners get the soldier's unique id here, not the slot number.
    Raise(true, uniqueId, param->maxHp() - before);
}

// Computes into the record it is given and announces nothing, so it also serves for records
// outside the cache. It throws without a mode, where the bulk updates return quietly.
void CharaManager::UpdateParam(PlayerParams& param, int32_t masterIndexOrUniqueId,
                               int32_t newLevel) const {
    if (!currentMode) throw std::logic_error("CharaManager: no game mode is set");
    param.Update(masterIndexOrUniqueId, newLevel, *currentMode, Mgr::Ability());
}

void CharaManager::UpdateUniqueParam(int32_t formingIndex, UniquePlayerParams& param,
                                     int32_t uniqueId, int32_t newLevel) const {
    if (!currentMode) throw std::logic_error("CharaManager: no game mode is set");
    param.Update(formingIndex, uniqueId, newLevel, *currentMode, Mgr::Ability());
}

// Announces a difference the caller has already worked out; no cached record changes.
void CharaManager::UpdateCharaMaxHp(int32_t index, const BigInteger& diffHp) {
    Raise(false, index, diffHp);
}

// Passes on gains alone, so listeners never see a zero or negative difference. `unique` tells them
// whether `id` is a unique id or a kind index.
void CharaManager::Raise(bool unique, int32_t id, const BigInteger& diff) {
    if (diff > 0 && !onCharaMaxHpUpdated.Empty()) onCharaMaxHpUpdated.Invoke(unique, id, diff);
}

// An index out of range throws here, unlike the unique lookup below, which returns false. The
// reference stays valid until the next Setup.
PlayerParams& CharaManager::GetPlayerParam(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= cachedParams.size())
        throw std::out_of_range("CharaManager.GetPlayerParam: no kind " + std::to_string(index));
    return *cachedParams[static_cast<std::size_t>(index)];
}

// `found` can be set even when the result is false, namely for a slot whose record has no master.
// Callers must test the result, not the pointer.
bool CharaManager::TryGetUniquePlayerParam(int32_t formingIndex, UniquePlayerParams*& found) const {
    found = nullptr;
    if (formingIndex < 0 || static_cast<std::size_t>(formingIndex) >= cachedUniqueParams.size())
        return false;
    found = cachedUniqueParams[static_cast<std::size_t>(formingIndex)].get();
    return found && found->hasMaster();
}

// With no manager registered the two skill values default to 100, while the two potion bonuses
// below default to 0.
int32_t CharaManager::Skill1Value() {
    const CharaManager* chara = Mgr::CharaOrNull();
    return chara ? chara->skill1Value : 100;
}

int32_t CharaManager::Skill2Value() {
    const CharaManager* chara = Mgr::CharaOrNull();
    return chara ? chara->skill2Value : 100;
}

int32_t CharaManager::PotionHpUp() {
    const CharaManager* chara = Mgr::CharaOrNull();
    return chara ? chara->potionHpUp : 0;
}

int32_t CharaManager::PotionAtkUp() {
    const CharaManager* chara = Mgr::CharaOrNull();
    return chara ? chara->potionAtkUp : 0;
}

}  // namespace solvane
