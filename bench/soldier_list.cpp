// The soldier list's frame: UseCase_ViewPlayerList.OnUpdate with the panel open (one row's
// reinforce check asked of the panel a frame), twelve formed unique soldiers in the run and a cost
// button held down, beside the same frame with the panel closed, both over the save records the
// frame reads (the tutorial guide's flag still off). allocs_per_frame must stay 0 after the
// warm-up; the open frame should take at most three times the closed one. The drawn panel's
// frame (its row's cost, affordability, lock, hire and colour checked) is measured beside them.
#include <filesystem>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "app/Main.h"
#include "app/screens/Screens.h"
#include "app/screens/UniqueSoldierScreens.h"
#include "app/usecases/UseCase_ViewPlayerList.h"
#include "battle/World.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "modes/IGameMode.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"
#include "save/OnePlayData.h"
#include "save/SaveManager.h"
#include "screens/menu/PlayerListUI.h"

namespace {

using namespace solvane;

class ListMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcSoldierCost(const PlayerParamMaster& master, int32_t level,
                              int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(10.0 * (master.baseCost + level) * n), level + n};
    }
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t level) const override {
        return val * level;
    }
    OnePlayData* one() const override { return run; }
    OnePlayData* run = nullptr;
};

class NoAbilities : public AbilityManager {
public:
    using AbilityManager::Get;
    int64_t Get(AbilityType) const override { return 0; }
};

// A panel that only notes which row it was asked to re-check: the figure is the flow's own work
// (the drawn panel's cost and affordability check is the panel's).
struct Panel : IPlayerListUI {
    void UpdateUniqueSoldierDead(int32_t) override {}
    bool isOpen() const override { return open; }
    void Setup(IGameMode*, PlayerListCallbacks) override {}
    void UpdateUI(int32_t, int32_t) override {}
    void UpdateLevelUpUI(int32_t, int32_t, const PlayerParams&, const PlayerParams*) override {}
    void UpdateCanReinforce(int32_t index) override { lastChecked = index; }
    void PlayCostVfx(int32_t) override {}
    void UpdateUniqueRowUI(int32_t, const UniquePlayerParams&) override {}
    void UpdateUniqueCost(int32_t, int32_t, const BigInteger&) override {}
    void SetIconBadge(int32_t, bool, bool) override {}
    void UpdateVisibleIndex() override {}
    bool OnItemOrCurrencyChanged() override { return false; }
    void UpdateGachaButton(bool, const BigInteger&, int32_t, bool, CurrencyType) override {}
    void SetOnGachaClick(std::function<void()>) override {}

    bool open = true;
    int32_t lastChecked = -1;
};

// The save records the frame reads (the level-up batch setting, the tutorial flag), in a folder
// of the bench's own.
struct Records {
    std::filesystem::path folder;
    std::unique_ptr<SaveManager> manager;
    Records() {
        folder = std::filesystem::temp_directory_path() / "bench-soldier-list";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder);
        engine::Log::SetConsole(false);
        platform::SaveSecrets::Set("BenchPhr4s", std::nullopt);
        platform::SaveFile::SetSyncOptions({false, false});
        manager = std::make_unique<SaveManager>();
        Mgr::SetSave(manager.get());
        manager->OnGameStart();
    }
    ~Records() {
        Mgr::SetSave(nullptr);
        manager.reset();
        std::filesystem::remove_all(folder);
    }
};

struct SoldierList {
    MasterManager master;
    OnePlayData run;
    ListMode mode;
    NoAbilities abilities;
    CharaManager chara;
    World world;
    Main main;
    Panel panel;
    UseCase_ViewPlayerList list;
    std::unique_ptr<Records> records;
    engine::GameObject* drawnObject = nullptr;
    PlayerListUI* drawn = nullptr;

    explicit SoldierList(bool open, bool withDrawnPanel = false) {
        for (int i = 0; i < 6; ++i) {
            PlayerParamMaster row;
            row.index = i;
            row.key = "kind" + std::to_string(i);
            row.baseCost = 10 * i;
            row.type = FighterType::Soldier;
            master.playerTable.rows.push_back(row);
        }
        Mgr::SetMaster(&master);
        records = std::make_unique<Records>();
        run.Validate();
        run.stats.coin = BigInteger(1e6);
        run.chara.playerLevels.assign(6, CryptoInt(25));
        for (int f = 0; f < SolvaneConst::MaxFormingSoldierNum; ++f) {
            auto& slot = run.chara.uniquePlayers[static_cast<std::size_t>(f)];
            slot->uniqueId = 100 + f;
            slot->level = 10;
            slot->type = FighterType::Soldier;
        }
        mode.run = &run;
        abilities.Setup(master);
        abilities.SetCurrentMode(&mode);
        Mgr::SetAbility(&abilities);
        chara.Setup(master);
        chara.SetCurrentMode(&mode);
        world.currentMode = &mode;
        main.world = &world;
        panel.open = open;
        list.Setup(&main);
        list.playerListUI = &panel;
        if (withDrawnPanel) {
            drawnObject = engine::GameObject::Create("SoldierPanel");
            drawn = drawnObject->AddComponent<PlayerListUI>();
            drawn->Setup(&mode, {});
            list.playerListUI = drawn;
        }
        // The held press: its preview filled the scratch records once; the frames run on.
        list.OnPointerDown(1);
        for (int i = 0; i < 100; ++i) list.OnUpdate();  // warm-up
    }
    ~SoldierList() {
        if (drawnObject) engine::Object::DestroyImmediate(drawnObject);
        records.reset();
        Mgr::SetAbility(nullptr);
        Mgr::SetMaster(nullptr);
    }
};

void Report(benchmark::State& state, long long allocations) {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_SoldierListFramePanelClosed(benchmark::State& state) {
    SoldierList s(false);
    const long long before = bench::allocations.load();
    for (auto _ : state) s.list.OnUpdate();
    Report(state, bench::allocations.load() - before);
}
BENCHMARK(BM_SoldierListFramePanelClosed);

void BM_SoldierListFramePanelOpen(benchmark::State& state) {
    SoldierList s(true);
    const long long before = bench::allocations.load();
    for (auto _ : state) {
        s.list.OnUpdate();
        benchmark::DoNotOptimize(s.panel.lastChecked);
    }
    Report(state, bench::allocations.load() - before);
}
BENCHMARK(BM_SoldierListFramePanelOpen);

void BM_SoldierListFrameDrawnPanel(benchmark::State& state) {
    SoldierList s(true, true);
    const long long before = bench::allocations.load();
    for (auto _ : state) s.list.OnUpdate();
    Report(state, bench::allocations.load() - before);
}
BENCHMARK(BM_SoldierListFrameDrawnPanel);

}  // namespace
