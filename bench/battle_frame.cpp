// One battle frame with the full party, a given number of monsters (250 by default) and their
// projectiles: the fighters' updates (strategies, movement, blocking) and the attack cycle (hits,
// area attacks, arrows). Goals: the logic of one frame at 250 monsters well under 1 ms, a frame
// that grows with the fighters and not their square (4,000 monsters, 16 times the fighters, at
// most 20 times the frame at 250), and no allocation in a frame once the pools and lists are warm
// (attacks use values and pooled projectile views). The baseline is an empty frame of the same
// clock work, measured beside it; allocations are counted by a replaced global operator new.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "battle/BattleLogic.h"
#include "battle/FighterStrategy.h"
#include "battle/GameTime.h"
#include "battle/HeadlessViews.h"
#include "battle/Params.h"
#include "battle/UniquePlayerFighter.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"

namespace {

using namespace solvane;

class NoAbilities : public AbilityManager {
public:
    int64_t Get(AbilityType) const override { return 0; }
};

// A unique soldier's parameters: SP spent by its attacks and refilled while it rests.
class UniqueKind : public Params, public IUniqueFighterParams {
public:
    int32_t uniqueId() const override { return 1; }
    bool IsImmortal() const override { return false; }
    float maxSp() const override { return 100.0f; }
    float attackSp() const override { return 10.0f; }
    float reduceAttackSp() const override { return 0.0f; }
    float spAttackMultiplier() const override { return 0.0f; }
    float recoverSp() const override { return 20.0f; }
    float recoverHp() const override { return 5.0f; }
    float spGuard() const override { return 40.0f; }
    float resurrectionTime() const override { return 10.0f; }
};

Params Kind(FighterType type, double hp, double atk) {
    Params p;
    p.SetMaxHp(BigInteger(hp));
    p.SetAtk(BigInteger(atk));
    p.SetSecsPerAtk(1.0f);
    p.SetAtkRange(0.6f);
    p.SetWalkSpd(1.0f);
    p.SetType(type);
    p.SetMasterStrategy(FighterStrategy::Normal);
    p.SetAttackTargetType(AttackTargetType::Single);
    p.SetAttackAttr({AttrType::Physics});
    p.SetAttackViewType(DamageType::Slash);
    p.SetAttackAnimMult(1.0f);
    p.SetWeight(20.0f);
    p.SetKnockBack(0.2f);
    p.SetCreationSecs(3.0f);
    return p;
}

// A lane in full battle: soldiers of every kind (melee, archers, area casters, a healer) and
// `monsters` monsters (melee and archers) that never die, so every frame stays busy.
struct Battle {
    explicit Battle(bool withUniques = false, int monsters = 250)
        : lane{static_cast<std::size_t>(std::max(300, monsters + 50)), 1024} {
        engine::Time::Reset();
        GameTime::Initialize();  // a clock run far by the baseline would lose small steps
        engine::Random::InitState(7);
        master.attributionMatrix.rows.push_back({AttrType::None, AttrType::Physics, 0});
        master.attributionMatrix.Setup();
        Mgr::SetMaster(&master);
        Mgr::SetAbility(&abilities);
        FighterStrategyManager::Setup();

        melee = Kind(FighterType::Soldier, 1e300, 1);
        archer = Kind(FighterType::Archer, 1e300, 1);
        archer.SetBulletType(BulletType::Bow);
        archer.SetAtkRange(4.0f);
        caster = Kind(FighterType::Sorcerer, 1e300, 1);
        caster.SetAttackTargetType(AttackTargetType::Multiple);
        caster.SetMultipleRange(2.0f);
        caster.SetAtkRange(3.0f);
        caster.SetKnockBackAttenuation(0.5f);
        healer = Kind(FighterType::Soldier, 1e300, 1);
        healer.SetMasterStrategy(FighterStrategy::Healer);
        healer.SetAttackType(AttackType::Heal);
        monster = Kind(FighterType::Monster, 1e300, 1);
        monsterArcher = monster;
        monsterArcher.SetBulletType(BulletType::Bow);
        monsterArcher.SetAtkRange(3.0f);

        for (int i = 0; i < 30; ++i) {
            Params& kind = i % 5 == 0 ? archer : i % 5 == 1 ? caster : i % 10 == 2 ? healer : melee;
            lane.SpawnPlayer(kind, 0.1f * static_cast<float>(i));
        }
        if (withUniques) {
            static_cast<Params&>(unique) = Kind(FighterType::Soldier, 1e300, 1);
            unique.SetMasterStrategy(FighterStrategy::Unique);
            for (int i = 0; i < 12; ++i) lane.SpawnUnique(unique, 0.05f * static_cast<float>(i), i);
        }
        for (int i = 0; i < monsters; ++i)
            lane.SpawnMonster(i % 4 == 0 ? monsterArcher : monster,
                              6.0f + 0.05f * static_cast<float>(i));
        for (int i = 0; i < 600; ++i) Frame();  // warm: the armies have met, lists have grown
    }
    ~Battle() {
        Mgr::SetMaster(nullptr);
        Mgr::SetAbility(nullptr);
    }
    void Frame() {
        Tick();
        lane.Update();
    }
    static void Tick() {
        engine::Time::BeginFrame(1.0 / 60.0);
        GameTime::OnUpdate(engine::Time::deltaTime());
    }

