// A battle frame of 250 hits with warm pools: per hit the effect ring picks an instance and its
// particles burst, the damage number is styled, and a spatial hit sound is offered to the
// world's eight sound players (most are dropped: all busy); then the particles advance one
// frame. The goal is under 1 ms a frame and no allocation once warm ("allocs/frame"). The
// baseline does the same number of plain float updates over arrays of the same size.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioDevice.h"
#include "engine/tween/Tween.h"
#include "engine/world/Effects.h"
#include "presentation/DamageTextStyle.h"
#include "presentation/EffectTiming.h"
#include "presentation/SoundPlayer.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kHits = 250;
constexpr int kInstances = 16;

struct Scene {
    std::vector<engine::ParticleSystem*> normal, light;
    solvane::SoundPlayerPool* sounds = nullptr;
    engine::AudioClipPtr clip;
    solvane::EffectRing ring;
};

Scene MakeScene() {
    engine::Runtime::Reset();
    engine::Tweens::Reset();
    Scene s;
    auto sprite = engine::Sprite::Create("effect/particle", engine::Rect(0, 0, 8, 8));
    auto make = [&](const char* name) {
        auto* ps = engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
        ps->SetPlayOnAwake(false);
        ps->SetLoop(false);
        ps->sprite = sprite;
        ps->burstCount = 6;
        ps->maxParticles = 12;
        return ps;
    };
    for (int i = 0; i < kInstances; ++i) s.normal.push_back(make("hit"));
    for (int i = 0; i < kInstances; ++i) s.light.push_back(make("hit-light"));
    s.ring.normalSize = kInstances;
    s.ring.lightSize = kInstances;
    s.sounds = engine::GameObject::Create("sounds")->AddComponent<solvane::SoundPlayerPool>();
    s.sounds->Setup();
    s.clip = engine::AudioClip::Load("se/sword");
    return s;
}

void OneFrame(Scene& s, float now, float& sink) {
    for (int i = 0; i < kHits; ++i) {
        const auto pick = s.ring.Next(now);
        auto* ps = (pick.light ? s.light : s.normal)[static_cast<std::size_t>(pick.index)];
        ps->Stop(false);
        ps->Play(false);
        const auto style = solvane::StyleDamageText(static_cast<solvane::DamageEffectType>(i % 4),
                                                    static_cast<float>(i % 90 - 40));
        sink += style.fontSize + style.color.r;
        s.sounds->PlaySpatialSound(s.clip, static_cast<float>(i % 40), 0);
    }
    for (auto* ps : s.normal) ps->Simulate(1.0f / 60);
    for (auto* ps : s.light) ps->Simulate(1.0f / 60);
}

void BM_PresentationHitsFrame(benchmark::State& state) {
    Scene s = MakeScene();
    float sink = 0, now = 1;
    for (int i = 0; i < 60; ++i) OneFrame(s, now += 1.0f / 60, sink);  // warm
    long frames = 0;
    const long before = gAllocations.load();
    for (auto _ : state) {
        OneFrame(s, now += 1.0f / 60, sink);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
    benchmark::DoNotOptimize(sink);
    engine::Runtime::Reset();
}
BENCHMARK(BM_PresentationHitsFrame)->Unit(benchmark::kMicrosecond);

// The floor: the same count of particles and numbers as plain floats.
void BM_BaselinePlainFloats(benchmark::State& state) {
    std::vector<float> pos(static_cast<std::size_t>(kInstances * 2 * 12 * 3), 0.0f);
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
