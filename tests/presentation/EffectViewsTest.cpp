// The lane's scene effects: damage numbers on the world canvas, effect pools and the hit-effect
// manager's gated operations with their sounds, and the projectile and skill views' flights.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/Fighter.h"
#include "battle/HeadlessViews.h"
#include "battle/Params.h"
#include "battle/World.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Effects.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/ArgumentOutOfRangeException.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "presentation/DamageTextView.h"
#include "presentation/EffectViews.h"
#include "presentation/HitEffectManager.h"
#include "presentation/SoundPlayer.h"
#include "save/ConfigData.h"
#include "save/SaveTestFixture.h"

namespace {

using engine::Vector3;
using solvane::DamageEffectType;

// Runs the engine in steps of 0.01 s, so that delays and tweens pass through their intermediate
// states. The margin of 1e-4 absorbs the rounding error of the summed float, which could otherwise
// add a step at the end. Zero or less runs no step.
void Advance(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) engine::Runtime::Step(0.01f);
}

// Counts the effect players that are sounding at this moment. A sound that has ended no longer
// counts, so the tests ask right after the play, before they advance the clock.
int Playing(const solvane::SoundPlayerPool* pool) {
    int n = 0;
    for (auto* p : pool->sePlayers) n += p->isPlaying() ? 1 : 0;
    return n;
}

// --- damage numbers ---------------------------------------------------------------------------

class DamageTextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject::Create("tweens")
            ->AddComponent<solvane::TarvoTween::TarvoTweenUpdater>();
        engine::Templates::Register("damage-text", [] {
            auto* go = engine::GameObject::Create("damage-text");
            auto* label = go->AddComponent<engine::Text>();
            go->AddComponent<solvane::DamageTextView>()->_txtDamage = label;
            return go;
        });
        auto* root = engine::GameObject::Create("world-canvas");
        canvas = root->AddComponent<solvane::WorldCanvas>();
        auto canvasOf = [&](const char* name) {
            auto* go = engine::GameObject::Create(name);
            go->transform()->SetParent(root->transform());
            return go->AddComponent<engine::Canvas>();
        };
        canvas->normalDamageCanvas = canvasOf("normal");
        canvas->healCanvas = canvasOf("heal");
        canvas->criticalDamageCanvas = canvasOf("critical");
        auto* poolObject = engine::GameObject::Create("damage-texts");
        // The object is inactive while the pool component is added and filled in, and is activated
        // only once template and size are set, so the pool does not start up without them.
        poolObject->SetActive(false);
        auto* pool = poolObject->AddComponent<solvane::ObjectPool>();
        pool->template_ = engine::Templates::Find("damage-text");
        pool->poolSize = 4;
        poolObject->SetActive(true);
        canvas->damageTextPool = pool;
    }
    // Rents a label and plays it on the canvas that belongs to its type. The result is null when
    // the pool has no label left, so a test that uses it unchecked has to stay within the four
    // labels.
    solvane::DamageTextView* Show(double damage, DamageEffectType type, float attr,
                                  Vector3 pos = {1, 1, 2}) {
        auto* view = canvas->damageTextPool->Rent<solvane::DamageTextView>();
        if (view)
            view->Play(solvane::BigInteger(damage), pos, type, attr, canvas->GetDamageCanvas(type));
        return view;
    }
    solvane::WorldCanvas* canvas = nullptr;
};

