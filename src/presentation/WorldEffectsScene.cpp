/*
 * Builds the pictures a world shows when fighters hit, shoot, heal or earn coins, and hangs them
 * all under the world's transform. Shared templates are registered once by key and looked up again
 * on later calls, while the pools that copy them are made afresh for each world. Sparks and coins
 * go through effect pools that are told to set up, whereas projectiles and damage numbers go
 * through object pools that start when their object is activated. BuildWorldEffects runs last,
 * ties these helpers together and stores the results in the world's own pointers. Throughout, a
 * component gets its template, size and references before it is set up or activated.
 */
#include "presentation/WorldEffectsScene.h"

#include <string>

#include "app/screens/WorldCamera.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Effects.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/scene/FlipAnimation.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/types/DamageType.h"
#include "presentation/CoinVfx.h"
#include "presentation/DamageTextView.h"
#include "presentation/EffectViews.h"
#include "presentation/FlipAnimAssets.h"
#include "presentation/HitEffectManager.h"
#include "presentation/SkillFireVfx.h"

namespace solvane {

namespace {

// One key serves both the registration in RegisterDamageText and the lookup for the number pool in
// BuildWorldEffects, so the two cannot drift apart.
constexpr const char* kDamageTextKey = "ui/DamageText";
// In front of the fighters.
constexpr int32_t kEffectSortingOrder = 100;
// Over the fighters, under the hit effects they cause.
constexpr int32_t kProjectileSortingOrder = 50;
// Room for the numbers of the busiest frames of a full lane.
constexpr int32_t kDamageTexts = 64;
// A damage number's box in world units (the lane's view is about 3.5 units wide).
constexpr float kDamageTextBoxWidth = 2.0f;
constexpr float kDamageTextBoxHeight = 1.0f;
// Pictures in flight at once. Arrows and spells are skipped when their pool is out (the hit
// still lands on time); a real projectile is not fired then, so those pools are the larger.
constexpr int32_t kArrows = 48;
constexpr int32_t kSpells = 24;
constexpr int32_t kProjectiles = 64;
constexpr int32_t kRockExplosions = 16;

// A burst of sparks of one colour, made once per key.
engine::Template SparkTemplate(const std::string& key, engine::Color colour, int burst, float speed,
                               float size, const char* spriteKey = "effect/particle",
                               float gravity = 0) {
    // The first registration under a key wins: a later call with the same key gets that template
    // back and its colour, burst and other arguments are ignored. A different look therefore needs
    // a different key.
    if (engine::Template found = engine::Templates::Find(key)) return found;
    // The maker holds its own copies of the values, but spriteKey is copied only as a pointer, so
    // pass a string literal or something that lives as long as the template.
    return engine::Templates::Register(key, [key, colour, burst, speed, size, spriteKey, gravity] {
        auto* go = engine::GameObject::Create(key);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        // Off, so that a copy does not burst merely by appearing; together with the missing loop,
        // one play gives one burst.
        ps->SetPlayOnAwake(false);
        ps->SetLoop(false);
        ps->sprite = SpriteLoader::Load(spriteKey);
        ps->gravity = gravity;
        ps->startColor = colour;
        ps->burstCount = burst;
        // Leaves room for two bursts of one system to overlap: a burst of 8 allows 16 live
        // particles, the giant elite's 24 allows 48.
        ps->maxParticles = burst * 2;
        ps->startSpeed = speed;
        ps->startSize = size;
        ps->startLifetime = 0.35f;
        ps->sortingOrder = kEffectSortingOrder;
        return go;
    });
}

// Pool may be a subclass of EffectPool, and the result keeps that type, so it can be stored in a
// field that asks for the subclass. The defaults give 8 sparks at speed 1.5 and size 0.3.
template <class Pool = EffectPool>
Pool* MakePool(engine::Transform* parent, const std::string& key, engine::Color colour,
               int32_t size, int burst = 8, float speed = 1.5f, float scale = 0.3f) {
    auto* go = engine::GameObject::Create(key, parent);
    auto* pool = go->AddComponent<Pool>();
    // The prefix keeps spark templates apart from the coin templates, which share the same
    // registry under another prefix; the bare key names only the pool's object.
    pool->template_ = SparkTemplate("effect/spark/" + key, colour, burst, speed, scale);
    pool->normalSize = size;
    // Must follow the two assignments above, since the pool has neither a template nor a size
    // before them.
    pool->Setup();
    return pool;
}

// A falling shower of coins.
EffectPool* MakeCoinPool(engine::Transform* parent, const std::string& key, int burst,
                         float speed) {
    auto* go = engine::GameObject::Create(key, parent);
    auto* pool = go->AddComponent<EffectPool>();
    // White leaves the coin picture in its own colours, and the gravity of 4 is what makes the
    // burst fall; spark pools keep the default of 0 and their sparks fly straight.
    pool->template_ =
        SparkTemplate("effect/coins/" + key, {1, 1, 1, 1}, burst, speed, 1.0f, "effect/coin", 4.0f);
    pool->normalSize = 5;
    pool->Setup();
    return pool;
}

// Gives every sprite made here the projectile order; a caller that wants it among the hit effects
// raises the order afterwards, as BuildSkillFire does. A null spriteKey leaves the renderer
// without a picture, for objects whose flip-book supplies the frames.
engine::SpriteRenderer* AddSprite(engine::GameObject* go, const char* spriteKey,
                                  engine::Color colour = {1, 1, 1, 1}) {
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    if (spriteKey) sprite->SetSprite(SpriteLoader::Load(spriteKey));
    sprite->SetColor(colour);
    sprite->SetSortingOrder(kProjectileSortingOrder);
    return sprite;
}

// The template of one pooled projectile picture, made once per key: a sprite and the view T,
// which `configure` gives its scene values.
template <class T, class Configure>
engine::Template ViewTemplate(const std::string& key, const char* spriteKey, engine::Color colour,
                              Configure configure) {
    // As with the sparks, an existing key wins whatever T, picture or configure is passed, so each
    // kind of view needs a key of its own.
    if (engine::Template found = engine::Templates::Find(key)) return found;
    return engine::Templates::Register(key, [key, spriteKey, colour, configure] {
        auto* go = engine::GameObject::Create(key);
        engine::SpriteRenderer* sprite = AddSprite(go, spriteKey, colour);
        // The sprite is added before the view, so configure can already link the two; it runs on
        // the template, not on each pooled copy.
        configure(*go->AddComponent<T>(), *sprite);
        return go;
    });
}

// A pool of `size` copies, built once its template and size are known.
ObjectPool* MakeViewPool(engine::Transform* parent, const std::string& name,
                         const engine::Template& element, int32_t size) {
    auto* go = engine::GameObject::Create(name, parent);
    // Adding the component to an active object would start the pool with no template and no size.
    // Activation therefore has to stay the last step, after both fields are set.
    go->SetActive(false);
    auto* pool = go->AddComponent<ObjectPool>();
    pool->template_ = element;
    pool->poolSize = size;
    go->SetActive(true);
    return pool;
}

// Plays its flip-book once from the start whenever its object is shown, and hides the object
// when the flip-book has run out (the skill fireball's explosion).
class FlipOnEnable : public engine::Behaviour {
public:
    // Held weakly: once the flip-book component is gone, get() gives null and OnEnable does
    // nothing.
    engine::WeakRef<DraviUtils::FlipAnimation> flipAnimation;
    std::shared_ptr<const DraviUtils::FlipAnimInfo> anim;

protected:
    void OnEnable() override {
        DraviUtils::FlipAnimation* a = flipAnimation.get();
        // Without a flip-book or an animation nothing plays, and the object also stays shown,
        // because only the completion callback hides it.
        if (!a || !anim) return;
        a->Set(*anim);
        // Set before PlayOnce so the end of even a very short run is caught. The callback keeps a
        // bare this, so the flip-book must not outlive this component; BuildSkillFire puts both on
        // the same object.
        a->onComplete = [this] { gameObject()->SetActive(false); };
        a->PlayOnce();
    }
};

// Fills the manager's projectile pools, all parented to `at`. It has to run before the manager's
// Setup, which BuildWorldEffects calls right after it.
void BuildProjectiles(HitEffectManager& effects, engine::Transform* at) {
    // Arrows leave the bow two frames before the hit frame, so at full range they fly for two
    // frames of the attack.
    auto arrow = [](float arc) {
        // The arc is captured by value because the call to arrow has already returned when the
        // template maker uses this function. Bow arrows get 0.35 and crossbow bolts a flatter 0.1.
        return [arc](ArcherBow& bow, engine::SpriteRenderer& sprite) {
            bow.sprite = &sprite;
            bow.upOffset = arc;
            bow.fireFrameBeforeHit = 2;
            // The picture starts switched off, so a copy taken from the pool shows no arrow until
            // its sprite is enabled.
            sprite.SetEnabled(false);
        };
    };
    // The table is indexed by the damage type's number and ends at Crossbow. Types below it
    // without a pool stay null, and a type numbered above it has no slot, so a new ranged type
    // beyond Crossbow needs a larger table.
    effects.damageType2Pool.assign(static_cast<std::size_t>(DamageType::Crossbow) + 1, nullptr);
    effects.damageType2Pool[static_cast<std::size_t>(DamageType::Bow)] =
        MakeViewPool(at, "arrows",
                     ViewTemplate<ArcherBow>("projectile/view/arrow", "projectile/arrow",
                                             {1, 1, 1, 1}, arrow(0.35f)),
                     kArrows);
    effects.damageType2Pool[static_cast<std::size_t>(DamageType::Crossbow)] =
        MakeViewPool(at, "bolts",
                     ViewTemplate<ArcherBow>("projectile/view/bolt", "projectile/arrow",
                                             {0.8f, 0.8f, 0.9f, 1}, arrow(0.1f)),
                     kArrows);

    // Fireballs and lightning need no scene values; the generic first parameter lets one empty
    // function serve both view types.
    auto none = [](auto&, engine::SpriteRenderer&) {};
    effects.fireBall =
        MakeViewPool(at, "fireBalls",
                     ViewTemplate<SocererFireBall>("projectile/view/fireball",
                                                   "projectile/fireball", {1, 1, 1, 1}, none),
                     kSpells);
    effects.lightningBall =
        MakeViewPool(at, "lightningBalls",
                     ViewTemplate<SocererLightning>("projectile/view/lightning", "projectile/spell",
                                                    {1, 1, 0.45f, 1}, none),
                     kSpells);

    // Bombs take a second whatever the distance; catapult rocks a quarter second per unit
    // forwards, at least a second.
    effects.bombPool =
        MakeViewPool(at, "bombs",
                     ViewTemplate<BombVfx>("projectile/view/bomb", "projectile/bomb", {1, 1, 1, 1},
                                           [](BombVfx& bomb, engine::SpriteRenderer& sprite) {
                                               bomb.sprite = &sprite;
                                               bomb.upOffset = 1.2f;
                                               bomb.startOffset = {0, 0.05f, 0};
                                               bomb.fixedDuration = true;
                                               bomb.duration = 1;
                                           }),
                     kProjectiles);
    effects.catapultRockPool =
        MakeViewPool(at, "catapultRocks",
                     ViewTemplate<BombVfx>("projectile/view/rock", "projectile/rock", {1, 1, 1, 1},
                                           [](BombVfx& rock, engine::SpriteRenderer& sprite) {
                                               rock.sprite = &sprite;
                                               rock.upOffset = 2.0f;
                                               rock.startOffset = {0, 0.1f, 0};
                                               // With fixedDuration off, duration counts seconds
                                               // per unit of distance: a rock thrown 6 units flies
                                               // 6 x 0.25 = 1.5 s, while one thrown 2 units would
                                               // take 0.5 s and is held to the minimum of 1 s. The
                                               // two rules meet at 4 units.
                                               rock.fixedDuration = false;
                                               rock.duration = 0.25f;
                                               rock.minDuration = 1;
                                           }),
                     kProjectiles);
    effects.generalStaticBulletPool = MakeViewPool(
        at, "staticBullets",
        ViewTemplate<GeneralStaticBullet>(
            "projectile/view/static", nullptr, {1, 1, 1, 1},
            [](GeneralStaticBullet& bullet, engine::SpriteRenderer& sprite) {
                // The view has no picture of its own (its sprite key is null), so this flip-book
                // draws its frames into the sprite; the bullet keeps references to both.
                auto* flip = bullet.gameObject()->AddComponent<DraviUtils::FlipAnimSprRenderer>();
                flip->sprRenderer = &sprite;
                flip->autoUpdate = true;
                bullet.flipAnimation = flip;
                bullet.spriteRenderer = &sprite;
            }),
        kProjectiles);
    effects.catapultRockExplostionPool = MakeViewPool(
        at, "rockExplosions",
        ViewTemplate<FlipAnimPoolElement>(
            "effect/view/rock-explosion", nullptr, {1, 1, 1, 1},
            [](FlipAnimPoolElement& element, engine::SpriteRenderer& sprite) {
                auto* flip = element.gameObject()->AddComponent<DraviUtils::FlipAnimSprRenderer>();
                flip->sprRenderer = &sprite;
                flip->autoUpdate = true;
                element.flipAnimation = flip;
                // The animation is fixed in the template here, unlike the static bullets, whose
                // template leaves it unset.
                element.anim = FlipAnimAssets::Get("effect/rock-explosion");
            }),
        kRockExplosions);
}

// Builds the skill's fireball and its explosion as two hidden children of one object, each drawn
// at the hit effects' order. These are single objects rather than pools, so one pair serves every
// use of the skill in this world.
SkillFireVfx* BuildSkillFire(World& world, engine::Transform* root) {
    auto* go = engine::GameObject::Create("SkillFireVfx", root);
    auto* fire = go->AddComponent<SkillFireVfx>();
    fire->fireBall = engine::GameObject::Create("FireBall", go->transform());
    AddSprite(fire->fireBall, "projectile/fireball")->SetSortingOrder(kEffectSortingOrder);
    fire->fireBall->transform()->SetLocalScale({2.5f, 2.5f, 1});
    fire->fireBall->SetActive(false);
    // Hidden before its parts are added, so it plays only when the fire lands.
    fire->explosion = engine::GameObject::Create("Explosion", go->transform());
    fire->explosion->SetActive(false);
    engine::SpriteRenderer* sprite = AddSprite(fire->explosion, nullptr);
    sprite->SetSortingOrder(kEffectSortingOrder);
    fire->explosion->transform()->SetLocalScale({3, 3, 1});
    auto* flip = fire->explosion->AddComponent<DraviUtils::FlipAnimSprRenderer>();
    flip->sprRenderer = sprite;
    flip->autoUpdate = true;
    // Added while the explosion is inactive, so OnEnable first runs when the object is shown, by
    // which time both fields below are filled in.
    auto* replay = fire->explosion->AddComponent<FlipOnEnable>();
    replay->flipAnimation = flip;
    replay->anim = FlipAnimAssets::Get("effect/explosion");
    // Comes last, when both children exist and are already hidden.
    fire->Setup(&world);
    return fire;
}

CoinVfx* BuildCoins(engine::Transform* root) {
    auto* go = engine::GameObject::Create("CoinVfx", root);
    auto* coins = go->AddComponent<CoinVfx>();
    // The two showers differ only in burst and speed: 4 coins at 1.2 for the small one, 12 at 1.8
    // for the large one.
    coins->coinEffect_3 = MakeCoinPool(go->transform(), "coinEffect_3", 4, 1.2f);
    coins->coinEffect_10 = MakeCoinPool(go->transform(), "coinEffect_10", 12, 1.8f);
    return coins;
}

void RegisterDamageText() {
    // Templates outlast a single call, so building the effects again reuses the one already
    // registered.
    if (engine::Templates::Contains(kDamageTextKey)) return;
    engine::Templates::Register(kDamageTextKey, [] {
        auto* go = engine::GameObject::Create("DamageText");
        // A box in world units, centred on the hit, wide enough for a readable number of the
        // largest size ("999.9ZZ" at three times the critical size).
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({kDamageTextBoxWidth, kDamageTextBoxHeight});
        auto* label = go->AddComponent<engine::Text>();
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        // Numbers appear over the lane, and as raycast targets they could take touches meant for
        // what lies beneath.
        label->SetRaycastTarget(false);
        go->AddComponent<DamageTextView>()->_txtDamage = label;
        return go;
    });
}

}  // namespace

// Expects world.worldCam to be set beforehand if there is a camera, because it is read only once
// here. A second call on the same world would add a second set of objects beside the first and
// point the world at the new ones.
void BuildWorldEffects(World& world) {
    engine::Transform* root = world.transform();

    auto* effectsObject = engine::GameObject::Create("HitEffect", root);
    auto* effects = effectsObject->AddComponent<HitEffectManager>();
    engine::Transform* at = effectsObject->transform();
    const engine::Color white{1, 1, 1, 1};
    effects->normalHit = MakePool(at, "normalHit", white, 20);
    effects->tapHit = MakePool(at, "tapHit", {1, 0.95f, 0.6f, 1}, 10);
    // After the colour come pool size, burst, speed and spark size: 20 pooled effects of 6 sparks
    // each, slower and smaller than the defaults.
    effects->bloodEffect = MakePool(at, "blood", {0.85f, 0.1f, 0.15f, 1}, 20, 6, 1.0f, 0.25f);
    effects->rebirth = MakePool(at, "rebirth", {0.75f, 0.9f, 1, 1}, 10, 12, 0.8f);
    effects->birth = MakePool(at, "birth", {1, 1, 0.8f, 1}, 10, 10, 0.8f);
    effects->fireBallExplosion = MakePool(at, "fireBallExplosion", {1, 0.5f, 0.1f, 1}, 10, 12);
    effects->lightningExplosion =
        MakePool(at, "lightningExplosion", {1, 1, 0.35f, 1}, 10, 12, 2.0f);
    effects->heal = MakePool(at, "heal", {0.35f, 1, 0.5f, 1}, 10, 8, 0.7f);
    effects->frostExplosion =
        MakePool<EffectPool_FrostExplosion>(at, "frostExplosion", {0.55f, 0.85f, 1, 1}, 10, 12);
    effects->bowExplosion = MakePool(at, "bowExplosion", {1, 0.8f, 0.35f, 1}, 10, 10);
    effects->holyExplosion =
        MakePool<EffectPool_HolyExplosion>(at, "holyExplosion", {1, 0.98f, 0.65f, 1}, 10, 12);
    effects->eliteAppearVfx = MakePool(at, "eliteAppear", {1, 1, 0.5f, 1}, 5, 16, 2.5f);
    effects->eliteGiantAppearVfx = MakePool(at, "eliteGiantAppear", {1, 0.9f, 0.3f, 1}, 5, 24, 3);
    effects->dash = MakePool(at, "dash", {0.9f, 0.9f, 1, 1}, 10, 6, 2.0f);
    effects->uniqueSoldierWarp = MakePool(at, "uniqueSoldierWarp", {0.7f, 0.5f, 1, 1}, 5, 16);
    BuildProjectiles(*effects, at);
    // Every pool the manager uses is assigned by now, and the world only receives the manager once
    // it is set up.
    effects->Setup(&world);
    world.hitEffect = effects;
    world.skillFireVfx = BuildSkillFire(world, root);
    world.coinEffect = BuildCoins(root);

    RegisterDamageText();
    auto* canvasObject = engine::GameObject::Create("WorldCanvas", root);
    auto* canvas = canvasObject->AddComponent<WorldCanvas>();
    // Null in a world without a camera, such as the headless game; the layers are still built,
    // just with no camera assigned.
    engine::Camera* camera = world.worldCam ? world.worldCam->camera() : nullptr;
    auto layer = [&](const char* name) {
        auto* go = engine::GameObject::Create(name, canvasObject->transform());
        // A canvas lays out and draws only what hangs under its own rectangle.
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
        auto* c = go->AddComponent<engine::Canvas>();
        c->SetRenderMode(engine::RenderMode::WorldSpace);
        // Drawn by the camera that draws the lane, over the fighters' bars.
        if (camera) c->SetWorldCamera(camera);
        return c;
    };
    canvas->normalDamageCanvas = layer("Normal");
    canvas->healCanvas = layer("Heal");
    canvas->criticalDamageCanvas = layer("Critical");
    // Made inactive so the pool builds its numbers only once it knows its template and size.
    auto* poolObject = engine::GameObject::Create("DamageTexts", canvasObject->transform());
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<ObjectPool>();
    // Relies on RegisterDamageText having run above; before it the key would have no template to
    // find.
    pool->template_ = engine::Templates::Find(kDamageTextKey);
    pool->poolSize = kDamageTexts;
    poolObject->SetActive(true);
    canvas->damageTextPool = pool;
    world.canvas = canvas;
}

}  // namespace solvane
