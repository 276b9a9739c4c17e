// The menu panels' frame pass over 200 quest, 200 power-up and 200 cooking rows (each panel's
// OnUpdate: one row checked by the quest and power-up sweeps, every row's hold-to-repeat clock)
// beside one full refresh of the three (OnItemOrCurrencyChanged, every row checked). The frame
// pass should take at most a twentieth of the refresh; allocs_per_frame must stay 0 once warm.
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "foundation/EncryptedQuestData.h"
#include "foundation/Mgr.h"
#include "masterdata/CookingTable.h"
#include "masterdata/LevelPurchase.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "screens/menu/CookingListUI.h"
#include "screens/menu/PowerUpListUI.h"
#include "screens/menu/QuestListUI.h"

namespace {

using namespace solvane;

constexpr int kRows = 200;

class BenchMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t level, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(10.0 * n), level + n - 1};
    }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t level, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(10.0 * n), level + n};
    }
    BigInteger CalcPowerUpValue(int32_t first, int32_t up, int32_t level,
                                PowerUpType) const override {
        return BigInteger(int64_t{first} + int64_t{up} * level);
    }
    OnePlayData* one() const override { return run; }
    OnePlayData* run = nullptr;
};

struct Panels {
    MasterManager master;
    OnePlayData run;
    BenchMode mode;
    World world;
    engine::GameObject* questObject = nullptr;
    engine::GameObject* powerUpObject = nullptr;
    engine::GameObject* cookingObject = nullptr;
    QuestListUI* quests = nullptr;
    PowerUpListUI* powerUps = nullptr;
    CookingListUI* cooking = nullptr;

    Panels() {
        for (int i = 0; i < kRows; ++i) {
            QuestMaster q;
            q.questId = i;
            master.questTable.rows.push_back(q);
            PowerUpMaster p;
            p.index = i;
            p.type = i % 3 == 0 ? PowerUpType::Skill : PowerUpType::Tap;
            p.maxLv = 1000;
            master.powerUpTable.rows.push_back(p);
            CookingMaster c;
            c.index = i;
            c.rewardId = 501000000 + i;
            c.costIds = {201000000, -1};
            c.costValues = {3, 0};
            c.cost = 50;
            c.maxLevel = 10;
            master.cookingTable.rows.push_back(c);
        }
        master.questTable.OnLoaded();
        Mgr::SetMaster(&master);
        LevelPurchase::SetLevelUpNumRule([](int32_t) { return 1; });
        LevelPurchase::SetEnoughRule([](const IGameMode& m, CurrencyType, const BigInteger& a) {
            return m.one() && m.one()->stats.coin.Value() >= a.Value();
        });
        run.enQuest.level.assign(kRows, CryptoInt(3));
        run.enQuest.questIndex2running.assign(kRows, CryptoBool(false));
        run.enQuest.questIndex2endTime.assign(kRows, CryptoInt(0));
        run.stats.powerUpLevels.assign(kRows, CryptoInt(4));
        run.cooking.cookingIndex2running.assign(kRows, false);
        run.cooking.cookingIndex2total.assign(kRows, CryptoInt(2));
        run.stats.coin = BigInteger(1e9);
        mode.run = &run;
        world.currentMode = &mode;
        questObject = engine::GameObject::Create("QuestPanel");
        powerUpObject = engine::GameObject::Create("PowerUpPanel");
        cookingObject = engine::GameObject::Create("CookingPanel");
        quests = questObject->AddComponent<QuestListUI>();
        powerUps = powerUpObject->AddComponent<PowerUpListUI>();
        cooking = cookingObject->AddComponent<CookingListUI>();
        quests->Setup(&world, master.questTable.rows, {});
        powerUps->Setup(&world, {});
        cooking->Setup(&world, {});
        engine::Time::BeginFrame(1.0 / 60);
        // Warm: every look and text drawn once.
        Refresh();
        for (int i = 0; i < 2 * kRows; ++i) Frame();
    }
    ~Panels() {
        // Frees the panels now, while the tables they read are still set. Destroyed objects are
        // only freed at a frame's end, and this bench never ends one: left to the process's
        // exit, the panels gave their sprites back after the asset store itself was gone.
        engine::Runtime::Reset();
        LevelPurchase::SetEnoughRule(nullptr);
        LevelPurchase::SetLevelUpNumRule(nullptr);
        Mgr::SetMaster(nullptr);
    }
    bool Frame() {
        const bool a = quests->OnUpdate();
        const bool b = powerUps->OnUpdate();
        const bool c = cooking->OnUpdate();
        return a || b || c;
    }
    bool Refresh() {
        const bool a = quests->OnItemOrCurrencyChanged();
        const bool b = powerUps->OnItemOrCurrencyChanged();
        const bool c = cooking->OnItemOrCurrencyChanged();
        return a || b || c;
    }
};

void Report(benchmark::State& state, long long allocations) {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_MenuPanelsFrame(benchmark::State& state) {
    Panels p;
    const long long before = bench::allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(p.Frame());
    Report(state, bench::allocations.load() - before);
}
BENCHMARK(BM_MenuPanelsFrame)->Unit(benchmark::kMicrosecond);

void BM_MenuPanelsFullRefreshBaseline(benchmark::State& state) {
    Panels p;
    const long long before = bench::allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(p.Refresh());
    Report(state, bench::allocations.load() - before);
}
BENCHMARK(BM_MenuPanelsFullRefreshBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
