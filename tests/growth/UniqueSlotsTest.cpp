/*
 * Checks unique soldiers, who sit in slots of the run beside the ordinary kinds. A slot points to
 * a saved soldier by id, and CharaManager computes its record from the master row, the status
 * levels and the soldier's own abilities. The tests follow a filled slot through recomputation and
 * emptying, and then through the split of experience at the end of a run.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "GrowthFixture.h"
#include "engine/Service.h"
#include "growth/CharaManager.h"
#include "growth/LevelLogic.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"

namespace solvane::testing_growth {
namespace {

using A = AbilityType;

class UniqueSlotsTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        UniquePlayerParamMaster row;
        row.index = 0;
        row.key = "u0";
        row.type = FighterType::Soldier;
        row.hp = 500;
        row.atk = 40;
        row.secsPerAtk = 1;
        // All status levels start at 0, so the computed numbers are the smallest the row allows,
        // well below its plain HP and attack.
        row.initialStatusLevels.assign(11, 0.0f);
        master().uniquePlayerTable.rows.push_back(row);
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(master().uniquePlayerTable.rows[0]);
        auto& index = manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
        // The soldier is created with -1, and the id it is known by is taken from the stored
        // record. The slot and the ability total below both use this id.
        id_ = index.AddUniqueSoldierAndSave(soldier).UniqueId();
        auto& slot = run->chara.uniquePlayers[2];
        slot->uniqueId = id_;
        slot->level = 3;
        chara.Setup(master());
        chara.SetCurrentMode(&mode);
    }

    int32_t id_ = 0;
    CharaManager chara;
};

TEST_F(UniqueSlotsTest, FilledSlotsAreRecomputedAndEmptyOnesReadAsEmpty) {
    std::vector<std::tuple<bool, int32_t, double>> raised;
    auto token =
        chara.onCharaMaxHpUpdated.Subscribe([&](bool unique, int32_t who, BigInteger diff) {
            raised.emplace_back(unique, who, diff.Value());
        });
    // The soldier's own ability names a soldier index, yet counts only for this soldier.
    ability_.uniqueSoldierAbility->UpdateParamValueAt(Row(A::AtkUp, 0, 0, FighterType::None, 0), 50,
                                                      id_);
    // Bonuses for the ordinary soldiers never reach a unique soldier.
    Give(A::AtkUpNonUnique, 100, FighterType::Soldier);
    chara.UpdateAll();

    UniquePlayerParams* found = nullptr;
    ASSERT_TRUE(chara.TryGetUniquePlayerParam(2, found));
    // The attack of status level 0 is 4, not the row's 40.
    EXPECT_DOUBLE_EQ(found->values().atk1.Value(), 6);
    // The record carries the soldier's id, not the slot number 2.
    EXPECT_EQ(found->uniqueId(), id_);
    // The ordinary kind does get the 100 percent bonus, 100 x 2, which shows that the total was
    // filed and that the unique soldier was passed over.
    EXPECT_DOUBLE_EQ(chara.GetPlayerParam(0).values().atk1.Value(), 200);
    ASSERT_EQ(raised.size(), 5u);  // four kinds and the slot, each from the default 10
    // HP rose from 10 to 30. For a unique soldier the event names the soldier's id where ordinary
    // kinds give their index.
    EXPECT_EQ(raised.back(), std::make_tuple(true, id_, 20.0));

    // An empty slot returns false but still hands out its record, unlike an index out of range,
    // which gives null. Callers must go by the return value.
    EXPECT_FALSE(chara.TryGetUniquePlayerParam(0, found));
    EXPECT_NE(found, nullptr);
    run->chara.uniquePlayers[2]->Reset();
    chara.UpdateUniqueCache(2);
    EXPECT_FALSE(chara.TryGetUniquePlayerParam(2, found));
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(found->values().atk1.Value(), 6) << "an empty slot keeps its old numbers";
    // The callback refers to a local list, so it is removed before that list goes away.
    chara.onCharaMaxHpUpdated.Unsubscribe(token);
}

TEST_F(UniqueSlotsTest, ARunEndShareGrowsWithTheSlotsGrowthSpeed) {
    chara.UpdateAll();
    engine::ScopedService<CharaManager> registeredChara{&chara};
    UniqueSoldierData soldier(55);
    soldier.uniqueStatus.SetLevel(BattleStatusType::GrowSpeed, 5.0f);  // growth speed 50
    // Party positions match the run's slots, so the soldier at 2 goes with the damage recorded for
    // slot 2; null marks an empty place.
    std::vector<UniqueSoldierData*> party(12, nullptr);
    party[2] = &soldier;
    run->chara.uniqueCharaDamages[2] = BigInteger(10);
    run->stats.totalExp = 100;
    run->statistics.IncreaseValue(OnePlayStatsCategory::PlayTime, 1);
    std::vector<SoldierResultInfo> results;
    LevelLogic::ApplyGainExp(*run, results, party);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsUnique);
    EXPECT_EQ(results[0].Index, 2);
    // As the sole contributor the soldier takes the whole pool of 100, and growth speed 50 adds
    // half of it again.
    EXPECT_EQ(results[0].GainExp, 150);
    EXPECT_EQ(results[0].soldierData, &soldier.soldierData);
    EXPECT_GT(results[0].GainStatusPoint, 0);
}

}  // namespace
}  // namespace solvane::testing_growth
