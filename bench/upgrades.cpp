// The idle upgrades' per-call costs at 200 quest rows: the return bonus formula (CalcReturnCoin)
// against a baseline that only sums the rows' quest rewards, and one frame of the quests with
// the panel open (200 running quests, none completing) against a baseline that only advances
// 200 masked millisecond counters. Both should stay under 0.1 ms per call.
#include <memory>

#include <benchmark/benchmark.h>

#include "app/Main.h"
#include "app/screens/Screens.h"
#include "app/screens/UpgradeScreens.h"
#include "app/usecases/UseCase_Quest.h"
#include "app/usecases/UseCase_ReturnBonus.h"
#include "battle/World.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "foundation/EncryptedQuestData.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/QuestTable.h"
#include "modes/IGameMode.h"
#include "save/ElapsedTime.h"
#include "save/OnePlayData.h"

namespace {

using namespace solvane;

// Sizes the master rows and the three per-quest lists in the save alike, so a row's position is
// also a valid index into each list.
constexpr int kQuests = 200;

class BenchMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    // Linear in the level, so the arithmetic stays cheap: base 10, up 1.07 and level 3 hand 13.21
    // to BigInteger.
    BigInteger CalcQuestReward(double base, double up, int32_t level) const override {
        return BigInteger(base + up * level);
    }
    // Borrowed, not owned: null until the fixture points it at its own run.
    OnePlayData* one() const override { return run; }
    OnePlayData* run = nullptr;
};

class BenchAbilities : public AbilityManager {
public:
    using AbilityManager::Get;
    // Every ability reads as 0. This override alone would hide the base class's other Get
    // overloads, hence the using line above.
    int64_t Get(AbilityType) const override { return 0; }
};

// An open panel that draws nothing.
struct OpenPanel : IQuestListUI {
    // Always open, so the quest code sees a visible panel on every frame while its row calls land
    // in empty bodies and add almost nothing to the time.
    bool isOpen() const override { return true; }
    void SetFoundPredicate(std::function<bool(const QuestMaster&)>) override {}
    void Setup(World*, const std::vector<QuestMaster>&, UpgradeRowCallbacks) override {}
    void UpdateUI(int32_t, int32_t, int64_t, int64_t, bool) override {}
    void SetBadge(int32_t, bool) override {}
    void UpdateTimeBar(int32_t, int64_t, int64_t) override {}
    void ResetTimeBar(int32_t) override {}
    void SetRunning(int32_t, bool) override {}
    void SetCanUnlock(int32_t, bool, bool) override {}
    void UpdateLvAndCost(int32_t, int32_t) override {}
    void PlayCostEffect(int32_t) override {}
    void PlayCoinAnim(int32_t, const BigInteger&) override {}
    bool OnItemOrCurrencyChanged() override { return false; }
};

struct Quests {
    MasterManager master;
    OnePlayData run;
    BenchMode mode;
    BenchAbilities abilities;
    World world;
    Main main;
    OpenPanel panel;
    UseCase_Quest quest;
    UseCase_ReturnBonus bonus;

    Quests() {
        for (int i = 0; i < kQuests; ++i) {
            QuestMaster row;
            row.questId = i;
            // One hour and up, each row 1 ms longer than the last. The shortest goal, 3,600,000,
            // must stay above the 3,000,000 at which the frame benches reset their counters.
            row.requiredMillisecs = 3600000 + i;
            row.rewardBase = 10.0 * (i + 1);
            row.rewardUp = 1.07;
            master.questTable.rows.push_back(row);
        }
        master.questTable.OnLoaded();
        Mgr::SetMaster(&master);
        run.enQuest.level.assign(kQuests, CryptoInt(3));
        run.enQuest.questIndex2running.assign(kQuests, CryptoBool(true));
        // Used here as time elapsed, whatever the name says: it starts at 0 and the baseline adds
        // to it.
        run.enQuest.questIndex2endTime.assign(kQuests, CryptoInt(0));
        mode.run = &run;
        abilities.SetCurrentMode(&mode);
        Mgr::SetAbility(&abilities);
        world.currentMode = &mode;
        main.world = &world;
        Screens::Set<IQuestListUI>(&panel);
        quest.Setup(&main);
        quest.SetupNewMode(&world);
        bonus.main = &main;
        // The benches begin no other frame, so engine time stands still at this one 1/60 s step
        // for all iterations.
        engine::Time::BeginFrame(1.0 / 60);
    }
    // Runs before the members are destroyed, so the global pointers are cleared while what they
    // point to still exists. Since those globals are shared, only one fixture may live at a time.
    ~Quests() {
        Screens::Set<IQuestListUI>(nullptr);
        Mgr::SetAbility(nullptr);
        Mgr::SetMaster(nullptr);
    }
};

void BM_ReturnCoin(benchmark::State& state) {
    Quests q;
    for (auto _ : state) benchmark::DoNotOptimize(q.bonus.CalcReturnCoin(7200.0f, 21600));
}
BENCHMARK(BM_ReturnCoin)->Unit(benchmark::kMicrosecond);

void BM_ReturnCoinBaseline(benchmark::State& state) {
    Quests q;
    for (auto _ : state) {
        // Starts again from zero each iteration, so the numbers don't grow and iterations cost
        // alike.
        BigInteger total(0);
        for (const QuestMaster& row : q.master.questTable.rows)
            total += q.abilities.CalcCoinReward(q.run.enQuest, row);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReturnCoinBaseline)->Unit(benchmark::kMicrosecond);

void BM_QuestFramePanelOpen(benchmark::State& state) {
    Quests q;
    for (auto _ : state) {
        q.quest.OnUpdate();
        // Keep every quest below its goal.
        if (static_cast<int32_t>(q.run.enQuest.questIndex2endTime[0]) > 3000000)
            for (CryptoInt& t : q.run.enQuest.questIndex2endTime) t = 0;
    }
}
BENCHMARK(BM_QuestFramePanelOpen)->Unit(benchmark::kMicrosecond);

void BM_QuestFrameBaseline(benchmark::State& state) {
    Quests q;
    for (auto _ : state) {
        for (CryptoInt& t : q.run.enQuest.questIndex2endTime) AddClampedMillisecs(t, 16);
        if (static_cast<int32_t>(q.run.enQuest.questIndex2endTime[0]) > 3000000)
            for (CryptoInt& t : q.run.enQuest.questIndex2endTime) t = 0;
    }
}
BENCHMARK(BM_QuestFrameBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
