// The dungeon-lane half of the dungeon mode base: what it reads of the world's fighters.
#include "battle/Fighter.h"
#include "battle/World.h"
#include "modes/AbstractGameMode.h"
#include "save/OnePlayData.h"

namespace solvane {

void AbstractGameMode::SaveLanePositions(OnePlayData& run) {
    Fighter* you = world ? world->You() : nullptr;
    if (!you) return;
    run.dungeon.youX = you->x;
    run.dungeon.youHp = you->hp;
}

}  // namespace solvane
