// Opening the unit ability screen for a unit with 3 limit breaks, 40 point-bought and 20 random
// abilities (its information panel filled, the list laid out from the tables and its visible
// cells filled, a frame run) beside filling the same visible cells bare, straight from their
// abilities with no layout and no status queries, each time with other abilities than they
// show (new texts and icons, the frame laying them out): the open should take at most twice the
// bare fill (x_bare, both measured in the same run), for the unit opened again and for another unit
// each time. A scroll frame moves the list by one row each way and refills the cells that come
// into view; allocs_per_frame reports what that costs after the warm-up (0).
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "app/Main.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "save/SoldierData.h"
#include "screens/units/PlayerAbilityUI.h"
#include "soldiers/SoldierAbilityLogic.h"

namespace {

using namespace solvane;

SoldierAbilityMaster Ability(int32_t index, AbilityAcquireType acquire) {
    SoldierAbilityMaster row;
    row.key = "ability-1-" + std::to_string(index);
    row.baseKey = row.key;
    row.rewardId = SoldierAbilityMaster::ToRewardId(1, index);
    row.acquireType = acquire;
    row.maxLevel = 10;
    row.baseCostExp = 10;
    row.weight = 1;
    return row;
}

struct UnitScreen {
    PlayerParamMaster unit;
    SoldierData data;
    EachSoldierAbilityTable table;
    std::vector<SoldierLvLimitBreakMaster> breaks;
    RandomAbilityMaster draw;
    ResetAbilityMaster reset;
    Main main;
    LocalizationManager* local = nullptr;
    PlayerAbilityUI* screen = nullptr;

    UnitScreen() {
        engine::Log::SetConsole(false);
        unit.index = 1;
        unit.key = "kind1";
        for (int i = 0; i < 40; ++i) table.rows.push_back(Ability(i, AbilityAcquireType::Ap));
        for (int i = 0; i < 20; ++i)
            table.randomRows.push_back(Ability(100 + i, AbilityAcquireType::Random));
        for (int i = 0; i < 3; ++i) {
            SoldierLvLimitBreakMaster row;
            row.key = "level_limit_break_" + std::to_string(i);
            row.rewardId = 404000000 + i;
            row.priceType = CurrencyType::Medal;
            row.price = 50;
            breaks.push_back(row);
        }
        draw.rewardId = 601000001;
        draw.price = 300;
        reset.rewardId = 602000001;
        reset.price = 500;
        auto* localObject = engine::GameObject::Create("Local");
        local = localObject->AddComponent<LocalizationManager>();
        auto texts = std::make_shared<LocalizationTable>();
        LocalizationData level;
        level.key = "max-level-unit";
        level.en = "Lv.{0}/{1}";
        texts->rows.push_back(level);
        level.key = "max-level-unit-zero";
        texts->rows.push_back(level);
        local->tables = {texts};
        local->Setup();
        local->SetLanguage("en");
        Mgr::SetLocal(local);
        auto* canvas = engine::GameObject::Create("UI");
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        canvas->AddComponent<engine::Canvas>();
        auto* panel = engine::GameObject::Create("AbilityPanel", canvas->transform());
        panel->AddComponent<engine::RectTransform>();
        panel->AddComponent<engine::Image>();
        main.uiObject = canvas;
        BuildUnitScreens(&main);
        screen = dynamic_cast<PlayerAbilityUI*>(Screens::Find<IPlayerAbilityUI>());
        PlayerAbilityCallbacks callbacks;
        callbacks.dropRate = [](const SoldierAbilityMaster&) { return 0.05f; };
        callbacks.totalCount = [] { return 20; };
        screen->Setup(std::move(callbacks));
        screen->freeDrawLeft = [] { return true; };
    }
    ~UnitScreen() {
        Mgr::SetLocal(nullptr);
        engine::Runtime::Reset();
    }
    void Open() { Open(unit); }
    void Open(const PlayerParamMaster& which) {
        screen->UpdateUI(which, data, 3, true);
        screen->UpdateAbilityList(&table, &breaks, &draw, &reset);
        screen->Show();
        engine::Runtime::Step(1.0f / 60);
    }
    void Close() { screen->gameObject()->SetActive(false); }
};

// The bare fill of the cells the open shows, each straight from an ability as a level row: every
// call fills them with the other of two sets of abilities, so each cell really takes new texts
// and a new icon (refilling a cell with what it shows changes nothing and costs next to nothing).
struct BareFill {
    UnitScreen& s;
    std::vector<PlayerAbilityRowUI*> cells;
    std::size_t offset = 0;
    explicit BareFill(UnitScreen& screen) : s(screen) {
        for (PlayerAbilityRowUI* row : s.screen->rows)
            if (row) cells.push_back(row);
    }
    void Run() {
        offset = offset == 0 ? cells.size() : 0;
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i]->UpdateUI(s.table.rows[i + offset], 1, true, false);
        engine::Runtime::Step(1.0f / 60);
    }
};

// Seconds per call of `run` over `times` calls.
template <class Run>
double SecondsEach(int times, Run run) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / times;
}

// The figure: the open's time over the bare fill's, measured one after the other in the same
// run (x_bare, at most 2).
void ReportOverBare(benchmark::State& state, UnitScreen& s, const std::function<void()>& open) {
    BareFill bare(s);
    constexpr int kTimes = 200;
    const double opens = SecondsEach(kTimes, open);
    const double bares = SecondsEach(kTimes, [&] { bare.Run(); });
    state.counters["x_bare"] = opens / bares;
}

// The unit opened again: its rows shown with the inputs they were worked out from before.
void BM_UnitScreenOpen(benchmark::State& state) {
    UnitScreen s;
    s.Open();
    const std::function<void()> open = [&s] {
        s.Close();
        s.Open();
    };
    for (auto _ : state) open();
    ReportOverBare(state, s, open);
}
BENCHMARK(BM_UnitScreenOpen);

// Two units opened in turn: every open works its rows out afresh.
void BM_UnitScreenOpenAnotherUnit(benchmark::State& state) {
    UnitScreen s;
    PlayerParamMaster other = s.unit;
    other.index = 2;
    other.key = "kind2";
    bool first = true;
    const std::function<void()> open = [&] {
        s.Close();
        s.Open(first ? s.unit : other);
        first = !first;
    };
    s.Open();
    for (auto _ : state) open();
    ReportOverBare(state, s, open);
}
BENCHMARK(BM_UnitScreenOpenAnotherUnit);

void BM_UnitScreenVisibleCellsBare(benchmark::State& state) {
    UnitScreen s;
    s.Open();
    BareFill bare(s);
    for (auto _ : state) bare.Run();
}
BENCHMARK(BM_UnitScreenVisibleCellsBare);

void BM_UnitScreenScrollFrame(benchmark::State& state) {
    UnitScreen s;
    s.Open();
    engine::RectTransform* content = s.screen->loopScrollRect->scrollRect->content();
    float y = 0;
    bool down = true;
    const auto frame = [&] {
        y += down ? 156.0f : -156.0f;
        down = !down;
        content->SetAnchoredPosition({content->anchoredPosition().x, y});
        s.screen->loopScrollRect->UpdateRows();
        engine::Runtime::Step(1.0f / 60);
    };
    for (int i = 0; i < 100; ++i) frame();  // warm-up
    const long long before = bench::allocations.load();
    for (auto _ : state) frame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_UnitScreenScrollFrame);

}  // namespace
