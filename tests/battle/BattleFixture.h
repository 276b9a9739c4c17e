/*
 * Gives the battle tests a world that behaves the same on each run: a fixed random seed, a reset
 * engine clock and neutral attributes. BattleLogic reaches the master data and abilities through
 * Mgr, so SetUp registers the fixture's own objects there and TearDown removes them. Tests build
 * fighters from the two Params helpers, spawn them in the lane, and either call the logic directly
 * or advance frames with Step.
 */
#pragma once
// A small battle world for tests: the attribute matrix, owned abilities and a game mode as
// fakes, the strategy table, a headless lane, and a frame step that advances the engine clock
// and the battle clock the way the world's update does.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "battle/BattleLogic.h"
#include "battle/FighterStrategy.h"
#include "battle/GameTime.h"
#include "battle/HeadlessViews.h"
#include "battle/Params.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"

namespace solvane::testing {

// Abilities are 0 unless a test fills a map. The two maps stay apart because their keys have the
// same shape: a player index of 1 must not be mistaken for the attribute whose number is 1.
class FakeAbilities : public AbilityManager {
public:
    int64_t Get(AbilityType) const override { return 0; }
    int64_t GetAttrAbility(AttrType subType, AttrType opType, AbilityType type) const override {
        auto it = attr.find({static_cast<int>(subType), static_cast<int>(opType), type});
        return it == attr.end() ? 0 : it->second;
    }
    int64_t GetAttrAbility(int32_t playerIndex, AttrType opType, AbilityType type) const override {
        auto it = player.find({playerIndex, static_cast<int>(opType), type});
        return it == player.end() ? 0 : it->second;
    }
    std::map<std::tuple<int, int, AbilityType>, int64_t> attr;
    std::map<std::tuple<int, int, AbilityType>, int64_t> player;
};

class FakeMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    float PlayerFighterMaxX(const Fighter&) const override { return playerMaxX; }
    float MonsterFighterKnockBackMinX(const Fighter&) const override { return monsterMinX; }
    BigInteger CalcCoin(int32_t level) const override { return BigInteger(level * 10); }
    int32_t YouPlayerIndex() const override { return youIndex; }

    // Both limits are close to the largest float, so positions are in effect unbounded until a
    // test lowers them.
    float playerMaxX = 3.4e38f;
    float monsterMinX = 3.4e38f;
    int32_t youIndex = 0;
};

// A soldier kind: melee, Normal, Physics attacks.
inline Params SoldierParams(double hp = 100, double atk = 10) {
    Params p;
    p.SetMaxHp(BigInteger(hp));
    p.SetAtk(BigInteger(atk));
    p.SetSecsPerAtk(1.0f);
    p.SetAtkRange(0.5f);
    p.SetWalkSpd(1.0f);
    p.SetType(FighterType::Soldier);
    p.SetMasterStrategy(FighterStrategy::Normal);
    p.SetAttackTargetType(AttackTargetType::Single);
    p.SetAttackAttr({AttrType::Physics});
    p.SetAttackViewType(DamageType::Slash);
    p.SetAttackAnimMult(1.0f);
    p.SetIsPlayer(true);
    p.SetWeight(20.0f);
    p.SetMasterIndex(1);
    return p;
}

inline Params MonsterParams(double hp = 50, double atk = 5) {
    // Starts from the soldier, so interval, reach, walking speed, weight and Physics attack are
    // shared; a change to SoldierParams changes monsters too.
    Params p = SoldierParams(hp, atk);
    p.SetType(FighterType::Monster);
    p.SetIsPlayer(false);
    p.SetIsEnemy(true);
    p.SetAttackViewType(DamageType::Bite);
    p.SetCreationSecs(3.0f);
    p.SetMasterIndex(7);
    return p;
}

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        engine::Time::Reset();
        engine::Random::InitState(12345);
        // Every pair the tests use is neutral unless a test says otherwise.
        for (AttrType d : {AttrType::None, AttrType::Physics, AttrType::Magic, AttrType::Flight,
                           AttrType::FlightHigh, AttrType::Undead})
            for (AttrType a : {AttrType::Physics, AttrType::Magic, AttrType::Arrow, AttrType::Fire})
                master.attributionMatrix.rows.push_back({d, a, 0});
        // Setup runs after the rows are in, and SetMatrix repeats it after each addition.
        master.attributionMatrix.Setup();
        Mgr::SetMaster(&master);
        Mgr::SetAbility(&abilities_);
        FighterStrategyManager::Setup();
    }
    void TearDown() override {
        // Mgr was given addresses of members of this fixture, so they are cleared before those
        // members are destroyed.
        Mgr::SetMaster(nullptr);
        Mgr::SetAbility(nullptr);
    }

    void SetMatrix(AttrType defender, AttrType attack, int32_t value) {
        // The pair may already have its neutral 0 row from SetUp; tests rely on the row added last
        // being the one that counts.
        master.attributionMatrix.rows.push_back({defender, attack, value});
        master.attributionMatrix.Setup();
    }

    // One running frame: engine clock, battle clock, then the pools.
    void Step(float dt = 1.0f / 60.0f) {
        // BeginFrame comes first because the battle clock is fed from the deltaTime it sets, and
        // the lane then updates at the new time.
        engine::Time::BeginFrame(dt);
        GameTime::OnUpdate(engine::Time::deltaTime());
        lane.Update();
    }

    MasterManager master;
    FakeAbilities abilities_;
    FakeMode mode_;
    // Built with the fixture, before SetUp has filled Mgr, and destroyed after TearDown has
    // emptied it.
    HeadlessLane lane{40, 32};
};

}  // namespace solvane::testing
