// A battle frame with the party and 250 monsters, drawn: every lane view with its figure
// (flip-book animation, hit and damage anchors), the hit effects' particle pools, the arrows and
// fireballs in flight and the damage numbers on the world canvas (fading and rising as the
// window runs them, laid out by the canvas pass every frame as the window's drawing asks), against
// the same world with views that draw nothing, measured beside it. Allocations per frame are
// counted by a replaced global operator new (goal: none outside attacks; the damage numbers' text
// formatting still allocates). The software-rendered frame of such a scene is bench_engine_sdl's.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "LaneWorld.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "presentation/FighterViews.h"
#include "presentation/HitEffectManager.h"
#include "presentation/WorldEffectsScene.h"

namespace {

using namespace solvane;

// The drawn lane: every fighter's figure, the hit effects' pools and the in-house tweens that
// fade, raise and return the damage numbers.
void Dress(World& world) {
    FighterFigureFactory::Register();
    BuildWorldEffects(world);
    if (!TarvoTween::TarvoTweenUpdater::instance())
        engine::GameObject::Create("Tweens")->AddComponent<TarvoTween::TarvoTweenUpdater>();
}

void RunFrames(benchmark::State& state, bool drawn) {
    bench::LaneWorld w(drawn ? Dress : nullptr);
    long long frames = 0;
    const long long before = bench::allocations.load();
    for (auto _ : state) {
        engine::Runtime::Step(1.0f / 60.0f);
        // The canvas pass the window runs before it draws: the numbers' places and meshes.
        if (drawn) engine::Canvas::UpdateCanvasesIfStale();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
    state.counters["fighters"] =
        static_cast<double>(w.world->playerPool->RentedCount() + w.world->enemyPool->RentedCount());
    // Arrows and spells in flight in the last frame (drawn lane only).
    if (const HitEffectManager* effects = w.world->hitEffect) {
        int32_t flying = 0;
        for (const ObjectPool* pool : {effects->fireBall, effects->lightningBall})
            flying += pool ? pool->currentRentSize() : 0;
        for (const ObjectPool* pool : effects->damageType2Pool)
            flying += pool ? pool->currentRentSize() : 0;
        state.counters["projectiles"] = flying;
    }
}

void BM_DrawnLaneFrame(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_DrawnLaneFrame)->Unit(benchmark::kMicrosecond);

// The baseline: the same world whose views draw nothing.
void BM_HeadlessLaneFrame(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_HeadlessLaneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
