#pragma once
// The drawn fighters: each pooled lane view gets a scene object showing its fighter (a flip-book
// figure, the anchors where hits show and damage numbers rise, a tap collider, the HP bar). The
// figure plays the animations at the fighter's speeds, answers the attack's hit delay (arrows,
// fire balls and lightning fly through the world's hit effects), shows hits, numbers, death,
// the fade of a rebirth and the unique soldiers' death notice.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/ViewFigure.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "presentation/FighterViewRules.h"
#include "presentation/IHpView.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace solvane {

class CharaFlipAnimation;
namespace DraviUtils {
struct FlipAnimInfo;
}
class IParams;
class IVisualParams;
class World;

// Hands out the HP bars the figures show (the HUD registers one, engine::Service); without one a
// figure shows no bar.
class HpViewSource {
public:
    virtual ~HpViewSource() = default;
    // A bar for this view: the single boss bar for a boss, the unique soldiers' bar group (HP
    // and SP) for a unique soldier, else a small bar. `sp` is set only for the group.
    virtual IHpView* RentHp(const CharaViewBase& view, bool isBoss, bool isMonster,
                            IHpView** sp) = 0;
    // The bar goes back (hidden). A boss bar another boss has taken since stays.
    virtual void ReturnHp(const CharaViewBase& view, IHpView* hp, IHpView* sp) = 0;
};

class FighterFigure : public IViewFigure {
public:
    enum class Kind { Player, Unique, Monster };

    static constexpr const char* kTemplateKey = "chara/FighterView";
    // The scene template of a figure: sprite, flip-book driver, collider, hit and damage anchors.
    static void RegisterTemplate();

    FighterFigure(CharaViewBase& view, Kind kind);
    ~FighterFigure() override;

    void OnRent() override;
    void OnReturn() override;
    void SyncPosition() override;
    engine::Vector3 position() const override;
    engine::Vector3 hitPosition() const override;
    engine::Vector3 damagePosition() const override;
    float camDistance2() const override;
    float PlayAttack(const AttackInfo& attackInfo) override;
    IBulletView* RentBullet(BulletType bulletType) override;
    void PlayDamageOnHit(DamageType damageType) override;
    void SetParam(IParams& param) override;
    void OnSetup() override;
    void OnDamage(const DefendInfo& info, DamageEffectType effectType) override;
    void PlayHitEffect(DamageType damageType) override;
    void UpdateHp(const BigInteger& currentHp, const BigInteger& maxHp) override;
    void UpdateSp(const BigInteger& currentSp, const BigInteger& maxSp) override;
    void Play(CharaAnimType type) override;
    void ReflectAnimSpeed() override;
    void PlayDead() override;
    void SetLastFrame(CharaAnimType type) override;
    void SetViewDirection(float direction) override;
    void Rebirth() override;
    bool touchable() const override;
    void AttachHolyEffect() override;
    bool PrepareCarriedOff() override;
    void PlayCarriedOff(CarriedOffStep step) override;

    static constexpr const char* kFlyingKey = "player/hero/hero-flying";
    static constexpr const char* kJailedKey = "player/hero/hero-jailed";

    void SetScale(float factor);
    void SetNormalAnimationSpdMultiplier(float value) { anim_->normalAnimMult = value; }
    float localScale() const { return localScale_; }
    engine::GameObject* gameObject() const { return object_.get(); }
    ICharaViewAnimation& GetCharaAnimation() const;
    // Whether the view's x is on screen (no screen manager: on screen).
    bool OnScreen() const;

    IHpView* hpView = nullptr;
    IHpView* spView = nullptr;
    // The luminous aura's template (none: no aura).
    engine::Template holyEffectTemplate;

private:
    World* world() const;
    void RentHp();
    void ReturnHp();
    void DestroyEffect();

    CharaViewBase& view_;
    Kind kind_;
    engine::WeakRef<engine::GameObject> object_;
    engine::WeakRef<engine::Transform> hitTransform_;
    engine::WeakRef<engine::Transform> damageTransform_;
    engine::WeakRef<engine::Collider2D> collider_;
    std::unique_ptr<CharaFlipAnimation> animation_;
    std::unique_ptr<fighterview::CharaAnimPlayer> anim_;
    IParams* param_ = nullptr;
    const IVisualParams* visual_ = nullptr;
    float localScale_ = 1.0f;
    engine::WeakRef<engine::GameObject> effect_;
    std::vector<fighterview::DamageNumber> numbers_;
    // The carried-off scene's flip-books; while carried off the figure no longer follows the view.
    std::shared_ptr<const DraviUtils::FlipAnimInfo> flying_;
    std::shared_ptr<const DraviUtils::FlipAnimInfo> jailed_;
    bool carriedOff_ = false;
};

// Makes a drawn figure for every pooled lane view (the game registers it at start).
class FighterFigureFactory : public ViewFigureFactory {
public:
    std::unique_ptr<IViewFigure> Create(CharaViewBase& view) override;
    // Registers the figure template and this factory.
    static void Register();
};

}  // namespace solvane
