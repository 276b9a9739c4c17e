/*
 * Gives a battle view its visible body in the scene. The factory, registered as a service, picks
 * the kind of figure, and the figure instantiates a shared template and looks up its hit and
 * damage points by name. OnRent and OnReturn bracket each pooled use; SetParam has to come before
 * OnSetup and PlayAttack, which read the parameters it stores. Attacks start an animation and
 * answer with the delay until the hit, while damage moves the bars and then adds numbers and
 * particles if the fighter is on screen and the settings allow them.
 */
#include "presentation/FighterViews.h"

#include <stdexcept>
#include <string>

#include "app/ResourceManager.h"
#include "app/ScreenManager.h"
#include "battle/CharaViews.h"
#include "battle/DungeonArea.h"
#include "battle/Fighter.h"
#include "battle/IParams.h"
#include "battle/IVisualParams.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Mgr.h"
#include "foundation/scene/FlipAnimation.h"
#include "foundation/scene/LocalizationManager.h"
#include "foundation/scene/ObjectPool.h"
#include "masterdata/types/DamageType.h"
#include "presentation/CharaAnimation.h"
#include "presentation/DamageTextView.h"
#include "presentation/EffectViews.h"
#include "presentation/FlipAnimAssets.h"
#include "presentation/HitEffectManager.h"
#include "presentation/SoundPlayer.h"
#include "save/ConfigData.h"
#include "save/SaveManager.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace {

// How long the bar takes to reach the new hit points after a hit.
constexpr float kHpBarSeconds = 0.16f;
// How long the unique soldier's death notice stays.
constexpr float kDeathToastSeconds = 2.0f;

// Numbers are shown by default: with no save manager or no config record yet, there is no choice
// of the player's to respect.
bool DamageNumbersShown() {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::config)) return true;
    return save->Get<ConfigData>(SaveRecordSlot::config).showDamgeText;
}

}  // namespace

// Has to run before the first figure is built, because the constructor finds the template by its
// key. FighterFigureFactory::Register takes care of that.
void FighterFigure::RegisterTemplate() {
    engine::Templates::Register(kTemplateKey, [] {
        auto* root = engine::GameObject::Create("FighterView");
        auto* sprite = root->AddComponent<engine::SpriteRenderer>();
        auto* driver = root->AddComponent<DraviUtils::FlipAnimSprRenderer>();
        driver->sprRenderer = sprite;
        driver->autoUpdate = true;
        auto* collider = root->AddComponent<engine::BoxCollider2D>();
        (void)collider;
        // The constructor matches the names "Hit" and "Damage" literally, so renaming a child here
        // without changing it there makes both positions fall back to the body's own.
        engine::GameObject::Create("Hit", root->transform())
            ->transform()
            ->SetLocalPosition({0, 0.16f, 0});
        engine::GameObject::Create("Damage", root->transform())
            ->transform()
            ->SetLocalPosition({0, 0.4f, 0});
        return root;
    });
}

FighterFigure::FighterFigure(CharaViewBase& view, Kind kind)
    : view_(view), kind_(kind), animation_(std::make_unique<CharaFlipAnimation>()) {
    engine::Transform* parent = nullptr;
    // Without a world the object is created with no parent.
    if (World* w = world()) parent = w->transform();
    object_ = engine::Object::Instantiate(engine::Templates::Find(kTemplateKey), parent);
    if (engine::GameObject* go = object_.get()) {
        go->SetName(view.name.empty() ? std::string("FighterView") : view.name);
        animation_->animator = go->GetComponent<DraviUtils::FlipAnimSprRenderer>();
        collider_ = go->GetComponent<engine::Collider2D>();
        // Only direct children are searched, which is where the template puts the two points.
        for (engine::Transform* child : go->transform()->children()) {
            if (child->gameObject()->name() == "Hit") hitTransform_ = child;
            if (child->gameObject()->name() == "Damage") damageTransform_ = child;
        }
    }
    // The player keeps references to the animation and to the fighter, so it is made once the
    // animation is connected, and neither may be replaced during the figure's life.
    anim_ = std::make_unique<fighterview::CharaAnimPlayer>(*animation_, view_.fighterRef());
}

