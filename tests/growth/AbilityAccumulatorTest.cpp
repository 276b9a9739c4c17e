/*
 * Files ability rows under keys chosen by target and category, and checks that each sum is found
 * through its own getter and not through a neighbouring one. The simple accumulator is fed row by
 * row; the equipment and soldier accumulators work out a level from the run or the save first and
 * then file the resulting value. Clearing drops the sums but not a flag that a row has switched
 * on.
 */
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "engine/Log.h"
#include "growth/AbilityAccumulator.h"
#include "masterdata/SoldierAbilityTable.h"
#include "save/FlagData.h"
#include "save/FlagType.h"

namespace solvane::testing_growth {
namespace {

using AccumulatorTest = GrowthTest;

TEST_F(AccumulatorTest, EachRowIsFiledUnderTheKeyItsTargetAndCategoryChoose) {
    SimpleAbilityAccumulator acc;
    // Fighter types combine as bits, so one row can serve two types; the full value goes to both
    // rather than being split.
    const FighterType soldierAndArcher =
        static_cast<FighterType>(ToInt(FighterType::Soldier) | ToInt(FighterType::Archer));
    // The value is passed separately from the row, so the row's own initial and step values, both
    // 0 here, play no part. The final -1 stands for no unique soldier.
    acc.UpdateParamValueAt(Row(AbilityType::AtkUp, 0, 0, soldierAndArcher), 7, -1);
    EXPECT_EQ(acc.Get(FighterType::Soldier, AbilityType::AtkUp), 7);
    EXPECT_EQ(acc.Get(FighterType::Archer, AbilityType::AtkUp), 7);
    EXPECT_EQ(acc.Get(FighterType::Sorcerer, AbilityType::AtkUp), 0);
    EXPECT_EQ(acc.Get(AbilityType::AtkUp), 0);
    EXPECT_EQ(acc.Get(0, AbilityType::AtkUp, false), 0);

    acc.UpdateParamValueAt(Row(QuestCut, 0, 0, FighterType::None, 4), 20, -1);
    EXPECT_EQ(acc.GetQuestRequiredMsecs(4), 20);
    // The quest row is kept apart: the plain lookup under the same index 4 finds nothing.
    EXPECT_EQ(acc.Get(4, QuestCut, false), 0);

    // Three categories share skill index 2 and must not mix. The two times are given in seconds
    // and read back in milliseconds, 5 as 5000, while the skill-up value stays 5.
    acc.UpdateParamValueAt(Row(SkillCool, 0, 0, FighterType::None, 2), 5, -1);
    acc.UpdateParamValueAt(Row(SkillFx, 0, 0, FighterType::None, 2), 3, -1);
    acc.UpdateParamValueAt(Row(SkillUpType, 0, 0, FighterType::None, 2), 5, -1);
    EXPECT_EQ(acc.GetSkillCoolTime(2), 5000);
    EXPECT_EQ(acc.GetSkillFxTime(2), 3000);
    EXPECT_EQ(acc.GetSkillUp(2), 5);

    // The rows from here on carry the different values 9 to 14, so one filed under another's key
    // would show up as a wrong number.
    acc.UpdateParamValueAt(Row(RarityUp, 0, 0, FighterType::None, 3), 9, -1);
    acc.UpdateParamValueAt(Row(AttrUp, 0, 0, FighterType::None, 20, 4), 11, -1);
    acc.UpdateParamValueAt(Row(PlayerAttrUp, 0, 0, FighterType::None, 1, 21), 12, -1);
    // One target index holds both parts of the key: 2000005 is read back as mode Hard and stage 5.
    acc.UpdateParamValueAt(Row(StageUp, 0, 0, FighterType::None, 2000005), 13, -1);
    acc.UpdateParamValueAt(Row(SkillPower, 0, 0, FighterType::None, 1), 14, -1);
    EXPECT_EQ(acc.Get(RarityType::Legend, RarityUp), 9);
    EXPECT_EQ(acc.GetAttrAbility(AttrType::Fire, AttrType::Undead, AttrUp), 11);
    EXPECT_EQ(acc.GetAttrAbility(1, AttrType::Ice, PlayerAttrUp), 12);
    EXPECT_EQ(acc.GetStageAbility(GameModeType::Hard, 5, StageUp), 13);
    EXPECT_EQ(acc.GetSkillAbility(1, SkillPower), 14);

    // Categories that file nothing.
    acc.UpdateParamValueAt(Row(SoldierAbilityType, 0, 0, FighterType::None, 1), 50, -1);
    acc.UpdateParamValueAt(Row(NewQuestType, 0, 0, FighterType::None, 1), 50, -1);
    EXPECT_EQ(acc.Get(1, SoldierAbilityType, false), 0);
    EXPECT_EQ(acc.GetQuestRequiredMsecs(1), 0);

    acc.ClearCache();
    EXPECT_EQ(acc.Get(FighterType::Soldier, AbilityType::AtkUp), 0);
    EXPECT_EQ(acc.GetSkillCoolTime(2), 0);
}

TEST_F(AccumulatorTest, RowsWithoutTargetCountForAllOrForTheirEvent) {
    SimpleAbilityAccumulator acc;
    acc.UpdateParamValueAt(Row(AbilityType::CoinUp, 0), 5, -1);
    // A second row under the same key adds to the first, 5 + 6 = 11, instead of replacing it.
    acc.UpdateParamValueAt(Row(AbilityType::CoinUp, 0), 6, -1);
    EXPECT_EQ(acc.Get(AbilityType::CoinUp), 11);

    // The event id comes from a virtual method, so a local subclass is enough to tie a row to
    // event 4.
    struct EventRow : EquipMaster {
        int32_t EventId() const override { return 4; }
    } eventRow;
    eventRow.abilityType = AbilityType::CoinUp;
    eventRow.targetIndex = -1;
    // The 30 must appear only under the event; the general sum stays at 11.
    acc.UpdateParamValueAt(eventRow, 30, -1);
    EXPECT_EQ(acc.Get(AbilityType::CoinUp), 11);
    EXPECT_EQ(acc.GetEventAbility(4, AbilityType::CoinUp), 30);
}

// With a unique id of 77, the row's target index 2 is ignored and the value is filed under 77.
// With -1 the target index is the key. The last argument of Get chooses between these two kinds of
// id.
TEST_F(AccumulatorTest, AUniqueSoldiersTargetedAbilityIsFiledUnderItsOwnId) {
    SimpleAbilityAccumulator acc;
    engine::LogCapture log;  // the standard types have no category row here
    acc.UpdateParamValueAt(Row(AbilityType::AtkUp, 0, 0, FighterType::None, 2), 8, 77);
    acc.UpdateParamValueAt(Row(AbilityType::HpUp, 0, 0, FighterType::None, 2), 9, -1);
    EXPECT_EQ(acc.Get(77, AbilityType::AtkUp, true), 8);
    EXPECT_EQ(acc.Get(2, AbilityType::AtkUp, false), 0);
    EXPECT_EQ(acc.Get(2, AbilityType::HpUp, false), 9);
}

TEST_F(AccumulatorTest, AFlagRowSwitchesItsFlagOnAtEveryRebuild) {
    const auto flag = FlagType::Tutorial_SpeedUp;
    // The flag has to start off, or the later check would pass without the row doing anything.
    ASSERT_TRUE(play().flag.IsFalse(flag));
    SimpleAbilityAccumulator acc;
    acc.UpdateParamValueAt(Row(FlagOn, 1, 0, FighterType::None, ToInt(flag)), 1, -1);
    EXPECT_TRUE(play().flag.IsTrue(flag));
    acc.ClearCache();
    EXPECT_TRUE(play().flag.IsTrue(flag));  // never switched off again
}

TEST_F(AccumulatorTest, ASkillIndexOutsideTheFourIsLoggedAndAddsNothing) {
    SimpleAbilityAccumulator acc;
    engine::LogCapture log;
    // Valid skill indexes are 0 to 3, so 4 is the first one beyond the end. Reading with 4 or -1
    // gives 0 as well.
    acc.UpdateParamValueAt(Row(SkillCool, 0, 0, FighterType::None, 4), 5, -1);
    EXPECT_TRUE(log.Contains("skill index 4"));
    EXPECT_EQ(acc.GetSkillCoolTime(4), 0);
    EXPECT_EQ(acc.GetSkillCoolTime(-1), 0);
}

TEST_F(AccumulatorTest, ArtifactsAtTheirOwnedLevelAndTheListSumsEverySource) {
    EquipMaster a = Row(AbilityType::CoinUp, 10, 5);
    a.rewardId = 300000001;  // a dish: its level is its count in the run's items
    EquipMaster b = Row(AbilityType::CoinUp, 3, 1);
    b.rewardId = 300000002;
    EquipMaster unowned = Row(AbilityType::CoinUp, 100, 0);
    unowned.rewardId = 300000003;
    // The accumulator is given the addresses of the rows, so they are locals that outlive it.
    // Their reward ids must be set before the update looks up the counts.
    AbilityAccumulator dishes({&a, &b, &unowned});
    run->item.AddItem(a.rewardId, 3);
    run->item.AddItem(b.rewardId, 1);
    dishes.UpdateEquipCache(&run->item);
    // Level 3 gives 10 + 2 x 5 = 20 and level 1 gives the plain 3; the dish not owned adds
    // nothing, although its initial value is 100.
    EXPECT_EQ(dishes.Get(AbilityType::CoinUp), 20 + 3);
    // Without an item list no dish counts as owned, so the earlier sums must go too.
    dishes.UpdateEquipCache(nullptr);
    EXPECT_EQ(dishes.Get(AbilityType::CoinUp), 0);

    dishes.UpdateEquipCache(&run->item);
    SimpleAbilityAccumulator other;
    other.UpdateParamValueAt(Row(AbilityType::CoinUp, 0), 4, -1);
    AbilityAccumulatorList list;
    list.AddAccumulator(&dishes);
    list.AddAccumulator(&other);
    // The dishes' 23 and the other source's 4.
    EXPECT_EQ(list.Get(AbilityType::CoinUp), 27);
    list.ClearCache();
    EXPECT_EQ(list.Get(AbilityType::CoinUp), 0);
}

class SoldierAccumulatorTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        // One ability table per kind, 0 to 3, must exist before AddRow indexes them; the base
        // set-up has to run first.
        master().soldierAbilityTable.playerIndex2abilities.resize(4);
    }
    // The returned reference points into the table's vector, so it holds only until the next row
    // is added or the rows are cleared.
    SoldierAbilityMaster& AddRow(int32_t kind, AbilityBufType buf, int32_t initial, int32_t diff) {
        SoldierAbilityMaster row;
        row.key = "ability";
        row.abilityType = AbilityType::AtkUp;
        row.target = FighterType::Soldier;
        row.initialValue = initial;
        row.diffValue = diff;
        row.bufType = buf;
        auto& table = master().soldierAbilityTable.playerIndex2abilities[kind];
        // The id is built from the kind and the position the row is about to take, so it is
        // computed before the push.
        row.rewardId =
            SoldierAbilityMaster::ToRewardId(kind, static_cast<int32_t>(table.rows.size()));
        table.rows.push_back(row);
        return table.rows.back();
    }
    void Learn(int32_t kind, const SoldierAbilityMaster& row, int32_t level) {
        play().GetSoldierData(kind)->AbilityId2Level()[CryptoInt(row.rewardId)] = CryptoInt(level);
    }
    // A new accumulator for each call means no sum carries over. It is given its mode before the
    // final values are worked out.
    int64_t Rebuild() {
        SoldierAbilityAccumulator acc(master().soldierAbilityTable);
        acc.SetGameMode(&mode);
        acc.UpdateFinalValue(run->chara);
        return acc.Get(FighterType::Soldier, AbilityType::AtkUp);
    }
};

