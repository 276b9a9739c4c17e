// The projectiles of the main scene's lane: the pools the scene builds lend each kind and take
// it back, a drawn shooter's attack waits for its arrow or spell and the picture flies that
// long, bombs and rocks arrive after their flight, and the world's skill fireball and coin
// bursts are there to be played.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleLogic.h"
#include "battle/CharaViews.h"
#include "battle/HeadlessViews.h"
#include "battle/LaneWorldFixture.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Transform.h"
#include "engine/world/Effects.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "presentation/CoinVfx.h"
#include "presentation/EffectViews.h"
#include "presentation/FighterViewRules.h"
#include "presentation/FighterViews.h"
#include "presentation/HitEffectManager.h"
#include "presentation/SkillFireVfx.h"
#include "presentation/WorldEffectsScene.h"

namespace solvane {
namespace {

constexpr int32_t kArcher = 2;

class ProjectilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        lane_ = std::make_unique<testing::LaneWorld>(5);
        engine::GameObject::Create("tweens")->AddComponent<TarvoTween::TarvoTweenUpdater>();
        FighterFigureFactory::Register();
        world = lane_->world;
        BuildWorldEffects(*world);
        lane_->Start();
        // Only the pictures run: the lane stands still while they fly.
        world->Stop();
        effects = world->hitEffect;
        shooter =
            world->playerPool->AddPlayer(kArcher, 1.0f, nullptr, FighterVariationType::None, false);
        monster = world->enemyPool->AddMonster(lane_->master.monsterTable.Get("slime"),
                                               FighterVariationType::None,
                                               world->dungeon->areas[0].get(), false, 0);
    }
    void TearDown() override {
        lane_.reset();
        engine::Service<ViewFigureFactory>::Reset();
    }

    static void Advance(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) engine::Runtime::Step(0.01f);
    }
    static int32_t Out(const ObjectPool* pool) { return pool ? pool->currentRentSize() : -1; }

    std::unique_ptr<testing::LaneWorld> lane_;
    World* world = nullptr;
    HitEffectManager* effects = nullptr;
    PlayerView* shooter = nullptr;
    MonsterFighter* monster = nullptr;
};

