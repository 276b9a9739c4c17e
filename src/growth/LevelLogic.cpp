#include "growth/LevelLogic.h"

#include <cmath>
#include <stdexcept>

#include "masterdata/EquipMaster.h"
#include "masterdata/SoldierAbilityTable.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SoldierData.h"

namespace solvane {

int32_t LevelLogic::CalcEquipValue(const EquipMaster& master, int32_t newLevel) {
    return static_cast<int32_t>(master.ValueAt(newLevel));
}

int32_t LevelLogic::CalcAbilityCost(const SoldierAbilityMaster& master, int32_t) {
    return master.baseCostExp;
}

BigInteger LevelLogic::CalcCostSimple(int64_t baseCost, int32_t nextLevel) {
    const double factor = static_cast<double>(1.2f);
    return BigInteger(static_cast<double>(baseCost) *
                      std::pow(factor, static_cast<double>(nextLevel) - 1.0));
}

int32_t LevelLogic::ConvertRankToExpRate(int32_t rank) {
    static constexpr int32_t rates[] = {10, 8, 6, 4, 4, 3, 2, 2};
    if (rank < 1 || rank > 8) return 1;
    return rates[rank - 1];
}

void LevelLogic::CalcNextSoldierLevel(const SoldierData& soldierData, int32_t gainExp,
                                      bool isUnique, int32_t& nextLevel, int32_t& leftExp,
                                      int32_t& gainAP, int32_t& gainStatusPoint) {
    // 64-bit while adding up, so a huge gain cannot wrap into a loss.
    int64_t left = int64_t{static_cast<int32_t>(soldierData.exp)} + gainExp;
    nextLevel = soldierData.level;
    gainAP = 0;
    gainStatusPoint = 0;
    const int32_t max = soldierData.MaxLevel();
    while (nextLevel < max) {
        const int32_t need = CalcLevelUpExp(nextLevel);
        if (left < need) {
            leftExp = static_cast<int32_t>(left);
            return;
        }
        left -= need;
        ++nextLevel;
        gainAP += CalcAPOnLevelUp(nextLevel);
        if (isUnique) gainStatusPoint += CalcStatusPointOnLevelUp(nextLevel);
    }
    leftExp = 0;
}

SoldierResultInfo LevelLogic::CalcTapResult(const IGameMode& currentMode) {
    OnePlayData* one = currentMode.one();
    if (!one) throw std::logic_error("LevelLogic.CalcTapResult: the mode has no run");
    const double tapDamage = one->statistics.GetValue(OnePlayStatsCategory::TapDamage);
    const double playTime = one->statistics.GetValue(OnePlayStatsCategory::PlayTime);
    // A run without play time would divide by zero and show an endless contribution.
    const double contribution = playTime > 0 ? tapDamage / playTime * 1000 : 0;
    return SoldierResultInfo::GenerateTapResult(BigInteger(contribution), BigInteger(tapDamage));
}

SoldierResultInfo LevelLogic::ApplyMultipleExp(const OnePlayData& one,
                                               const SoldierResultInfo& origin) {
    if (origin.Index < 0 || !origin.soldierData) return origin;
    const SoldierData& soldier = *origin.soldierData;
    const int64_t five = int64_t{origin.GainExp} * 5;
    const int32_t gain = five > INT32_MAX ? INT32_MAX : static_cast<int32_t>(five);
    int32_t nextLevel = 0, leftExp = 0, gainAP = 0, gainStatusPoint = 0;
    CalcNextSoldierLevel(soldier, gain, origin.IsUnique, nextLevel, leftExp, gainAP,
                         gainStatusPoint);
    return SoldierResultInfo::Create(one, soldier.level, soldier.exp, soldier.ap, nextLevel, gain,
                                     leftExp, gainAP, gainStatusPoint, origin.Contribution,
                                     origin.Index, origin.Damage, origin.IsUnique,
                                     origin.soldierData);
}

}  // namespace solvane
