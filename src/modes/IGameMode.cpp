#include "modes/IGameMode.h"

#include <stdexcept>

#include "battle/MonsterCreator.h"
#include "masterdata/MainGoalTable.h"

namespace solvane {

const MainGoalTable& IGameMode::mainGoalTable() const {
    static const MainGoalTable none;
    return none;
}

BigInteger IGameMode::CalcPlayerParam(const BigInteger&, int32_t) const {
    throw std::logic_error("IGameMode.CalcPlayerParam is not provided by this mode");
}

BigInteger IGameMode::CalcQuestReward(double, double, int32_t) const {
    throw std::logic_error("IGameMode.CalcQuestReward is not provided by this mode");
}

BigInteger IGameMode::CalcPowerUpValue(int32_t, int32_t, int32_t, PowerUpType) const {
    throw std::logic_error("IGameMode.CalcPowerUpValue is not provided by this mode");
}

std::vector<MonsterCreator> IGameMode::ChooseMonsterCreator(DungeonArea&) {
    return {};
}

}  // namespace solvane