TEST_F(ProjectilesTest, TheSceneLendsEachKindFromItsPoolAndTakesItBack) {
    ASSERT_NE(shooter, nullptr);
    ASSERT_NE(monster, nullptr);
    struct Case {
        const char* name;
        BulletType type;
        ObjectPool* pool;  // none: the scene draws no picture for the kind
        bool flies;        // a bomb-like view, returned by the battle once it hit
    };
    const Case cases[] = {
        {"bomb", BulletType::Bomb, effects->bombPool, true},
        {"catapult rock", BulletType::CatapultRock, effects->catapultRockPool, true},
        {"static", BulletType::GeneralStatic, effects->generalStaticBulletPool, false},
        {"none", BulletType::None, nullptr, false},
        {"bow", BulletType::Bow, nullptr, false},
        {"fire bow", BulletType::FireBow, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IBulletView* lent = effects->RentBulletView(c.type);
        if (!c.pool) {
            EXPECT_EQ(lent, nullptr);
            continue;
        }
        ASSERT_NE(lent, nullptr);
        EXPECT_EQ(dynamic_cast<BombVfx*>(lent) != nullptr, c.flies);
        EXPECT_EQ(lent->IsInstantReturn(), c.flies);
        // A soldier's and a monster's view lend from the same pool.
        IBulletView* fromSoldier = shooter->RentBullet(c.type);
        IBulletView* fromMonster = monster->view->RentBullet(c.type);
        ASSERT_TRUE(fromSoldier && fromMonster);
        EXPECT_EQ(Out(c.pool), 3);
        for (IBulletView* v : {lent, fromSoldier, fromMonster}) v->Return();
        EXPECT_EQ(Out(c.pool), 0);
    }

    // A kind the scene has no picture for still flies, headless.
    ASSERT_NE(world->HeadlessBullets(), nullptr);
    IBulletView* unseen = shooter->RentBullet(BulletType::Bow);
    ASSERT_NE(unseen, nullptr);
    EXPECT_EQ(world->HeadlessBullets()->RentedCount(), 1u);
    unseen->Return();

    // Every bomb in flight: the next shot is not fired. A new run takes them all back.
    for (int32_t i = 0; i < effects->bombPool->poolSize; ++i)
        ASSERT_NE(shooter->RentBullet(BulletType::Bomb), nullptr) << i;
    EXPECT_EQ(shooter->RentBullet(BulletType::Bomb), nullptr);
    EXPECT_EQ(world->HeadlessBullets()->RentedCount(), 0u) << "no headless stand-in either";
    effects->ReturnAll();
    EXPECT_EQ(Out(effects->bombPool), 0);
}

TEST_F(ProjectilesTest, ADrawnAttackWaitsForItsPictureWhichFliesThatLong) {
    ASSERT_NE(shooter, nullptr);
    auto* target = dynamic_cast<CharaViewBase*>(monster->view);
    ASSERT_NE(target, nullptr);
    const IParams& p = *shooter->fighter().param;
    const float range = p.atkRange();
    const float b = fighterview::AttackHitDelay(0.1f, p.attackHitFrame(),
                                                shooter->fighter().GetAttackAnimMult());
    const auto slot = [&](DamageType t) {
        return effects->damageType2Pool[static_cast<std::size_t>(t)];
    };
    struct Case {
        const char* name;
        DamageType type;
        float distance;  // from the shooter's hit point to the target's
        float delay;     // until the hit lands
        float shown;     // until the picture is back in its pool
        ObjectPool* pool;
    };
    // Arrows leave two frames before the hit frame: point blank they land at that moment. A
    // spell's picture always rises and hovers 0.8 s, however soon its hit lands.
    const float fire = 0.1f * static_cast<float>(p.attackHitFrame() - 2);
    const Case cases[] = {
        {"arrow at range", DamageType::Bow, range, b, b, slot(DamageType::Bow)},
        {"arrow point blank", DamageType::Bow, 0, fire, fire, slot(DamageType::Bow)},
        {"bolt at range", DamageType::Crossbow, range, b, b, slot(DamageType::Crossbow)},
        {"fireball at range", DamageType::Burn, range, b, std::max(b, 0.8f), effects->fireBall},
        {"fireball point blank", DamageType::Burn, 0, 1.1f, 1.1f, effects->fireBall},
        {"lightning at range", DamageType::Lightning, range, b, std::max(b, 0.8f),
         effects->lightningBall},
        {"lightning point blank", DamageType::Lightning, 0, 1.1f, 1.1f, effects->lightningBall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.pool, nullptr);
        target->SetPosition(shooter->hitPosition().x + c.distance, target->y, target->z);
        AttackInfo info;
        info.target = target;
        info.attackType = c.type;
        EXPECT_NEAR(shooter->PlayAttack(info), c.delay, 1e-5f);
        EXPECT_EQ(Out(c.pool), 1);
        Advance(c.shown - 0.03f);
        EXPECT_EQ(Out(c.pool), 1) << "still flying";
        Advance(0.06f);
        EXPECT_EQ(Out(c.pool), 0) << "back when it has arrived";
    }
}

TEST_F(ProjectilesTest, BombsAndRocksArriveAfterTheirFlight) {
    ASSERT_NE(shooter, nullptr);
    struct Case {
        const char* name;
        BulletType type;
        bool monsterThrows;
        float distance;  // forwards of the thrower
        float seconds;
    };
    // Bombs fly a second at any distance; rocks a quarter second per unit forwards, at least a
    // second, and a monster's (towards smaller x) always that second.
    const Case cases[] = {
        {"bomb near", BulletType::Bomb, false, 1, 1},
        {"bomb far", BulletType::Bomb, false, 8, 1},
        {"rock far", BulletType::CatapultRock, false, 8, 2},
        {"rock near", BulletType::CatapultRock, false, 2, 1},
        {"monster's rock", BulletType::CatapultRock, true, 8, 1},
    };
    Fighter& soldier = shooter->fighterRef();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fighter& thrower = c.monsterThrows ? static_cast<Fighter&>(*monster) : soldier;
        Fighter& target = c.monsterThrows ? soldier : static_cast<Fighter&>(*monster);
        auto* targetView = dynamic_cast<CharaViewBase*>(target.view);
        auto* throwerView = dynamic_cast<CharaViewBase*>(thrower.view);
        ASSERT_TRUE(targetView && throwerView);
        throwerView->SetPosition(3, throwerView->y, 0);
        targetView->SetPosition(c.monsterThrows ? 3 - c.distance : 3 + c.distance, targetView->y,
                                0);
        IBulletView* bullet = thrower.view->RentBullet(c.type);
        ASSERT_NE(bullet, nullptr);
        bullet->Play(thrower, target);
        Advance(c.seconds - 0.03f);
        EXPECT_FALSE(bullet->CheckHit());
        Advance(0.06f);
        EXPECT_TRUE(bullet->CheckHit());
        auto* bomb = dynamic_cast<BombVfx*>(bullet);
        ASSERT_NE(bomb, nullptr);
        EXPECT_NEAR(bomb->transform()->position().x, targetView->hitPosition().x, 1e-3f);
        bullet->Return();
    }
}

TEST_F(ProjectilesTest, TheWorldHoldsTheSkillFireballAndTheCoinBursts) {
    auto* fire = dynamic_cast<SkillFireVfx*>(world->skillFireVfx);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->world, world);
    ASSERT_TRUE(fire->fireBall && fire->explosion);
    EXPECT_FALSE(fire->fireBall->activeSelf());
    EXPECT_FALSE(fire->explosion->activeSelf()) << "nothing shows before the skill is used";

    bool landed = false;
    fire->Play({4, 1, 0}, [&] { landed = true; });
    EXPECT_TRUE(fire->fireBall->activeSelf());
    Advance(0.97f);
    EXPECT_FALSE(landed);
    Advance(0.06f);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(fire->fireBall->activeSelf());
    EXPECT_TRUE(fire->explosion->activeSelf());
    EXPECT_FLOAT_EQ(fire->explosion->transform()->position().x, 4);
    Advance(1.0f);
    EXPECT_FALSE(fire->explosion->activeSelf()) << "the explosion hides when it has played";

    auto* coins = dynamic_cast<CoinVfx*>(world->coinEffect);
    ASSERT_NE(coins, nullptr);
    ASSERT_TRUE(coins->coinEffect_3 && coins->coinEffect_10);
    ASSERT_NE(monster, nullptr);
    coins->PlayCoinEffect10(*monster->view);
    int playing = 0;
    for (const auto& ps : coins->coinEffect_10->normalEffects) {
        if (!ps.get() || !ps.get()->isPlaying()) continue;
        ++playing;
        EXPECT_FLOAT_EQ(ps.get()->transform()->position().x, monster->view->x());
    }
    EXPECT_EQ(playing, 1);
}

}  // namespace
}  // namespace solvane