TEST_F(DamageTextFixture, NumbersShowTheirKindAndLandNearTheHit) {
    auto* heal = Show(-120, DamageEffectType::Heal, 30);
    ASSERT_NE(heal, nullptr);
    engine::Text* label = heal->_txtDamage.get();
    // A heal arrives as a negative amount and is shown with its sign turned: -120 reads as 120.
    EXPECT_EQ(label->text(), solvane::BigInteger(120).ToReadableString());
    EXPECT_EQ(label->color().g, 1);  // heals keep their green even when strong ...
    EXPECT_EQ(label->color().r, 0);
    // Growth counts from an attribute of 25 up: 30 gives (30 - 25) / 100 x 0.5 = 0.025, so the
    // size is 0.15 x 1.025 = 0.15375.
    EXPECT_NEAR(label->fontSize(), 0.15f * (1 + 5.0f / 100 * 0.5f), 1e-5f);  // ... and grow
    EXPECT_EQ(label->color().a, 0);                                          // fading in
    EXPECT_EQ(heal->transform()->parent(), canvas->healCanvas->transform());
    const Vector3 p = heal->transform()->position();
    // The direction of the shift is left open and only its length is checked: the label lies 0.1
    // from the hit in the plane, and 0.2 is added to its z.
    EXPECT_NEAR(std::hypot(p.x - 1, p.y - 1), 0.1f, 1e-4f);
    EXPECT_NEAR(p.z, 2.2f, 1e-5f);

    auto* guarded = Show(0, DamageEffectType::Critical, 0);
    EXPECT_EQ(guarded->_txtDamage.get()->text(), "0");
    EXPECT_EQ(guarded->transform()->parent(), canvas->criticalDamageCanvas->transform());
    // The amount 5 does not appear, as this type shows a fixed text.
    EXPECT_EQ(Show(5, DamageEffectType::BufSpdUp, 0)->_txtDamage.get()->text(), "SpdUp");

    // A value without a canvas throws instead of yielding null or some default canvas.
    EXPECT_THROW(canvas->GetDamageCanvas(static_cast<DamageEffectType>(7)),
                 solvane::ArgumentOutOfRangeException);
}

TEST_F(DamageTextFixture, ANumberReturnsAfterItsFadeOutBeforeACriticalRiseEnds) {
    auto* crit = Show(99, DamageEffectType::Critical, 0, {0, 0, 0});
    // Read after the play has placed the label, so the shift away from the hit does not count as
    // part of the rise.
    const float startY = crit->transform()->position().y;
    Advance(0.4f);
    EXPECT_NEAR(crit->_txtDamage.get()->color().a, 1, 1e-4f);
    Advance(0.6f);
    EXPECT_TRUE(crit->isRent());  // still fading out at 1.0 s
    Advance(0.15f);
    EXPECT_FALSE(crit->isRent());  // returned at 1.1 s
    EXPECT_FALSE(crit->_txtDamage.get()->enabled());
    const float risen = crit->transform()->position().y - startY;
    EXPECT_GT(risen, 0.35f);
    EXPECT_LT(risen, 0.43f - 1e-5f);  // the default ease is nearly there at 11 / 12
    Advance(0.3f);
    EXPECT_FLOAT_EQ(crit->transform()->position().y - startY, risen);  // the rise was killed

    // A recycled label is restyled and re-parented to its new kind's canvas.
    auto* again = Show(3, DamageEffectType::Normal, -160);
    EXPECT_TRUE(again->_txtDamage.get()->enabled());
    EXPECT_EQ(again->transform()->parent(), canvas->normalDamageCanvas->transform());
    // Returned early before a scene reload: it stops at once.
    canvas->OnSceneReloaded();
    // The reload gives back labels that are still playing. The height is read after that, so the
    // unchanged value half a second later shows that the rise no longer runs.
    EXPECT_FALSE(again->isRent());
    const float y = again->transform()->position().y;
    Advance(0.5f);
    EXPECT_FLOAT_EQ(again->transform()->position().y, y);
}

// --- effect pools and the hit-effect manager ---------------------------------------------------

engine::Template ParticleTemplate(const std::string& key) {
    return engine::Templates::Register(key, [key] {
        auto* go = engine::GameObject::Create(key);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        // Instances must stay still until a pool plays them, or the checks on isPlaying would
        // prove nothing.
        ps->SetPlayOnAwake(false);
        ps->SetLoop(false);
        return go;
    });
}

