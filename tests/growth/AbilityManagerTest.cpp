/*
 * Gives the ability manager bonuses, through its artifact source or by rebuilding from a run, and
 * checks the coin, quest time and tap attack formulas built on them. The formulas differ in which
 * bonuses are added together and which are separate factors, so the expected numbers are chosen to
 * tell the two apart. Abilities accumulate within a test, which is why the tables of cases clear
 * the artifact source before each case.
 */
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "growth/CharaManager.h"
#include "masterdata/QuestTable.h"

namespace solvane::testing_growth {
namespace {

using AbilityManagerTest = GrowthTest;
using A = AbilityType;

TEST_F(AbilityManagerTest, CoinBonusesApplyOneFactorAtATime) {
    struct Case {
        const char* name;
        std::vector<std::pair<A, int32_t>> abilities;
        double defeatCoin, questCoin;
    };
    // Bonuses in one factor add up and factors multiply. CoinUp 10 with DefeatCoinUp 10 gives 1000
    // x 1.2 = 1200, but with QuestCoinUp 10 it gives 1000 x 1.1 x 1.1 = 1210. The two 50s of a 2p
    // pair share a factor, so 2000 and not 2250; unique and secret are two factors of 2, hence
    // 4000.
    const Case cases[] = {
        {"none", {}, 1000, 1000},
        // The defeat factor sums the two; the quest formula has CoinUp as a factor of its own.
        {"coin and defeat", {{A::CoinUp, 10}, {A::DefeatCoinUp, 10}}, 1200, 1100},
        {"coin and quest", {{A::CoinUp, 10}, {A::QuestCoinUp, 10}}, 1100, 1210},
        {"2p pairs",
         {{A::CoinUp2p, 50}, {A::DefeatCoinUp2p, 50}, {A::QuestCoinUp2p, 50}},
         2000,
         2000},
        {"unique and secret",
         {{A::DefeatCoinUpUnique, 100},
          {A::DefeatCoinUpSecret, 100},
          {A::QuestCoinUpUnique, 100},
          {A::QuestCoinUpSecret, 100}},
         4000,
         4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ability_.artifact->ClearCache();
        for (const auto& [type, value] : c.abilities) Give(type, value);
        EXPECT_DOUBLE_EQ(ability_.ApplyCoinUp(BigInteger(1000)).Value(), c.defeatCoin);
        EXPECT_DOUBLE_EQ(ability_.GetQuestCoin(BigInteger(1000)).Value(), c.questCoin);
    }
    // The mode's coin of an area, then the bonuses.
    EXPECT_DOUBLE_EQ(ability_.CalcCoin(100).Value(), 4000);
}

TEST_F(AbilityManagerTest, QuestTimeTakesItsOwnThenTheCappedGeneralReduction) {
    QuestMaster quest;
    quest.questId = 7;
    quest.requiredMillisecs = 60000;
    quest.rewardBase = 100;
    quest.rewardUp = 10;
    master().questTable.rows = {quest};
    master().questTable.OnLoaded();
    // Own 20 with general 30 gives 60000 x 0.8 x 0.7 = 33600. An own cut of 100 or more would
    // leave zero or less, and the result is held at 1 millisecond. A negative cut lengthens the
    // quest: -20 gives 72000.
    struct Case {
        int32_t own, general;
        int64_t msecs;
    };
    // 60000 x 80 / 100 = 48000, then x 50 / 100 (the general cut capped at 50) = 24000.
    for (const Case c : {Case{0, 0, 60000}, Case{20, 80, 24000}, Case{20, 30, 33600},
                         Case{100, 0, 1}, Case{150, 0, 1}, Case{-20, 0, 72000}}) {
        SCOPED_TRACE(testing::Message() << c.own << " / " << c.general);
        ability_.artifact->ClearCache();
        if (c.own)
            ability_.artifact->UpdateParamValueAt(Row(QuestCut, 0, 0, FighterType::None, 7), c.own,
                                                  -1);
        if (c.general) Give(A::QuestTimeReduceUnique, c.general);
        EXPECT_EQ(ability_.GetQuestRequiredMsecs(7), c.msecs);
    }
    // The reward grows linearly from its base: 100 + 3 x 10 = 130. No coin bonus is active here.
    EXPECT_DOUBLE_EQ(ability_.CalcCoinReward(master().questTable.rows[0], 3).Value(), 130);
}

TEST_F(AbilityManagerTest, QueriesByEventRarityAndRecord) {
    Give(A::CoinUp, 9);
    // An event id of -1 means no event and gives the general sum. A real event without rows gives
    // 0, not the general 9.
    EXPECT_EQ(ability_.GetEventAbility(-1, A::CoinUp), ability_.Get(A::CoinUp));
    EXPECT_EQ(ability_.GetEventAbility(3, A::CoinUp), 0);

    Give(A::LegendSolderUp, 40);
    Give(A::GodSolderUp, 60);
    EXPECT_FLOAT_EQ(ability_.GetSoliderWeightUp(RarityType::Legend), 40.0f);
    EXPECT_FLOAT_EQ(ability_.GetSoliderWeightUp(RarityType::God), 60.0f);
    EXPECT_FLOAT_EQ(ability_.GetSoliderWeightUp(RarityType::Rare), 0.0f);

    // A kind's row: its fighter-type part plus its own part.
    Give(A::HpUp, 5, FighterType::Archer);
    // Row 1 gets the value because its fighter type matches the ability's target; row 0 has
    // another type and gets nothing.
    EXPECT_EQ(ability_.Get(master().playerTable.rows[1], A::HpUp), 5);
    EXPECT_EQ(ability_.Get(master().playerTable.rows[0], A::HpUp), 0);
}

TEST_F(AbilityManagerTest, AModeSetUpRebuildsEverySourceFromTheRun) {
    EquipMaster dish = Row(A::CoinUp, 10, 5);
    dish.rewardId = 300000001;
    master().equipTable.rows = {dish};
    master().soldierAbilityTable.playerIndex2abilities.resize(4);
    SoldierAbilityMaster learnt;
    learnt.abilityType = A::CoinUp;
    learnt.targetIndex = -1;
    learnt.initialValue = 7;
    learnt.rewardId = SoldierAbilityMaster::ToRewardId(1, 0);
    master().soldierAbilityTable.playerIndex2abilities[1].rows = {learnt};
    // The tables are filled before this call, so the sources are set up with the rows above.
    ability_.Setup(master());
    ability_.SetCurrentMode(&mode);
    // Nothing is owned or learnt yet, so rows in the tables alone give no bonus.
    EXPECT_EQ(ability_.Get(A::CoinUp), 0);

    run->item.AddItem(dish.rewardId, 2);
    play().GetSoldierData(1)->AbilityId2Level()[CryptoInt(learnt.rewardId)] = CryptoInt(1);
    // The dish count and the learnt level were written straight into the run and the save; this
    // call works them into the sums.
    ability_.UpdateAllEquipCache(mode);
    // The dish at level 2 gives 10 + 5 = 15 and the ability at level 1 gives its initial 7. The
    // next two checks show which source holds which part.
    EXPECT_EQ(ability_.Get(A::CoinUp), 15 + 7);
    EXPECT_EQ(ability_.cooking->Get(A::CoinUp), 15);
    EXPECT_EQ(ability_.soldierAbility->Get(A::CoinUp), 7);
    EXPECT_EQ(&Mgr::Ability(), &ability_);
}

// Only the mode-adjusted query needs a mode and throws without one; the plain query still answers.
TEST_F(AbilityManagerTest, ModeAdjustedQueriesNeedAMode) {
    ability_.SetCurrentMode(nullptr);
    EXPECT_THROW(ability_.GetInMode(A::AtkUp), std::logic_error);
    EXPECT_EQ(ability_.Get(A::AtkUp), 0);
}

TEST_F(AbilityManagerTest, TapAttackAddsARateOfTheLevelledKindsAttack) {
    PowerUpMaster tap;
    tap.type = PowerUpType::Tap;
    tap.index = 0;
    tap.value = 100;
    tap.valueUp = 0;
    master().powerUpTable.rows = {tap};
    master().powerUpTable.Setup();
    CharaManager chara;
    chara.Setup(master());
    // The global accessor now points at a local object, so it is reset at the end of the test,
    // before that object goes away.
    Mgr::SetChara(&chara);
    chara.cachedParams[0]->values().atk1 = BigInteger(100);
    chara.cachedParams[1]->values().atk1 = BigInteger(300);
    chara.cachedParams[2]->values().atk1 = BigInteger(5000);
    run->chara.playerLevels[0] = 1;
    run->chara.playerLevels[1] = 4;
    run->chara.playerLevels[2] = 0;  // a kind at level 0 adds nothing
    run->chara.playerLevels[3] = 0;
    EXPECT_DOUBLE_EQ(ability_.CalcTapAtk(1).Value(), 100);
    Give(A::TapAtkUpSolder, 50);
    // Half of the attack of kinds 0 and 1, (100 + 300) / 2 = 200, is added to the tap's own 100.
    // Kind 2's 5000 would stand out at once if level 0 counted.
    EXPECT_DOUBLE_EQ(ability_.CalcTapAtk(1).Value(), 300);
    Give(A::TapAtkUp, 100);
    // TapAtkUp doubles only the tap's own part: 100 x 2 + 200 = 400, not 600.
    EXPECT_DOUBLE_EQ(ability_.CalcTapAtk(1).Value(), 400);
    Mgr::SetChara(nullptr);
}

}  // namespace
}  // namespace solvane::testing_growth
