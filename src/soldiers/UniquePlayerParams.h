#pragma once
// The battle numbers of the unique soldier standing in one party slot. Most base values come
// from the soldier's own status levels, so two soldiers of one master row fight differently. The
// chara manager makes one per slot once and refills it in place when the slot's soldier, its run
// level or the abilities change; it never owns the soldier, its row or the run's slot record.
// The fighter-facing getters add the boosts of the moment (the attack and walk skills and the
// potion) on every read, so a potion that starts or ends needs no refill (PlayerParamsCommon).
#include <cstdint>
#include <string>

#include "battle/UniquePlayerFighter.h"
#include "growth/PlayerParamsCommon.h"
#include "masterdata/types/BattleStatusType.h"

namespace solvane {

class OnePlayUniqueSoldierData;
class UniquePlayerParamMaster;
class UniqueSoldierData;

class UniquePlayerParams : public PlayerParamsCommon, public IUniqueFighterParams {
public:
    UniquePlayerParams() = default;
    // Every number, the row and the soldier; the slot record and the slot number stay.
    UniquePlayerParams(const UniquePlayerParams& copied) : PlayerParamsCommon() {
        CopyFrom(copied);
    }
    UniquePlayerParams& operator=(const UniquePlayerParams& copied) {
        CopyFrom(copied);
        return *this;
    }
    void CopyFrom(const UniquePlayerParams& copied);

    // Refills the record for the soldier uniqueId standing in the slot at the run level. A
    // soldier whose file cannot be loaded leaves every value as it was.
    void Update(int32_t formingIndex, int32_t uniqueId, int32_t newLevel, const IGameMode& gameMode,
                AbilityManager& ability);

    // IPlayerParams
    // The soldier's own step: the status values, the row's stamina and revival values, and the
    // soldier's own stamina abilities.
    void ApplyParamAfterMaster(int32_t newLevel, const PlayerParamMasterBase& master,
                               const IGameMode& gameMode, AbilityManager& ability) override;

    // An empty slot has no row (the other values are the last soldier's and are not read).
    bool hasMaster() const { return master != nullptr; }
    void ClearMaster() { master = nullptr; }
    UniqueSoldierData* soldierData() const { return uniqueSoldier; }

    // IUniqueFighterParams: the stamina and revival values the unique fighter reads.
    int32_t uniqueId() const override;
    bool IsImmortal() const override;
    float maxSp() const override { return values_.maxSp; }
    float attackSp() const override { return values_.attackSp; }
    float reduceAttackSp() const override { return reduceAttackSp_; }
    float spAttackMultiplier() const override { return spAttackMultiplier_; }
    float recoverSp() const override { return values_.recoverSp; }
    float recoverHp() const override { return values_.recoverHp; }
    float spGuard() const override { return spGuard_; }
    float resurrectionTime() const override { return values_.resurrectionTime; }

    const UniquePlayerParamMaster* master = nullptr;
    UniqueSoldierData* uniqueSoldier = nullptr;
    OnePlayUniqueSoldierData* oneUniqueData = nullptr;
    int32_t formingIndex = 0;
    // Stays None: no step sets it for a unique soldier.
    FighterType fighterType = FighterType::None;

    // Never made by the lane on its own, never the hero, no template view; the name is the
    // soldier's own.
    bool isAutoCreation() const override { return false; }
    bool isYouPlayer() const override { return false; }
    bool hasTemplateView() const override { return false; }
    std::string name() const override;

protected:
    const PlayerParamMasterBase& FilledRow() const override;

private:
    // Reading a row-derived member before the first Update is a programming fault.
    const UniquePlayerParamMaster& Row() const;
    float ApplyBasicStatus(BattleStatusType type) const;

    // Totals of the soldier's own abilities.
    float spGuard_ = 0;
    float reduceAttackSp_ = 0;
    float spAttackMultiplier_ = 0;
};

}  // namespace solvane