// Builds an effect pool from particle templates. Without withLight the light template stays unset,
// whatever the light size says. Setup comes last because it makes the instances from the templates
// and sizes set before it.
solvane::EffectPool* MakePool(int normal, int light, bool withLight = true) {
    auto* pool = engine::GameObject::Create("pool")->AddComponent<solvane::EffectPool>();
    pool->template_ = ParticleTemplate("hit");
    pool->normalSize = normal;
    if (withLight) pool->template_light = ParticleTemplate("hit-light");
    pool->lightSize = light;
    pool->Setup();
    return pool;
}

// Looks an object up by address. A null item would match an empty reference, so the caller rules
// out null first.
template <class T>
bool Holds(const std::vector<engine::WeakRef<T>>& list, const T* item) {
    for (const auto& r : list)
        if (r.get() == item) return true;
    return false;
}

TEST(EffectPool, ABurstTurnsLightUntilHalfASecondAfterTheLastNormalPlay) {
    Advance(10);  // well past the start of the clock
    auto* pool = MakePool(3, 2);
    ASSERT_EQ(pool->normalEffects.size(), 3u);
    ASSERT_EQ(pool->lightEffects.size(), 2u);
    struct Step {
        float wait;
        bool light;
    };
    // Plays at 0, 0.25, 0.375 and 0.5 s after the first.
    const Step steps[] = {{0, false}, {0.25f, true}, {0.125f, true}, {0.125f, false}};
    // The waits 0.25 and 0.125 are exact in binary and add up to 0.5 without an error of their
    // own. The half second runs from the last normal play and light plays do not extend it: the
    // fourth play is normal although a light one came only 0.125 s earlier.
    for (const auto& s : steps) {
        if (s.wait > 0) engine::Runtime::Step(s.wait);
        engine::ParticleSystem* ps = pool->Play({1, 2, 0});
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(Holds(pool->lightEffects, ps), s.light);
        EXPECT_TRUE(ps->isPlaying());
        EXPECT_EQ(ps->transform()->position().x, 1);
    }
    // The ring advances before it hands out: the first normal instance used was the second.
    EXPECT_EQ(pool->ring.normalIndex, 2);

    // Without a light template every play is normal; a ring of one restarts the same instance.
    auto* single = MakePool(1, 4, false);
    // The light size of 4 has no effect without a template to make instances from.
    EXPECT_TRUE(single->lightEffects.empty());
    engine::ParticleSystem* first = single->Play({0, 0, 0});
    EXPECT_EQ(single->Play({3, 0, 0}), first);
    EXPECT_EQ(first->transform()->position().x, 3);
}

class HitEffectsFixture : public SaveTest {
protected:
    void SetUp() override {
        // The base fixture goes first, as the save manager used on the next line comes from it.
        SaveTest::SetUp();
        manager().OnGameStart();
        auto* worldObject = engine::GameObject::Create("world");
        world = worldObject->AddComponent<solvane::World>();
        world->Stop();
        // Sound volumes depend on the distance to this object, so a test that checks them moves
        // it.
        world->worldCamObject = engine::GameObject::Create("camera");
        world->soundPlayerPool =
            engine::GameObject::Create("sounds")->AddComponent<solvane::SoundPlayerPool>();
        // The sound pool is ready and attached to the world before the manager receives that
        // world, since the manager's effects sound through it.
        world->soundPlayerPool->Setup();
        hit_ = engine::GameObject::Create("effects")->AddComponent<solvane::HitEffectManager>();
        hit_->Setup(world);
        world->hitEffect = hit_;
    }
    // Writes to the live config record. Tests call it after the manager's setup, so the manager
    // has to read the switch when an effect is played and not keep an earlier value.
    void SetShowEffect(bool on) {
        manager().Get<solvane::ConfigData>(solvane::SaveRecordSlot::config).showEffect = on;
    }
    // Makes a pool of views under a template named by the key. The sprite renderer is added before
    // addView runs, because some callbacks fetch it with GetComponent. With the default size a
    // third rent finds nothing, which the arrow test relies on.
    solvane::ObjectPool* ViewPool(const std::string& key,
                                  std::function<void(engine::GameObject*)> addView, int size = 2) {
        engine::Templates::Register(key, [key, addView] {
            auto* go = engine::GameObject::Create(key);
            go->AddComponent<engine::SpriteRenderer>();
            addView(go);
            return go;
        });
        auto* go = engine::GameObject::Create(key + "-pool");
        go->SetActive(false);
        auto* pool = go->AddComponent<solvane::ObjectPool>();
        pool->template_ = engine::Templates::Find(key);
        pool->poolSize = size;
        go->SetActive(true);
        return pool;
    }
    solvane::World* world = nullptr;
    solvane::HitEffectManager* hit_ = nullptr;
};

