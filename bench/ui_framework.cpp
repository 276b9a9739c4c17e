// A 10,000-item list scrolled every frame. Recycled: only the rows on screen exist, lent from a
// pool of 16 and refilled as they scroll in; the counter "rows_made_after_warmup" must stay 0.
// Baseline beside it: the same list with all 10,000 rows made up front, scrolled the same way.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/PoolElement.h"
#include "ui/LoopScrollUI.h"

namespace {

// Both benchmarks build the same view and move its content by the same path, one engine frame per
// iteration, so their times per frame compare directly. They differ in where rows come from: a
// pool whose rows are refilled through a callback, or a loop that makes every row before timing
// starts. Engine state is global and the framework may call a benchmark function several times, so
// each run resets the runtime at both ends.
constexpr int kItems = 10000;
constexpr float kRowHeight = 80;
// Counts over the whole process and is never reset, so only the difference between two readings
// means something.
int gRowsMade = 0;

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                            engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// A row: an icon and a label.
engine::GameObject* MakeRow(engine::Transform* parent) {
    ++gRowsMade;
    auto* row = Rect("row", parent, {700, kRowHeight});
    // The icon must be made before the label: both benchmarks reach the text with GetChild(1), and
    // swapping the two would make them look for a Text on the icon.
    Rect("icon", row->transform(), {64, 64})->gameObject()->AddComponent<engine::Image>();
    auto* label =
        Rect("label", row->transform(), {500, 40})->gameObject()->AddComponent<engine::Text>();
    label->SetFontSize(20);
    return row->gameObject();
}

engine::ScrollRect* MakeView() {
    engine::Screen::SetDeviceSize(720, 1280);
    auto* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::RectTransform>();
    canvasGo->AddComponent<engine::Canvas>();
    // A height of 1200 shows 15 rows of 80 when aligned. Scrolled by 37 it touches rows 0 to 15,
    // which is 16 rows, the size of the pool.
    auto* view = Rect("view", canvasGo->transform(), {700, 1200});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = Rect("content", view->transform(), {700, 0});
    // Anchors and pivot sit at the top edge, so a larger positive y moves the content up and
    // brings later rows into view.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    scroll->SetViewport(view);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    return scroll;
}

void ScrollOneFrame(engine::ScrollRect* scroll, int frame) {
    auto* content = scroll->content();
    // Moves 37 units a frame, so a new row comes in about every second frame. The remainder keeps
    // y below 798,000, short of the 798,800 where the list ends. Frame 21,568 wraps round to y =
    // 16, a jump that changes all visible rows at once.
    const float y =
        static_cast<float>((frame * 37) % (kItems * static_cast<int>(kRowHeight) - 2000));
    content->SetAnchoredPosition({0, y});
    engine::Runtime::Step(1.0f / 60.0f);
}

void BM_RecycledList(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::ScrollRect* scroll = MakeView();
    auto* loop = scroll->gameObject()->AddComponent<engine::LoopScrollRect>();
    loop->scrollRect = scroll;
    loop->rowHeight = kRowHeight;
    auto* poolGo = engine::GameObject::Create("pool");
    // Kept inactive until poolSize and template_ are set, so start-up code that runs on activation
    // finds both filled in.
    poolGo->SetActive(false);
    auto* pool = poolGo->AddComponent<solvane::ObjectPool>();
    pool->poolSize = 16;
    pool->template_ = engine::Template("Row", [] {
        engine::GameObject* go = MakeRow(nullptr);
        go->AddComponent<solvane::PoolElement>();
        return go;
    });
    poolGo->SetActive(true);
    auto* list = scroll->gameObject()->AddComponent<solvane::LoopScrollUI>();
    list->loopScrollRect = loop;
    list->rowObjectPool = pool;
    list->SetUp(kItems, [](engine::Transform* row, int index) {
        row->transform()->GetChild(1)->gameObject()->GetComponent<engine::Text>()->SetText(
            "Item " + std::to_string(index));
    });
    list->ReDraw();
    int frame = 0;
    // The last warm-up frame is at y = 119 * 37 = 4403, about 55 rows down, so the 16 pooled rows
    // have been reused several times before counting starts.
    for (int i = 0; i < 120; ++i) ScrollOneFrame(scroll, frame++);  // warm-up
    const int madeBefore = gRowsMade;
    for (auto _ : state) ScrollOneFrame(scroll, frame++);
    state.counters["rows_made_after_warmup"] = gRowsMade - madeBefore;
    state.counters["rows_alive"] = loop->RowCount();
    engine::Runtime::Reset();
}
BENCHMARK(BM_RecycledList)->Unit(benchmark::kMicrosecond);

void BM_BaselineEveryRowMade(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::ScrollRect* scroll = MakeView();
    auto* content = scroll->content();
    content->SetSizeDelta({0, kRowHeight * kItems});
    for (int i = 0; i < kItems; ++i) {
        auto* row = MakeRow(content->transform())->GetComponent<engine::RectTransform>();
        row->SetAnchorMin({0, 1});
        row->SetAnchorMax({1, 1});
        row->SetPivot({0.5f, 1});
        // Row i hangs 80 * i below the top: row 2 at -160, and row 9999 at -799,920, ending
        // exactly at the content's height of 800,000.
        row->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(i)});
        row->transform()->GetChild(1)->gameObject()->GetComponent<engine::Text>()->SetText(
            "Item " + std::to_string(i));
    }
    int frame = 0;
    for (int i = 0; i < 3; ++i) ScrollOneFrame(scroll, frame++);
    for (auto _ : state) ScrollOneFrame(scroll, frame++);
    engine::Runtime::Reset();
}
BENCHMARK(BM_BaselineEveryRowMade)->Unit(benchmark::kMicrosecond);

}  // namespace
