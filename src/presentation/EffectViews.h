#pragma once
// The lane's projectile and skill effect views. Bombs and catapult rocks fly a real projectile
// whose arrival the battle waits for (BombVfx); a general static bullet draws a hit animation on
// the target and reports the hit at its event frame. Arrows and spells only fly a picture that
// arrives when the attacker's own timing says the hit lands. Beside them: the first skill's
// fireball (which also stands in as the attacking view of the skill's damage), the coin bursts
// of multiplied coins, and the wave-passed notice of the wave defence.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/ModeScreens.h"
#include "battle/BattleView.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "foundation/scene/FlipAnimation.h"
#include "foundation/scene/PoolElement.h"
#include "presentation/CoinVfx.h"
#include "presentation/SkillFireVfx.h"
#include "presentation/SoundPlayer.h"
#include "ui/ItemIcons.h"

namespace engine {
class SpriteRenderer;
class AudioSource;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace solvane {

class World;
class EffectPool;
class RewardBase;

// Whether the player shows particle effects and arrow flights (on when there are no saves).
bool EffectsShown();
// The squared x distance of a point from the world's camera (0 without a camera).
float CameraDistance2(const World* world, float x);
// A spatial effect sound through the world's sound pool; the clip is loaded (through Mgr.Res
// when it is set up) only when it would be heard.
void PlayWorldSound(const World* world, const std::string& key, float distance2);

// One fixed effect sound: its clip is loaded the first time it would be heard and then kept, so
// a hit plays it without making its key again.
class WorldSound {
public:
    explicit WorldSound(const char* key) : key_(key) {}
    void Play(const World* world, float distance2);
    const char* key() const { return key_; }

private:
    const char* key_;
    AudioClipPtr clip_;
    bool loaded_ = false;
};

class BombVfx : public PoolElement, public IBulletView {
public:
    engine::WeakRef<engine::SpriteRenderer> sprite;
    std::string soundKey;  // blank: flies silently
    float upOffset = 0;    // height of the arc's middle point
    engine::Vector3 startOffset;
    bool fixedDuration = true;
    float duration = 1;  // seconds, or seconds per unit of distance when not fixed
    float minDuration = 1;
    engine::Tween tween;
    bool isHit = false;
    World* world = nullptr;

    void SetWorld(World* w) { world = w; }
    bool CheckHit() override { return isHit; }
    void Play(Fighter& attacker, Fighter& target) override;
    void Play(engine::Vector3 start, engine::Vector3 goal);
    void Return() override { PoolElement::Return(); }

protected:
    void RentInner() override;
};

class GeneralStaticBullet : public PoolElement, public IBulletView {
public:
    engine::WeakRef<DraviUtils::FlipAnimation> flipAnimation;
    engine::WeakRef<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<const DraviUtils::FlipAnimInfo> currentAnim;
    std::string soundKey;  // this view plays no sound
    bool isHit = false;

    // It gives itself back when its animation completes.
    bool IsInstantReturn() const override { return false; }
    // Without a bullet animation it reports the hit at once and gives itself back then.
    bool CheckHit() override;
    void Play(Fighter& attacker, Fighter& target) override;
    void Return() override { PoolElement::Return(); }
    void OnEventTriggered(const std::string& name);
    void OnCompleted();

protected:
    void RentInner() override;

private:
    bool returnOnReport_ = false;
};

class ArcherBow : public PoolElement {
public:
    engine::WeakRef<engine::SpriteRenderer> sprite;
    float upOffset = 0;
    engine::Vector3 startOffset;
    engine::Tween tween;
    // How many attack frames before the hit frame the arrow leaves the bow.
    int fireFrameBeforeHit = 0;

    void Play(engine::Vector3 start, engine::Vector3 goal, float fireDelay, float flightEnd);
    float FireDelay(float secPerFrame, int hitFrame) const;
    static float CalcDelay(float delayAtRange, float distance, float range, float fireDelay);
    void ShowSprite();

protected:
    void RentInner() override;
};

// A sorcerer's spell picture: rises, hovers and travels to the target.
class SpellVfx : public PoolElement {
public:
    engine::Tween tween;

    void Play(engine::Vector3 start, engine::Vector3 goal, float duration, const World* world);
    // 1.1 + (delay at full range - 1.1) / full range x distance.
    static float CalcDelay(float delayAtRange, float distance, float range);

protected:
    explicit SpellVfx(const char* startSoundKey) : startSound_(startSoundKey) {}
    void RentInner() override;

private:
    WorldSound startSound_;
};

class SocererFireBall : public SpellVfx {
public:
    SocererFireBall() : SpellVfx("se/shoot_fireball") {}
};

class SocererLightning : public SpellVfx {
public:
    SocererLightning() : SpellVfx("se/lighting_start") {}
};

// A flip-book that starts when rented and gives its element back when it has run out.
class FlipAnimPoolElement : public PoolElement {
public:
    engine::WeakRef<DraviUtils::FlipAnimation> flipAnimation;
    std::shared_ptr<const DraviUtils::FlipAnimInfo> anim;

protected:
    void RentInner() override;
};

class PerfectVfx : public engine::Behaviour, public IPerfectVfx {
public:
    engine::WeakRef<engine::GameObject> particle;
    // The reward's icon with its rarity frame, and the amount text beside it.
    engine::WeakRef<ItemIconUI> itemIcon;
    engine::WeakRef<engine::Text> itemValueText;
    engine::WeakRef<engine::CanvasGroup> cg;
    engine::WeakRef<engine::AudioSource> _audioSource;
    engine::WeakRef<engine::Text> descTextUI;
    engine::WeakRef<engine::Text> valueTextUI;
    std::string descKey;
    engine::Tween tween;

    void Setup(const RewardBase& reward) override;
    void Play(int medalAmount, int wave) override;
};

// The defence HUD's three wave-pass notices (a hard wave, a good one, a clean one), hidden,
// under the HUD's object.
std::vector<PerfectVfx*> BuildPassWaveEffects(engine::Transform* parent);

}  // namespace solvane