TEST_F(HitEffectsFixture, SwitchedOffEffectsShowNothingButKeepTheirSounds) {
    hit_->catapultRockExplostionPool = ViewPool("rock-explosion", [](engine::GameObject* go) {
        go->AddComponent<solvane::FlipAnimPoolElement>();
    });
    hit_->bowExplosion = MakePool(2, 0, false);
    world->landWorldY = 0.7f;

    hit_->PlayRockExplosion({0, 3, 0});
    EXPECT_EQ(hit_->catapultRockExplostionPool->currentRentSize(), 1);
    solvane::PoolElement* rock = hit_->catapultRockExplostionPool->First<solvane::PoolElement>(
        [](solvane::PoolElement*) { return true; });
    EXPECT_FLOAT_EQ(rock->transform()->position().y, 0.7f);  // dropped onto the ground
    EXPECT_EQ(Playing(world->soundPlayerPool), 1);

    SetShowEffect(false);
    // Silences the first explosion, so that the two sounds counted below come from the two hidden
    // effects alone.
    world->soundPlayerPool->StopSE();
    hit_->PlayRockExplosion({0, 3, 0});
    EXPECT_EQ(hit_->catapultRockExplostionPool->currentRentSize(), 1);  // nothing more rented
    hit_->PlayBowExplosion({0, 0, 0});
    EXPECT_EQ(Playing(world->soundPlayerPool), 2);
    // The bow explosion was heard, yet none of its particle systems was started.
    for (const auto& ps : hit_->bowExplosion->normalEffects) EXPECT_FALSE(ps.get()->isPlaying());
}

TEST_F(HitEffectsFixture, EliteAppearancesStayAudibleFartherThanExplosions) {
    // Puts the camera at a squared distance of 20. The explosion's volume matches 4 / 20 = 0.2;
    // for the elite the squared distance is first divided by 5, and 4 / 4 gives the full volume of
    // 1.
    world->worldCamObject->transform()->SetPosition({std::sqrt(20.0f), 0, 0});
    hit_->PlayEliteAppear({0, 0, 0});
    EXPECT_NEAR(world->soundPlayerPool->sePlayers[0]->volume(), 1, 1e-5f);  // 20 / 5 = 4
    hit_->PlayBowExplosion({0, 0, 0});
    EXPECT_NEAR(world->soundPlayerPool->sePlayers[1]->volume(), 0.2f, 1e-5f);
}

