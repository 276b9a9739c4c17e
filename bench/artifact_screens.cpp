// The artifact collection listing 2,000 chest artifacts (every second one owned) with a toggle on
// in every filter group, beside the bare filter answering for the same artifacts and counts. The
// list's set-up (both passes, the completion line and the redraw of the visible rows) should
// take at most 2 times the bare filter passes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/usecases/UseCase_ArtifactFilter.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/ArtifactScreens.h"

namespace {

using namespace solvane;

constexpr int kArtifacts = 2000;

// 2,000 artifacts of every rarity, target and route, every second one owned, in a save of its own.
struct Collection {
    std::filesystem::path folder;
    std::unique_ptr<SaveManager> save;
    MasterManager master;
    std::vector<ArtifactMaster> artifacts;
    std::vector<int32_t> counts;
    Collection() {
        engine::Log::SetConsole(false);
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() /
                 ("solvane-bench-artifacts-" + std::to_string(rd()));
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder);
        platform::SaveSecrets::Set("BenchPhr4se", std::nullopt);
        platform::SaveFile::SetSyncOptions({false, false});
        save = std::make_unique<SaveManager>();
        Mgr::SetSave(save.get());
        save->OnGameStart();
        PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
        // The real tables give the artifacts their ability kinds (and so their categories).
        master.LoadTables();
        Mgr::SetMaster(&master);
        master.Load();
        const std::vector<const ArtifactMaster*> real = master.chestArtifacts;
        artifacts.resize(kArtifacts);
        for (int i = 0; i < kArtifacts; ++i) {
            ArtifactMaster& a = artifacts[static_cast<std::size_t>(i)];
            a.key = "bench" + std::to_string(i);
            a.rewardId = 301000000 + i;
            a.maxLevel = 5;
            a.rarityType = static_cast<RarityType>(i % 7);
            a.target = i % 3 == 0 ? FighterType::Soldier : FighterType::Archer;
            a.filterRouteType = static_cast<ArtifactFilterRouteType>(i % 5);
            if (!real.empty())
                a.abilityType = real[static_cast<std::size_t>(i) % real.size()]->abilityType;
            const int32_t owned = i % 2 == 0 ? 1 + i % 5 : 0;
            if (owned > 0) play.AddArtifact(a.rewardId, owned, a.maxLevel);
            counts.push_back(owned);
        }
        master.chestArtifacts.clear();
        for (const ArtifactMaster& a : artifacts) master.chestArtifacts.push_back(&a);
    }
    ~Collection() {
        Mgr::SetMaster(nullptr);
        Mgr::SetSave(nullptr);
        save.reset();
        platform::SaveFile::SetSyncOptions({});
        platform::SaveSecrets::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// One toggle on in every group.
void FilterEveryGroup(UseCase_ArtifactFilter& filter) {
    ArtifactFilterData& f = filter.filterData;
    f.countAnyToggle = true;
    f.rair3Toggle = f.rair4Toggle = f.rair5Toggle = f.rair6Toggle = true;
    f.categoryStatusToggle = f.categoryTapToggle = f.categoryCurrencyToggle = true;
    f.targetSoldierToggle = f.targetArcherToggle = true;
    f.modeNormalToggle = f.modeHardToggle = true;
}

void BM_ArtifactFilterBare(benchmark::State& state) {
    Collection collection;
    UseCase_ArtifactFilter filter;
    FilterEveryGroup(filter);
    for (auto _ : state) {
        int passed = 0;
        for (std::size_t i = 0; i < collection.artifacts.size(); ++i)
            passed += filter.CanShow(collection.artifacts[i], collection.counts[i]) ? 1 : 0;
        benchmark::DoNotOptimize(passed);
    }
    state.counters["artifacts"] = kArtifacts;
}
BENCHMARK(BM_ArtifactFilterBare)->Unit(benchmark::kMicrosecond);

void BM_ArtifactListSetUpContents(benchmark::State& state) {
    engine::Runtime::Reset();
    {
        Collection collection;
        engine::Screen::SetDeviceSize(720, 1280);
        // No tables: the texts come out empty, the lookups still run.
        Mgr::SetLocal(engine::GameObject::Create("Local")->AddComponent<LocalizationManager>());
        auto* root = engine::GameObject::Create("SolvaneUI");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        UseCase_ArtifactFilter filter;
        const ArtifactScreens screens = BuildArtifactScreens(root->transform(), &filter);
        screens.list->ShowInstantly();
        engine::Runtime::Step(1.0f / 60);
        FilterEveryGroup(filter);
        screens.list->SetUpContents(true);
        for (auto _ : state) screens.list->SetUpContents(true);
        state.counters["artifacts"] = kArtifacts;
        state.counters["listed"] =
            static_cast<double>(screens.list->rowIdxToArtifactDictionary.size());
        Mgr::SetLocal(nullptr);
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_ArtifactListSetUpContents)->Unit(benchmark::kMicrosecond);

}  // namespace
