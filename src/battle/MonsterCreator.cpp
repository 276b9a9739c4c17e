#include "battle/MonsterCreator.h"

#include "battle/GameTime.h"
#include "engine/Random.h"

namespace solvane {

MonsterCreator::MonsterCreator(const MonsterParamMaster* master, float minTime, float maxTime,
                               const std::vector<float>& variationProb)
    : paramMaster(master),
      minCreationTime(minTime),
      maxCreationTime(maxTime),
      variations_(variationProb) {}

FighterVariationType MonsterCreator::ChooseVariation() const {
    const int at = variations_.SelectOne();
    return static_cast<FighterVariationType>(at < 0 ? 0 : at);
}

void MonsterCreator::SetNextCreationTime() {
    nextCreationTime = GameTime::time() + engine::Random::Range(minCreationTime, maxCreationTime);
}

}  // namespace solvane