TEST_F(HitEffectsFixture, TimedArrowsLandWhenTheAttackSaysAndNotAtAllWhenHidden) {
    // The pools are looked up by damage type, and a null entry means that type has no arrow. Only
    // the bow's entry is filled, so the crossbow below gets 0.
    hit_->damageType2Pool.assign(7, nullptr);
    hit_->damageType2Pool[3] = ViewPool("arrow", [](engine::GameObject* go) {
        auto* bow = go->AddComponent<solvane::ArcherBow>();
        bow->sprite = go->GetComponent<engine::SpriteRenderer>();
        bow->fireFrameBeforeHit = 1;
    });
    const auto bow = solvane::DamageType::Bow;
    // fire delay (3 - 1) x 0.1 = 0.2; at full range the caller's delay, at 0 the fire delay.
    EXPECT_FLOAT_EQ(hit_->PlayBow(bow, {0, 0, 0}, {4, 0, 0}, 0.1f, 3, 1.0f, 4, 4), 1.0f);
    EXPECT_NEAR(hit_->PlayBow(bow, {0, 0, 0}, {0, 0, 0}, 0.1f, 3, 1.0f, 0, 4), 0.2f, 1e-6f);
    // Both arrows of the pool are still in flight, so nothing can be rented, and the returned
    // delay is 0.
    EXPECT_EQ(hit_->PlayBow(bow, {0, 0, 0}, {4, 0, 0}, 0.1f, 3, 1.0f, 4, 4), 0);  // pool empty
    EXPECT_EQ(hit_->PlayBow(solvane::DamageType::Crossbow, {}, {4, 0, 0}, 0.1f, 3, 1, 4, 4), 0);

    // The arrow waits for its fire delay hidden, flies, and gives itself back at the flight end.
    Advance(0.1f);
    auto* first = hit_->damageType2Pool[3]->elements()[0].get();
    auto* arrow = first->GetComponent<solvane::ArcherBow>();
    EXPECT_FALSE(arrow->sprite.get()->enabled());
    // Now 0.6 s after the shot: the first arrow left at 0.2 s and lands at 1.0 s, so it is about
    // halfway along its 4 units.
    Advance(0.5f);
    EXPECT_TRUE(arrow->sprite.get()->enabled());
    EXPECT_GT(arrow->transform()->position().x, 0.5f);
    Advance(0.5f);
    EXPECT_EQ(hit_->damageType2Pool[3]->currentRentSize(), 0);

    // Fired at its flight end: it never moves before it goes back.
    solvane::ArcherBow* still = hit_->PlayBow(bow, {1, 0, 0}, {4, 0, 0}, 0.3f, 0.3f);
    ASSERT_NE(still, nullptr);
    // This overload takes the fire delay and the flight end themselves, here both 0.3 s. At 0.25 s
    // the arrow still waits at its start, and at 0.35 s it has been returned.
    Advance(0.25f);
    EXPECT_EQ(still->transform()->position().x, 1);
    Advance(0.1f);
    EXPECT_FALSE(still->isRent());

    SetShowEffect(false);
    // All arrows are back in the pool by now, so the 0 comes from the switch and not from a lack
    // of arrows.
    EXPECT_EQ(hit_->PlayBow(bow, {0, 0, 0}, {4, 0, 0}, 0.1f, 3, 1.0f, 4, 4), 0);
    EXPECT_EQ(hit_->damageType2Pool[3]->currentRentSize(), 0);
}

