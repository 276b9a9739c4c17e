// The shop's rows are made when a mode starts (every tab at once, and the mode's start waits on
// it): 200 entries (150 plain rows of the currencies, 50 pack cards of two contents) made by the
// row creator, filled and bound, beside 200 plain copies of the same two templates (made, not
// filled) in the same run. rows_x_copies should stay at most 2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"
#include "screens/menu/ShopRows.h"

namespace {

using namespace solvane;
using Clock = std::chrono::steady_clock;

// Times two ways of filling the same content object from one fixed set of entries: through the row
// creator, and by bare Instantiate of the matching template. Each iteration does both in turn and
// empties the content after each, outside the timed spans. The medians and their ratio go out as
// counters. The master tables must be loaded and set in Mgr before rows are created, and stay
// there until the canvas is destroyed.
constexpr int kEntries = 200;
constexpr int kCardEvery = 4;  // one entry in four is a pack

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

std::vector<ShopMaster> Entries() {
    std::vector<ShopMaster> rows(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        ShopMaster& m = rows[static_cast<std::size_t>(i)];
        m.shopId = 2000 + i;
        m.rewardType = RewardType::Coin;
        m.rewardId = 100000000;
        m.priceType = i % 3 == 0 ? CurrencyType::Dia : CurrencyType::Gem;
        m.price = 10 + i;
        m.showHeldNum = i % 2 == 0;
        // Packs fall on i = 0, 4, 8 and so on. These are all even, so each of the 50 packs also
        // shows its held number, as do 50 of the 150 plain rows.
        if (i % kCardEvery == 0) {
            m.isPack = true;
            m.bonusDisp = 20;
            m.packContents = {{m.shopId, 100000000, 5, 0}, {m.shopId, 100000000, 9, 0}};
        }
    }
    return rows;
}

// Destroys the batch and then runs one frame, so that destruction put off to the frame is finished
// before the next batch is made. Without the step, old rows could pile up under content and slow
// later iterations.
void DestroyChildren(engine::Transform* content) {
    for (engine::Transform* child : content->children())
        engine::Object::Destroy(child->gameObject());
    engine::Runtime::Step(1.0f / 60);
}

void BM_ShopRows(benchmark::State& state) {
    engine::Log::SetConsole(false);
    MasterManager master;
    master.LoadTables();
    Mgr::SetMaster(&master);
    master.Load();
    auto* canvasObject = engine::GameObject::Create("bench");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::RectTransform>();
    auto* creator = engine::GameObject::Create("creator", canvasObject->transform())
                        ->AddComponent<ShopRowUICreator>();
    creator->templateRow = ShopRowTemplate();
    creator->templateCard = ShopCardTemplate();
    engine::Transform* content =
        engine::GameObject::Create("content", canvasObject->transform())->transform();
    const std::vector<ShopMaster> entries = Entries();
    const ShopRowUICreator::OnPressed onPressed = [](const ShopMaster*) {};
    std::vector<double> rowTimes;
    std::vector<double> copyTimes;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const ShopMaster& m : entries)
            benchmark::DoNotOptimize(creator->CreateRow(m, content, onPressed));
        // Ends the creator's span before the clean-up. Work that new rows leave for the next frame
        // runs inside DestroyChildren and is therefore not part of rows_ms.
        const auto t1 = Clock::now();
        DestroyChildren(content);
        const auto t2 = Clock::now();
        // Picks the template by isPack, so the baseline copies 50 cards and 150 rows in the same
        // order as the entries above.
        for (const ShopMaster& m : entries)
            benchmark::DoNotOptimize(engine::Object::Instantiate(
                m.isPack ? creator->templateCard : creator->templateRow, content));
        const auto t3 = Clock::now();
        DestroyChildren(content);
        rowTimes.push_back(Seconds(t1 - t0));
        copyTimes.push_back(Seconds(t3 - t2));
    }
    // With 21 samples, index 10 is the exact middle. Medians of 6 ms and 4 ms would give
    // rows_x_copies = 1.5, within the goal of 2.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double rows = median(rowTimes);
    const double copies = median(copyTimes);
    state.counters["rows_ms"] = rows * 1e3;
    state.counters["copies_ms"] = copies * 1e3;
    state.counters["rows_x_copies"] = rows / copies;
    state.counters["goal_x"] = 2;
    // The canvas holds the creator and the content, so destroying it takes both along. The step
    // lets this finish while the masters are still set in Mgr.
    engine::Object::Destroy(canvasObject);
    engine::Runtime::Step(1.0f / 60);
    Mgr::SetMaster(nullptr);
}
BENCHMARK(BM_ShopRows)->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
