/*
 * Checks two steps of a rebirth without loading a scene: folding the figures of summoned kinds
 * into their summoners, and filling the experience screen from the rewards. The first test works
 * on bare records and a small player table, the second runs the real coroutine against a fake mode
 * and a fake screen. The fake screen never suspends, so the results are read straight after the
 * call, without a frame in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screens/RunEndScreens.h"
#include "engine/Task.h"
#include "masterdata/MasterTables.h"
#include "masterdata/PlayerParamTable.h"
#include "modes/IGameMode.h"
#include "modes/RebirthRewards.h"
#include "run/RunEnd.h"
#include "save/OnePlayData.h"

namespace {

TEST(RebirthStepsTest, ASummonsAttacksAndDamageGoToItsSummoner) {
    solvane::PlayerParamTable table;
    table.rows.resize(4);
    table.rows[1].summonIndex = 3;  // kind 1 summons kind 3
    table.rows[2].summonIndex = 9;  // outside the run's kinds: ignored
    solvane::MasterTables::SetPlayerTable(&table);
    solvane::OnePlayData one;
    one.chara.charaAttacked = {1, 2, 3, 4};
    one.chara.charaDamages = {solvane::BigInteger(10), solvane::BigInteger(20),
                              solvane::BigInteger(30), solvane::BigInteger(40)};
    solvane::FoldSummonsIntoSummoners(one);
    std::vector<int> attacked;
    std::vector<double> damages;
    for (const auto& a : one.chara.charaAttacked) attacked.push_back(a);
    for (const auto& d : one.chara.charaDamages) damages.push_back(d.Value());
    // Kind 1 adds the summon's 4 attacks to its own 2 and gets 6, and its damage becomes 20 + 40 =
    // 60. Kind 3 drops to zero, so nothing is counted twice. Kind 2 keeps 3 and 30, because index
    // 9 lies past the four entries.
    EXPECT_EQ(attacked, (std::vector<int>{1, 6, 3, 0}));
    EXPECT_EQ(damages, (std::vector<double>{10, 60, 30, 0}));
    // The table is a local of this test, so the global pointer has to let go of it before it goes
    // out of scope.
    solvane::MasterTables::SetPlayerTable(nullptr);
}

// The experience screen as a test answers it: rows kept, a choice made.
struct TestExpGain : solvane::IExpGainUI {
    void Clear() override { rows.clear(); }
    void AddRow(const solvane::SoldierResultInfo& row) override { rows.push_back(row.Index); }
    void Show() override {}
    engine::Task<> UpdateUIAsync(solvane::OnePlayData&) override { co_return; }
    bool IsTicketButtonPressed() const override { return ticket; }
    bool IsPayByDia() const override { return dia; }
    // Starts with a junk row, so the expected lists match only if Clear runs before the first
    // AddRow.
    std::vector<int> rows{99};
    bool ticket = false;
    bool dia = false;
};

struct TappedMode : solvane::IGameMode {
    solvane::OnePlayData* one() const override { return &record; }
    solvane::LevelCost CalcQuestCost(const solvane::QuestMaster&, int32_t, int32_t) const override {
        return {};
    }
    solvane::LevelCost CalcPowerUpCost(const solvane::PowerUpMaster&, int32_t,
                                       int32_t) const override {
        return {};
    }
    // Mutable because one() is const but hands out a writable pointer.
    mutable solvane::OnePlayData record;
};

TEST(RebirthStepsTest, TheExperienceScreenListsTheSoldiersThenTheTapRowAndKeepsTheChoice) {
    for (bool tapped : {false, true}) {
        TappedMode mode;
        // Play time is recorded in both passes, so the tap damage alone decides whether the extra
        // row appears.
        mode.record.statistics.IncreaseValue(solvane::OnePlayStatsCategory::PlayTime, 60);
        if (tapped)
            mode.record.statistics.IncreaseValue(solvane::OnePlayStatsCategory::TapDamage, 500);
        solvane::RebirthRewards rewards;
        rewards.charaResultList.resize(2);
        rewards.charaResultList[0].Index = 4;
        rewards.charaResultList[1].Index = 2;
        rewards.useTicket = true;  // an earlier choice is overwritten
        TestExpGain screen;
        screen.dia = true;
        solvane::GameModeUtil::ShowExpGainUIAsync(mode, screen, rewards).Forget();
        // Cleared first, then the soldiers in list order, the tap row last when the player tapped.
        const std::vector<int> expected =
            tapped ? std::vector<int>{4, 2, -1} : std::vector<int>{4, 2};
        EXPECT_EQ(screen.rows, expected) << tapped;
        EXPECT_FALSE(rewards.useTicket);
        EXPECT_TRUE(rewards.payByDia);
    }
}

}  // namespace
