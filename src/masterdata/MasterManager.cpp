#include "masterdata/MasterManager.h"

#include <algorithm>

#include "app/Mgr.h"

namespace solvane {

const MasterManager& MasterManager::Current() {
    if (const MasterManager* registered = Mgr::MasterOrNull()) return *registered;
    static const MasterManager empty;
    return empty;
}

const std::vector<const ChestSampleMaster*>& MasterManager::sortedChestSampleMasters() const {
    return sortedChestSampleMasters_;
}

void MasterManager::CreateSortMasters() {
    sortedChestSampleMasters_.clear();
    for (const auto& row : chestSampleTable.rows) sortedChestSampleMasters_.push_back(&row);
    std::stable_sort(sortedChestSampleMasters_.begin(), sortedChestSampleMasters_.end(),
                     [](const ChestSampleMaster* a, const ChestSampleMaster* b) { return a->order < b->order; });
}

}  // namespace solvane