FighterFigure::~FighterFigure() {
    // The scene may have destroyed the object already, for example along with the world it is
    // parented to; then there is nothing left to do.
    if (engine::GameObject* go = object_.get()) engine::Object::Destroy(go);
}

World* FighterFigure::world() const {
    return view_.world;
}

ICharaViewAnimation& FighterFigure::GetCharaAnimation() const {
    return *animation_;
}

void FighterFigure::OnRent() {
    // Must be cleared before SyncPosition below, which does nothing while the flag is set and
    // would leave a reused figure where its last user was carried.
    carriedOff_ = false;
    if (engine::GameObject* go = object_.get()) {
        go->SetActive(true);
        localScale_ = 1.0f;
        // Undoes the giant size and the mirrored x of the previous user.
        go->transform()->SetLocalScale({1, 1, 1});
    }
    // PlayDead may have switched the collider off for the last fighter that used this figure.
    if (auto* c = collider_.get()) c->SetEnabled(true);
    SyncPosition();
}

// The bars and the attached effect belong to the fighter that is leaving, so they are given up
// here and not left for the next one rented into this figure.
void FighterFigure::OnReturn() {
    ReturnHp();
    DestroyEffect();
    if (engine::GameObject* go = object_.get()) go->SetActive(false);
    animation_->OnReturn();
}

void FighterFigure::SyncPosition() {
    // Once the hero is being carried off, tweens move the object, and copying the battle position
    // would pull it back to the lane each time.
    if (carriedOff_) return;
    if (engine::GameObject* go = object_.get())
        go->transform()->SetPosition({view_.x(), view_.y, view_.z});
}

// The object's own place wins over the battle coordinates, since the two differ while the figure
// is being carried off. The coordinates serve when there is no object.
engine::Vector3 FighterFigure::position() const {
    const engine::GameObject* go = object_.get();
    return go ? go->transform()->position() : engine::Vector3{view_.x(), view_.y, view_.z};
}

engine::Vector3 FighterFigure::hitPosition() const {
    const engine::Transform* t = hitTransform_.get();
    return t ? t->position() : position();
}

engine::Vector3 FighterFigure::damagePosition() const {
    const engine::Transform* t = damageTransform_.get();
    return t ? t->position() : position();
}

float FighterFigure::camDistance2() const {
    return CameraDistance2(world(), view_.x());
}

bool FighterFigure::OnScreen() const {
    const ScreenManager* screen = Mgr::ScreenOrNull();
    // With no screen manager every fighter counts as visible.
    return !screen || !screen->isOutOfScreen(view_.x());
}

