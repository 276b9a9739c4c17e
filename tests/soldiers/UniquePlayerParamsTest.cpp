// A party slot's unique-soldier parameters: the values from the status levels, the read-time
// boosts, the soldier's own stamina abilities and its looks.
#include <gtest/gtest.h>

#include <memory>

#include "SoldiersFixture.h"
#include "growth/CharaManager.h"
#include "masterdata/EquipMaster.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane::testing_soldiers {
namespace {

// A run mode that adds nothing of its own: costs and rewards are zero and parameters pass through
// unchanged. What the tests read thus comes from the soldier's levels, the abilities and the
// boosts.
class ParamsRunMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(0), n};
    }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(0), n};
    }
    OnePlayData* one() const override { return run; }
    // The tests fill slots 0, 1 and 4, so none of their soldiers stands in this slot.
    int32_t YouPlayerIndex() const override { return 3; }
    std::vector<UniqueSoldierData*> GetAbilityUniqueSoldier() const override { return {}; }
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t) const override { return val; }
    BigInteger CalcCoin(int32_t) const override { return BigInteger(0); }
    BigInteger CalcQuestReward(double, double, int32_t) const override { return BigInteger(0); }
    BigInteger CalcPowerUpValue(int32_t, int32_t, int32_t, PowerUpType) const override {
        return BigInteger(0);
    }
    // Not owned; the fixture keeps the run alive and sets this pointer in SetUp.
    OnePlayData* run = nullptr;
};

class UniquePlayerParamsTest : public SoldiersTest {
protected:
    void SetUp() override {
        // The base comes first, because the master data and abilities_ used below belong to it.
        SoldiersTest::SetUp();
        run = std::make_unique<OnePlayData>();
        run->Validate();
        mode_.run = run.get();
        abilities_.SetCurrentMode(&mode_);
        chara.Setup(master());
        // Both skill values are percentages, so 100 means no change and a test sees only the
        // boosts it sets itself.
        chara.skill1Value = 100;
        chara.skill2Value = 100;
    }
    // The soldier is built with id -1, and the id to use is the one on the record the index hands
    // back. Update takes that id, not the soldier object.
    int32_t AddSoldier(int masterIndex, const std::string& nickname) {
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(Master(masterIndex));
        soldier.SetNickname(nickname);
        return index().AddUniqueSoldierAndSave(soldier).UniqueId();
    }
    UniqueSoldierIndexData& index() {
        return manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    }

    // Declared before mode_ and params_, which hold pointers into it, so that it is destroyed
    // after them.
    std::unique_ptr<OnePlayData> run;
    ParamsRunMode mode_;
    CharaManager chara;
    UniquePlayerParams params_;
};

TEST_F(UniquePlayerParamsTest, StatusLevelZeroGivesTheCurvesStartingValues) {
    const int32_t id = AddSoldier(2, "");
    UniqueSoldierData* soldier = nullptr;
    // The levels are changed on the loaded record, and Update finds the same record by id, so the
    // zeros count without another save.
    ASSERT_TRUE(index().TryLoadSoldierData(id, soldier));
    for (int i = 0; i < 11; ++i)
        soldier->uniqueStatus.SetLevel(static_cast<BattleStatusType>(i), 0);
    params_.Update(4, id, 0, mode_, abilities_);
    const PlayerParamValues& v = params_.values();
    // At level 0 each curve gives its starting value, so these numbers change only if a curve's
    // start or the master row changes.
    EXPECT_DOUBLE_EQ(v.maxHp1.Value(), 30);
    EXPECT_DOUBLE_EQ(v.atk1.Value(), 4);
    EXPECT_FLOAT_EQ(v.walkSpd1, 0.05f);
    EXPECT_FLOAT_EQ(v.atkRange, 0.25f);
    EXPECT_FLOAT_EQ(v.multipleRange, 0.0f);
    EXPECT_FLOAT_EQ(v.secsPerAtk, 7.0f);
    EXPECT_FLOAT_EQ(v.knockBack, 0.0f);
    EXPECT_FLOAT_EQ(v.weight, 30.0f);
    EXPECT_FLOAT_EQ(v.maxSp, 30.0f);
    EXPECT_EQ(v.baseCost, 1500000);
    // Without abilities the row's stamina and revival values stand.
    EXPECT_FLOAT_EQ(v.attackSp, 3.0f);
    EXPECT_FLOAT_EQ(v.recoverHp, 4.0f);
    EXPECT_FLOAT_EQ(v.recoverSp, 5.0f);
    EXPECT_FLOAT_EQ(v.resurrectionTime, 10.0f);
    // These three hold ability totals, so without abilities they are 0 and not a neutral factor.
    EXPECT_EQ(params_.spGuard(), 0.0f);
    EXPECT_EQ(params_.reduceAttackSp(), 0.0f);
    EXPECT_EQ(params_.spAttackMultiplier(), 0.0f);
    EXPECT_EQ(params_.formingIndex, 4);
    // Update ties the parameters to the run's own record for the slot, so this must be the same
    // object and not a copy.
    EXPECT_EQ(params_.oneUniqueData, &*run->chara.uniquePlayers[4]);
    EXPECT_EQ(params_.fighterType, FighterType::None);
}

