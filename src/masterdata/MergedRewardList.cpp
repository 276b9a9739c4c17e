/*
 * Keeps an ordered list of shared reward rows in which both Add overloads merge amounts by
 * rewardId: they look for a row with the same id, add to its size when found, and append
 * otherwise. The positional operations work on the same rows without merging, so Set and Insert
 * can leave two rows with one id. Merging and removal by id then act on the first of them.
 */
#include "masterdata/MergedRewardList.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "masterdata/RewardBase.h"

namespace solvane {
namespace {

// Amounts add as 32-bit integers do: wrapping, never undefined.
std::int32_t AddSizes(std::int32_t a, std::int32_t b) {
    // Signed overflow is undefined, so the sum is taken unsigned: 2147483647 + 1 becomes
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

MergedRewardList::Row* MergedRewardList::FindSameReward(const RewardBase* reward) {
    // A row without a reward is never the same reward as another.
    if (!reward) return nullptr;
    for (Row& row : rows)
        if (row && row->reward && row->reward->rewardId == reward->rewardId) return &row;
    return nullptr;
}

void MergedRewardList::Add(const RewardBase* reward, std::int32_t size) {
    if (Row* same = FindSameReward(reward)) {
        (*same)->size = AddSizes((*same)->size, size);
        return;
    }
    rows.push_back(std::make_shared<RewardAndSize>(reward, size));
}

void MergedRewardList::Add(const Row& row) {
    if (!row) return;
    if (Row* same = FindSameReward(row->reward)) {
        (*same)->size = AddSizes((*same)->size, row->size);
        return;
    }
    // The list shares the caller's row instead of copying it, so later merges show there too: a
    // row added with size 2 reads 5 once 3 more of its reward are added.
    rows.push_back(row);
}

bool MergedRewardList::Remove(std::int32_t rewardId) {
    auto it = std::find_if(rows.begin(), rows.end(), [rewardId](const Row& row) {
        return row && row->reward && row->reward->rewardId == rewardId;
    });
    if (it == rows.end()) return false;
    rows.erase(it);
    return true;
}

bool MergedRewardList::RemoveSizeZero() {
    bool removed = false;
    // Runs from the back because erase shifts later rows down: going forward over sizes 0, 0, 5
    // would skip the second zero.
    for (int i = Count() - 1; i >= 0; --i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        if (row && row->size == 0) {
            rows.erase(rows.begin() + i);
            removed = true;
        }
    }
    return removed;
}

void MergedRewardList::CheckIndex(int index, int limit) const {
    if (index < 0 || index >= limit)
        throw std::out_of_range("MergedRewardList: index " + std::to_string(index) +
                                " is out of range");
}

const MergedRewardList::Row& MergedRewardList::operator[](int index) const {
    CheckIndex(index, Count());
    return rows[static_cast<std::size_t>(index)];
}

void MergedRewardList::Set(int index, Row row) {
    CheckIndex(index, Count());
    rows[static_cast<std::size_t>(index)] = std::move(row);
}

int MergedRewardList::IndexOf(const Row& row) const {
    // Rows compare as shared pointers, so another row object with equal contents is not found.
    auto it = std::find(rows.begin(), rows.end(), row);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

int MergedRewardList::LastIndexOf(const Row& row) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (rows[static_cast<std::size_t>(i)] == row) return i;
    return -1;
}

void MergedRewardList::Insert(int index, Row row) {
    // The extra one admits the position after the last row: with 3 rows, index 3 appends.
    CheckIndex(index, Count() + 1);
    rows.insert(rows.begin() + index, std::move(row));
}

void MergedRewardList::RemoveAt(int index) {
    CheckIndex(index, Count());
    rows.erase(rows.begin() + index);
}

bool MergedRewardList::Remove(const Row& row) {
    const int index = IndexOf(row);
    if (index < 0) return false;
    rows.erase(rows.begin() + index);
    return true;
}

void MergedRewardList::CopyTo(std::vector<Row>& array, int arrayIndex) const {
    // The array is overwritten, never grown: 3 rows at index 2 need a size of at least 5.
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + rows.size() > array.size())
        throw std::out_of_range("MergedRewardList: the rows do not fit into the array");
    std::copy(rows.begin(), rows.end(), array.begin() + arrayIndex);
}

void MergedRewardList::ForEach(const std::function<void(const Row&)>& action) const {
    // The action must not add or remove rows of this list, since that would invalidate the running
    // iteration.
    for (const Row& row : rows) action(row);
}

bool MergedRewardList::Exists(const std::function<bool(const Row&)>& predicate) const {
    return std::any_of(rows.begin(), rows.end(), predicate);
}

}  // namespace solvane
