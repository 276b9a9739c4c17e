// The recruit screen fed the ad time left every frame (what the recruiting use case does while
// the screen is shown), beside the bare time-left label fed the same: the screen's share of the
// frame is the ratio of the two. allocs_between_rebuilds must stay 0: the label's text is rebuilt
// once a second (rebuilds_per_frame about 1/60), and nothing else allocates.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/soldiers/BarListUI.h"
#include "screens/soldiers/ConvocationUniqueDetailUI.h"

namespace {

using namespace solvane;

// 16 ms a frame from 8 hours down, wrapping before it reaches 0.
struct Feed {
    int32_t left = 8 * 3600 * 1000;
    int32_t Next() {
        left = left > 16 ? left - 16 : 8 * 3600 * 1000;
        return left;
    }
};

template <class FeedOne>
void Run(benchmark::State& state, AdsCoolTimeBarUI& label, FeedOne feedOne) {
    Feed feed;
    for (int i = 0; i < 120; ++i) feedOne(feed.Next());  // warm: the text's buffer grown
    long long between = 0;
    const int32_t redrawsBefore = label.redraws();
    for (auto _ : state) {
        const int32_t redraws = label.redraws();
        const long long before = bench::allocations.load(std::memory_order_relaxed);
        feedOne(feed.Next());
        if (label.redraws() == redraws)
            between += bench::allocations.load(std::memory_order_relaxed) - before;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_between_rebuilds"] = static_cast<double>(between) / frames;
    state.counters["rebuilds_per_frame"] =
        static_cast<double>(label.redraws() - redrawsBefore) / frames;
}

void BM_BareTimeLeftLabel(benchmark::State& state) {
    engine::Runtime::Reset();
    auto* go = engine::GameObject::Create("AdsCoolTime");
    go->AddComponent<engine::RectTransform>();
    auto* label = go->AddComponent<AdsCoolTimeBarUI>();
    label->leftTimeTextUI = go->AddComponent<engine::Text>();
    Run(state, *label, [label](int32_t left) { label->UpdateLeftTime(left); });
    engine::Runtime::Reset();
}
BENCHMARK(BM_BareTimeLeftLabel);

void BM_RecruitScreenFedItsTimeLeft(benchmark::State& state) {
    engine::Runtime::Reset();
    auto* root = engine::GameObject::Create("SolvaneUI");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    ConvocationUniqueDetailUI* detail = BuildConvocationUniqueDetailUI(root->transform(), nullptr);
    detail->Setup([] {}, [](bool) {});
    detail->SetVisible(true);
    detail->UpdateCost(300, false, false, false);
    Run(state, *detail->adsCoolTimeBarUI,
        [detail](int32_t left) { detail->UpdateAdsCoolTime(true, left); });
    engine::Runtime::Reset();
}
BENCHMARK(BM_RecruitScreenFedItsTimeLeft);

}  // namespace
