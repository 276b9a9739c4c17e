#pragma once
// The curves of the wave-defence event: gentle monster growth with combat values that ramp with
// the wave level, medal prices for first levels and soldier draws, event abilities that flatten
// the quest and tap cost curves and steepen the coin curve, and unique soldiers at fifty times
// the price.
#include "modes/AbstractLevelCalc.h"

namespace solvane {

class DefendLevelCalc : public AbstractLevelCalc {
public:
    explicit DefendLevelCalc(IGameMode* gameMode) : AbstractLevelCalc(gameMode) {}

    // Takes the event and the two cost-down abilities once, for the whole run.
    void PrepareAbilityValueAndSetEventId(int32_t eventIndex);

    void CalcMonsterParam(MonsterParams& param, int32_t level,
                          const MonsterParamMaster& master) const override;
    // paramBase x 1.2^(level - 1).
    BigInteger Calc3Atk(const BigInteger& paramBase, float level) const override;
    BigInteger Calc3Hp(const BigInteger& paramBase, int32_t level) const override;
    // 1.14^(level - 1) x 1.5^(level / 10) x baseCost.
    BigInteger CalcPlayerCost(int32_t baseCost, int32_t newLevel) const override;
    // (1.155 - questCostDown)^(level - 1) x 1.5^(level / 10) x baseCost.
    BigInteger CalcQuestCost(double baseCost, int32_t newLevel) const override;
    BigInteger CalcPortalCost(int32_t baseCost, int32_t nextLevel) const override;
    // baseCost x (1.21 - costDown)^(level - 1), no floor: a large ability makes levels cheaper.
    BigInteger CalcTapCost(int32_t baseCost, int32_t nextLevel) const override;
    BigInteger CalcSkillCost(int32_t baseCost, int32_t nextLevel) const override;
    // The medals of the soldier kind at that position of the player table; throws outside it.
    BigInteger CalcGachaCost(int32_t drawIndex, int32_t num) const override;
    CurrencyType GetGachaCurrencyType() const override { return CurrencyType::Medal; }
    // 240 x (1.17 + coin ability share)^level, the ability read at every call.
    BigInteger CalcCoin(int32_t level) const override;
    LevelCost CalcPlayerUnlockCost(const PlayerParamMaster& master, int32_t currentLv,
                                   int32_t levelUpNum) const override;
    LevelCost CalcQuestUnlockCost(const QuestMaster& master, int32_t newLevel,
                                  int32_t levelUpNum) const override;
    LevelCost CalcPowerUpUnlockCost(const PowerUpMaster& master, int32_t currentLv,
                                    int32_t levelUpNum) const override;
    // A unique soldier is priced as a soldier kind of fifty times its base cost.
    LevelCost CalcUniqueSoldierCost(const UniquePlayerParams& param, int32_t currentLv,
                                    int32_t levelUpNum) const override;

    using AbstractLevelCalc::CalcQuestCost;

    float questCostDown = 0;
    float costDown = 0;
    int32_t eventId = 0;
};

}  // namespace solvane
