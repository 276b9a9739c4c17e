// One UI frame of a busy screen: 1,250 live tweens advanced, and a canvas of 500 elements
// (50 rows of a label and 9 icons, in layout groups) laid out again from scratch, positioned and
// hit tested at three points. The parts are measured alone too, and against a baseline of
// advancing the same 1,250 values directly in a plain loop; the canvas pass also with nothing
// changed and with one element moved.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kTweens = 1250;
constexpr int kRows = 50;
constexpr int kIconsPerRow = 9;

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                            engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// 1 canvas + 1 list + 50 x (row + label + 9 icons) = 552 rectangles, 500 of them graphics.
void BuildScreen() {
    engine::Screen::SetDeviceSize(1080, 2160);
    auto* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::RectTransform>();
    canvasGo->AddComponent<engine::Canvas>();
    auto* scaler = canvasGo->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720, 1280});
    auto* list = Rect("list", canvasGo->transform(), {700, 1200});
    auto* v = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    v->SetSpacing(2);
    v->SetChildForceExpandHeight(false);
    for (int r = 0; r < kRows; ++r) {
        auto* row = Rect("row", list->transform(), {700, 22});
        row->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(22);
        auto* h = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        h->SetSpacing(4);
        auto* label =
            Rect("label", row->transform(), {200, 22})->gameObject()->AddComponent<engine::Text>();
        label->SetFontSize(16);
        label->SetText("<color=#ffcc00>Row</color> " + std::to_string(r));
        for (int i = 0; i < kIconsPerRow; ++i)
            Rect("icon", row->transform(), {22, 22})->gameObject()->AddComponent<engine::Image>();
    }
}

std::vector<float> values(kTweens);

void StartTweens() {
    engine::Tweens::Reset();
    engine::Tweens::SetCapacity(kTweens, 50);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        engine::Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 100.0f,
                                  1.0f + static_cast<float>(i % 7) * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(static_cast<engine::Ease>(1 + i % 10));
    }
}

void UiFrame() {
    engine::Canvas::MarkLayoutDirty();  // lay out from scratch every frame
    engine::Canvas::ForceUpdateCanvases();
    for (engine::Vector2 p :
         {engine::Vector2{100, 2000}, engine::Vector2{540, 1080}, engine::Vector2{1000, 100}})
        benchmark::DoNotOptimize(engine::EventSystem::RaycastTop(p));
}

void BM_UiFrame(benchmark::State& state) {
    engine::Runtime::Reset();
    BuildScreen();
    StartTweens();
    UiFrame();
    for (auto _ : state) {
        engine::Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
        UiFrame();
    }
    engine::Runtime::Reset();
    engine::Tweens::Reset();
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

void BM_TweensOnly(benchmark::State& state) {
    StartTweens();
    for (auto _ : state) engine::Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    engine::Tweens::Reset();
}
BENCHMARK(BM_TweensOnly)->Unit(benchmark::kMicrosecond);

void BM_CanvasOnly(benchmark::State& state) {
    engine::Runtime::Reset();
    BuildScreen();
    UiFrame();
    for (auto _ : state) UiFrame();
    engine::Runtime::Reset();
}
BENCHMARK(BM_CanvasOnly)->Unit(benchmark::kMicrosecond);

// The same screen's pass when nothing in it changed (the canvas keeps what its last pass left),
// and when one icon moves through its Transform each frame (the tree is walked and positioned
// again, with no layout): both against BM_CanvasOnly's pass from scratch beside them.
void BM_CanvasPassNothingChanged(benchmark::State& state) {
    engine::Runtime::Reset();
    BuildScreen();
    UiFrame();
    for (auto _ : state) engine::Canvas::ForceUpdateCanvases();
    engine::Runtime::Reset();
}
BENCHMARK(BM_CanvasPassNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_CanvasPassOneIconMoved(benchmark::State& state) {
    engine::Runtime::Reset();
    BuildScreen();
    UiFrame();
    engine::Transform* icon = engine::GameObject::Find("icon")->transform();
    float dx = 1;
    for (auto _ : state) {
        icon->Translate({dx, 0, 0});
        dx = -dx;
        engine::Canvas::ForceUpdateCanvases();
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_CanvasPassOneIconMoved)->Unit(benchmark::kMicrosecond);

// Baseline: the same 1,250 values moved by a plain loop (no tween bookkeeping).
void BM_BaselinePlainLoop(benchmark::State& state) {
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        for (int i = 0; i < kTweens; ++i)
            values[static_cast<std::size_t>(i)] =
                100.0f * (t - static_cast<float>(static_cast<int>(t)));
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_BaselinePlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