TEST_F(HitEffectsFixture, BulletViewsByTypeAndTheirFlights) {
    hit_->bombPool = ViewPool("bomb", [](engine::GameObject* go) {
        auto* bomb = go->AddComponent<solvane::BombVfx>();
        // Without a fixed duration the flight takes the signed x distance times 0.5, but at least
        // the minimum of 1 s. A throw from 4 to 0 gives -4 x 0.5 = -2 and so falls back to 1 s.
        bomb->fixedDuration = false;
        bomb->duration = 0.5f;
        bomb->minDuration = 1;
        bomb->upOffset = 1;
    });
    hit_->generalStaticBulletPool = ViewPool("static", [](engine::GameObject* go) {
        auto* bullet = go->AddComponent<solvane::GeneralStaticBullet>();
        auto* flip = go->AddComponent<solvane::DraviUtils::FlipAnimSprRenderer>();
        flip->autoUpdate = true;
        flip->sprRenderer = go->GetComponent<engine::SpriteRenderer>();
        bullet->flipAnimation = flip;
        bullet->spriteRenderer = flip->sprRenderer;
    });
    // Arrows have no bullet view; they are played through PlayBow. A type whose pool is not set
    // gives null as well.
    EXPECT_EQ(hit_->RentBulletView(solvane::BulletType::Bow), nullptr);
    EXPECT_EQ(hit_->RentBulletView(solvane::BulletType::CatapultRock), nullptr);  // no pool

    // A player's bomb towards a target 4 ahead: 4 x 0.5 = 2 s; a monster's backwards: 1 s.
    auto* bomb = dynamic_cast<solvane::BombVfx*>(hit_->RentBulletView(solvane::BulletType::Bomb));
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->world, world);
    bomb->Play({0, 0, 0}, {4, 0, 0});
    // The checks at 1.9 s and 2.1 s enclose the landing at 2 s. Start and target both lie at y 0,
    // so a positive height in between can only come from the arc.
    Advance(1.9f);
    EXPECT_FALSE(bomb->CheckHit());
    EXPECT_GT(bomb->transform()->position().y, 0);  // on its arc
    Advance(0.2f);
    EXPECT_TRUE(bomb->CheckHit());
    EXPECT_NEAR(bomb->transform()->position().x, 4, 1e-4f);
    bomb->Return();
    auto* back = dynamic_cast<solvane::BombVfx*>(hit_->RentBulletView(solvane::BulletType::Bomb));
    EXPECT_FALSE(back->CheckHit());  // a rent clears the hit
    back->Play({4, 0, 0}, {0, 0, 0});
    Advance(0.95f);
    EXPECT_FALSE(back->CheckHit());
    Advance(0.1f);
    EXPECT_TRUE(back->CheckHit());
    // Takes back every view still out, here the second bomb, which has landed but was not returned
    // by the test.
    hit_->ReturnAll();
    EXPECT_EQ(hit_->bombPool->currentRentSize(), 0);

    // A general static bullet of an attacker without a bullet animation hits at once and gives
    // itself back when it has reported it.
    solvane::ConsoleBattleView attackerView, targetView;
    // The fighters are given pointers to the views, which are declared first and therefore outlive
    // them.
    solvane::Fighter attacker(&attackerView), target(&targetView);
    solvane::Params param;
    attacker.param = &param;
    auto* bullet = hit_->RentBulletView(solvane::BulletType::GeneralStatic);
    ASSERT_NE(bullet, nullptr);
    EXPECT_FALSE(bullet->IsInstantReturn());
    bullet->Play(attacker, target);
    EXPECT_EQ(hit_->generalStaticBulletPool->currentRentSize(), 1);
    // CheckHit is more than a query here: the call that reports the hit also returns the bullet to
    // its pool. The rent count is therefore read on both sides of it, and the bullet is not used
    // afterwards.
    EXPECT_TRUE(bullet->CheckHit());
    EXPECT_EQ(hit_->generalStaticBulletPool->currentRentSize(), 0);

    // With one, it reports the hit at the animation's event frame and returns at its end; a
    // monster's is mirrored.
    engine::Assets::Put("test/static-bullet", engine::Json::parse(R"({
        "frameKeys": ["effect/coin", "effect/coin", "effect/coin"], "secPerFrame": 0.1,
        "triggers": [{"frame": 1, "name": "hit"}]})"));
    param.SetBulletAnimationKey("test/static-bullet");
    param.SetType(solvane::FighterType::Monster);
    // Hands the fighter the parameters again after the animation key and the type have changed.
    attacker.SetParamDirectly(param);
    auto* drawn = dynamic_cast<solvane::GeneralStaticBullet*>(
        hit_->RentBulletView(solvane::BulletType::GeneralStatic));
    ASSERT_NE(drawn, nullptr);
    drawn->Play(attacker, target);
    EXPECT_FALSE(drawn->CheckHit());
    EXPECT_TRUE(drawn->spriteRenderer.get()->flipX());
    // Frame 1 starts at 0.1 s and the three frames end at 0.3 s. At 0.15 s the hit is due while
    // the bullet is still drawn, and at 0.45 s it has gone back.
    Advance(0.15f);
    EXPECT_TRUE(drawn->CheckHit());
    EXPECT_TRUE(drawn->isRent());
    Advance(0.3f);
    EXPECT_FALSE(drawn->isRent());
}

