/*
 * Sorts pointers to the bar level rows by level and answers lookups by binary search. One position
 * in the sorted rows, the experience array and the level array means the same row, so the three
 * are built and cleared together. Every read goes through BuildSorted, which returns at once when
 * the arrays exist.
 */
#include "masterdata/BarLevelTable.h"

#include <algorithm>

namespace solvane {

BarLevelTable& BarLevelTable::operator=(const BarLevelTable& other) {
    if (this != &other) {
        MasterTable::operator=(other);
        // The pointers led to the replaced rows, so the next read has to sort again.
        built_ = false;
        sortedBarLevelMaster_.clear();
        sortedBarLevelMasterIndex2Exp_.clear();
        sortedBarLevelMasterIndex2Level_.clear();
    }
    return *this;
}

void BarLevelTable::BuildSorted() const {
    if (built_) return;
    sortedBarLevelMaster_.clear();
    for (const auto& r : rows) sortedBarLevelMaster_.push_back(&r);
    // Sorting looks at the level alone. FindFromExp searches the experience array, so required
    // experience must not fall as the level rises.
    std::stable_sort(
        sortedBarLevelMaster_.begin(), sortedBarLevelMaster_.end(),
        [](const BarLevelMaster* a, const BarLevelMaster* b) { return a->level < b->level; });
    sortedBarLevelMasterIndex2Exp_.clear();
    sortedBarLevelMasterIndex2Level_.clear();
    for (const auto* r : sortedBarLevelMaster_) {
        sortedBarLevelMasterIndex2Exp_.push_back(r->requiredExperience);
        sortedBarLevelMasterIndex2Level_.push_back(r->level);
    }
    built_ = true;
}

const std::vector<const BarLevelMaster*>& BarLevelTable::sortedBarLevelMaster() const {
    BuildSorted();
    return sortedBarLevelMaster_;
}
const std::vector<int32_t>& BarLevelTable::sortedBarLevelMasterIndex2Exp() const {
    BuildSorted();
    return sortedBarLevelMasterIndex2Exp_;
}
const std::vector<int32_t>& BarLevelTable::sortedBarLevelMasterIndex2Level() const {
    BuildSorted();
    return sortedBarLevelMasterIndex2Level_;
}

const BarLevelMaster* BarLevelTable::Find(int32_t level) const {
    const auto& levels = sortedBarLevelMasterIndex2Level();
    auto it = std::lower_bound(levels.begin(), levels.end(), level);
    if (it == levels.end() || *it != level) return nullptr;
    // The accessor called above has already built the sorted rows, so the member can be read
    // directly.
    return sortedBarLevelMaster_[static_cast<std::size_t>(it - levels.begin())];
}

const BarLevelMaster* BarLevelTable::FindFromExp(int32_t experience) const {
    const auto& exps = sortedBarLevelMasterIndex2Exp();
    if (exps.empty()) return nullptr;
    // With thresholds 0, 100 and 250, experience 100 is an exact hit at position 1, while 180
    // stops at position 2 and steps back to 1.
    auto it = std::lower_bound(exps.begin(), exps.end(), experience);
    const auto at = static_cast<std::size_t>(it - exps.begin());
    // If several levels share a threshold, the exact value gives the first of them and a value
    // just above it the last.
    if (it != exps.end() && *it == experience) return sortedBarLevelMaster_[at];
    if (at == 0) return sortedBarLevelMaster_.front();
    return sortedBarLevelMaster_[at - 1];
}

}  // namespace solvane
