#include "masterdata/BarLevelTable.h"

#include <algorithm>

namespace solvane {

BarLevelTable& BarLevelTable::operator=(const BarLevelTable& other) {
    if (this != &other) {
        MasterTable::operator=(other);
        built_ = false;
        _sortedBarLevelMaster.clear();
        _sortedBarLevelMasterIndex2Exp.clear();
        _sortedBarLevelMasterIndex2Level.clear();
    }
    return *this;
}

void BarLevelTable::BuildSorted() const {
    if (built_) return;
    _sortedBarLevelMaster.clear();
    for (const auto& r : rows) _sortedBarLevelMaster.push_back(&r);
    std::stable_sort(
        _sortedBarLevelMaster.begin(), _sortedBarLevelMaster.end(),
        [](const BarLevelMaster* a, const BarLevelMaster* b) { return a->level < b->level; });
    _sortedBarLevelMasterIndex2Exp.clear();
    _sortedBarLevelMasterIndex2Level.clear();
    for (const auto* r : _sortedBarLevelMaster) {
        _sortedBarLevelMasterIndex2Exp.push_back(r->requiredExperience);
        _sortedBarLevelMasterIndex2Level.push_back(r->level);
    }
    built_ = true;
}

const std::vector<const BarLevelMaster*>& BarLevelTable::sortedBarLevelMaster() const {
    BuildSorted();
    return _sortedBarLevelMaster;
}
const std::vector<int32_t>& BarLevelTable::sortedBarLevelMasterIndex2Exp() const {
    BuildSorted();
    return _sortedBarLevelMasterIndex2Exp;
}
const std::vector<int32_t>& BarLevelTable::sortedBarLevelMasterIndex2Level() const {
    BuildSorted();
    return _sortedBarLevelMasterIndex2Level;
}

const BarLevelMaster* BarLevelTable::Find(int32_t level) const {
    const auto& levels = sortedBarLevelMasterIndex2Level();
    auto it = std::lower_bound(levels.begin(), levels.end(), level);
    if (it == levels.end() || *it != level) return nullptr;
    return _sortedBarLevelMaster[static_cast<std::size_t>(it - levels.begin())];
}

const BarLevelMaster* BarLevelTable::FindFromExp(int32_t experience) const {
    const auto& exps = sortedBarLevelMasterIndex2Exp();
    if (exps.empty()) return nullptr;
    auto it = std::lower_bound(exps.begin(), exps.end(), experience);
    const auto at = static_cast<std::size_t>(it - exps.begin());
    if (it != exps.end() && *it == experience) return _sortedBarLevelMaster[at];
    if (at == 0) return _sortedBarLevelMaster.front();
    return _sortedBarLevelMaster[at - 1];
}

}  // namespace solvane
