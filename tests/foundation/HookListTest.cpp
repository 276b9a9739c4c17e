/*
 * Checks a list wrapper that reports element access to callbacks, and the copying of quest state
 * between a saved record and its masked form. HookList works on a vector owned by the caller, so
 * the tests compare what the hooks saw with what the vector holds. The quest tests move data in
 * with CopyFrom, read or change it by quest index, and move it back with CopyTo. Bad indices and
 * records that are too short are expected to throw.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ArgumentOutOfRangeException.h"
#include "foundation/CryptoBool.h"
#include "foundation/CryptoInt.h"
#include "foundation/EncryptedQuestData.h"
#include "foundation/HookList.h"

namespace solvane {
namespace {

TEST(HookListTest, WriteHookSeesTheNewValueBeforeTheElementChanges) {
    std::vector<CryptoInt> ids = {CryptoInt(-1), CryptoInt(-1), CryptoInt(-1)};
    std::vector<std::pair<int, int>> writes;  // (value, old element)
    std::vector<int> reads;
    // The write hook gets the new value and the index, and looks up the old element in the vector
    // itself. That works only because the hook runs before the store.
    HookList<CryptoInt> list(
        ids,
        [&](const CryptoInt& v, std::int32_t i) {
            writes.emplace_back(v.value(), ids[static_cast<std::size_t>(i)].value());
        },
        [&](std::int32_t i) { reads.push_back(i); });

    // Indexing tells a store from a read: this assignment runs the write hook alone, which is why
    // reads holds a single entry after the later read.
    list[1] = CryptoInt(42);
    EXPECT_EQ(ids[1].value(), 42);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0], std::make_pair(42, -1));

    const CryptoInt read = list[1];
    EXPECT_EQ(read.value(), 42);
    EXPECT_EQ(reads, std::vector<int>{1});

    // Searching, counting and walking the list call no hook.
    EXPECT_TRUE(list.Contains(CryptoInt(42)));
    EXPECT_EQ(list.IndexOf(CryptoInt(42)), 1);
    EXPECT_EQ(list.IndexOf(CryptoInt(7)), -1);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Length(), 3);
    // The elements are now -1, 42 and -1, which add up to 40.
    int sum = 0;
    for (const CryptoInt& v : list) sum += v.value();
    EXPECT_EQ(sum, 40);
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_EQ(writes.size(), 1u);
}

TEST(HookListTest, OutOfRangeFailsAfterTheHookRan) {
    std::vector<int> values = {1, 2};
    int writes = 0, reads = 0;
    HookList<int> list(
        values, [&](const int&, std::int32_t) { ++writes; }, [&](std::int32_t) { ++reads; });
    // The hook counts the call although it throws, so a hook can be handed an index that has no
    // element and must check it before using it.
    EXPECT_THROW(list.Set(2, 5), ArgumentOutOfRangeException);
    EXPECT_THROW(list.Get(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(values, (std::vector<int>{1, 2}));

    // Hooks are optional; without them access goes straight to the vector.
    HookList<int> noHooks(values);
    noHooks[0] = 9;
    EXPECT_EQ(noHooks.Get(0), 9);
}

// The saved twin of the masked quest state.
struct SavedQuests {
    std::vector<CryptoInt> level;
    // The flags are plain bools here and masked in EncryptedQuestData, so copying has to convert
    // them, while the integers have the same type on both sides. The three arrays run in parallel
    // by quest index.
    std::vector<bool> questIndex2running;
    std::vector<CryptoInt> questIndex2endTime;
};

TEST(EncryptedQuestDataTest, CopyFromThenCopyToLeavesTheRecordUnchanged) {
    SavedQuests saved{{CryptoInt(0), CryptoInt(3), CryptoInt(1)},
                      {false, true, true},
                      {CryptoInt(-1), CryptoInt(5000), CryptoInt(123)}};
    // The key is taken before copying so that the test can tell a copied masked integer from one
    // that was masked anew.
    const auto keyOfLevel1 = saved.level[1].Key();

    EncryptedQuestData quests;
    quests.CopyFrom(saved);
    ASSERT_EQ(quests.level.size(), 3u);
    EXPECT_EQ(quests.level[1].Key(), keyOfLevel1);  // integers keep their words
    EXPECT_TRUE(quests.questIndex2running[2].value());

    // Wrong values are put in so that the expected ones can only come from CopyTo. The arrays keep
    // three elements, since CopyTo needs a place for each quest and does not accept a shorter
    // record.
    saved.level.assign(3, CryptoInt(99));
    saved.questIndex2running.assign(3, false);
    quests.CopyTo(saved);
    std::vector<int> levels, ends;
    for (const auto& v : saved.level) levels.push_back(v.value());
    for (const auto& v : saved.questIndex2endTime) ends.push_back(v.value());
    EXPECT_EQ(levels, (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(ends, (std::vector<int>{-1, 5000, 123}));
    EXPECT_EQ(saved.questIndex2running, (std::vector<bool>{false, true, true}));

    // A saved record with arrays shorter than the masked ones is a fault, not a silent overrun.
    SavedQuests shorter{{CryptoInt(1)}, {false}, {CryptoInt(1)}};
    EXPECT_THROW(quests.CopyTo(shorter), std::out_of_range);
}

TEST(EncryptedQuestDataTest, LevelsAndLocks) {
    EncryptedQuestData quests;
    quests.CopyFrom(
        SavedQuests{{CryptoInt(0), CryptoInt(2)}, {false, false}, {CryptoInt(0), CryptoInt(0)}});
    // Level 0 means locked, and raising the level to 1 is enough to unlock the quest.
    EXPECT_TRUE(quests.IsLocked(0));
    quests.SetLevel(0, 1);
    EXPECT_FALSE(quests.IsLocked(0));
    EXPECT_EQ(quests.GetLevel(1), 2);
    // With two quests, index 2 is the first one past the end; a negative index is rejected in the
    // same way.
    EXPECT_THROW(quests.GetLevel(2), std::out_of_range);
    EXPECT_THROW(quests.SetLevel(-1, 1), std::out_of_range);
}

}  // namespace
}  // namespace solvane
