// The recruit screen fed the ad time left every frame (what the recruiting use case does while
// the screen is shown), beside the bare time-left label fed the same: the screen's share of the
// frame is the ratio of the two. allocs_between_rebuilds must stay 0: the label's text is rebuilt
// once a second (rebuilds_per_frame about 1/60), and nothing else allocates.
//
// The recruit choice built, shown with three candidates, turned once and stepped 20 frames,
// beside the same widgets built and stepped bare (shown empty, no candidates, no turn): the
// filled screen should take at most twice the bare one.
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

template <class Fill>
void RunChoice(benchmark::State& state, Fill fill) {
    engine::Runtime::Reset();
    Candidates candidates;
    auto* root = engine::GameObject::Create("SolvaneUI");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    for (auto _ : state) {
        UniqueSoldierEmployUI* screen = BuildUniqueSoldierEmployUI(root->transform());
        fill(*screen, candidates.list);
        for (int frame = 0; frame < 20; ++frame) engine::Runtime::Step(1.0f / 60);
        engine::Object::DestroyImmediate(screen->gameObject());
    }
    engine::Runtime::Reset();
}

void BM_ChoiceWidgetsBare(benchmark::State& state) {
    RunChoice(state, [](UniqueSoldierEmployUI& screen, const std::vector<UniqueSoldierData>&) {
        screen.gameObject()->SetActive(true);
    });
}
BENCHMARK(BM_ChoiceWidgetsBare);

void BM_ChoiceScreenShownAndTurned(benchmark::State& state) {
    RunChoice(state, [](UniqueSoldierEmployUI& screen, const std::vector<UniqueSoldierData>& list) {
        screen.Setup([](int32_t) {}, [](int32_t) {}, [](int32_t) {});
        screen.Show();
        screen.UpdateUI(list);
        screen.SelectNextSoldier();
    });
}
BENCHMARK(BM_ChoiceScreenShownAndTurned);

}  // namespace
