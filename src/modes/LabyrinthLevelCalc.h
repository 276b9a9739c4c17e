#pragma once
// The curves of the two labyrinth events. Monsters, coins and power-up prices scale from values
// each event defines (start coins, monster attack, hit points and coins), read from the mode at
// every call so a value the mode changes later (the boss mode's level) applies at once. The boss
// labyrinth unlocks soldiers, quests and power-ups with medals and sells its soldiers for medals.
#include "modes/NormalLevelCalc.h"

namespace solvane {

class LabyrinthGameMode;
class LabyrinthBossGameMode;

class LabyrinthLevelCalc : public NormalLevelCalc {
public:
    explicit LabyrinthLevelCalc(LabyrinthGameMode* gameMode);

    // Event attack and hit points on the labyrinth curves; monsters grow faster, heavier and
    // quicker to strike up to level 300; deep monsters double-attack.
    void CalcMonsterParam(MonsterParams& param, int32_t level,
                          const MonsterParamMaster& master) const override;
    // paramBase x 1.35^(level - 1) x 2^(level / 10) x 5^(level / 100).
    BigInteger Calc3Atk(const BigInteger& paramBase, float level) const override;
    // paramBase x 1.3585^(level - 1) x 2^(level / 10) x 5^(level / 100).
    BigInteger Calc3Hp(const BigInteger& paramBase, int32_t level) const override;
    // Portals are free in the labyrinths.
    BigInteger CalcPortalCost(int32_t baseCost, int32_t nextLevel) const override;
    // (baseCost x start coins / 600) x 1.8^(level - 1).
    BigInteger CalcSkillCost(int32_t baseCost, int32_t nextLevel) const override;
    // Start coins x 5^num / 4.
    BigInteger CalcGachaCost(int32_t drawIndex, int32_t num) const override;
    // The event's monster coins x 1.336^level x 2^(level / 10) x 5^(level / 100).
    BigInteger CalcCoin(int32_t level) const override;

    LabyrinthGameMode* mode;
};

class LabyrinthBossLevelCalc : public NormalLevelCalc {
public:
    explicit LabyrinthBossLevelCalc(LabyrinthBossGameMode* gameMode);

    // Bosses fight 20 levels above the boss level with the boss values and double-attack more
    // the higher they are; ordinary monsters use the monster values.
    void CalcMonsterParam(MonsterParams& param, int32_t level,
                          const MonsterParamMaster& master) const override;
    // The labyrinth curves without the step factors.
    BigInteger Calc3Atk(const BigInteger& paramBase, float level) const override;
    BigInteger Calc3Hp(const BigInteger& paramBase, int32_t level) const override;
    BigInteger CalcPortalCost(int32_t baseCost, int32_t nextLevel) const override;
    BigInteger CalcSkillCost(int32_t baseCost, int32_t nextLevel) const override;
    // The medals that unlock the soldier kind at that position of the player table (the count
    // of draws does not matter); a position outside the table throws.
    BigInteger CalcGachaCost(int32_t drawIndex, int32_t num) const override;
    CurrencyType GetGachaCurrencyType() const override { return CurrencyType::Medal; }
    BigInteger CalcCoin(int32_t level) const override;
    // First levels are bought alone, with medals; later ones with coins as usual.
    LevelCost CalcPlayerUnlockCost(const PlayerParamMaster& master, int32_t currentLv,
                                   int32_t levelUpNum) const override;
    LevelCost CalcQuestUnlockCost(const QuestMaster& master, int32_t newLevel,
                                  int32_t levelUpNum) const override;
    // A power-up without a medal price (-1) unlocks with coins.
    LevelCost CalcPowerUpUnlockCost(const PowerUpMaster& master, int32_t currentLv,
                                    int32_t levelUpNum) const override;

    LabyrinthBossGameMode* mode;
};

// The medal price of the soldier kind at a position of the player table; throws outside it.
BigInteger UnlockMedalsAt(int32_t drawIndex);

}  // namespace solvane