TEST_F(HitEffectsFixture, SpellsRiseHoverAndTravelAndTheSkillFireballKeepsItsChoice) {
    hit_->fireBall = ViewPool(
        "fireball", [](engine::GameObject* go) { go->AddComponent<solvane::SocererFireBall>(); });
    // Start and target coincide, so the distance of 0 shortens the given 2 s to the least delay of
    // 1.1 s. The ball is still out at 1.05 s and back at 1.15 s.
    hit_->PlayFireball({0, 0, 0}, {0, 0, 0}, solvane::SpellVfx::CalcDelay(2.0f, 0, 5));
    EXPECT_EQ(Playing(world->soundPlayerPool), 1);
    Advance(1.05f);
    EXPECT_EQ(hit_->fireBall->currentRentSize(), 1);
    Advance(0.1f);
    EXPECT_EQ(hit_->fireBall->currentRentSize(), 0);  // 0.6 + 0.2 + 0.3 s

    auto* skill = engine::GameObject::Create("skill")->AddComponent<solvane::SkillFireVfx>();
    skill->explosion = engine::GameObject::Create("explosion");
    skill->fireBall = engine::GameObject::Create("skill-fireball");
    skill->Setup(world);
    bool ended = false;
    skill->Play({5, 1, 0}, [&] { ended = true; });
    EXPECT_FALSE(skill->explosion->activeSelf());
    // The ball starts 2 units to the left of its target: 5 - 2 = 3.
    EXPECT_EQ(skill->fireBall->transform()->position().x, 3);
    // The switch counts when the skill is played, not when it lands: the explosion still appears
    // and the callback still runs.
    SetShowEffect(false);  // switched off mid-flight
    Advance(1.05f);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(skill->fireBall->activeSelf());
    EXPECT_TRUE(skill->explosion->activeSelf());
    EXPECT_EQ(skill->attackType(), solvane::DamageType::Burn);
    EXPECT_EQ(skill->RentBullet(solvane::BulletType::Bomb), nullptr);  // no bomb pool here
}

}  // namespace

namespace {

TEST(PerfectVfx, ShowsTheMedalsForTwoSecondsAndHides) {
    auto* go = engine::GameObject::Create("perfect");
    auto* notice = go->AddComponent<solvane::PerfectVfx>();
    auto* group = go->AddComponent<engine::CanvasGroup>();
    notice->cg = group;
    notice->itemValueText = engine::GameObject::Create("value")->AddComponent<engine::Text>();
    // Hidden beforehand, so that the check after Play shows that Play itself activates the object.
    go->SetActive(false);
    notice->Play(30, 2);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(notice->itemValueText.get()->text(), "+30");
    EXPECT_EQ(group->alpha(), 0);
    // The checks fall at 0.35, 1.55 and 1.85 s. The first is just past the fade in, the second
    // just inside the fade out that starts at 1.5 s, and the last just past the end at 1.8 s, when
    // the object is switched off.
    Advance(0.35f);
    EXPECT_NEAR(group->alpha(), 1, 1e-5f);
    Advance(1.2f);
    EXPECT_TRUE(go->activeSelf());
    Advance(0.3f);  // 0.3 in, 1.2 held, 0.3 out
    EXPECT_FALSE(go->activeSelf());
    EXPECT_NEAR(group->alpha(), 0, 1e-5f);
}

}  // namespace
