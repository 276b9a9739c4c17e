/*
 * Gives the game modes their default behaviour, so that a mode overrides just what it plays
 * differently. Most defaults are neutral: empty results, zero costs or plain permission. The three
 * value calculations for parameters, quests and power-ups throw instead, because no neutral number
 * would fit them.
 */
#include "modes/IGameMode.h"

#include <stdexcept>

#include "battle/MonsterCreator.h"
#include "foundation/Mgr.h"
#include "masterdata/MainGoalTable.h"
#include "masterdata/PlayerParamTable.h"
#include "modes/RebirthRewards.h"
#include "save/OnePlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"

namespace solvane {

const MainGoalTable& IGameMode::mainGoalTable() const {
    // Static because the method returns a reference, which has to stay valid after the call; modes
    // without goals share this one empty table.
    static const MainGoalTable none;
    return none;
}

bool IGameMode::OnDataLoad(Main*, bool) {
    return false;
}

bool IGameMode::OnStart(Main*) {
    return true;
}

RebirthRewards IGameMode::CalculateResultRewards(int32_t, bool) {
    return {};
}

engine::Task<> IGameMode::ShowResultAsync(RebirthRewards&) {
    return {};
}

void IGameMode::OnFinish(Main*) {}

int32_t IGameMode::ToBossIndex(const MonsterFighter&) const {
    return 0;
}

bool IGameMode::CanTapMonster(const MonsterFighter&) const {
    return true;
}

double IGameMode::GetStatisticsValue(OnePlayStatsCategory category) const {
    // Statistics belong to a run, so without one each category reads as 0.
    OnePlayData* run = one();
    return run ? run->statistics.GetValue(category) : 0.0;
}

engine::Task<> IGameMode::ReceiveLogoutBonus(TimeSpan) {
    return {};
}

LevelCost IGameMode::CalcSoldierCost(const PlayerParamMaster&, int32_t currentLv, int32_t) const {
    // A zero cost paired with the unchanged level means no level is gained: at level 7 the result
    // is 0 coins and level 7.
    return {CurrencyType::Coin, BigInteger(0), currentLv};
}

LevelCost IGameMode::CalcUniqueSoldierCost(const UniquePlayerParams&, int32_t currentLv,
                                           int32_t) const {
    return {CurrencyType::Coin, BigInteger(0), currentLv};
}

HireCost IGameMode::CalcSoldierHireCost(const PlayerParamMaster& master) const {
    // The hire price comes straight from the master row and is paid in medals, not coins.
    return {CurrencyType::Medal, BigInteger(master.unlockMedal)};
}

BigInteger IGameMode::CalcPlayerParam(const BigInteger&, int32_t) const {
    // Calling this on a mode without its own formula is a programming error, and the exception
    // shows it at once where a made-up value would spread through the game.
    throw std::logic_error("IGameMode.CalcPlayerParam is not provided by this mode");
}

BigInteger IGameMode::CalcQuestReward(double, double, int32_t) const {
    throw std::logic_error("IGameMode.CalcQuestReward is not provided by this mode");
}

BigInteger IGameMode::CalcPowerUpValue(int32_t, int32_t, int32_t, PowerUpType) const {
    throw std::logic_error("IGameMode.CalcPowerUpValue is not provided by this mode");
}

BigInteger IGameMode::CalcGachaCost(int32_t, int32_t) const {
    return BigInteger(0);
}

std::string IGameMode::GetBossName(const MonsterFighter&) const {
    return {};
}

bool IGameMode::IsImmortal(const UniqueSoldierData* data) const {
    // A null soldier counts as mortal, so callers may pass one without checking.
    return data && data->IsImmortal();
}

std::vector<MonsterCreator> IGameMode::ChooseMonsterCreator(DungeonArea&) {
    return {};
}

void IGameMode::SavePlayingData() {
    // Does nothing while no save manager exists.
    if (SaveManager* save = Mgr::SaveOrNull()) save->SavePlayAndCacheData(true);
}

}  // namespace solvane
