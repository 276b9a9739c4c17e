#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "GrowthFixture.h"
#include "engine/Service.h"
#include "growth/CharaManager.h"
#include "growth/IPlayerParamsExtension.h"
#include "growth/LevelLogic.h"
#include "growth/UniquePlayerParams.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "save/UniqueSoldierData.h"

namespace solvane::testing_growth {
namespace {

using A = AbilityType;

// A party slot's record as the unique-soldier subsystem would give it: the shared recomputation
// over one unique row.
class FakeUniqueParams : public UniquePlayerParams {
public:
    explicit FakeUniqueParams(const UniquePlayerParamMaster& row) : row_(row) {}

    int32_t uniqueId() const override { return id_; }
    bool hasMaster() const override { return master_ != nullptr; }
    void ClearMaster() override { master_ = nullptr; }
    void Update(int32_t, int32_t uniqueSoldierId, int32_t newLevel, const IGameMode& gameMode,
                AbilityManager& ability) override {
        master_ = &row_;
        id_ = uniqueSoldierId;
        IPlayerParamsExtension::UpdateParam(*this, newLevel, row_, uniqueSoldierId, gameMode,
                                            ability);
    }
    PlayerParamValues& values() override { return v_; }
    const PlayerParamValues& values() const override { return v_; }
    void ApplyParamAfterMaster(int32_t, const PlayerParamMasterBase&, const IGameMode&,
                               AbilityManager&) override {
        afterMasterCalls++;
    }

    FighterVariationType variation() const override { return FighterVariationType::None; }
    BigInteger maxHp() const override { return v_.maxHp1; }
    void SetMaxHp(BigInteger value) override { v_.maxHp1 = value; }
    BigInteger atk() const override { return v_.atk1; }
    float resist() const override { return v_.resist; }
    float secsPerAtk() const override { return v_.secsPerAtk; }
    float atkRange() const override { return v_.atkRange; }
    float walkSpd() const override { return v_.walkSpd1; }
    float maxDashRatio() const override { return v_.maxDashRatio; }
    int32_t guard() const override { return v_.guard; }
    float guardRate() const override { return v_.guardRate; }
    float hpGuard() const override { return v_.hpGuard; }
    AttackTargetType attackTargetType() const override { return v_.attackTargetType; }
    float multipleRange() const override { return v_.multipleRange; }
    SummonTiming summonTiming() const override { return v_.summonTiming; }
    int32_t maxSummon() const override { return v_.maxSummon; }
    int32_t summonIndex() const override { return v_.summonIndex; }
    int32_t doubleAttackProp() const override { return v_.doubleAttackProp; }
    int32_t doubleAttack2Prop() const override { return v_.doubleAttack2Prop; }
    int32_t doubleAttack3Prop() const override { return v_.doubleAttack3Prop; }
    float knockBack() const override { return v_.knockBack; }
    float weight() const override { return v_.weight; }
    float creationSecs() const override { return v_.creationSecs; }
    int32_t criticalRate() const override { return v_.criticalRate; }
    float criticalDamageRate() const override { return v_.criticalDamageRate; }
    int32_t critical2Rate() const override { return v_.critical2Rate; }
    int32_t critical100Rate() const override { return v_.critical100Rate; }
    int32_t critical100RateSmall() const override { return v_.critical100RateSmall; }
    float damageUpSmall() const override { return v_.damageUpSmall; }
    float knockBackAttenuation() const override { return v_.knockBackAttenuation; }
    float warpProp() const override { return v_.warpProp; }
    float bossDamageUp() const override { return v_.bossDamageUp; }
    RarityType rarity() const override { return row_.rarity; }
    FighterType type() const override { return row_.type; }
    FighterCategory category() const override { return row_.category; }
    FighterStrategy masterStrategy() const override { return row_.strategy; }
    AttrType attr() const override { return row_.attr; }
    AttrType flightType() const override { return row_.flightType; }
    std::span<const AttrType> attackAttr() const override { return row_.attackAttr; }
    BulletType bulletType() const override { return row_.bulletType; }
    DamageType attackViewType() const override { return row_.attackViewType; }
    int32_t attackHitFrame() const override { return row_.attackHitFrame; }
    bool isAutoCreation() const override { return false; }
    bool isPlayer() const override { return true; }
    bool isEnemy() const override { return false; }
    bool isYouPlayer() const override { return false; }
    int32_t masterIndex() const override { return row_.index; }

