// The shop panel's pack list is rebuilt in place whenever the backend's shop data arrives and
// after some purchases: 100 entries (one in four a pack card) rebuilt by UpdatePackRows, in a
// shifted order each time, beside building the same list from scratch (CreateRows) in the same
// run. update_x_create should stay at most 1/3, and rows_made_per_update at 0 once every entry
// has its row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/UIManager.h"
#include "app/usecases/UseCase_RecommendItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"
#include "screens/menu/ShopListUI.h"
#include "screens/menu/ShopRows.h"

namespace {

using namespace solvane;
using Clock = std::chrono::steady_clock;

constexpr int kEntries = 100;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Ids run from 7000 to 7099 and prices from 10 to 109. Every fourth entry from the first is a
// pack, which makes 25: 7000, 7004 and so on up to 7096. Each pack's content carries its own shop
// id.
std::vector<ShopMaster> Entries() {
    std::vector<ShopMaster> rows(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        ShopMaster& m = rows[static_cast<std::size_t>(i)];
        m.shopId = 7000 + i;
        m.rewardType = RewardType::Coin;
        m.rewardId = 100000000;
        m.priceType = CurrencyType::Dia;
        m.price = 10 + i;
        if (i % 4 == 0) {
            m.isPack = true;
            m.packContents = {{m.shopId, 100000000, 5, 0}};
        }
    }
    return rows;
}

void BM_ShopPackListInPlace(benchmark::State& state) {
    engine::Log::SetConsole(false);
    MasterManager master;
    master.LoadTables();
    Mgr::SetMaster(&master);
    master.Load();
    UIManager ui;
    Mgr::SetUI(&ui);
    auto* root = engine::GameObject::Create("bench");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::RectTransform>();
    auto* creator =
        engine::GameObject::Create("creator", root->transform())->AddComponent<ShopRowUICreator>();
    creator->templateRow = ShopRowTemplate();
    creator->templateCard = ShopCardTemplate();
    ui.shopUICreator = creator;
    auto* panel = engine::GameObject::Create("ShopPanel", root->transform());
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 600});
    ShopListUI* shop = BuildShopListUI(panel);
    shop->Setup([](const ShopMaster*) {}, [](const ShopMaster&) { return true; });

    // The recommended data is built from the addresses of these elements, so the vector must
    // outlive it and must not be resized. Rotating the data later moves only the wrappers, not the
    // masters.
    const std::vector<ShopMaster> entries = Entries();
    std::vector<RecommendedData> data;
    for (const ShopMaster& m : entries) data.emplace_back(&m, 1, RecommendBadgeType::None, nullptr);
    // The first fill of the pack list happens before timing, so the updates in the loop start from
    // a list that already has its rows.
    shop->CreateRows(0, data);
    engine::Runtime::Step(1.0f / 60);
    ShopInnerListUI* packs = shop->packListUI();
    std::vector<double> updateTimes;
    std::vector<double> createTimes;
    std::size_t rowsMade = 0;
    for (auto _ : state) {
        // A shift of 7 shares no factor with 100, so an order comes back only after 100 rotations
        // and the 21 iterations never repeat one. The first update starts with entry 7, the second
        // with entry 14.
        std::rotate(data.begin(), data.begin() + 7, data.end());
        // The map is keyed by shop id, so its growth across the update counts the ids that had no
        // row before.
        const std::size_t before = packs->shopId2row.size();
        const auto t0 = Clock::now();
        shop->UpdatePackRows(data);
        const auto t1 = Clock::now();
        rowsMade += packs->shopId2row.size() - before;
        // The frame runs between the two timed spans, so its work is charged to neither the update
        // nor the creation.
        engine::Runtime::Step(1.0f / 60);
        // From scratch, on the diamond list (its rows go at the frame's end).
        const auto t2 = Clock::now();
        shop->CreateRows(1, data);
        const auto t3 = Clock::now();
        engine::Runtime::Step(1.0f / 60);
        updateTimes.push_back(Seconds(t1 - t0));
        createTimes.push_back(Seconds(t3 - t2));
    }
    // Takes its samples by copy, so sorting leaves the caller's order alone. With 21 samples it
    // returns index 10, the true middle, and one slow frame hardly moves it. It needs at least one
    // sample.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double update = median(updateTimes);
    const double create = median(createTimes);
    state.counters["update_ms"] = update * 1e3;
    state.counters["create_ms"] = create * 1e3;
    state.counters["update_x_create"] = update / create;
    state.counters["goal_x"] = 1.0 / 3;
    state.counters["rows_made_per_update"] =
        static_cast<double>(rowsMade) / static_cast<double>(updateTimes.size());
    // The creator lives under the root, so the UI lets go of it first. Destroy takes effect at the
    // end of a frame, hence the extra step, which runs while the UI and master data are still
    // registered. Both are locals, so the global pointers are cleared before they go out of scope.
    ui.shopUICreator = nullptr;
    engine::Object::Destroy(root);
    engine::Runtime::Step(1.0f / 60);
    Mgr::SetUI(nullptr);
    Mgr::SetMaster(nullptr);
}
// The count is fixed and odd to give the median a single middle sample. The benchmark's own time
// covers the whole loop body, both frames included, so the comparison is read from the counters.
BENCHMARK(BM_ShopPackListInPlace)->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
