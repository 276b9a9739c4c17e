// 250 monster kills in one battle frame through the run's battle handler (experience, coins with
// the coin-luck roll, kill statistics) against the same 250 deaths raised with no handler
// subscribed. The ratio is the handler's cost per kill over the bare event.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Main.h"
#include "app/usecases/UseCase_Battle.h"
#include "battle/BattleLogic.h"
#include "battle/Fighter.h"
#include "battle/HeadlessViews.h"
#include "battle/MonsterParams.h"
#include "battle/World.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "masterdata/MonsterParamTable.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"

namespace {

using namespace solvane;

constexpr int kKills = 250;

class BenchMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    OnePlayData* one() const override { return run; }
    OnePlayData* run = nullptr;
};

// Fixed answers stand in for real ability state: 20 and 5 for the two monster coin types, 0 for
// the rest, so every frame meets the same ability values.
class BenchAbilities : public AbilityManager {
public:
    using AbilityManager::Get;
    int64_t Get(AbilityType type) const override {
        return type == AbilityType::MonsterCoinUp3    ? 20
               : type == AbilityType::MonsterCoinUp10 ? 5
                                                      : 0;
    }
};

// The pieces point at each other by raw address, so a Lane must stay where it was built. Members
// are destroyed in reverse order: the monsters go before the views they were given, and the mode
// before the run it points to.
struct Lane {
    OnePlayData run;
    BenchMode mode;
    BenchAbilities abilities;
    solvane::World world;
    Main main;
    MonsterParamMaster master;
    MonsterParams params;
    std::vector<std::unique_ptr<ConsoleBattleView>> views;
    std::vector<std::unique_ptr<MonsterFighter>> monsters;

    Lane() {
        mode.run = &run;
        abilities.SetCurrentMode(&mode);
        Mgr::SetAbility(&abilities);
        world.currentMode = &mode;
        main.world = &world;
        master.exp = 7;
        params.master = &master;
        for (int i = 0; i < kKills; ++i) {
            views.push_back(std::make_unique<ConsoleBattleView>());
            monsters.push_back(std::make_unique<MonsterFighter>(views.back().get()));
            monsters.back()->param = &params;
            // Coins run from 10 to 259, so the base amounts of one frame add up to 33,625.
            monsters.back()->coin = BigInteger(10 + i);
        }
    }
    // The global pointer refers to a member of this Lane, so it is cleared before that member is
    // destroyed.
    ~Lane() { Mgr::SetAbility(nullptr); }

    // Raises the death event for the same monsters each time; none is removed or rebuilt, so the
    // timed loop holds no setup.
    void Frame() {
        for (auto& m : monsters) BattleLogic::onFighterDead().Invoke(*m);
    }
};

void BM_KillsWithoutHandler(benchmark::State& state) {
    Lane lane;
    for (auto _ : state) lane.Frame();
    state.SetItemsProcessed(state.iterations() * kKills);
}
BENCHMARK(BM_KillsWithoutHandler);

void BM_KillsThroughBattleHandler(benchmark::State& state) {
    Lane lane;
    UseCase_Battle battle;
    // The one difference from the benchmark above. The handler is declared after the lane, so it
    // is destroyed first, while the Main it was given still exists.
    battle.Setup(&lane.main);
    for (auto _ : state) lane.Frame();
    benchmark::DoNotOptimize(lane.run.stats.coin);
    state.SetItemsProcessed(state.iterations() * kKills);
}
BENCHMARK(BM_KillsThroughBattleHandler);

}  // namespace
