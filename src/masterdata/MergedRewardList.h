#pragma once
// A list of rewards with amounts that holds each reward once: adding a reward that is present
// already adds to its amount. Rows are shared objects, so the plain list operations (IndexOf,
// Contains, Remove of a row) compare rows as objects and never merge.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace solvane {

class RewardBase;

// One row: a reward's master row and its amount.
class RewardAndSize {
public:
    RewardAndSize(const RewardBase* row, std::int32_t amount) : reward(row), size(amount) {}
    const RewardBase* reward;
    std::int32_t size;
};

class MergedRewardList {
public:
    using Row = std::shared_ptr<RewardAndSize>;

    // Adds to the amount of the first row of the same reward id, or appends a new row.
    void Add(const RewardBase* reward, std::int32_t size);
    // Adds the row's amount to the first row of the same reward id (the given row itself is
    // not stored), or appends the row object. A null row is ignored.
    void Add(const Row& row);
    // Removes the first row of that reward id; true when one was removed.
    bool Remove(std::int32_t rewardId);
    // Removes every row whose amount is 0; true when any was removed.
    bool RemoveSizeZero();

    // The plain list operations. An index outside the list throws std::out_of_range.
    int Count() const { return static_cast<int>(rows.size()); }
    bool IsReadOnly() const { return false; }
    const Row& operator[](int index) const;
    void Set(int index, Row row);
    int IndexOf(const Row& row) const;
    int LastIndexOf(const Row& row) const;
    void Insert(int index, Row row);
    void RemoveAt(int index);
    bool Remove(const Row& row);
    bool Contains(const Row& row) const { return IndexOf(row) >= 0; }
    // Copies the rows into `array` from `arrayIndex` on; throws std::out_of_range when they do
    // not fit.
    void CopyTo(std::vector<Row>& array, int arrayIndex) const;
    void Clear() { rows.clear(); }
    void ForEach(const std::function<void(const Row&)>& action) const;
    bool Exists(const std::function<bool(const Row&)>& predicate) const;

    std::vector<Row>::const_iterator begin() const { return rows.begin(); }
    std::vector<Row>::const_iterator end() const { return rows.end(); }

    // In the order of first addition.
    std::vector<Row> rows;

private:
    Row* FindSameReward(const RewardBase* reward);
    void CheckIndex(int index, int limit) const;
};

}  // namespace solvane
