// Loading a master table: reading 2,000 shop rows (40 typed fields each, with pack contents) from
// an already parsed document, against a baseline of parsing the same document's JSON text. The
// ratio tells what the typed, checked row reading adds on top of the parse every load pays anyway.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Assets.h"
#include "masterdata/ShopTable.h"

namespace {

constexpr int kRows = 2000;

std::string ShopText() {
    std::string text = R"({"rows": [)";
    for (int i = 0; i < kRows; ++i) {
        if (i) text += ",";
        const std::string id = std::to_string(i + 1);
        text += R"({"shopId": )" + id + R"(, "shopType": 1, "isConsume": true, "rewardType": 102,
            "rewardId": 102000000, "value": 100, "addedValue": 10, "bonusDisp": 5, "priceType": 3,
            "price": 120, "isPack": false, "day": 0, "limitedPackType": 0, "resultType": 1,
            "purchaseItemId": "solvane.item.)" +
                id + R"(", "isValueDesc": true, "useRewardName": false,
            "detailPopupTemplate": "", "detailedIconTemplate": "", "mainCardDesignTemplate": "",
            "hasConfirmation": false, "panelGradeType": 0, "showHeldNum": false, "afterDeadShopType": 0,
            "routeType": 3, "eventId": -1, "unlockFlag": -1, "lockFlag": -1, "lockShopId": -1,
            "addedDateStr": "2026/01/01 00:00:00", "recommendType": 6, "recommendUserType": 31,
            "recommendValue": 0, "notRecommendUserType": 0, "notRecommendValue": 0, "unlockType": 0,
            "unlockValue": 0, "serverOnly": false,
            "packContents": [{"shopId": )" +
                id + R"(, "rewardId": 102000000, "value": 100, "addedValue": 0}]})";
    }
    return text + "]}";
}

void BM_ParseJsonBaseline(benchmark::State& state) {
    const std::string text = ShopText();
    for (auto _ : state) {
        auto doc = engine::Json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ParseJsonBaseline)->Unit(benchmark::kMillisecond);

void BM_ReadShopRows(benchmark::State& state) {
    engine::Assets::Put("bench/ShopTable", engine::Json::parse(ShopText()));
    for (auto _ : state) {
        auto table = solvane::LoadTable<solvane::ShopTable>("bench/ShopTable");
        table.CreateCache();
        benchmark::DoNotOptimize(table);
    }
    engine::Assets::Remove("bench/ShopTable");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadShopRows)->Unit(benchmark::kMillisecond);

}  // namespace