    int afterMasterCalls = 0;

private:
    const UniquePlayerParamMaster& row_;
    const UniquePlayerParamMaster* master_ = nullptr;
    int32_t id_ = -1;
    PlayerParamValues v_;
};

class Factory : public UniquePlayerParamsFactory {
public:
    explicit Factory(const UniquePlayerParamMaster& row) : row_(row) {}
    std::unique_ptr<UniquePlayerParams> Create() override {
        return std::make_unique<FakeUniqueParams>(row_);
    }

private:
    const UniquePlayerParamMaster& row_;
};

class UniqueSlotsTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        row.index = 0;
        row.type = FighterType::Soldier;
        row.hp = 500;
        row.atk = 40;
        row.secsPerAtk = 1;
        auto& slot = run->chara.uniquePlayers[2];
        slot->uniqueId = 55;
        slot->level = 3;
        chara.Setup(master());
        chara.SetCurrentMode(&mode);
    }

    UniquePlayerParamMaster row;
    Factory factory{row};
    engine::ScopedService<UniquePlayerParamsFactory> registered{&factory};
    CharaManager chara;
};

TEST_F(UniqueSlotsTest, FilledSlotsAreRecomputedAndEmptyOnesReadAsEmpty) {
    std::vector<std::tuple<bool, int32_t, double>> raised;
    auto token = chara.onCharaMaxHpUpdated.Subscribe([&](bool unique, int32_t id, BigInteger diff) {
        raised.emplace_back(unique, id, diff.Value());
    });
    // The soldier's own ability names a soldier index, yet counts only for this soldier.
    ability.uniqueSoldierAbility->UpdateParamValueAt(Row(A::AtkUp, 0, 0, FighterType::None, 0), 50,
                                                     55);
    // Bonuses for the ordinary soldiers never reach a unique soldier.
    Give(A::AtkUpNonUnique, 100, FighterType::Soldier);
    chara.UpdateAll();

    UniquePlayerParams* found = nullptr;
    ASSERT_TRUE(chara.TryGetUniquePlayerParam(2, found));
    EXPECT_DOUBLE_EQ(found->values().atk1.Value(), 60);
    EXPECT_EQ(static_cast<FakeUniqueParams*>(found)->afterMasterCalls, 1);
    EXPECT_DOUBLE_EQ(chara.GetPlayerParam(0).values().atk1.Value(), 200);
    ASSERT_EQ(raised.size(), 5u);  // four kinds and the slot, each from the default 10
    EXPECT_EQ(raised.back(), std::make_tuple(true, 55, 490.0));

    EXPECT_FALSE(chara.TryGetUniquePlayerParam(0, found));
    EXPECT_NE(found, nullptr);
    run->chara.uniquePlayers[2]->Reset();
    chara.UpdateUniqueCache(2);
    EXPECT_FALSE(chara.TryGetUniquePlayerParam(2, found));
    EXPECT_NE(found, nullptr);
    chara.onCharaMaxHpUpdated.Unsubscribe(token);
}

TEST_F(UniqueSlotsTest, ARunEndShareGrowsWithTheSlotsGrowthSpeed) {
    chara.UpdateAll();
    engine::ScopedService<CharaManager> registeredChara{&chara};
    UniqueSoldierData soldier(55);
    soldier.uniqueStatus.SetLevel(BattleStatusType::GrowSpeed, 5.0f);  // growth speed 50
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
    EXPECT_EQ(results[0].GainExp, 150);
    EXPECT_EQ(results[0].soldierData, &soldier.soldierData);
    EXPECT_GT(results[0].GainStatusPoint, 0);
}

}  // namespace
}  // namespace solvane::testing_growth