// Returns the seconds from now until the hit lands, which depend on the attack type and, for
// flying attacks, on the distance. A figure without parameters or visual data answers 0, a hit at
// once.
float FighterFigure::PlayAttack(const AttackInfo& attackInfo) {
    Fighter& fighter = view_.fighterRef();
    // Not a stopping one-shot, so the fighter goes back to its earlier animation when the swing is
    // over.
    anim_->PlayOnce(CharaAnimType::Attack, false);
    if (!param_ || !visual_) return 0.0f;
    const float attackAnimMult = fighter.GetAttackAnimMult();
    // The moment the swing reaches its hit frame: 0.1 seconds per frame, hit frame 4 and a
    // multiplier of 0.5 give 0.2 seconds.
    const float b = fighterview::AttackHitDelay(visual_->atkAnimSpd(), param_->attackHitFrame(),
                                                attackAnimMult);
    // Monsters, and attacks without a target, draw no projectile, so their hit lands with the
    // animation.
    if (kind_ == Kind::Monster || !attackInfo.target) return b;

    const engine::Vector3 start = hitPosition();
    const engine::Vector3 goal = attackInfo.target->hitPosition();
    // Signed on purpose: a target to the left gives a negative distance, and FlightDelay carries
    // that sign into its result.
    const float d = goal.x - start.x;
    const float r = param_->atkRange();
    HitEffectManager* effects = world() ? world()->hitEffect : nullptr;
    switch (attackInfo.attackType) {
        case DamageType::Bow:
        case DamageType::Crossbow:
            // For bows the effect manager decides the delay as well as the picture, so without one
            // the hit lands at once.
            return effects
                       ? effects->PlayBow(attackInfo.attackType, start, goal, visual_->atkAnimSpd(),
                                          param_->attackHitFrame(), b, d, r)
                       : 0.0f;
        case DamageType::Burn: {
            // Worked out whether or not there is a manager to draw the fireball, so the hit lands
            // at the same time with or without a picture.
            const float delay = fighterview::FlightDelay(b, r, d);
            if (effects) effects->PlayFireball(start, goal, delay);
            return delay;
        }
        case DamageType::Lightning: {
            const float delay = fighterview::FlightDelay(b, r, d);
            if (effects) effects->PlayLightning(start, goal, delay);
            return delay;
        }
        case DamageType::FireBow:
            // The last argument is the time of frame 5 by the same product AttackHitDelay uses.
            // The hit delay returned below doesn't depend on it.
            if (World* w = world(); w && w->soundPlayerPool)
                w->soundPlayerPool->PlaySpatialSound("se/bow", camDistance2(),
                                                     visual_->atkAnimSpd() * 5.0f * attackAnimMult);
            return b;
        default:
            return b;
    }
}

IBulletView* FighterFigure::RentBullet(BulletType bulletType) {
    // The pool is asked about first because not every bullet type has one in this world.
    HitEffectManager* effects = world() ? world()->hitEffect : nullptr;
    if (effects && effects->HasBulletPool(bulletType)) return effects->RentBulletView(bulletType);
    // A kind the world draws no picture for still shoots, unseen.
    return view_.HeadlessBullet(bulletType);
}

// Plays the effects of the damage type itself. Types such as Slash and Tap have no picture here;
// PlayHitEffect draws those from OnDamage.
void FighterFigure::PlayDamageOnHit(DamageType damageType) {
    World* w = world();
    if (w && w->soundPlayerPool)
        if (const auto key = DamageTypeExtensions::GetAudioClipKey(damageType))
            PlayWorldSound(w, *key, camDistance2());
    // The sound has already been handled above, because it fades with distance and isn't tied to
    // the screen edge or the effects setting.
    if (!OnScreen() || !EffectsShown()) return;
    HitEffectManager* effects = w ? w->hitEffect : nullptr;
    if (!effects) return;
    const engine::Vector3 at = hitPosition();
    switch (damageType) {
        case DamageType::Burn:
        case DamageType::Burn2:
            effects->PlayFireballExplosion(at);
            break;
        case DamageType::Lightning:
            effects->PlayLightningExplosion(at);
            break;
        case DamageType::Heal:
            if (effects->heal) effects->heal->Play(at);
            break;
        case DamageType::Frost:
            effects->PlayFrostExplosion(at);
            break;
        case DamageType::FireBow:
        case DamageType::BombExplosion:
            effects->PlayBowExplosion(at);
            break;
        case DamageType::Holy:
            effects->PlayHolyExplosion(at);
            break;
        case DamageType::Rock:
            effects->PlayRockExplosion(at);
            break;
        default:
            break;
    }
}

void FighterFigure::SetParam(IParams& param) {
    // Only the address is kept, so the parameters must outlive their use by this figure.
    param_ = &param;
    // Null when the parameters have no visual side; the code that reads visual_ tests for that.
    visual_ = dynamic_cast<const IVisualParams*>(&param);
    SetScale(fighterview::SizeFactor(param.variation()));
}

