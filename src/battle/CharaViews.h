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
#include "battle/UniquePlayerFighter.h"

namespace solvane {

class World;

class CharaViewBase : public ConsoleBattleView {
public:
    // Binds the world's lane and makes the fighter (once).
    virtual void Setup(World* ownWorld);
    virtual Fighter& fighterRef() = 0;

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
    virtual void AttachHolyEffect() { hasHolyEffect = true; }
    bool hasHolyEffect = false;

    World* world = nullptr;
};

class PlayerView : public CharaViewBase {
public:
    void Setup(World* ownWorld) override;
    Fighter& fighterRef() override { return *fighter_; }
    // The parameters this soldier fights with, kept while it is rented (a variation's view of its
    // kind's record lives as long as the soldier).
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
    // The SP bar; drawn by the presentation's view.
    void UpdateSp(BigInteger, BigInteger) override {}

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