TEST_F(UniquePlayerParamsTest, BoostsApplyOnReadAndAWrittenMaxHpReadsBack) {
    const int32_t id = AddSoldier(0, "");
    params_.Update(0, id, 0, mode_, abilities_);
    const double hp1 = params_.values().maxHp1.Value();
    const double atk1 = params_.values().atk1.Value();
    EXPECT_DOUBLE_EQ(params_.maxHp().Value(), hp1);
    EXPECT_DOUBLE_EQ(params_.atk().Value(), atk1);
    chara.potionHpUp = 50;
    // No Update is called from here on: the boosts are read from chara at each access, and maxHp1
    // keeps the unboosted value.
    EXPECT_DOUBLE_EQ(params_.maxHp().Value(), hp1 * 1.5);
    chara.skill1Value = 150;
    chara.potionAtkUp = 20;
    // Skill and potion multiply instead of adding: 1.5 x 1.2 = 1.8, not 1.7.
    EXPECT_NEAR(params_.atk().Value(), atk1 * 1.5 * 1.2, 1e-9 * atk1);
    chara.skill2Value = 50;
    EXPECT_FLOAT_EQ(params_.walkSpd(), params_.values().walkSpd1 / 2);
    for (int potion : {0, 7, 50, 333}) {
        chara.potionHpUp = potion;
        // Reading multiplies by the potion boost, so writing has to take the same factor out
        // first. With potion 50, 12345 / 1.5 = 8230 is what the boost turns back into 12345.
        // Factors such as 1.07 and 4.33 check that rounding does not spoil this.
        params_.SetMaxHp(BigInteger(12345));
        EXPECT_DOUBLE_EQ(params_.maxHp().Value(), 12345) << potion;
    }
}

TEST_F(UniquePlayerParamsTest, TheSoldiersOwnStaminaAbilities) {
    const int32_t id = AddSoldier(0, "");
    // Writes an ability total for this one soldier's id.
    auto give = [&](AbilityType type, int32_t value) {
        EquipMaster row;
        row.key = "own";
        row.abilityType = type;
        row.initialValue = value;
        abilities_.uniqueSoldierAbility->UpdateParamValueAt(row, value, id);
    };
    params_.Update(0, id, 0, mode_, abilities_);
    const double atkBefore = params_.values().atk1.Value();
    const float spBefore = params_.values().maxSp;
    give(AbilityType::SpAttack, 50);
    give(AbilityType::SpUp, 20);
    give(AbilityType::SpGuard, 7);
    give(AbilityType::HpRecoveryUp, 100);
    // Unlike the potion and skill boosts, these abilities enter the values during Update, so it
    // has to run again after they are given.
    params_.Update(0, id, 0, mode_, abilities_);
    EXPECT_NEAR(params_.values().atk1.Value(), atkBefore * 1.5, 1e-6 * atkBefore);
    EXPECT_EQ(params_.spAttackMultiplier(), 50.0f) << "the raw total as well";
    EXPECT_FLOAT_EQ(params_.values().maxSp, spBefore * 1.2f);
    EXPECT_EQ(params_.spGuard(), 7.0f);
    // The row's 4.0 grows by 100 percent.
    EXPECT_FLOAT_EQ(params_.values().recoverHp, 8.0f);
}

TEST_F(UniquePlayerParamsTest, IdentityAndLooksAndAnUnloadableSoldier) {
    const int32_t a = AddSoldier(1, "Ann");
    // Both soldiers share master 1, so the icon must be equal while the name follows the
    // individual soldier.
    const int32_t b = AddSoldier(1, "Bea");
    UniquePlayerParams other;
    params_.Update(0, a, 0, mode_, abilities_);
    other.Update(1, b, 0, mode_, abilities_);
    EXPECT_EQ(params_.name(), "Ann");
    EXPECT_EQ(other.name(), "Bea");
    EXPECT_EQ(params_.iconKey(), other.iconKey());
    EXPECT_EQ(params_.uniqueId(), a);
    EXPECT_EQ(params_.masterIndex(), 1);
    EXPECT_TRUE(params_.isPlayer());
    EXPECT_FALSE(params_.isYouPlayer());

    const double hp = params_.values().maxHp1.Value();
    // The failed load must leave the previous soldier whole, with the id and values still
    // belonging together.
    params_.Update(0, 4242, 0, mode_, abilities_);  // no such soldier: nothing changes
    EXPECT_EQ(params_.uniqueId(), a);
    EXPECT_DOUBLE_EQ(params_.values().maxHp1.Value(), hp);

    // A copy carries the id and the values but has no link to the run's slot, so it can serve as a
    // snapshot.
    UniquePlayerParams copy(params_);
    EXPECT_EQ(copy.uniqueId(), a);
    EXPECT_EQ(copy.oneUniqueData, nullptr) << "the slot record is not copied";
    EXPECT_DOUBLE_EQ(copy.values().maxHp1.Value(), hp);
}

}  // namespace
}  // namespace solvane::testing_soldiers
