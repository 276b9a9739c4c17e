#pragma once
// The monsters' pool: updates every living monster each frame (their attack checks all on the
// same third of the frames), puts new monsters on the lane (the one road by which areas, bosses,
// the defence mode and story commands spawn) and counts the monsters alive.
#include <cstdint>
#include <functional>

#include "battle/ActorPool.h"
#include "battle/CharaPoolBase.h"
#include "battle/CharaViews.h"

namespace solvane {

class DungeonArea;
class MonsterParamMaster;

class EnemyPool : public CharaPoolBase<MonsterView>, public ActorPool {
public:
    using OnDeadCallback = std::function<void(MonsterView&)>;

    void OnUpdate() override;
    void ReturnAll() override { ReturnAllViews(); }

    // Null when nothing was spawned (no row, or no view).
    MonsterFighter* AddMonster(const MonsterParamMaster* paramMaster,
                               FighterVariationType variationType, DungeonArea* area, bool isBoss,
                               int32_t level, OnDeadCallback onReturn = nullptr);
    MonsterFighter* RentMonster(const MonsterParamMaster& param, OnDeadCallback onDead);
    // A monster died (or left): one alive fewer, never below 0.
    void OnDead(MonsterView& monsterView);
    int32_t TotalAliveCount() const { return totalAliveCount; }

    int32_t currentForIndex = -1;
    int32_t totalAliveCount = 0;

protected:
    std::unique_ptr<MonsterView> InstantiateElement() override;
};

}  // namespace solvane
