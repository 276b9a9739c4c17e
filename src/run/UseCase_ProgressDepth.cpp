#include "app/usecases/UseCase_ProgressDepth.h"

#include <algorithm>

#include "app/Main.h"
#include "battle/DungeonArea.h"
#include "battle/Fighter.h"
#include "battle/World.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {

void UseCase_ProgressDepth::OnDepthUpdated(int32_t newDepth, bool isCheckBossX) {
    World* world = main ? main->world : nullptr;
    IGameMode* mode = world ? world->currentMode : nullptr;
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one) return;
    DungeonData& dungeon = one->dungeon;
    if (newDepth <= dungeon.Depth()) return;
    newDepth = std::min(newDepth, mode->maxDepth());
    if (isCheckBossX && world->dungeon) {
        DungeonArea* bossArea = world->dungeon->Find((dungeon.currentBossIndex() + 1) * 10 - 1);
        MonsterFighter* boss = bossArea ? bossArea->assignedBoss : nullptr;
        if (boss && !boss->isDead())
            newDepth = std::min(newDepth, FloorToInt(static_cast<double>(boss->x)) - 1);
    }
    if (newDepth <= dungeon.Depth()) return;
    dungeon.OnDepthUpdated(newDepth);
    one->statistics.UpdateMaxValue(OnePlayStatsCategory::MaxDepth, newDepth);
    if (SaveManager* save = Mgr::SaveOrNull())
        save->Get<PlayData>(SaveRecordSlot::play)
            .playStats.UpdateMaxValue(mode->MaxDepthCategoryOfPlayData(), newDepth);
    if (world->dungeon) {
        DungeonArea* current = world->dungeon->currentDungeon();
        if (current && newDepth >= current->Depth())
            world->dungeon->DeactivateCurrentDungeonAndNextAreaActive(newDepth);
    }
}

}  // namespace solvane
