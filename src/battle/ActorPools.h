#pragma once
// The lane's actor pools the world owns: the soldier, the unique-soldier and the monster pool.
#include "battle/ActorPool.h"
#include "battle/EnemyPool.h"
#include "battle/PlayerPools.h"
