// The HUD's share of a battle frame: 250 monsters' HP bars following their moving views (some
// hit every frame, so their scale tweens run), the root UI's per-frame step (the stage banner's
// search), the stage checker and, every 10th frame, the camera indicators. Baseline beside it:
// the same 250 views moved through the same engine frame without any HUD. Allocations per frame
// after a warm-up are counted by a replaced global operator new (goal: no more than the bare
// lane's own); BM_BaselineTwoCanvasesFrame is the same frame with the HUD's two canvases and
// nothing on them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "battle/HeadlessViews.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "masterdata/StageTable.h"
#include "presentation/DraggableCameraControl.h"
#include "ui/HpBars.h"
#include "ui/HudRoot.h"
#include "ui/WorldView.h"

namespace {

using namespace solvane;

constexpr int kMonsters = 250;
constexpr int kWarmupFrames = 300;

StageTable Stages() {
    StageTable table;
    for (int i = 0; i < 10; ++i) {
        StageMaster s;
        s.index = i;
        s.first = i * 30;
        s.end = i * 30 + 30;
        s.bgmKey = "stage" + std::to_string(i);
        table.rows.push_back(s);
    }
    return table;
}

// The lane: 250 view objects walking to the left.
struct Lane {
    std::vector<engine::Transform*> views;
    explicit Lane() {
        engine::Runtime::Reset();
        engine::Tweens::Reset();
        engine::GameObject::Create("Tweens")->AddComponent<TarvoTween::TarvoTweenUpdater>();
        for (int i = 0; i < kMonsters; ++i) {
            auto* t = engine::GameObject::Create("monster")->transform();
            t->SetPosition({10.0f + 0.2f * static_cast<float>(i), 0, 0});
            views.push_back(t);
        }
    }
    void Move(long long frame) {
        for (std::size_t i = 0; i < views.size(); ++i) {
            engine::Vector3 p = views[i]->position();
            p.x = 10.0f + 0.2f * static_cast<float>(i) - 0.01f * static_cast<float>(frame % 600);
            views[i]->SetPosition(p);
        }
    }
};

// The HUD over the lane: one bar per monster, the root UI with its stage banner, the stage
// checker and the two camera indicators following a lead soldier.
struct Hud {
    StageTable stages = Stages();
    DraggableCameraControl camera;
    ConsoleBattleView lead;
    std::vector<HpView*> bars;
    HudRoot* root = nullptr;
    HudStageChecker* checker = nullptr;
    IndicatorUI* indicator = nullptr;

