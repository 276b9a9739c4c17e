#pragma once
// The lane views the pools hand out: every view owns its fighter for its whole life and follows
// the pooled life cycle (set up once with the world, rented, returned). These draw nothing; the
// presentation's views derive from them and add the drawing, so the pools and the battle work
// the same headless and on screen.
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/Fighter.h"
#include "battle/HeadlessViews.h"
#include "battle/MonsterParams.h"
#include "battle/PlayerViewHandle.h"
#include "battle/UniquePlayerFighter.h"
#include "battle/ViewFigure.h"

namespace solvane {

class World;

class CharaViewBase : public ConsoleBattleView {
public:
    CharaViewBase();
    ~CharaViewBase() override;
    // Binds the world's lane and makes the fighter and the figure (once each).
    virtual void Setup(World* ownWorld);
    virtual Fighter& fighterRef() = 0;
    // The drawn side (none: nothing is drawn).
    IViewFigure* figure() const { return figure_.get(); }
    void Rent();

    // --- BattleView: the console view's answers, drawn when there is a figure ---
    void SetX(float value) override;
    engine::Vector3 position() const override;
    engine::Vector3 hitPosition() const override;
    float camDistance2() const override;
    float PlayAttack(const AttackInfo& attackInfo) override;
    IBulletView* RentBullet(BulletType bulletType) override;
    // A projectile that flies on battle time and draws nothing (none when all are flying).
    IBulletView* HeadlessBullet(BulletType bulletType);
    void PlayDamageOnHit(DamageType damageType) override;
    void SetParam(IParams& param) override;
    void OnSetup() override;
    void OnDamage(const DefendInfo& info, DamageEffectType effectType) override;
    void PlayHitEffect(DamageType damageType) override;
    void UpdateHp(BigInteger currentHp, BigInteger maxHp) override;
    void Play(CharaAnimType type) override;
    void ReflectAnimSpeed() override;
    void PlayDead() override;
    void SetLastFrame(CharaAnimType type) override;
    void SetViewDirection(float direction) override;
    void Return() override;
    void Rebirth() override;
    // Rented and alive; a unique soldier's figure keeps a dead soldier tappable.
    bool touchable() const;

    bool isRent() const { return isActive(); }
    bool isDead() const { return isActive() && fighter().isDead(); }
    // The view's place in the world; x follows the fighter.
    void SetPosition(float newX, float newY, float newZ);
    float y = 0;
    float z = 0;

    // The hit-point bar plays from current to max over duration.
    virtual void PlayHpView(BigInteger current, BigInteger maxHp, float duration);
    // Whether the screen shows this x (with a margin); nothing is on screen headless.
    virtual bool IsOnScreen(float margin) const;
    // The luminous soldiers' effect.
    virtual void AttachHolyEffect();
    bool hasHolyEffect = false;

    World* world = nullptr;

    // The current rent's serial and the life it counts in (for `PlayerViewHandle`).
    std::uint64_t serviceSerial() const { return life_->serial; }
    std::weak_ptr<const ViewServiceLife> serviceLife() const { return life_; }

private:
    std::unique_ptr<IViewFigure> figure_;
    std::shared_ptr<ViewServiceLife> life_ = std::make_shared<ViewServiceLife>();
};

class PlayerView : public CharaViewBase {
public:
    void Setup(World* ownWorld) override;
    Fighter& fighterRef() override { return *fighter_; }
    // The parameters this soldier fights with (a variation's view of its kind's record), kept
    // until the view's next soldier.
    std::shared_ptr<IParams> heldParam;

protected:
    virtual std::unique_ptr<Fighter> CreateFighter();
    std::unique_ptr<Fighter> fighter_;
};

// What the unique-soldier pool asks of a unique soldier's fighter; the unique-soldier fighter
// implements it.
class IUniquePlayerFighter {
public:
    virtual ~IUniquePlayerFighter() = default;
    virtual int32_t UniqueId() const = 0;
    virtual float sp() const = 0;
    virtual void SetSp(float value) = 0;
    virtual int32_t formedIndex() const = 0;
    virtual void SetFormedIndex(int32_t value) = 0;
    virtual void SetOnDeadAnimationEnd(std::function<void()> callback) = 0;
    // Placed already dead: the dead animation counts as ended, hit points 0, state Dead and the
    // die animation's last frame.
    virtual void EnterDeadAtPlacement() = 0;
};

// Makes the fighter of a unique soldier's view; the unique-soldier subsystem registers one
// (engine::Service). Without one a plain unique fighter is made.
class UniquePlayerFighterFactory {
public:
    virtual ~UniquePlayerFighterFactory() = default;
    virtual std::unique_ptr<Fighter> Create(BattleView* view) = 0;
};

class UniquePlayerView : public PlayerView, public IUniquePlayerView {
public:
    IUniquePlayerFighter* uFighter() const { return unique_; }
    // The SP bar, on the figure.
    void UpdateSp(BigInteger current, BigInteger maxSp) override;

protected:
    std::unique_ptr<Fighter> CreateFighter() override;

private:
    IUniquePlayerFighter* unique_ = nullptr;
};

// The appearance effects the soldier pool plays for a new soldier on screen (the world's hit
// effects implement them).
class IAppearanceEffects {
public:
    virtual ~IAppearanceEffects() = default;
    virtual void PlayBirth(CharaViewBase& view) = 0;
    virtual void PlayEliteAppear(CharaViewBase& view) = 0;
    virtual void PlayGiantEliteAppear(CharaViewBase& view) = 0;
};

class MonsterView : public CharaViewBase {
public:
    MonsterView() : monsterFighter(this) {}
    Fighter& fighterRef() override { return monsterFighter; }

    MonsterFighter monsterFighter;
    // The record the monster is rebuilt into at each spawn.
    MonsterParams monsterParams;
};

}  // namespace solvane
