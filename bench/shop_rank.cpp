// The shop's ranking stays cheap: each iteration ranks 300 shop rows (the Pack and Other tabs,
// the daily pack and every popup rank the whole table) and, beside it in the same run, sorts
// 300 plain weights with a stable sort (goal: the ranking within 10 times the plain sort).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "masterdata/ShopTable.h"
#include "server/TitleData.h"
#include "shop/RecommendRules.h"

using namespace solvane;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRows = 300;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_ShopRanking(benchmark::State& state) {
    std::vector<ShopMaster> rows(kRows);
    std::vector<OneServerShopData> offers;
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
    input.canPurchase = [](const ShopMaster& m) { return m.shopId % 11 != 0; };
    input.serverDataOf = [&offers](const ShopMaster& m) -> const OneServerShopData* {
        // Offers are made for every fourth row, in row order.
        const int i = m.shopId - 1;
        return i % 4 == 0 ? &offers[static_cast<std::size_t>(i / 4)] : nullptr;
    };
    std::vector<int32_t> weights(kRows);
    for (int i = 0; i < kRows; ++i) weights[static_cast<std::size_t>(i)] = (i * 7919) % 1500;

    std::vector<RecommendedData> list;
    list.reserve(kRows);
    shop::RankShopRows(rows, RecommendType::None, false, input, list);  // parses added dates once
    std::vector<double> rankTimes;
    std::vector<double> sortTimes;
    for (auto _ : state) {
        std::vector<int32_t> plain = weights;
        const auto t0 = Clock::now();
        shop::RankShopRows(rows, RecommendType::None, false, input, list);
        benchmark::DoNotOptimize(list.data());
        const auto t1 = Clock::now();
        std::stable_sort(plain.begin(), plain.end(), [](int32_t a, int32_t b) { return a > b; });
        benchmark::DoNotOptimize(plain.data());
        const auto t2 = Clock::now();
        rankTimes.push_back(Seconds(t1 - t0));
        sortTimes.push_back(Seconds(t2 - t1));
    }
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

}  // namespace