    explicit Hud(Lane& lane) {
        for (engine::Transform* view : lane.views) {
            auto* go = engine::GameObject::Create("bar");
            auto* bar = go->AddComponent<HpView>();
            bar->renderer = go->AddComponent<engine::SpriteRenderer>();
            bar->scaler = engine::GameObject::Create("scaler", go->transform())->transform();
            bar->Rent();
            bar->Setup(true);
            bar->target = view;
            bars.push_back(bar);
        }
        auto* rootObject = engine::GameObject::Create("ui");
        rootObject->AddComponent<engine::RectTransform>();
        rootObject->AddComponent<engine::Canvas>();
        root = rootObject->AddComponent<HudRoot>();
        auto* stageObject = engine::GameObject::Create("stage", rootObject->transform());
        stageObject->AddComponent<engine::RectTransform>();
        stageObject->AddComponent<engine::Canvas>();
        stageObject->AddComponent<engine::CanvasGroup>();
        root->stageDispUI = stageObject->AddComponent<StageDispUI>();
        root->stageDispUI->Setup(&camera);
        root->stageDispUI->stageTable = &stages;
        checker = engine::GameObject::Create("checker")->AddComponent<HudStageChecker>();
        checker->Setup(&stages, &camera, nullptr);
        checker->setStageBgm = [](const std::string&) {};
        indicator = rootObject->AddComponent<IndicatorUI>();
        for (int i = 0; i < 2; ++i) {
            auto* go = engine::GameObject::Create("indicator", rootObject->transform());
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::CanvasGroup>();
            CameraIndicatorBase* ind =
                i == 0 ? static_cast<CameraIndicatorBase*>(go->AddComponent<CameraBackIndicator>())
                       : go->AddComponent<CameraTopIndicator>();
            ind->camera = &camera;
            ind->lead = [this]() -> const BattleView* { return &lead; };
            if (i == 0)
                indicator->cameraBackIndicator = static_cast<CameraBackIndicator*>(ind);
            else
                indicator->cameraTopIndicator = static_cast<CameraTopIndicator*>(ind);
        }
        root->indicator = indicator;
        lead.SetX(12);
    }
    void Frame(long long frame) {
        // Ten bars take a hit every frame.
        for (int k = 0; k < 10; ++k) {
            HpView* bar = bars[static_cast<std::size_t>((frame * 10 + k) % kMonsters)];
            bar->Play(BigInteger(static_cast<double>(frame % 100)), BigInteger(100.0), 0.16f);
        }
        // The camera swings to either side of the lead within one stage (the indicators fade
        // in and out); a stage change, with its banner, is an event of minutes, not of frames.
        const float swing = static_cast<float>(frame % 240) / 120.0f;
        camera.SetX(4.0f + 20.0f * (swing < 1 ? swing : 2 - swing));
        root->OnUpdate();
        checker->OnUpdate();
        if (frame % 10 == 0) root->OnIndicatorLowUpdate();
    }
};

void BM_HudFrame(benchmark::State& state) {
    Lane lane;
    Hud hud(lane);
    long long frame = 0;
    auto step = [&] {
        lane.Move(frame);
        hud.Frame(frame);
        engine::Runtime::Step(1.0f / 60.0f);
        ++frame;
    };
    for (int i = 0; i < kWarmupFrames; ++i) step();
    const long long before = bench::allocations.load();
    const long long first = frame;
    for (auto _ : state) step();
    state.counters["allocs_per_frame_after_warmup"] =
        static_cast<double>(bench::allocations.load() - before) /
        static_cast<double>(frame - first);
    state.counters["bars"] = static_cast<double>(hud.bars.size());
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

void BM_BaselineLaneFrame(benchmark::State& state) {
    Lane lane;
    long long frame = 0;
    auto step = [&] {
        lane.Move(frame);
        engine::Runtime::Step(1.0f / 60.0f);
        ++frame;
    };
    for (int i = 0; i < kWarmupFrames; ++i) step();
    const long long before = bench::allocations.load();
    const long long first = frame;
    for (auto _ : state) step();
    state.counters["allocs_per_frame_after_warmup"] =
        static_cast<double>(bench::allocations.load() - before) /
        static_cast<double>(frame - first);
}
BENCHMARK(BM_BaselineLaneFrame)->Unit(benchmark::kMicrosecond);

// The engine's own canvas pass over two empty canvases (the root UI's and the banner's).
void BM_BaselineTwoCanvasesFrame(benchmark::State& state) {
    Lane lane;
    auto* root = engine::GameObject::Create("ui");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    auto* banner = engine::GameObject::Create("stage", root->transform());
    banner->AddComponent<engine::RectTransform>();
    banner->AddComponent<engine::Canvas>();
    long long frame = 0;
    auto step = [&] {
        lane.Move(frame);
        engine::Runtime::Step(1.0f / 60.0f);
        ++frame;
    };
    for (int i = 0; i < kWarmupFrames; ++i) step();
    const long long before = bench::allocations.load();
    const long long first = frame;
    for (auto _ : state) step();
    state.counters["allocs_per_frame_after_warmup"] =
        static_cast<double>(bench::allocations.load() - before) /
        static_cast<double>(frame - first);
}
BENCHMARK(BM_BaselineTwoCanvasesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
