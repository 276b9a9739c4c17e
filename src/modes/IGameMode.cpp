#include "modes/IGameMode.h"

#include <stdexcept>

#include "foundation/Mgr.h"
#include "masterdata/MainGoalTable.h"
#include "save/SaveManager.h"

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

engine::Task<> IGameMode::ReceiveLogoutBonus(TimeSpan) {
    co_return;
}

void IGameMode::SavePlayingData() {
    if (SaveManager* save = Mgr::SaveOrNull()) save->SavePlayAndCacheData(true);
}

}  // namespace solvane
