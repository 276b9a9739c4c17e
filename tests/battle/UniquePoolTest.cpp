// The unique soldiers' pool: where the formed soldiers stand at a fresh start, what a resumed
// run gives them, and a slot without parameters.
#include <gtest/gtest.h>

#include "LaneWorldFixture.h"
#include "engine/Service.h"

namespace solvane::testing {
namespace {

// A party slot's record with fixed numbers: 100 HP, 50 SP, a plain melee soldier.
class SlotParams : public UniquePlayerParams {
public:
    int32_t uniqueId() const override { return id_; }
    bool hasMaster() const override { return has_; }
    void ClearMaster() override { has_ = false; }
    void Update(int32_t, int32_t uniqueSoldierId, int32_t, const IGameMode&,
                AbilityManager&) override {
        has_ = true;
        id_ = uniqueSoldierId;
        v_.maxHp1 = BigInteger(100);
        v_.maxSp = 50;
        v_.walkSpd1 = 1;
        v_.atkRange = 1;
        v_.secsPerAtk = 1;
        v_.weight = 40;
    }
    PlayerParamValues& values() override { return v_; }
    const PlayerParamValues& values() const override { return v_; }
    void ApplyParamAfterMaster(int32_t, const PlayerParamMasterBase&, const IGameMode&,
                               AbilityManager&) override {}
    FighterVariationType variation() const override { return FighterVariationType::None; }
    BigInteger maxHp() const override { return v_.maxHp1; }
    void SetMaxHp(BigInteger value) override { v_.maxHp1 = value; }
    BigInteger atk() const override { return v_.atk1; }
    float resist() const override { return 1; }
    float secsPerAtk() const override { return v_.secsPerAtk; }
    float atkRange() const override { return v_.atkRange; }
    float walkSpd() const override { return v_.walkSpd1; }
    float maxDashRatio() const override { return 1; }
    int32_t guard() const override { return 0; }
    float guardRate() const override { return 0; }
    float hpGuard() const override { return 0; }
    AttackTargetType attackTargetType() const override { return AttackTargetType::Single; }
    float multipleRange() const override { return 0; }
    SummonTiming summonTiming() const override { return SummonTiming::NoSummon; }
    int32_t maxSummon() const override { return 0; }
    int32_t summonIndex() const override { return -1; }
    int32_t doubleAttackProp() const override { return 0; }
    int32_t doubleAttack2Prop() const override { return 0; }
    int32_t doubleAttack3Prop() const override { return 0; }
    float knockBack() const override { return 0; }
    float weight() const override { return v_.weight; }
    float creationSecs() const override { return 10; }
    int32_t criticalRate() const override { return 0; }
    float criticalDamageRate() const override { return 1; }
    int32_t critical2Rate() const override { return 0; }
    int32_t critical100Rate() const override { return 0; }
    int32_t critical100RateSmall() const override { return 0; }
    float damageUpSmall() const override { return 0; }
    float knockBackAttenuation() const override { return 0; }
    float warpProp() const override { return 0; }
    float bossDamageUp() const override { return 0; }
    RarityType rarity() const override { return RarityType::Rare; }
    FighterType type() const override { return FighterType::Soldier; }
    FighterCategory category() const override { return FighterCategory::Unique; }
    FighterStrategy masterStrategy() const override { return FighterStrategy::Normal; }
    AttrType attr() const override { return AttrType::None; }
    AttrType flightType() const override { return AttrType::None; }
    std::span<const AttrType> attackAttr() const override { return {}; }
    BulletType bulletType() const override { return BulletType::None; }
    DamageType attackViewType() const override { return DamageType::Slash; }
    int32_t attackHitFrame() const override { return 0; }
    bool isAutoCreation() const override { return false; }
    bool isPlayer() const override { return true; }
    bool isEnemy() const override { return false; }
    bool isYouPlayer() const override { return false; }
    int32_t masterIndex() const override { return 0; }

private:
    bool has_ = false;
    int32_t id_ = -1;
    PlayerParamValues v_;
};

class SlotFactory : public UniquePlayerParamsFactory {
public:
    std::unique_ptr<UniquePlayerParams> Create() override { return std::make_unique<SlotParams>(); }
};

class UniquePoolTest : public ::testing::Test {
protected:
    void SetUp() override { lane = std::make_unique<LaneWorld>(5, &factory); }
    void TearDown() override { lane.reset(); }
    void Form(int32_t slot, int32_t uniqueId) {
        auto& entry = lane->run->chara.uniquePlayers[static_cast<std::size_t>(slot)];
        if (!entry) entry.emplace();
        entry->uniqueId = uniqueId;
    }