// The factor is remembered because SetViewDirection rebuilds x from it. All three axes become
// positive here, so a mirrored figure loses its direction until SetViewDirection is called again.
void FighterFigure::SetScale(float factor) {
    localScale_ = factor;
    if (engine::GameObject* go = object_.get())
        go->transform()->SetLocalScale({factor, factor, factor});
}

void FighterFigure::SetViewDirection(float direction) {
    if (engine::GameObject* go = object_.get()) {
        engine::Vector3 s = go->transform()->localScale();
        // Built from the stored factor and not from the current x, so repeated calls don't flip
        // the figure back and forth. A giant at 1.45 with direction -1 gets an x of -1.45.
        s.x = localScale_ * direction;
        go->transform()->SetLocalScale(s);
    }
}

void FighterFigure::OnSetup() {
    // Relies on SetParam having run; without visual data the animation isn't set up but the bars
    // are still rented.
    if (visual_) animation_->OnSetup(*visual_);
    RentHp();
}

// Overwrites both bar pointers without giving old bars back, so ReturnHp must have run since the
// last rent.
void FighterFigure::RentHp() {
    auto* source = engine::Service<HpViewSource>::Find();
    if (!source) return;
    const auto* monster = dynamic_cast<const MonsterFighter*>(&view_.fighterRef());
    const bool isBoss = monster && monster->isBoss;
    // The source fills this through the pointer passed below; clearing it first means a source
    // that leaves it alone yields no skill bar.
    spView = nullptr;
    hpView = source->RentHp(view_, isBoss, kind_ == Kind::Monster, &spView);
    if (hpView) hpView->Setup(kind_ == Kind::Monster);
}

void FighterFigure::ReturnHp() {
    // With the source gone there is no pool to return to, so the hit point bar is merely hidden.
    if (auto* source = engine::Service<HpViewSource>::Find(); source && (hpView || spView))
        source->ReturnHp(view_, hpView, spView);
    else if (hpView)
        hpView->Hide();
    // Clearing both makes a second call harmless: Rebirth returns the bars early and OnReturn
    // calls this again later.
    hpView = nullptr;
    spView = nullptr;
}

void FighterFigure::OnDamage(const DefendInfo& info, DamageEffectType effectType) {
    Fighter& fighter = view_.fighterRef();
    // Only unique soldiers have skill points to show, so this bar is refreshed for that kind
    // alone.
    if (kind_ == Kind::Unique && spView) {
        if (auto* unique = dynamic_cast<UniquePlayerFighter*>(&fighter))
            if (const IUniqueFighterParams* p = unique->uParam())
                spView->Play(BigInteger(static_cast<int64_t>(unique->sp)),
                             BigInteger(static_cast<int64_t>(p->maxSp())), kHpBarSeconds);
    }
    // Runs before the screen test, so the bar is right when a fighter hit off screen comes into
    // view.
    if (hpView && param_) hpView->Play(fighter.hp, param_->maxHp(), kHpBarSeconds);
    if (!OnScreen()) return;
    World* w = world();
    WorldCanvas* canvas = w ? w->canvas : nullptr;
    if (canvas && canvas->damageTextPool && DamageNumbersShown()) {
        // numbers_ is a member so that its storage is reused from hit to hit.
        fighterview::SplitDamage(info.damage, info.attackCount, info.guardCount, numbers_);
        const engine::Vector3 base = damagePosition();
        for (const fighterview::DamageNumber& number : numbers_) {
            auto* text = canvas->damageTextPool->Rent<DamageTextView>();
            // When the pool can't supply a text, the rest of this hit's numbers are dropped. The
            // list runs from the top down, so the lowest ones go missing.
            if (!text) break;
            text->Play(number.value, base + engine::Vector3{0, number.height, 0}, effectType,
                       static_cast<float>(info.totalAttrVal), canvas->GetDamageCanvas(effectType));
        }
    }
    // Outside the block above, so particles still appear when damage numbers are switched off.
    PlayHitEffect(info.damageType);
}

