// One world frame through the lane's pools (each soldier's area index, update, attack check on
// its third of the frames and the per-soldier event; every monster's update and the mode's
// low-frequency step) against the same fighters driven as a bare headless lane, measured beside
// it. Allocations per world frame are counted by a replaced global operator new (goal 0: the
// pools lend pre-made views and raise their events without allocating).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "LaneWorld.h"
#include "battle/FighterStrategy.h"
#include "battle/GameTime.h"
#include "battle/HeadlessViews.h"
#include "battle/Params.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"

namespace {

using namespace solvane;

void BM_WorldPoolFrame(benchmark::State& state) {
    bench::LaneWorld w;
    long long frames = 0;
    const long long before = bench::allocations.load();
    for (auto _ : state) {
        engine::Runtime::Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
    state.counters["fighters"] =
        static_cast<double>(w.world->playerPool->RentedCount() + w.world->enemyPool->RentedCount());
}
BENCHMARK(BM_WorldPoolFrame)->Unit(benchmark::kMicrosecond);

// The baseline: the same numbers of soldiers and monsters as a bare headless lane.
void BM_BareLaneFrame(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::Time::Reset();
    GameTime::Reset();
    engine::Random::InitState(3);
    MasterManager master;
    master.attributionMatrix.rows.push_back({AttrType::None, AttrType::Physics, 0});
    master.attributionMatrix.Setup();
    Mgr::SetMaster(&master);
    bench::NoAbilities abilities;
    Mgr::SetAbility(&abilities);
    FighterStrategyManager::Setup();
    Params soldier;
    soldier.SetMaxHp(BigInteger(2e9));
    soldier.SetAtk(BigInteger(1));
    soldier.SetSecsPerAtk(1.0f);
    soldier.SetAtkRange(1.0f);
    soldier.SetWalkSpd(1.2f);
    soldier.SetType(FighterType::Soldier);
    soldier.SetMasterStrategy(FighterStrategy::Normal);
    soldier.SetAttackTargetType(AttackTargetType::Single);
    soldier.SetAttackAttr({AttrType::Physics});
    soldier.SetAttackAnimMult(1.0f);
    soldier.SetWeight(40.0f);
    soldier.SetKnockBack(1.0f);
    Params monster = soldier;
    monster.SetType(FighterType::Monster);
    monster.SetWalkSpd(1.0f);
    HeadlessLane lane(300, 512);
    lane.areasCount = 10;
    for (int i = 0; i < 30; ++i) lane.SpawnPlayer(soldier, 0.1f * static_cast<float>(i));
    for (int i = 0; i < 250; ++i) lane.SpawnMonster(monster, 6.0f + 0.05f * static_cast<float>(i));
    auto frame = [&] {
        engine::Time::BeginFrame(1.0 / 60.0);
        GameTime::OnUpdate(engine::Time::deltaTime());
        lane.Update();
    };
    for (int i = 0; i < 600; ++i) frame();
    for (auto _ : state) frame();
    Mgr::SetAbility(nullptr);
    Mgr::SetMaster(nullptr);
}
BENCHMARK(BM_BareLaneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
