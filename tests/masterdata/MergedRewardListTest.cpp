/*
 * Pins down a reward list whose Add looks for an earlier row with the same reward id and raises
 * that row's amount, so the list grows by one row per new reward. Rows flattens a list into id and
 * amount pairs, which lets a test check content, amounts and order in one comparison. The other
 * operations, such as Insert, Set and Remove with a row, work on row objects by identity and do no
 * merging. Rewards are passed by address and are declared before the list, so they are destroyed
 * after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "masterdata/MergedRewardList.h"
#include "masterdata/RewardBase.h"

using solvane::MergedRewardList;
using solvane::RewardAndSize;

namespace {

class Reward : public solvane::RewardBase {
public:
    explicit Reward(int id) { rewardId = id; }
};

// (reward id, amount) of every row, in order.
std::vector<std::pair<int, int>> Rows(const MergedRewardList& list) {
    std::vector<std::pair<int, int>> out;
    // A row without a reward is reported as -1, so it shows up as a mismatch instead of a null
    // access.
    for (const auto& row : list)
        out.emplace_back(row->reward ? row->reward->rewardId : -1, row->size);
    return out;
}

using Pairs = std::vector<std::pair<int, int>>;

}  // namespace

TEST(MergedRewardList, AddingMergesByRewardId) {
    const Reward a(301'000'001), b(112'000'000),
        alsoA(301'000'001);  // alsoA: another row object, same id
    MergedRewardList list;
    list.Add(&a, 3);
    list.Add(&b, 1);
    list.Add(&a, 2);
    list.Add(&alsoA, 10);
    // The amounts of a sum to 3 + 2 + 10 = 15, and its row keeps the place of the first Add, ahead
    // of b.
    EXPECT_EQ(Rows(list), (Pairs{{301'000'001, 15}, {112'000'000, 1}}));

    // A whole row merges into the first of its reward and is not stored itself.
    auto extra = std::make_shared<RewardAndSize>(&b, 4);
    list.Add(extra);
    EXPECT_EQ(Rows(list), (Pairs{{301'000'001, 15}, {112'000'000, 5}}));
    EXPECT_FALSE(list.Contains(extra));
    // A new reward's row object is stored as it is.
    const Reward c(700'000'000);
    auto fresh = std::make_shared<RewardAndSize>(&c, 1);
    list.Add(fresh);
    EXPECT_EQ(list[2], fresh);
    list.Add(MergedRewardList::Row());  // ignored
    EXPECT_EQ(list.Count(), 3);
}

TEST(MergedRewardList, RemovingByIdAndZeroAmounts) {
    const Reward a(1), b(2), c(3);
    MergedRewardList list;
    list.Add(&a, 0);
    list.Add(&b, 1);
    list.Add(&c, 0);
    // The result tells whether a row was removed, which is why the second call below, with no zero
    // row left, gives false.
    EXPECT_TRUE(list.RemoveSizeZero());
    EXPECT_EQ(Rows(list), (Pairs{{2, 1}}));
    EXPECT_FALSE(list.RemoveSizeZero());

    list.Add(&a, 5);
    EXPECT_FALSE(list.Remove(9));
    EXPECT_TRUE(list.Remove(2));
    EXPECT_EQ(Rows(list), (Pairs{{1, 5}}));
}

TEST(MergedRewardList, PlainListOperationsCompareRowsAsObjects) {
    const Reward a(1), b(2);
    MergedRewardList list;
    auto first = std::make_shared<RewardAndSize>(&a, 1);
    auto twin = std::make_shared<RewardAndSize>(&a, 7);
    list.Add(first);
    list.Add(&b, 2);
    // Insert does not merge: two rows of one reward; Add then adds to the first of them.
    list.Insert(2, twin);
    EXPECT_EQ(list.IndexOf(twin), 2);
    EXPECT_EQ(list.LastIndexOf(first), 0);
    // The row of the first match goes from 1 to 1 + 10 = 11, while twin at index 2 stays at 7.
    list.Add(&a, 10);
    EXPECT_EQ(Rows(list), (Pairs{{1, 11}, {2, 2}, {1, 7}}));

    EXPECT_TRUE(list.Remove(twin));
    EXPECT_FALSE(list.Remove(twin));
    list.Set(0, twin);
    EXPECT_FALSE(list.Contains(first));
    EXPECT_TRUE(list.Exists([](const MergedRewardList::Row& r) { return r->size == 7; }));
    int total = 0;
    list.ForEach([&](const MergedRewardList::Row& r) { total += r->size; });
    // Set put twin in the place of first, so the list is now 7 for a and 2 for b.
    EXPECT_EQ(total, 9);

    std::vector<MergedRewardList::Row> copy(3);
    list.CopyTo(copy, 1);
    EXPECT_EQ(copy[1], twin);
    // Two rows starting at position 2 would need four slots, and the target has three.
    EXPECT_THROW(list.CopyTo(copy, 2), std::out_of_range);

    EXPECT_THROW(list[2], std::out_of_range);
    // The list holds two rows here. Insert took index 2 at that same count above, as an append, so
    // 3 is the first index out of range.
    EXPECT_THROW(list.Insert(3, first), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    list.RemoveAt(0);
    EXPECT_EQ(Rows(list), (Pairs{{2, 2}}));
    EXPECT_FALSE(list.IsReadOnly());
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}
