/*
 * Ties a parameter set to a saved unique soldier and works out its battle values. Update finds the
 * record, its master row and its place in the current run, and sets these pointers before it hands
 * over to IPlayerParamsExtension::UpdateParam. ApplyParamAfterMaster reads them to turn status
 * levels into values and then applies the ability percentages. The accessors at the end cope with
 * a set that has no soldier yet, except Row and FilledRow, which throw.
 */
#include "soldiers/UniquePlayerParams.h"

#include <stdexcept>

#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/IPlayerParamsExtension.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "soldiers/UniqueLevelLogic.h"

namespace solvane {

// The master row and the soldier are shared through their pointers, not duplicated. formingIndex
// and oneUniqueData are left as they are in this object.
void UniquePlayerParams::CopyFrom(const UniquePlayerParams& copied) {
    values_ = copied.values_;
    spGuard_ = copied.spGuard_;
    reduceAttackSp_ = copied.reduceAttackSp_;
    spAttackMultiplier_ = copied.spAttackMultiplier_;
    fighterType = copied.fighterType;
    master = copied.master;
    uniqueSoldier = copied.uniqueSoldier;
}

void UniquePlayerParams::Update(int32_t slot, int32_t uniqueId, int32_t newLevel,
                                const IGameMode& gameMode, AbilityManager& ability) {
    SaveManager* save = Mgr::SaveOrNull();
    UniqueSoldierData* soldier = nullptr;
    // An unknown id returns with the whole set unchanged, so it still describes the soldier it
    // held before.
    if (!save || !save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
                      .TryLoadSoldierData(uniqueId, soldier))
        return;
    const auto& rows = MasterManager::Current().uniquePlayerTable.rows;
    const int32_t index = soldier->MasterIndex();
    // Checked before any member changes, so a throw leaves the previous soldier in place.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        throw std::out_of_range("UniquePlayerParams.Update: no unique row " +
                                std::to_string(index));
    // Points into the master table, so the row must stay where it is for as long as this set is
    // used.
    master = &rows[static_cast<std::size_t>(index)];
    uniqueSoldier = soldier;
    formingIndex = slot;
    // Cleared first, so that without a run, or with an empty or out-of-range slot, no pointer to
    // an earlier soldier's run data remains.
    oneUniqueData = nullptr;
    if (OnePlayData* one = gameMode.one()) {
        auto& slots = one->chara.uniquePlayers;
        if (slot >= 0 && static_cast<std::size_t>(slot) < slots.size() &&
            slots[static_cast<std::size_t>(slot)])
            oneUniqueData = &*slots[static_cast<std::size_t>(slot)];
    }
    IPlayerParamsExtension::UpdateParam(*this, newLevel, *master, uniqueId, gameMode, ability);
}

// Needs uniqueSoldier to be set; there is no check here.
float UniquePlayerParams::ApplyBasicStatus(BattleStatusType type) const {
    return UniqueLevelLogic::CalcBasicStatusValue(type,
                                                  uniqueSoldier->uniqueStatus.GetTotalLevel(type));
}

void UniquePlayerParams::ApplyParamAfterMaster(int32_t, const PlayerParamMasterBase&,
                                               const IGameMode&, AbilityManager& ability) {
    using S = BattleStatusType;
    using A = AbilityType;
    PlayerParamValues& p = values_;
    const UniquePlayerParamMaster& row = Row();
    const int32_t id = uniqueId();
    // Abilities of this one soldier, looked up by its id, unlike the ability.Get call below, which
    // goes by the row's type.
    auto U = [&](A type) { return ability.GetUnique(id, type); };
    // The base values are assigned anew before the percentages multiply them, so a repeated call
    // does not compound the bonuses.
    p.maxHp1 = BigInteger(ApplyBasicStatus(S::Hp));
    p.atk1 = BigInteger(ApplyBasicStatus(S::Atk));
    p.walkSpd1 = ApplyBasicStatus(S::WalkSpd);
    p.atkRange = ApplyBasicStatus(S::AttackRange);
    p.multipleRange = ApplyBasicStatus(S::MultipleRange);
    p.secsPerAtk = ApplyBasicStatus(S::AttackSpd);
    p.knockBack = ApplyBasicStatus(S::KnockBack);
    p.weight = ApplyBasicStatus(S::Weight);
    p.maxSp = ApplyBasicStatus(S::Stamina);
    // The fraction of the cost is cut off, not rounded.
    p.baseCost = static_cast<int32_t>(ApplyBasicStatus(S::BaseCost));
    // These four come from the master row and do not depend on status levels.
    p.attackSp = row.attackSp;
    p.recoverHp = row.recoverHp;
    p.recoverSp = row.recoverSp;
    p.resurrectionTime = row.resurrectionTime;
    // A bonus of 30 multiplies by 130 / 100.
    p.atk1 = p.atk1 * (static_cast<float>(U(A::SpAttack)) + 100.0f) / 100;
    p.maxSp = p.maxSp * (static_cast<float>(U(A::SpUp)) + 100.0f) / 100.0f;
    spGuard_ = static_cast<float>(U(A::SpGuard));
    p.recoverHp = p.recoverHp * (100.0f + static_cast<float>(U(A::HpRecoveryUp))) / 100.0f;
    // The soldier's own bonus and the one for its type are added before they apply: 20 and 10 give
    // 1.3 times the recovery, not 1.2 * 1.1 = 1.32.
    p.recoverSp =
        p.recoverSp *
        static_cast<float>(100 + U(A::SpRecoveryUp) + ability.Get(row.type, A::SpRecoveryUp)) /
        100.0f;
    reduceAttackSp_ = static_cast<float>(U(A::SpReduce));
    spAttackMultiplier_ = static_cast<float>(U(A::SpAttack));
}

// Turns a read before a successful Update into an exception instead of a null dereference.
const UniquePlayerParamMaster& UniquePlayerParams::Row() const {
    if (!master) throw std::logic_error("UniquePlayerParams: read without a soldier");
    return *master;
}

const PlayerParamMasterBase& UniquePlayerParams::FilledRow() const {
    return Row();
}

bool UniquePlayerParams::IsImmortal() const {
    return uniqueSoldier && uniqueSoldier->IsImmortal();
}

// Without a soldier the id is -1.
int32_t UniquePlayerParams::uniqueId() const {
    return uniqueSoldier ? uniqueSoldier->UniqueId() : -1;
}

std::string UniquePlayerParams::name() const {
    return uniqueSoldier ? uniqueSoldier->Name() : std::string();
}

}  // namespace solvane
