#include "app/usecases/UseCase_BattleSecretBoss.h"

#include "battle/DungeonArea.h"
#include "masterdata/StageTable.h"

namespace solvane {

const StageBossMaster* UseCase_BattleSecretBoss::GetBoss(int32_t secretBossIndex, DungeonArea& area,
                                                         bool) const {
    const StageMaster* stage = area.stage;
    if (!stage || secretBossIndex < 0 ||
        static_cast<std::size_t>(secretBossIndex) >= stage->bosses.size())
        return nullptr;
    return &stage->bosses[static_cast<std::size_t>(secretBossIndex)];
}

}  // namespace solvane
