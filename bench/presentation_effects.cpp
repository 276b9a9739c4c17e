// A battle frame of 250 hits with warm pools, through the lane's own components: per hit the
// hit-effect manager plays a blood burst from its effect pool (normal or light ring) and a
// frost explosion with its spatial sound on the world's eight sound players (most are dropped:
// all busy), and a damage number is rented from the world canvas, styled and started (three
// tweens); the engine frame (particles, sound players) and the game tweens advance. Numbers
// live 1.1 s, so to keep the pool warm without holding 16,000 of them the frame ends by returning
// them all (their tweens killed), which a reload does too. The goal is under 1 ms a frame and no
// allocation once warm ("allocs/frame"). The baseline does the same number of plain float updates
// over arrays of the same size.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "app/ResourceManager.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Effects.h"
#include "foundation/Mgr.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/TarvoTween.h"
#include "presentation/DamageTextView.h"
#include "presentation/HitEffectManager.h"
#include "presentation/SoundPlayer.h"

namespace {

constexpr int kHits = 250;
constexpr int kInstances = 16;

struct Scene {
    solvane::ResourceManager res;
    solvane::World* world = nullptr;
    solvane::HitEffectManager* hit = nullptr;
    solvane::WorldCanvas* canvas = nullptr;
};

template <class Pool>
Pool* MakePool(const char* name, const engine::Template& normal, const engine::Template& light) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* pool = go->AddComponent<Pool>();
    pool->template_ = normal;
    pool->normalSize = kInstances;
    pool->template_light = light;
    pool->lightSize = kInstances;
    go->SetActive(true);
    return pool;
}

void MakeScene(Scene& s) {
    engine::Runtime::Reset();
    engine::Tweens::Reset();
    s.res.Setup();
    solvane::Mgr::SetRes(&s.res);
    auto sprite = engine::Sprite::Create("effect/particle", engine::Rect(0, 0, 8, 8));
    auto particle = [sprite](const char* key) {
        return engine::Templates::Register(key, [sprite, key] {
            auto* go = engine::GameObject::Create(key);
            auto* ps = go->AddComponent<engine::ParticleSystem>();
            ps->SetPlayOnAwake(false);
            ps->SetLoop(false);
            ps->sprite = sprite;
            ps->burstCount = 6;
            ps->maxParticles = 12;
            return go;
        });
    };
    s.world = engine::GameObject::Create("world")->AddComponent<solvane::World>();
    s.world->Stop();
    s.world->worldCamObject = engine::GameObject::Create("camera");
    s.world->soundPlayerPool =
        engine::GameObject::Create("sounds")->AddComponent<solvane::SoundPlayerPool>();
    s.world->soundPlayerPool->Setup();
    s.hit = engine::GameObject::Create("effects")->AddComponent<solvane::HitEffectManager>();
    s.hit->Setup(s.world);
    s.hit->bloodEffect =
        MakePool<solvane::EffectPool>("blood", particle("blood"), particle("blood-light"));
    s.hit->frostExplosion = MakePool<solvane::EffectPool_FrostExplosion>("frost", particle("frost"),
                                                                         particle("frost-light"));

    engine::Templates::Register("damage-text", [] {
        auto* go = engine::GameObject::Create("damage-text");
        auto* label = go->AddComponent<engine::Text>();
        go->AddComponent<solvane::DamageTextView>()->_txtDamage = label;
        return go;
    });
    auto* root = engine::GameObject::Create("world-canvas");
    s.canvas = root->AddComponent<solvane::WorldCanvas>();
    auto canvasOf = [root](const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(root->transform());
        return go->AddComponent<engine::Canvas>();
    };
    s.canvas->normalDamageCanvas = canvasOf("normal");
    s.canvas->healCanvas = canvasOf("heal");
    s.canvas->criticalDamageCanvas = canvasOf("critical");
    auto* poolObject = engine::GameObject::Create("damage-texts");
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<solvane::ObjectPool>();
    pool->template_ = engine::Templates::Find("damage-text");
    pool->poolSize = kHits;
    poolObject->SetActive(true);
    s.canvas->damageTextPool = pool;
    s.world->canvas = s.canvas;
}

void OneFrame(Scene& s, float& sink) {
    engine::Runtime::Step(1.0f / 60);  // particles fly; the clock the rings and tweens read
    for (int i = 0; i < kHits; ++i) {
        const engine::Vector3 pos{static_cast<float>(i % 40) * 0.2f, 1, 0};
        s.hit->PlayBlood(pos);
        s.hit->PlayFrostExplosion(pos);
        const auto type = static_cast<solvane::DamageEffectType>(i % 4);
        if (auto* number = s.canvas->damageTextPool->Rent<solvane::DamageTextView>()) {
            number->Play(solvane::BigInteger(1234.0 + i), pos, type,
                         static_cast<float>(i % 90 - 40), s.canvas->GetDamageCanvas(type));
            sink += number->transform()->position().x;
        }
    }
    solvane::TarvoTween::TarvoTweenCore<void, void>::Update();
    s.canvas->OnSceneReloaded();
}

void BM_PresentationHitsFrame(benchmark::State& state) {
    Scene s;
    MakeScene(s);
    float sink = 0;
    for (int i = 0; i < 60; ++i) OneFrame(s, sink);  // warm
    long frames = 0;
    const long before = bench::allocations.load();
    for (auto _ : state) {
        OneFrame(s, sink);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
    benchmark::DoNotOptimize(sink);
    solvane::Mgr::SetRes(nullptr);
    engine::Runtime::Reset();
}
BENCHMARK(BM_PresentationHitsFrame)->Unit(benchmark::kMicrosecond);

// The floor: the same count of particles and numbers as plain floats.
void BM_BaselinePlainFloats(benchmark::State& state) {
    std::vector<float> pos(static_cast<std::size_t>(kInstances * 4 * 12 * 3), 0.0f);
    std::vector<float> numbers(kHits, 0.0f);
    float sink = 0;
    for (auto _ : state) {
        for (int i = 0; i < kHits; ++i)
            numbers[static_cast<std::size_t>(i)] = 0.15f * static_cast<float>(1 + i % 3);
        for (auto& p : pos) p += 0.016f;
        sink += numbers[7] + pos[3];
        benchmark::DoNotOptimize(pos.data());
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_BaselinePlainFloats)->Unit(benchmark::kMicrosecond);

}  // namespace
