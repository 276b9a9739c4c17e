#pragma once
// A soldier's growth record as the ability rows and the ability rules use it: its level and boss
// progress, the number of level-limit breaks done, the state of each ability row (under the
// row's reward id) and its action points. The soldier record implements it.
#include <cstdint>

namespace solvane {

class ISoldierData {
public:
    virtual ~ISoldierData() = default;
    virtual int32_t Level() const = 0;
    virtual int32_t SoloReachBossIndex() const = 0;
    virtual int32_t OnlyDefeatBossIndex() const = 0;
    virtual int32_t LevelLimitIndex() const = 0;
    virtual void SetLevelLimitIndex(int32_t value) = 0;
    // The learnt level of an ability row; 0 when it is not learnt.
    virtual int GetAbilityLevel(int rewardId) = 0;
    virtual void SetFound(int32_t rewardId) = 0;
    virtual void SetHidden(int32_t rewardId, bool hidden) = 0;
    // Adds levels to a row, up to maxLevel; returns the new level.
    virtual int AddAbility(int rewardId, int addedSize, int maxLevel) = 0;
    // Spends action points; when they do not suffice they drop to 0 and the answer is false.
    virtual bool Consume(int cost) = 0;
};

}  // namespace solvane
