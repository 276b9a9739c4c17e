#include "presentation/WorldEffectsScene.h"

#include <string>

#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Effects.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/SpriteLoader.h"
#include "presentation/DamageTextView.h"
#include "presentation/HitEffectManager.h"

namespace solvane {

namespace {

constexpr const char* kDamageTextKey = "ui/DamageText";
// In front of the fighters.
constexpr int32_t kEffectSortingOrder = 100;
// Room for the numbers of the busiest frames of a full lane.
constexpr int32_t kDamageTexts = 64;

// A burst of sparks of one colour, made once per key.
engine::Template SparkTemplate(const std::string& key, engine::Color colour, int burst, float speed,
                               float size) {
    if (engine::Template found = engine::Templates::Find(key)) return found;
    return engine::Templates::Register(key, [key, colour, burst, speed, size] {
        auto* go = engine::GameObject::Create(key);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->SetPlayOnAwake(false);
        ps->SetLoop(false);
        ps->sprite = SpriteLoader::Load("effect/particle");
        ps->startColor = colour;
        ps->burstCount = burst;
        ps->maxParticles = burst * 2;
        ps->startSpeed = speed;
        ps->startSize = size;
        ps->startLifetime = 0.35f;
        ps->sortingOrder = kEffectSortingOrder;
        return go;
    });
}

template <class Pool = EffectPool>
Pool* MakePool(engine::Transform* parent, const std::string& key, engine::Color colour,
               int32_t size, int burst = 8, float speed = 1.5f, float scale = 0.3f) {
    auto* go = engine::GameObject::Create(key, parent);
    auto* pool = go->AddComponent<Pool>();
    pool->template_ = SparkTemplate("effect/spark/" + key, colour, burst, speed, scale);
    pool->normalSize = size;
    pool->Setup();
    return pool;
}

void RegisterDamageText() {
    if (engine::Templates::Contains(kDamageTextKey)) return;
    engine::Templates::Register(kDamageTextKey, [] {
        auto* go = engine::GameObject::Create("DamageText");
        auto* label = go->AddComponent<engine::Text>();
        go->AddComponent<DamageTextView>()->_txtDamage = label;
        return go;
    });
}

}  // namespace

void BuildWorldEffects(World& world) {
    engine::Transform* root = world.transform();

    auto* effectsObject = engine::GameObject::Create("HitEffect", root);
    auto* effects = effectsObject->AddComponent<HitEffectManager>();
    engine::Transform* at = effectsObject->transform();
    const engine::Color white{1, 1, 1, 1};
    effects->normalHit = MakePool(at, "normalHit", white, 20);
    effects->tapHit = MakePool(at, "tapHit", {1, 0.95f, 0.6f, 1}, 10);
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
    effects->Setup(&world);
    world.hitEffect = effects;

    RegisterDamageText();
    auto* canvasObject = engine::GameObject::Create("WorldCanvas", root);
    auto* canvas = canvasObject->AddComponent<WorldCanvas>();
    auto layer = [&](const char* name) {
        auto* go = engine::GameObject::Create(name, canvasObject->transform());
        auto* c = go->AddComponent<engine::Canvas>();
        c->SetRenderMode(engine::RenderMode::WorldSpace);
        return c;
    };
    canvas->normalDamageCanvas = layer("Normal");
    canvas->healCanvas = layer("Heal");
    canvas->criticalDamageCanvas = layer("Critical");
    // Made inactive so the pool builds its numbers only once it knows its template and size.
    auto* poolObject = engine::GameObject::Create("DamageTexts", canvasObject->transform());
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<ObjectPool>();
    pool->template_ = engine::Templates::Find(kDamageTextKey);
    pool->poolSize = kDamageTexts;
    poolObject->SetActive(true);
    canvas->damageTextPool = pool;
    world.canvas = canvas;
}

}  // namespace solvane
