#pragma once
// How a soldier kind (or a unique soldier) comes to its abilities and breaks its level limit: a
// row is hidden until its hidden condition holds, then shown until its found condition holds,
// then learnt level by level. The checks write the row's new state into the soldier record at
// once; the caller saves the record and rebuilds the ability sums.
#include <cstdint>

#include "masterdata/types/AbilityFoundCondType.h"

namespace solvane {

class IGameMode;
class ISoldierAbility;
class ISoldierData;
class PlayerParamMasterBase;
class SoldierAbilityMaster;
class SoldierLvLimitBreakMaster;

// Where a row stands for a soldier.
enum class AbilityStatusType : std::int32_t {
    Hidden = -2,
    NotFound = 0,
    CanLevelUp = -1,
    MaxLevel = 999,
};

class SoldierAbilityLogic {
public:
    // Whether a found (or hidden) condition holds for the soldier. Counters the game does not
    // keep (monsters defeated, deaths, distance walked) never hold.
    static bool CheckCondition(AbilityFoundCondType foundCondType, int64_t value,
                               const PlayerParamMasterBase& playerMaster,
                               ISoldierData& soldierData);
    // Moves the row forward as far as its conditions allow. levelInt is the row's state in the
    // record (0 hidden, -2 shown, -1 found, above 0 learnt), or -2 to test the found condition
    // alone.
    static AbilityStatusType CheckFound(const ISoldierAbility& ability,
                                        const PlayerParamMasterBase& playerMaster,
                                        ISoldierData& soldierData, int32_t levelInt);
    // Learns one more level for `cost` action points; false at the row's maximum. The caller has
    // checked that the points suffice.
    static bool TryLevelUp(const SoldierAbilityMaster& master, int32_t cost, int32_t currentLv,
                           int32_t newLevel, ISoldierData& soldierData);
    // Pays the row's price and raises the soldier's level limit by one step. Refused (false)
    // when the row is not found or already done, free (a row without a price), unaffordable
    // (with the currency's message) or not the next step.
    static bool TryBreakLevelLimit(IGameMode* currentMode, const SoldierLvLimitBreakMaster& master,
                                   const PlayerParamMasterBase& playerMaster,
                                   ISoldierData& soldierData);
};

}  // namespace solvane
