#pragma once
// A run record owned by the test, abilities the test sets, and a mode that hands the run to a
// level calculator.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"

namespace solvane::testing_modes {

// Ability totals by type (and by fighter type / soldier kind for the cost-down abilities).
class FakeAbilities : public AbilityManager {
public:
    using AbilityManager::Get;
    int64_t Get(AbilityType type) const override { return Find(type); }
    int64_t Get(FighterType, AbilityType type) const override { return Find(type); }
    int64_t Get(int32_t, AbilityType type, bool) const override { return Find(type); }
    int64_t GetEventAbility(int32_t, AbilityType type) const override { return Find(type); }

    std::map<AbilityType, int64_t> values;

private:
    int64_t Find(AbilityType type) const {
        auto it = values.find(type);
        return it == values.end() ? 0 : it->second;
    }
};

// Only the run record; prices are never asked of it directly.
class RunMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    OnePlayData* one() const override { return run; }
    OnePlayData* run = nullptr;
};

class ModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<OnePlayData>();
        mode_.run = run.get();
        abilities_.SetCurrentMode(&mode_);
        Mgr::SetAbility(&abilities_);
    }
    void TearDown() override { Mgr::SetAbility(nullptr); }

    void SetCoins(double coins) { run->stats.coin = BigInteger(coins); }

    FakeAbilities abilities_;
    RunMode mode_;
    std::unique_ptr<OnePlayData> run;
};

}  // namespace solvane::testing_modes