    SlotFactory factory;
    std::unique_ptr<LaneWorld> lane;
};

TEST_F(UniquePoolTest, AFreshStartPutsTheFormedSoldiersInARowBesideThePortal) {
    for (int32_t slot = 0; slot < 5; ++slot) Form(slot, 100 + slot);
    lane->chara.UpdateAll();
    lane->Start();
    UniquePlayerPool& pool = *lane->world->uniquePlayerPool;
    for (int32_t slot = 0; slot < 5; ++slot) {
        UniquePlayerView* view = pool.Find(100 + slot);
        ASSERT_NE(view, nullptr) << slot;
        EXPECT_FLOAT_EQ(view->fighter().x, 0.15f * static_cast<float>(slot + 1));
        EXPECT_DOUBLE_EQ(view->fighter().hp.Value(), 100);
        EXPECT_FLOAT_EQ(view->uFighter()->sp(), 50);
        EXPECT_EQ(view->uFighter()->formedIndex(), slot);
        EXPECT_TRUE(view->fighter().IsUnique());
    }
    const auto& saved = *lane->run->chara.uniquePlayers[0];
    EXPECT_DOUBLE_EQ(saved.currentHp.Value(), 100);
    EXPECT_FLOAT_EQ(saved.currentSp, 50);
}

TEST_F(UniquePoolTest, AResumedRunKeepsSavedHitPointsButRevivesAtZero) {
    Form(0, 7);
    Form(1, 8);
    lane->chara.UpdateAll();
    auto& wounded = *lane->run->chara.uniquePlayers[0];
    wounded.currentHp = BigInteger(30);
    wounded.currentSp = 12;
    wounded.x = 4.5f;
    auto& fallen = *lane->run->chara.uniquePlayers[1];
    fallen.currentHp = BigInteger(0);
    fallen.currentSp = 3;
    lane->world->Setup(nullptr);
    lane->world->Initialize(&lane->mode, -1, false);
    UniquePlayerPool& pool = *lane->world->uniquePlayerPool;
    ASSERT_TRUE(pool.Find(7) && pool.Find(8));
    EXPECT_DOUBLE_EQ(pool.Find(7)->fighter().hp.Value(), 30);
    EXPECT_FLOAT_EQ(pool.Find(7)->fighter().x, 4.5f);
    EXPECT_FLOAT_EQ(pool.Find(7)->uFighter()->sp(), 12);
    EXPECT_DOUBLE_EQ(pool.Find(8)->fighter().hp.Value(), 100)
        << "a living soldier saved at 0 comes back whole";
    EXPECT_FLOAT_EQ(pool.Find(8)->uFighter()->sp(), 50);
}

TEST_F(UniquePoolTest, ASlotWithoutParametersIsClearedAndAddingItLogs) {
    Form(3, 9);
    lane->Start();  // the records were not updated: slot 3 has no parameters yet
    EXPECT_EQ(lane->run->chara.uniquePlayers[3]->uniqueId, -1);
    engine::LogCapture log;
    EXPECT_EQ(
        lane->world->uniquePlayerPool->AddUniquePlayer(nullptr, 3, 1, BigInteger(1), 0, nullptr),
        nullptr);
    EXPECT_TRUE(log.Contains("指定された編成 index のユニーク兵士は存在しません: 3"));
}

}  // namespace
}  // namespace solvane::testing
