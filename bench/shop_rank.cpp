// The shop's ranking stays cheap: each iteration ranks 300 shop rows (the Pack and Other tabs,
// the daily pack and every popup rank the whole table) and, beside it in the same run, sorts
// 300 plain weights with a stable sort (goal: the ranking within 10 times the plain sort).
// The open shop panel's per-frame time step over 20 cooling ad rows allocates nothing once
// warmed up (allocations are counted by a replaced global operator new).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/ShopScreens.h"
#include "battle/World.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"
#include "modes/IGameMode.h"
#include "platform/SaveSecrets.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "server/TitleData.h"
#include "shop/RecommendRules.h"

using namespace solvane;
using Clock = std::chrono::steady_clock;

namespace {

// Both benchmarks prepare their data, run the code once or more untimed, then measure and report
// through counters. The ranking one times two spans of each iteration with its own clock and
// compares their medians. The panel one points Mgr and the use cases at local objects, puts a
// silent list in the service slot, and counts allocations over the measured frames. There the
// order matters: the globals are set before the use cases run, and cleared while the objects they
// point to still exist.
constexpr int kRows = 300;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_ShopRanking(benchmark::State& state) {
    std::vector<ShopMaster> rows(kRows);
    std::vector<OneServerShopData> offers;
    // Different divisors mix the cases across the rows. Row i = 36 is priced in ads (36 % 9 is 0),
    // has recommend type 0 and user type General, gets the value 36 * 37 % 400 = 132, and carries
    // an offer weighing 36 * 13 % 900 = 468.
    for (int i = 0; i < kRows; ++i) {
        ShopMaster& m = rows[static_cast<std::size_t>(i)];
        m.shopId = i + 1;
        m.priceType = i % 9 == 0 ? CurrencyType::Ads : CurrencyType::Dia;
        m.recommendType = static_cast<RecommendType>(i % 12);
        m.recommendUserType = i % 3 == 0 ? UserAttributeType::General : UserAttributeType::None;
        m.recommendValue = (i * 37) % 400;
        m.notRecommendUserType = i % 5 == 0 ? UserAttributeType::Expert : UserAttributeType::None;
        m.notRecommendValue = -100;
        if (i % 7 == 0) m.addedDateStr = "2026/06/10 12:00:00";
        if (i % 4 == 0) {
            OneServerShopData o;
            o.shopId = m.shopId;
            o.weight = (i * 13) % 900;
            o.startDate = "2026-06-01T00:00:00";
            offers.push_back(o);
        }
    }
    shop::RankingInput input;
    input.attributes = UserAttributeType::Beginner;
    input.hasServerTime = true;
    input.utcNow = DateTime(2026, 6, 20, 12, 0, 0);
    // Refuses shop ids 11, 22 and so on up to 297, so 27 of the 300 rows cannot be bought.
    input.canPurchase = [](const ShopMaster& m) { return m.shopId % 11 != 0; };
    // Hands out pointers into offers, which stay valid because nothing is added after the loop
    // above. Shop id 9 gives i = 8 and so offers[2]; shop id 10 has no offer and gets null. The
    // index holds only while the loop makes offers for exactly the rows where i % 4 is 0.
    input.serverDataOf = [&offers](const ShopMaster& m) -> const OneServerShopData* {
        // Offers are made for every fourth row, in row order.
        const int i = m.shopId - 1;
        return i % 4 == 0 ? &offers[static_cast<std::size_t>(i / 4)] : nullptr;
    };
    std::vector<int32_t> weights(kRows);
    // 7919 shares no factor with 1500, so the 300 weights all differ and arrive unsorted: 0, 419,
    // 838, 1257, 176 and so on.
    for (int i = 0; i < kRows; ++i) weights[static_cast<std::size_t>(i)] = (i * 7919) % 1500;

    std::vector<RecommendedData> list;
    list.reserve(kRows);
    shop::RankShopRows(rows, RecommendType::None, false, input, list);  // parses added dates once
    std::vector<double> rankTimes;
    std::vector<double> sortTimes;
    for (auto _ : state) {
        // The sort works in place, so each iteration needs a fresh unsorted copy; otherwise later
        // iterations would sort an ordered list. The copy is made before t0 and counts towards
        // neither span.
        std::vector<int32_t> plain = weights;
        const auto t0 = Clock::now();
        shop::RankShopRows(rows, RecommendType::None, false, input, list);
        benchmark::DoNotOptimize(list.data());
        // One reading ends the ranking span and starts the sort span. The framework's own time per
        // iteration covers the copy and both spans, so the comparison has to come from the
        // counters.
        const auto t1 = Clock::now();
        std::stable_sort(plain.begin(), plain.end(), [](int32_t a, int32_t b) { return a > b; });
        benchmark::DoNotOptimize(plain.data());
        const auto t2 = Clock::now();
        rankTimes.push_back(Seconds(t1 - t0));
        sortTimes.push_back(Seconds(t2 - t1));
    }
    // Takes the vector by value, so sorting leaves the caller's samples in order. It needs at
    // least one sample; with the 201 iterations fixed below, index 100 is the exact middle. A
    // median keeps a few interrupted iterations from shifting the ratio.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double r = median(rankTimes);
    const double s = median(sortTimes);
    state.counters["rank_us"] = r * 1e6;
    state.counters["sort_us"] = s * 1e6;
    state.counters["x_sort"] = r / s;
    state.counters["goal_x"] = 10;
}
BENCHMARK(BM_ShopRanking)->Iterations(201)->Unit(benchmark::kMicrosecond);

// A panel that draws nothing: the flow's own work is measured.
struct QuietRow : IShopRowUI {
    explicit QuietRow(const ShopMaster* m) : entry(m) {}
    // Not owned: the shop row must stay in place in memory for as long as this object lives.
    const ShopMaster* entry;
    int32_t left = 0;
    const ShopMaster* master() const override { return entry; }
    bool IsActiveInScene() const override { return true; }
    bool IsShown() const override { return true; }
    void SetShown(bool) override {}
    void SetInteractable(bool) override {}
    void SetTimeBarTotal(int32_t) override {}
    void SetTimeBarShown(bool) override {}
    void UpdateTimeBarLeft(int32_t elapsed, int32_t total) override { left = total - elapsed; }
    void SetLimitedTextShown(bool) override {}
    void SetLimitedText(DateTime, DateTime) override {}
    void UpdateUI(const ShopMaster&) override {}
    void UpdateHeldNum(int64_t) override {}
    void ShowBadge(ShopBadgeKind) override {}
    void HideBadge() override {}
};

// Stands in for an open panel on tab 1. It really creates and keeps the rows the flow asks for,
// since the flow reads them back through rows(), while badge, price and toggle calls do nothing.
struct QuietList : IShopListUI {
    std::vector<std::vector<std::unique_ptr<QuietRow>>> tabs =
        std::vector<std::vector<std::unique_ptr<QuietRow>>>(4);
    void Setup(std::function<void(const ShopMaster*)>,
               std::function<bool(const ShopMaster&)>) override {}
    void SetOnToggled(std::function<void(int)>) override {}
    // Replaces the tab's rows, which destroys the old ones, so pointers returned earlier by rows()
    // for that tab become invalid. The tab must be 0 to 3, as the index is not checked.
    void CreateRows(int tab, const std::vector<RecommendedData>& records) override {
        tabs[static_cast<std::size_t>(tab)].clear();
        for (const RecommendedData& r : records)
            tabs[static_cast<std::size_t>(tab)].push_back(std::make_unique<QuietRow>(r.master));
    }
    void CreateRows(int tab, const std::vector<const ShopMaster*>& masters) override {
        tabs[static_cast<std::size_t>(tab)].clear();
        for (const ShopMaster* m : masters)
            tabs[static_cast<std::size_t>(tab)].push_back(std::make_unique<QuietRow>(m));
    }
    void UpdatePackRows(const std::vector<RecommendedData>& records) override {
        CreateRows(0, records);
    }
    // Builds a new vector on each call, so calling it for a filled tab during a measured frame
    // would show up in the allocation count.
    std::vector<IShopRowUI*> rows(int tab) override {
        std::vector<IShopRowUI*> out;
        for (auto& r : tabs[static_cast<std::size_t>(tab)]) out.push_back(r.get());
        return out;
    }
    int currentIndex() const override { return 1; }
    bool IsOpen() const override { return true; }
    void OnActivated(int) override {}
    void ShowBadge(int, ShopBadgeKind) override {}
    void HideBadge(int) override {}
    bool diaHasBadge() const override { return false; }
    bool otherHasBadge() const override { return false; }
    void UpdateCoin(const BigInteger&) override {}
    void UpdateSkillRecoveryPrice(const BigInteger&, bool) override {}
    void OnItemOrCurrencyChanged() override {}
    void MarkArtifactChanged(bool) override {}
    void UpdateIAPPrice() override {}
};

struct LaneMode : IGameMode {
    AcquisitionRouteType routeType() const override { return AcquisitionRouteType::Normal; }
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
};

void BM_ShopPanelTimeStep(benchmark::State& state) {
    constexpr int kAdRows = 20;
    const auto folder = std::filesystem::current_path() / "bench-shop-folder";
    // Removes what an interrupted earlier run may have left, so the save manager starts from an
    // empty folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder);
    engine::Log::SetConsole(false);
    platform::SaveSecrets::Set("BenchPhr4s", std::nullopt);
    auto saves = std::make_unique<SaveManager>();
    Mgr::SetSave(saves.get());
    saves->OnGameStart();
    MasterManager masters;
    for (int i = 0; i < kAdRows; ++i) {
        ShopMaster ad;
        ad.shopId = 3000 + i;
        ad.shopType = ShopType::Dia;
        ad.priceType = CurrencyType::Ads;
        ad.routeType = AcquisitionRouteType::NormalOrHard;
        masters.shopTable.rows.push_back(ad);
    }
    Mgr::SetMaster(&masters);
    QuietList list;
    engine::ScopedService<IShopListUI> slot(&list);
    Main main;
    UseCases useCases;
    World world;
    LaneMode mode;
    main.useCase = &useCases;
    main.world = &world;
    world.currentMode = &mode;
    useCases.purchase.Setup(&main);
    useCases.recommendItem.Setup(&main);
    useCases.viewShopMenu.Setup(&main);
    PlayData& play = saves->Get<PlayData>(SaveRecordSlot::play);
    // Gives each ad row an elapsed time of zero, under the same ids 3000 to 3019 as the master
    // rows, before SetupNewMode starts the mode. The "rows" counter below shows how many ad rows
    // the flow really tracks.
    for (int i = 0; i < kAdRows; ++i) play.shopId2elapsedMillisecs[CryptoInt(3000 + i)] = 0;
    useCases.viewShopMenu.SetupNewMode(&world);
    // Set once and left unchanged, so every OnUpdate sees the same step. The 10 warm-up and 1000
    // measured updates come to about one second of cooling.
    engine::Time::BeginFrame(0.001);  // a millisecond a frame: no row finishes cooling
    for (int i = 0; i < 10; ++i) useCases.viewShopMenu.OnUpdate();  // warm-up
    const long long before = bench::allocations.load(std::memory_order_relaxed);
    for (auto _ : state) useCases.viewShopMenu.OnUpdate();
    const long long allocated = bench::allocations.load(std::memory_order_relaxed) - before;
    state.counters["rows"] = static_cast<double>(useCases.viewShopMenu.shopId2adsRow.size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
    state.counters["goal_allocs"] = 0;
    // Tests the total and not the average: a single allocation in 1000 frames shows as only 0.001
    // per frame but still marks the run as failed.
    if (allocated != 0) state.SkipWithError("the time step allocated after warm-up");
    Mgr::SetMaster(nullptr);
    Mgr::SetSave(nullptr);
    // The save manager goes before its folder does, so anything it still does with its files while
    // being destroyed finds the folder in place.
    saves.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ShopPanelTimeStep)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
