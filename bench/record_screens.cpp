// The result screen after a run with a full party of 12 soldiers: filled, then stepped frame by
// frame while the rows slide in one after another until the next button shows (3.2 s at 60
// frames a second), beside the same 12 rows tweened bare (no soldier written into them, no
// screen flow around them) over the same frames. The screen's frame should take at most 1.5
// times the bare one; allocs_per_frame_entering must stay 0: once the rows are filled, nothing
// allocates until the next button shows.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "growth/CharaManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "save/OnePlayUniqueSoldierData.h"
#include "save/UniqueSoldierData.h"
#include "screens/units/UniqueSoldierResultUI.h"
#include "soldiers/UniquePlayerParams.h"
#include "ui/MyButton.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace solvane;

constexpr int kSoldiers = SolvaneConst::MaxFormingSoldierNum;
constexpr float kFrame = 1.0f / 60;
// The last row starts 11 x 0.2 s in and takes 1 s: 3.2 s, and a few frames to spare.
constexpr int kFramesToNext = 200;

// A full party: 12 soldiers in the party slots of the chara manager, the last one fallen.
struct Party {
    MasterManager master;
    CharaManager chara;
    std::vector<UniqueSoldierData> soldiers;
    std::vector<OnePlayUniqueSoldierData> slots;
    std::vector<const OnePlayUniqueSoldierData*> slotPointers;
    Party() {
        engine::Log::SetConsole(false);
        UniquePlayerParamMaster row;
        row.index = 0;
        row.key = "u0";
        row.rarity = RarityType::Rare;
        row.type = FighterType::Soldier;
        row.initialStatusLevels.assign(11, 20.0f);
        master.uniquePlayerTable.rows.push_back(row);
        Mgr::SetMaster(&master);
        Mgr::SetChara(&chara);
        soldiers.reserve(kSoldiers);
        slots.resize(kSoldiers);
        for (int i = 0; i < kSoldiers; ++i) {
            UniqueSoldierData& soldier = soldiers.emplace_back(i + 1);
            soldier.Initialize();
            soldier.SetMaster(master.uniquePlayerTable.rows[0]);
            if (i == kSoldiers - 1) soldier.SetAlive(false);
            auto params = std::make_unique<UniquePlayerParams>();
            params->master = &master.uniquePlayerTable.rows[0];
            params->uniqueSoldier = &soldier;
            params->formingIndex = i;
            chara.cachedUniqueParams.push_back(std::move(params));
            slots[static_cast<std::size_t>(i)].uniqueId = i + 1;
            slotPointers.push_back(&slots[static_cast<std::size_t>(i)]);
        }
    }
    ~Party() {
        Mgr::SetChara(nullptr);
        Mgr::SetMaster(nullptr);
    }
};

// The screen built once on a canvas; a script plays (someone can press), so the rows come in at
// their own pace instead of at once.
struct Stage {
    ScriptButtons buttons;
    engine::ScopedService<ScriptButtons> scripted{&buttons};
    UniqueSoldierResultUI* screen = nullptr;
    Stage() {
        auto* root = engine::GameObject::Create("SolvaneUI");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        screen = BuildUniqueSoldierResultUI(root->transform());
        screen->Setup([this](int32_t) { screen->Hide(); }, [](bool) {});
    }
};

bool NextShown(const UniqueSoldierResultUI& screen) {
    return screen.nextButton && screen.nextButton->gameObject()->activeSelf();
}

void BM_ResultRowsTweenedBare(benchmark::State& state) {
    engine::Runtime::Reset();
    {
        Party party;
        Stage stage;
        stage.screen->ClearUI();
        stage.screen->Show();
        const auto tweenRows = [&] {
            for (int i = 0; i < kSoldiers; ++i)
                stage.screen->rows[static_cast<std::size_t>(i)]->ShowUIAsync(i).Forget();
            for (int frame = 0; frame < kFramesToNext; ++frame) engine::Runtime::Step(kFrame);
        };
        tweenRows();
        for (auto _ : state) tweenRows();
        state.counters["frames"] = kFramesToNext;
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_ResultRowsTweenedBare)->Unit(benchmark::kMillisecond);

void BM_ResultScreenTwelveSoldiersToNext(benchmark::State& state) {
    engine::Runtime::Reset();
    {
        Party party;
        Stage stage;
        long long entering = 0, enteringFrames = 0;
        int framesToNext = 0;
        // One fill to next and back: text buffers, figures and tweens grow to size once.
        const auto fillToNext = [&](bool timed) {
            auto shown = stage.screen->ShowUniqueSoldierResultAsync(2, party.slotPointers);
            framesToNext = 0;
            for (int frame = 0; frame < kFramesToNext; ++frame) {
                const bool wasShown = NextShown(*stage.screen);
                const long long before = bench::allocations.load(std::memory_order_relaxed);
                engine::Runtime::Step(kFrame);
                if (!NextShown(*stage.screen)) {
                    entering += bench::allocations.load(std::memory_order_relaxed) - before;
                    ++enteringFrames;
                } else if (!wasShown) {
                    framesToNext = frame + 1;
                }
            }
            // Next and the screen's hiding are not part of the entrance.
            if (timed) state.PauseTiming();
            stage.screen->OnClickNext();
            for (int frame = 0; frame < 30 && !shown.IsCompleted(); ++frame)
                engine::Runtime::Step(kFrame);
            if (timed) state.ResumeTiming();
        };
        fillToNext(false);
        entering = enteringFrames = 0;
        for (auto _ : state) fillToNext(true);
        state.counters["frames"] = kFramesToNext;
        state.counters["frames_to_next"] = framesToNext;
        state.counters["allocs_per_frame_entering"] =
            enteringFrames ? static_cast<double>(entering) / static_cast<double>(enteringFrames)
                           : 0.0;
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_ResultScreenTwelveSoldiersToNext)->Unit(benchmark::kMillisecond);

}  // namespace
