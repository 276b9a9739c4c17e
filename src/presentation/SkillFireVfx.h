#pragma once
// The first skill's fireball: it falls onto the target in a second and shows its explosion. It
// also stands in as the attacking view of the skill's damage, so the battle sees an ordinary
// view that never moves, draws nothing of its own and attacks with fire.
#include <cstdint>
#include <functional>

#include "app/screens/WorldVfx.h"
#include "battle/BattleView.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace solvane {

class World;

class SkillFireVfx : public engine::Behaviour, public BattleView, public ISkillFireVfx {
public:
    engine::GameObject* explosion = nullptr;
    engine::GameObject* fireBall = nullptr;
    float x_ = 0;
    engine::Vector3 position_;
    float portalX_ = 0;
    int32_t areasCount_ = 0;
    World* world = nullptr;
    engine::Tween tween;

    void Setup(World* w) override { world = w; }
    // Flies the fireball onto the target in 1 s and then calls onEnd; whether the explosion
    // shows is decided now, by the effects option. Without its pictures it calls onEnd at once,
    // so the skill still lands.
    void Play(engine::Vector3 targetPosition, std::function<void()> onEnd) override;
    BattleView& attackView() override { return *this; }

    // --- the skill's attacking view: stored values, no figure ---
    float x() const override { return x_; }
    void SetX(float value) override { x_ = value; }
    engine::Vector3 position() const override { return position_; }
    engine::Vector3 hitPosition() const override { return {}; }
    DamageType attackType() const override { return DamageType::Burn; }
    float camDistance2() const override { return 0; }
    bool isActive() const override { return true; }
    float portalX() const override { return portalX_; }
    int32_t areasCount() const override { return areasCount_; }
    float PlayAttack(const AttackInfo&) override { return 0; }
    IBulletView* RentBullet(BulletType bulletType) override;
    void PlayDamageOnHit(DamageType) override {}
    void SetParam(IParams&) override {}
    void OnSetup() override {}
    void OnDamage(const DefendInfo&, DamageEffectType) override {}
    void PlayHitEffect(DamageType) override {}
    void UpdateHp(BigInteger, BigInteger) override {}
    void Play(CharaAnimType) override {}
    void ReflectAnimSpeed() override {}
    void PlayDead() override {}
    void SetLastFrame(CharaAnimType) override {}
    void SetViewDirection(float) override {}
    void Return() override {}
    void Rebirth() override {}
    void Impact() {}
};

}  // namespace solvane
