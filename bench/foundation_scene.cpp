// Pooled objects and the in-house tweens, the two things a busy battle frame does most often
// for its damage numbers and bars. A rent and return (which shows and hides the object) must
// cost well below the creation and destruction of the same object that the pool avoids (the
// baseline, less the empty frame that frees it). A tween pass over N running tweens, each
// finished tween registered again from the free list, must stay within a small factor of N plain
// eased interpolations (the baseline) and allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "foundation/TarvoEaseUtil.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/TarvoTween.h"

namespace {

class Number : public solvane::PoolElement {};

engine::Template NumberTemplate() {
    return engine::Template("Number", [] {
        auto* go = engine::GameObject::Create("Number");
        go->AddComponent<Number>();
        return go;
    });
}

// The frame that frees a destroyed object costs this much by itself.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Runtime::Reset();
    for (auto _ : state) engine::Runtime::Step(0);
}
BENCHMARK(BM_EmptyFrame);

void BM_CreateAndDestroyObject(benchmark::State& state) {
    engine::Runtime::Reset();
    const engine::Template t = NumberTemplate();
    for (auto _ : state) {
        engine::GameObject* go = engine::Object::Instantiate(t);
        benchmark::DoNotOptimize(go);
        engine::Object::Destroy(go);
        engine::Runtime::Step(0);  // frees it at the end of the frame
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_CreateAndDestroyObject);

void BM_PoolRentAndReturn(benchmark::State& state) {
    engine::Runtime::Reset();
    auto* go = engine::GameObject::Create("Pool");
    go->SetActive(false);
    auto* pool = go->AddComponent<solvane::ObjectPool>();
    pool->template_ = NumberTemplate();
    pool->poolSize = 64;
    go->SetActive(true);
    for (auto _ : state) {
        solvane::PoolElement* e = pool->Rent();
        benchmark::DoNotOptimize(e);
        e->Return();
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_PoolRentAndReturn);

struct Value {
    float v = 0;
};

void BM_PlainEasedLerps(benchmark::State& state) {
    // One progress and one ease evaluation per value, as each tween has its own.
    std::vector<Value> values(static_cast<std::size_t>(state.range(0)));
    std::vector<float> progress(values.size());
    for (std::size_t i = 0; i < progress.size(); ++i)
        progress[i] = static_cast<float>(i % 100) / 100.0f;
    for (auto _ : state) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            float& p = progress[i];
            p = p >= 1 ? 0 : p + 0.01f;
            const float t = solvane::TarvoEase::TarvoEaseUtil::Ease(
                p, solvane::TarvoEase::TarvoEaseType::OutQuart);
            values[i].v = values[i].v + (1 - values[i].v) * t;
        }
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_PlainEasedLerps)->Arg(1000);

void BM_TweenPass(benchmark::State& state) {
    using namespace solvane::TarvoTween;
    engine::Runtime::Reset();
    static TarvoTweenExecutor<Value, float> executor(
        [](Value* v) { return v->v; },
        [](Value* v, float s, float e, float t) { v->v = s + (e - s) * t; });
    std::vector<Value> values(static_cast<std::size_t>(state.range(0)));
    // Each tween is registered again when it finishes, so the pass always runs N tweens and the
    // registrations take their objects from the free list.
    struct Again final : ITarvoTweenCallback, std::enable_shared_from_this<Again> {
        Value* value = nullptr;
        void OnRemove() override {}
        void OnComplete() override {
            TarvoTweenCore<Value, float>::Register(value, &executor, 1 - value->v, 0.5f)
                ->WithCallback(shared_from_this());
        }
    };
    std::vector<std::shared_ptr<Again>> callbacks;
    for (Value& v : values) {
        auto again = std::make_shared<Again>();
        again->value = &v;
        callbacks.push_back(again);
        TarvoTweenCore<Value, float>::Register(&v, &executor, 1, 0.5f)->WithCallback(again);
    }
    for (auto _ : state) {
        engine::Time::BeginFrame(1.0 / 60.0);
        TarvoTweenCore<void, void>::Update();
    }
    TarvoTweenCore<void, void>::ClearAllTween();
    engine::Runtime::Reset();
}
BENCHMARK(BM_TweenPass)->Arg(1000);

}  // namespace
