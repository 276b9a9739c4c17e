#pragma once
// Level arithmetic shared by the growth features: an ability row's value at a level, the cost
// growth of cooking, a monster's experience, the soldier level curve with its action and status
// points, and the reward weight of a contribution rank.
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/BigInteger.h"

namespace solvane {

class EquipMaster;
class SoldierAbilityMaster;
class SoldierData;
class IGameMode;
class OnePlayData;
class UniqueSoldierData;
struct SoldierResultInfo;

class LevelLogic {
public:
    // The row's value at a level: 0 below level 1, else initialValue + (level - 1) x diffValue,
    // kept to 32 bits.
    static int32_t CalcEquipValue(const EquipMaster& master, int32_t newLevel);
    // The ability-point price of a soldier ability's next level: the same at every level.
    static int32_t CalcAbilityCost(const SoldierAbilityMaster& master, int32_t nextLevel);
    // baseCost x 1.2^(nextLevel - 1), the factor being the single-precision 1.2.
    static BigInteger CalcCostSimple(int64_t baseCost, int32_t nextLevel);
    // A fallen monster's experience: its row's experience plus one per 50 levels.
    static int64_t CalcMonsterExp(int64_t masterExp, int32_t level) {
        return masterExp + level / 50;
    }
    // The reward weight of a contribution rank (1-based): 10, 8, 6, 4, 4, 3, 2, 2, then 1.
    static int32_t ConvertRankToExpRate(int32_t rank);
    // Experience needed to go from `currentLevel` to the next level.
    static int32_t CalcLevelUpExp(int32_t currentLevel) {
        const int64_t l = currentLevel;
        return static_cast<int32_t>((l * l - l) / 2 + 10);
    }
    // Ability points gained on reaching `newLevel`: 1 below level 100, 2 in the hundreds, 3 from
    // level 200 on.
    static int32_t CalcAPOnLevelUp(int32_t newLevel) {
        const int32_t q = newLevel / 100;
        return q < 1 ? 1 : q == 1 ? 2 : 3;
    }
    // Status points a unique soldier gains on reaching `newLevel`: the same steps.
    static int32_t CalcStatusPointOnLevelUp(int32_t newLevel) { return CalcAPOnLevelUp(newLevel); }

    // The level a soldier reaches by gaining `gainExp`, with the experience left over and the
    // action points (and, for a unique soldier, status points) gained on the way. Experience
    // beyond the soldier's maximum level is lost. Changes no record.
    static void CalcNextSoldierLevel(const SoldierData& soldierData, int32_t gainExp, bool isUnique,
                                     int32_t& nextLevel, int32_t& leftExp, int32_t& gainAP,
                                     int32_t& gainStatusPoint);
    // The tap row of the experience result: the run's tap damage per second of play (x 1000)
    // as its contribution; 0 for a run without play time.
    static SoldierResultInfo CalcTapResult(const IGameMode& currentMode);
    // The result recomputed from the soldier's current record with five times the gained
    // experience: it replaces the single result, it is not added to it. The tap row is returned
    // unchanged.
    static SoldierResultInfo ApplyMultipleExp(const OnePlayData& one,
                                              const SoldierResultInfo& origin);

    // Shares the run's experience among the soldier kinds and the party's unique soldiers by
    // contribution (damage and attacks per second of play, weighed against the average damage
    // rate) and refills `charaResultList` (the rebirth result's rows) best first. Ranks 1 to 8
    // weigh 10, 8, 6, 4, 4, 3, 2, 2, later ones 1; a soldier at its maximum level keeps its rank
    // with weight 0 and a row without gain; the first entry that contributed nothing ends the
    // list. A unique soldier's share grows by its growth speed. Equal contributions keep their
    // order (kinds by index, then party slots), so one run always gives the same rows. A run
    // without play time counts as one second. Changes no record.
    static void ApplyGainExp(OnePlayData& one, std::vector<SoldierResultInfo>& charaResultList,
                             std::span<UniqueSoldierData* const> formingIndex2UniqueSoldier);
};

}  // namespace solvane
