// Opening the missions screen: every daily and lifetime row pushed with a new value and status
// and a season pass of 50 steps moved on, beside the unchanged refresh the mission flow makes
// every few seconds while the screen stays open (the same values pushed again). Opening should
// stay well inside a frame (16.7 ms); the unchanged refresh should take at most a tenth of the
// opening, and allocs_per_unchanged_refresh must stay 0: nothing is redrawn, so nothing
// allocates.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "missions/OneSeasonalMissionViewData.h"
#include "screens/menu/MissionPanelUI.h"

#include <vector>

namespace {

using namespace solvane;

constexpr int kSteps = 50;

struct Missions {
    MasterManager master;
    OneSeasonalMissionViewData season;
    MissionPanelUI* panel = nullptr;
    Missions() {
        engine::Log::SetConsole(false);
        const MissionCategory daily[] = {
            MissionCategory::MonsterTap, MissionCategory::Quest,
            MissionCategory::Cooking,    MissionCategory::RewardAds,
            MissionCategory::PlayTime,   MissionCategory::AllDailyMissions};
        int32_t id = 0;
        for (MissionCategory category : daily) {
            DailyMissionMaster row;
            row.missionId = id++;
            row.category = category;
            row.value = 300;
            master.dailyMissions.rows.push_back(row);
        }
        for (MissionCategory category : NormalMissionListUI::CategoryOrder()) {
            NormalMissionMaster row;
            row.missionId = 1000 + id++;
            row.missionType = MissionType::Normal;
            row.category = category;
            row.value = 100;
            master.normalMissions.rows.push_back(row);
        }
        master.normalMissions = NormalMissionTable(master.normalMissions);
        Mgr::SetMaster(&master);
        for (int32_t step = 1; step <= kSteps; ++step) {
            OneSeasonalMissionViewData::Reward reward;
            reward.step = step;
            reward.oneConditionValue = 5;
            reward.totalConditionValue = 5 * step;
            season.rewards.push_back(reward);
        }
        auto* root = engine::GameObject::Create("SolvaneUI");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        panel = BuildMissionPanelUI(root->transform());
        panel->Setup({});
        panel->SetupSeason(season);
    }
    ~Missions() { Mgr::SetMaster(nullptr); }

    // Pushes every row and the pass as the mission flow does when the screen opens.
    void Push(int32_t progress) {
        const auto status =
            progress % 2 ? MissionStatusType::Completed : MissionStatusType::NotCompleted;
        for (std::size_t i = 0; i < master.dailyMissions.rows.size(); ++i)
            panel->SetDailyRow(static_cast<int>(i), master.dailyMissions.rows[i], progress, status);
        for (MissionCategory category : panel->NormalCategories()) {
            const NormalMissionMaster* row = nullptr;
            master.normalMissions.TryGetMission(category, 0, row);
            panel->SetNormalRow(category, row, progress, status);
        }
        panel->ApplySeason(progress % 2 == 1, progress / 5 + 1, progress);
    }
};

void BM_MissionScreenOpen(benchmark::State& state) {
    engine::Runtime::Reset();
    {
        Missions missions;
        int32_t progress = 0;
        for (auto _ : state) {
            missions.panel->Show();
            missions.Push(++progress % (5 * kSteps));
            state.PauseTiming();
            missions.panel->Hide();
            engine::Runtime::Step(1.0f / 60);
            state.ResumeTiming();
        }
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_MissionScreenOpen)->Unit(benchmark::kMicrosecond);

void BM_MissionScreenUnchangedRefresh(benchmark::State& state) {
    engine::Runtime::Reset();
    {
        Missions missions;
        missions.panel->Show();
        missions.Push(77);
        long long allocations = 0, refreshes = 0;
        for (auto _ : state) {
            const long long before = bench::allocations.load(std::memory_order_relaxed);
            missions.Push(77);
            allocations += bench::allocations.load(std::memory_order_relaxed) - before;
            ++refreshes;
        }
        state.counters["allocs_per_unchanged_refresh"] =
            refreshes ? static_cast<double>(allocations) / static_cast<double>(refreshes) : 0.0;
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_MissionScreenUnchangedRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
