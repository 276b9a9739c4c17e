// The reward receipt's cost per grant: 1,000 coin grants without save through
// UseCase_ReceiveReward (grant, header coin display with its readable text, the shop row's
// refresh) beside 1,000 direct RewardManager::AddReward calls, both timed in each iteration.
// x_direct is the ratio; the receipt's refresh is a display update, not a layout, so it should
// stay at 2 or below.
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "app/usecases/UseCase_ReceiveReward.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/RewardManager.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "ui/CurrencyUI.h"

namespace {

using namespace solvane;
using Clock = std::chrono::steady_clock;

constexpr int kGrants = 1000;
constexpr int32_t kCoinRewardId = 100000000;

class BenchMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    OnePlayData* one() const override { return run; }
    OnePlayData* run = nullptr;
};

// The root UI's header coin display: a currency widget with its text.
struct HeaderUI : SolvaneUI {
    void Setup(Main*) override {}
    void SetupTalkScreens(Main*) override {}
    void OnUpdate() override {}
    void OnIndicatorLowUpdate() override {}
    void LockStageDisp() override {}
    void ShowLoading() override {}
    void UpdateHeaderCurrency(CurrencyType type, const BigInteger& amount) override {
        if (type == CurrencyType::Coin && coin) coin->UpdateUI(amount);
    }
    CurrencyUI* coin = nullptr;
};

struct Receipt {
    OnePlayData run;
    BenchMode mode;
    World world;
    Main main;
    UseCases useCases;
    HeaderUI ui;
    RewardManager rewards;
    UseCase_ReceiveReward receipt;

    Receipt() {
        engine::Log::SetConsole(false);
        run.Validate();
        mode.run = &run;
        world.currentMode = &mode;
        main.world = &world;
        main.useCase = &useCases;
        main.ui = &ui;
        engine::GameObject* header = engine::GameObject::Create("HeaderCoin");
        header->AddComponent<engine::RectTransform>();
        ui.coin = header->AddComponent<CurrencyUI>();
        ui.coin->valueText = header->AddComponent<engine::Text>();
        rewards.Setup();
        receipt.Setup(&main);
    }
    ~Receipt() { engine::Log::SetConsole(true); }
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_CoinGrants(benchmark::State& state) {
    Receipt r;
    const BigInteger coin(37);
    double receipt = 0, direct = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kGrants; ++i) r.receipt.ReceiveReward(kCoinRewardId, coin, false);
        const auto t1 = Clock::now();
        for (int i = 0; i < kGrants; ++i)
            benchmark::DoNotOptimize(r.rewards.AddReward(kCoinRewardId, coin, &r.mode));
        const auto t2 = Clock::now();
        receipt += Seconds(t1 - t0);
        direct += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
        // Keep the amount in one unit range, as a run's coins are between grants.
        r.run.stats.coin = BigInteger(0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["direct_us"] = direct / n * 1e6;
    state.counters["x_direct"] = receipt / direct;
    state.counters["goal_x"] = 2;
    state.SetLabel("1,000 coin grants without save");
}
BENCHMARK(BM_CoinGrants)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