// Covers direct weapon hits, taps, dashes and heals. It tests the effects setting but not the
// screen, because OnDamage has already returned for a fighter out of sight.
void FighterFigure::PlayHitEffect(DamageType damageType) {
    if (!EffectsShown()) return;
    HitEffectManager* effects = world() ? world()->hitEffect : nullptr;
    if (!effects) return;
    const engine::Vector3 at = hitPosition();
    switch (damageType) {
        case DamageType::Tap:
            effects->PlayTapHit(at);
            effects->PlayBlood(at);
            break;
        case DamageType::Slash:
        case DamageType::Bow:
        case DamageType::Axe:
        case DamageType::Crossbow:
            if (effects->normalHit) effects->normalHit->Play(at);
            effects->PlayBlood(at);
            break;
        case DamageType::Heal:
            if (effects->heal) effects->heal->Play(at);
            break;
        case DamageType::Dash:
            if (effects->dash) effects->dash->Play(at);
            break;
        default:
            break;
    }
}

// Sets the bar without the timed slide that OnDamage asks for, as no duration is passed.
void FighterFigure::UpdateHp(const BigInteger& currentHp, const BigInteger& maxHp) {
    if (hpView) hpView->UpdateUI(currentHp, maxHp);
}

void FighterFigure::UpdateSp(const BigInteger& currentSp, const BigInteger& maxSp) {
    if (spView) spView->UpdateUI(currentSp, maxSp);
}

void FighterFigure::Play(CharaAnimType type) {
    anim_->Play(type);
}

void FighterFigure::ReflectAnimSpeed() {
    anim_->ReflectAnimSpeed();
}

void FighterFigure::SetLastFrame(CharaAnimType type) {
    animation_->SetLastFrame(type);
}

void FighterFigure::PlayDead() {
    // Goes to the animation directly and passes no completion callback, so nothing resumes
    // afterwards and the body stays down.
    animation_->PlayOnce(CharaAnimType::Die, anim_->normalAnimMult, nullptr);
    // A dead fighter shouldn't catch taps; the unique soldier gets its collider back at the end.
    if (auto* c = collider_.get()) c->SetEnabled(false);
    if (visual_) {
        const std::string sound = visual_->dieSound();
        if (!sound.empty()) PlayWorldSound(world(), sound, camDistance2());
    }
    if (kind_ != Kind::Unique) return;
    if (ToastManager* toast = Mgr::ToastMiddleOrNull()) {
        const std::string name = visual_ ? visual_->name() : std::string();
        LocalizationManager* local = Mgr::LocalOrNull();
        // Without localization the bare text key is shown, so the death is still announced.
        toast->ShowMsg(local ? local->Format("unique-chara-dead", {TemplateArg(name)})
                             : std::string("unique-chara-dead"),
                       kDeathToastSeconds);
    }
    // A dead unique soldier can still be tapped (to revive it).
    if (auto* c = collider_.get()) c->SetEnabled(true);
}

void FighterFigure::Rebirth() {
    // The body fades away now and the view goes back to its pool two seconds later: its bar,
    // empty since the death, goes with the body rather than hanging over nothing meanwhile.
    ReturnHp();
    animation_->PlayFadeOut();
    // Monsters only fade; the rebirth effect is for the player's side.
    if (kind_ == Kind::Monster) return;
    if (HitEffectManager* effects = world() ? world()->hitEffect : nullptr)
        if (engine::GameObject* go = object_.get()) effects->PlayRebirth(go->transform());
}

// Must agree with the collider handling in PlayDead: a dead unique soldier stays touchable while
// its view is active, the others don't.
bool FighterFigure::touchable() const {
    if (kind_ == Kind::Unique) return view_.isActive();
    return view_.isActive() && !view_.fighter().isDead();
}

