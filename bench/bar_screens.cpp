// The recruit screen fed the ad time left every frame (what the recruiting use case does while
// the screen is shown), beside the bare time-left label fed the same: the screen's share of the
// frame is the ratio of the two. allocs_between_rebuilds must stay 0: the label's text is rebuilt
// once a second (rebuilds_per_frame about 1/60), and nothing else allocates.
//
// The recruit choice built, shown with three candidates, turned once and stepped 20 frames,
// beside the same widgets built and stepped bare (shown empty, no candidates, no turn): the
// filled screen should take at most twice the bare one. The figure is x_bare of
// BM_ChoiceScreenOverBare, which runs the two by turns in one run (so a busy machine slows both
// alike); the two alone give their times.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "save/UniqueSoldierData.h"
#include "screens/soldiers/BarListUI.h"
#include "screens/soldiers/ConvocationUniqueDetailUI.h"
#include "screens/soldiers/UniqueSoldierEmployUI.h"

#include <chrono>
#include <string>
#include <vector>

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
    detail->Setup([] {}, [](const UniquePlayerParamMaster&) {}, [](bool) {});
    detail->SetVisible(true);
    detail->UpdateCost(300, false, false, false);
    Run(state, *detail->adsCoolTimeBarUI,
        [detail](int32_t left) { detail->UpdateAdsCoolTime(true, left); });
    engine::Runtime::Reset();
}
BENCHMARK(BM_RecruitScreenFedItsTimeLeft);

// --- the recruit choice ---

class NoAbilities : public AbilityManager {
public:
    using AbilityManager::Get;
    int64_t Get(AbilityType) const override { return 0; }
};

// Three soldier kinds and a candidate of each.
struct Candidates {
    MasterManager master;
    NoAbilities abilities;
    std::vector<UniqueSoldierData> list;
    Candidates() {
        engine::Log::SetConsole(false);
        const RarityType rarities[] = {RarityType::Rare, RarityType::Legend, RarityType::Rare};
        for (int i = 0; i < 3; ++i) {
            UniquePlayerParamMaster row;
            row.index = i;
            row.key = "u" + std::to_string(i);
            row.rarity = rarities[i];
            row.type = FighterType::Soldier;
            row.initialStatusLevels.assign(11, 20.0f);
            master.uniquePlayerTable.rows.push_back(row);
        }
        Mgr::SetMaster(&master);
        Mgr::SetAbility(&abilities);
        for (int i = 0; i < 3; ++i) {
            UniqueSoldierData& soldier = list.emplace_back(i + 1);
            soldier.Initialize();
            soldier.SetMaster(master.uniquePlayerTable.rows[static_cast<std::size_t>(i)]);
        }
    }
    ~Candidates() {
        Mgr::SetAbility(nullptr);
        Mgr::SetMaster(nullptr);
    }
};

// The screen built under `root`, filled by `fill`, stepped 20 frames and destroyed.
template <class Fill>
void OneChoice(engine::Transform* root, const Candidates& candidates, Fill fill) {
    UniqueSoldierEmployUI* screen = BuildUniqueSoldierEmployUI(root);
    fill(*screen, candidates.list);
    for (int frame = 0; frame < 20; ++frame) engine::Runtime::Step(1.0f / 60);
    engine::Object::DestroyImmediate(screen->gameObject());
}

void Bare(UniqueSoldierEmployUI& screen, const std::vector<UniqueSoldierData>&) {
    screen.gameObject()->SetActive(true);
}

void ShownAndTurned(UniqueSoldierEmployUI& screen, const std::vector<UniqueSoldierData>& list) {
    screen.Setup([](int32_t) {}, [](int32_t) {}, [](int32_t) {});
    screen.Show();
    screen.UpdateUI(list);
    screen.SelectNextSoldier();
}

template <class Body>
void WithChoiceRoot(Body body) {
    engine::Runtime::Reset();
    {
        Candidates candidates;
        auto* root = engine::GameObject::Create("SolvaneUI");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        body(root->transform(), candidates);
        engine::Runtime::Reset();  // the screens go while the tables they read are still set
    }
}

void BM_ChoiceWidgetsBare(benchmark::State& state) {
    WithChoiceRoot([&](engine::Transform* root, const Candidates& candidates) {
        for (auto _ : state) OneChoice(root, candidates, Bare);
    });
}
BENCHMARK(BM_ChoiceWidgetsBare);

void BM_ChoiceScreenShownAndTurned(benchmark::State& state) {
    WithChoiceRoot([&](engine::Transform* root, const Candidates& candidates) {
        for (auto _ : state) OneChoice(root, candidates, ShownAndTurned);
    });
}
BENCHMARK(BM_ChoiceScreenShownAndTurned);

// One of each a turn; x_bare is the filled screen's time over the bare one's (goal: at most 2).
void BM_ChoiceScreenOverBare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    WithChoiceRoot([&](engine::Transform* root, const Candidates& candidates) {
        OneChoice(root, candidates, ShownAndTurned);  // warm: the art and texts loaded once
        Clock::duration shown{}, bare{};
        for (auto _ : state) {
            const auto t0 = Clock::now();
            OneChoice(root, candidates, ShownAndTurned);
            const auto t1 = Clock::now();
            OneChoice(root, candidates, Bare);
            bare += Clock::now() - t1;
            shown += t1 - t0;
        }
        if (bare.count() > 0)
            state.counters["x_bare"] =
                std::chrono::duration<double>(shown) / std::chrono::duration<double>(bare);
    });
}
BENCHMARK(BM_ChoiceScreenOverBare);

}  // namespace
