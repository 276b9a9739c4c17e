/*
 * Keeps the battle clock as one float in a service slot, shared by all callers of these static
 * functions.
 */
#include "battle/GameTime.h"

#include <algorithm>

#include "battle/BattleServices.h"
#include "engine/Time.h"

namespace solvane {

float GameTime::time() {
    return BattleService<GameClock>().time;
}

void GameTime::SetTime(float value) {
    BattleService<GameClock>().time = value;
}

float GameTime::unscaledDeltaTime() {
    return std::min(engine::Time::unscaledDeltaTime(), 1.0f);
}

void GameTime::Initialize() {
    BattleService<GameClock>().time = 0.0f;
}

void GameTime::OnUpdate(float deltaTime) {
    // Added as given; the one-second cap applies only to unscaledDeltaTime.
    BattleService<GameClock>().time += deltaTime;
}

}  // namespace solvane