void FighterFigure::AttachHolyEffect() {
    // One attached effect at a time: the old one goes first, even if no new one can be made.
    DestroyEffect();
    engine::GameObject* go = object_.get();
    if (!holyEffectTemplate || !go) return;
    engine::GameObject* made = engine::Object::Instantiate(holyEffectTemplate, go->transform());
    if (!made) return;
    const float cx = visual_ ? visual_->centerX() : 0.0f;
    const float cy = visual_ ? visual_->centerY() : 0.0f;
    // As a child of the body the effect follows its movement and scale; the offset puts it at the
    // centre given by the visual data, or at the body's origin without any.
    made->transform()->SetLocalPosition({cx, cy, 0});
    effect_ = made;
}

void FighterFigure::DestroyEffect() {
    if (engine::GameObject* old = effect_.get()) engine::Object::Destroy(old);
    // Dropped at once, so a later call can't destroy the same object twice.
    effect_.reset();
}

// Anything that is neither a monster nor a unique view is drawn as an ordinary player soldier. The
// unique test comes last, so it would win if both matched.
std::unique_ptr<IViewFigure> FighterFigureFactory::Create(CharaViewBase& view) {
    FighterFigure::Kind kind = FighterFigure::Kind::Player;
    if (dynamic_cast<MonsterView*>(&view)) kind = FighterFigure::Kind::Monster;
    if (dynamic_cast<UniquePlayerView*>(&view)) kind = FighterFigure::Kind::Unique;
    return std::make_unique<FighterFigure>(view, kind);
}

void FighterFigureFactory::Register() {
    // The template goes in before the factory can be found, so a figure created through the
    // service has something to instantiate.
    FighterFigure::RegisterTemplate();
    // Stateless: one object serves every registration.
    static FighterFigureFactory factory;
    engine::Service<ViewFigureFactory>::Set(&factory);
}

// Call this and check the result before PlayCarriedOff, which reads both flip-books without
// testing them. Missing assets throw, whereas a figure with no object or animator only gives
// false.
bool FighterFigure::PrepareCarriedOff() {
    ResourceManager& res = Mgr::Res();
    flying_ = res.Load<DraviUtils::FlipAnimInfo>(kFlyingKey);
    jailed_ = res.Load<DraviUtils::FlipAnimInfo>(kJailedKey);
    if (!flying_ || !jailed_)
        throw std::runtime_error(std::string("the hero's carried-off flip-books are missing (") +
                                 kFlyingKey + ", " + kJailedKey + ")");
    return object_.get() != nullptr && animation_->GetAnimator() != nullptr;
}

void FighterFigure::PlayCarriedOff(CarriedOffStep step) {
    engine::GameObject* go = object_.get();
    DraviUtils::FlipAnimSprRenderer* animator = animation_->GetAnimator();
    if (!go || !animator) return;
    // The tweens die with the figure's object.
    switch (step) {
        case CarriedOffStep::Lift: {
            // Set before the rise begins so that SyncPosition stops writing the battle position
            // over the tween. It stays set through the later steps, until the next OnRent.
            carriedOff_ = true;
            engine::Tween rise = engine::TweenTo::MoveY(go->transform(), 1.32f, 1.3f);
            engine::SetLink(rise.SetEase(engine::Ease::OutElastic), go);
            animator->Kill(true);
            animator->SetSprites(flying_->sprites, 0.1f);
            // A count of -1 repeats the flying pictures without end, through Away as well, until
            // Jail replaces them.
            animator->SetLoopCount(-1);
            animator->Play();
            break;
        }
        case CarriedOffStep::Away: {
            // Only x is moved, so the figure keeps the height that Lift gave it.
            engine::Tween away = engine::TweenTo::MoveX(go->transform(), 898.0f, 2.0f);
            engine::SetLink(away.SetEase(engine::Ease::OutExpo), go);
            break;
        }
        case CarriedOffStep::Jail:
            animator->SetSprites(jailed_->sprites, 0.1f);
            // The jail pictures run through a single time, which also ends the endless loop set by
            // Lift.
            animator->SetLoopCount(1);
            animator->Play();
            break;
    }
}

}  // namespace solvane
