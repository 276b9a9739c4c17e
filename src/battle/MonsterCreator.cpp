/*
 * Draws the variation of the next monster and sets the clock time at which it is due.
 */
#include "battle/MonsterCreator.h"

#include "battle/GameTime.h"
#include "engine/Random.h"

namespace solvane {

MonsterCreator::MonsterCreator(const MonsterParamMaster* master, float minTime, float maxTime,
                               const std::vector<float>& variationProb)
    : paramMaster(master),
      minCreationTime(minTime),
      maxCreationTime(maxTime),
      variationWAM(variationProb) {}

FighterVariationType MonsterCreator::ChooseVariation() const {
    const int at = variationWAM.SelectOne();
    // A negative draw falls back to 0, which is None.
    return static_cast<FighterVariationType>(at < 0 ? 0 : at);
}

void MonsterCreator::SetNextCreationTime() {
    // An absolute clock time: at 30 seconds with intervals 4 and 12, the next spawn falls between
    // 34 and 42.
    nextCreationTime = GameTime::time() + engine::Random::Range(minCreationTime, maxCreationTime);
}

}  // namespace solvane
