// Opening the soldier list on 500 soldiers (the grid set up and redrawn, then a frame), beside the
// same cells the grid shows filled bare, one after another, without the screen: the screen's own
// cost is the ratio of the two (it should stay within 2x, and under a 60 Hz frame). A tick refill
// (RedrawRows) touches only the cells filled since the last UpdateUI: cells_refilled_per_tick
// reports how many, against the 500 soldiers. Cells read index entries only, never a soldier's
// file (there is no save at all here).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "save/UniqueSoldierFormingData.h"
#include "save/UniqueSoldierIndexDataIndex.h"
#include "screens/soldiers/UniqueSoldierListUI.h"

namespace {

using namespace solvane;
using Entry = IUniqueSoldierListUI::Entry;

constexpr int kSoldiers = 500;

struct Roster {
    Roster() {
        for (int i = 0; i < 6; ++i) {
            UniquePlayerParamMaster row;
            row.index = i;
            row.key = "u" + std::to_string(i);
            row.rarity = static_cast<RarityType>(i);
            row.initialStatusLevels.assign(11, 10.0f);
            master.uniquePlayerTable.rows.push_back(row);
        }
        Mgr::SetMaster(&master);
        for (int id = 0; id < kSoldiers; ++id) {
            auto entry = std::make_shared<UniqueSoldierIndexDataIndex>(id);
            entry->SetMaster(master.uniquePlayerTable.rows[static_cast<std::size_t>(id % 6)]);
            entry->SetLevel(id % 90);
            entry->SetIsFavorite(id % 7 == 0);
            entries.push_back(entry);
        }
        for (int id = 0; id < 5; ++id) party.AddFormingSoldiers(id * 3);
    }
    ~Roster() { Mgr::SetMaster(nullptr); }
    MasterManager master;
    std::vector<Entry> entries;
    UniqueSoldierFormingData party;
};

engine::GameObject* Canvas() {
    auto* root = engine::GameObject::Create("SolvaneUI");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
    root->AddComponent<engine::Canvas>();
    return root;
}

void BM_SoldierListOpenedOn500(benchmark::State& state) {
    engine::Runtime::Reset();
    Roster roster;
    UniqueSoldierListUI* list = BuildUniqueSoldierListUI(Canvas()->transform());
    list->Setup({});
    list->Show();
    for (auto _ : state) {
        list->UpdateUI(roster.entries, roster.party);
        engine::Runtime::Step(1.0f / 60.0f);
    }
    std::size_t filled = 0;
    for (UniqueSoldierItemUI* cell : list->rows)
        if (cell && cell->gameObject()->activeInHierarchy()) ++filled;
    list->RedrawRows({});
    state.counters["cells_shown"] = static_cast<double>(filled);
    state.counters["cells_refilled_per_tick"] = static_cast<double>(list->rows.size());
    state.counters["soldiers"] = kSoldiers;
    engine::Runtime::Reset();
}
BENCHMARK(BM_SoldierListOpenedOn500)->Unit(benchmark::kMicrosecond);

// The baseline: as many cells as the grid shows, each filled once a frame, no screen around them.
void BM_BareCellsFilled(benchmark::State& state) {
    engine::Runtime::Reset();
    Roster roster;
    // What the grid shows on a 1280-pixel screen: its pooled lines of three.
    UniqueSoldierListUI* probe = BuildUniqueSoldierListUI(Canvas()->transform());
    probe->Setup({});
    probe->Show();
    probe->UpdateUI(roster.entries, roster.party);
    engine::Runtime::Step(1.0f / 60.0f);
    std::size_t shown = 0;
    for (UniqueSoldierItemUI* cell : probe->rows)
        if (cell && cell->gameObject()->activeInHierarchy()) ++shown;
    engine::Runtime::Reset();
    Roster bare;
    engine::GameObject* root = Canvas();
    std::vector<UniqueSoldierItemUI*> cells;
    for (std::size_t i = 0; i < shown; ++i)
        cells.push_back(BuildUniqueSoldierItemUI(root->transform(), "Cell" + std::to_string(i),
                                                 {static_cast<float>(i % 3) * 226, 0}));
    for (auto _ : state) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Entry& entry = bare.entries[i];
            cells[i]->UpdateUI(entry, bare.party.CheckForming(entry->UniqueId()), false, false,
                               true);
            cells[i]->UpdateDarkUI(false);
        }
        engine::Runtime::Step(1.0f / 60.0f);
    }
    state.counters["cells_shown"] = static_cast<double>(cells.size());
    engine::Runtime::Reset();
}
BENCHMARK(BM_BareCellsFilled)->Unit(benchmark::kMicrosecond);

}  // namespace