TEST_F(SoldierAccumulatorTest, BuffsGrowWithTheRoster) {
    for (int kind = 0; kind < 3; ++kind) run->chara.SetPlayerSize(kind, kind == 0 ? 2 : 1);
    struct Case {
        AbilityBufType buf;
        int32_t kind, level;
        int64_t expected;
    };
    // The plain value is 10 + 5 x (level - 1), so 10, 15 and 20 at levels 1 to 3; the buff then
    // multiplies it by a head count. Level 0 gives 0 whatever the buff.
    const Case cases[] = {
        {AbilityBufType::None, 0, 0, 0},
        {AbilityBufType::None, 0, 1, 10},
        {AbilityBufType::None, 0, 3, 20},
        // Three kinds hired: (10 + 5) x 3.
        {AbilityBufType::BufKind, 0, 2, 45},
        // Two of kind 0 hired.
        {AbilityBufType::BufSize, 0, 2, 30},
        // The hero counts 1 whatever the roster holds.
        {AbilityBufType::BufSize, 3, 2, 15},
        // Kinds 1 (Rare) counts for the low ranks: 1 soldier.
        {AbilityBufType::BufLowRank, 0, 2, 15},
        {AbilityBufType::BufKind, 0, 0, 0},
        {AbilityBufType::BufType, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.buf) << " level " << c.level);
        // With the tables emptied, the new row is the first of its kind again and gets the same
        // reward id, so Learn overwrites the level left by an earlier case.
        for (auto& each : master().soldierAbilityTable.playerIndex2abilities) each.rows.clear();
        Learn(c.kind, AddRow(c.kind, c.buf, 10, 5), c.level);
        EXPECT_EQ(Rebuild(), c.expected);
    }
}

}  // namespace
}  // namespace solvane::testing_growth