    MasterManager master;
    NoAbilities abilities;
    Params melee, archer, caster, healer, monster, monsterArcher;
    UniqueKind unique;
    HeadlessLane lane;
};

void Report(benchmark::State& state, long long allocations) {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// The baseline: the clock work of a frame with nobody on the lane.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Time::Reset();
    HeadlessLane empty{1, 1};
    const long long before = bench::allocations.load();
    for (auto _ : state) {
        engine::Time::BeginFrame(1.0 / 60.0);
        GameTime::OnUpdate(engine::Time::deltaTime());
        empty.Update();
    }
    Report(state, bench::allocations.load() - before);
}
BENCHMARK(BM_EmptyFrame);

void BM_BattleFrame(benchmark::State& state) {
    Battle battle(state.range(0) != 0, static_cast<int>(state.range(1)));
    long long shots = 0;
    auto counter =
        BattleLogic::onFighterDefend().Subscribe([&](Fighter&, const DefendInfo&) { ++shots; });
    const long long before = bench::allocations.load();
    for (auto _ : state) battle.Frame();
    const long long allocations = bench::allocations.load() - before;
    BattleLogic::onFighterDefend().Unsubscribe(counter);
    Report(state, allocations);
    state.counters["hits_per_frame"] =
        benchmark::Counter(static_cast<double>(shots) / static_cast<double>(state.iterations()));
    state.counters["bullets_in_flight"] = static_cast<double>(battle.lane.bullets.RentedCount());
    state.counters["fighters"] = static_cast<double>(battle.lane.lane.Length());
}
// First argument 0: the party of ordinary soldiers; 1: the same with the 12 unique soldiers (SP
// spent and recovered, retreats and rests) beside it. Second: the monsters on the lane.
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"uniques", "monsters"})
    ->Args({0, 250})
    ->Args({1, 250})
    ->Args({0, 1000})
    ->Args({0, 4000})
    ->Unit(benchmark::kMicrosecond);

// The growth of a frame with the lane: a frame with the given number of monsters beside a frame
// with 250, both timed in every iteration; x_250 is their ratio (goal: at most 20 at 4,000).
void BM_BattleFrameGrowth(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // The clocks are shared: each set-up plays its warm-up from a reset clock, so both lanes have
    // seen the same ten seconds; then one clock step a frame drives both.
    Battle large(false, static_cast<int>(state.range(0)));
    Battle small(false, 250);
    double smallSeconds = 0, largeSeconds = 0;
    for (auto _ : state) {
        Battle::Tick();
        const auto t0 = Clock::now();
        large.lane.Update();
        const auto t1 = Clock::now();
        small.lane.Update();
        const auto t2 = Clock::now();
        largeSeconds += std::chrono::duration<double>(t1 - t0).count();
        smallSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["frame_250_us"] = smallSeconds / static_cast<double>(state.iterations()) * 1e6;
    state.counters["x_250"] = largeSeconds / smallSeconds;
    state.counters["goal_x"] = 20;
}
BENCHMARK(BM_BattleFrameGrowth)
    ->ArgName("monsters")
    ->Arg(1000)
    ->Arg(4000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
