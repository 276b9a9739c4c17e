/*
 * Splits each lane view between the console view, which works without drawing, and an optional
 * figure, which draws. Calls that change battle state run the console view and then pass to the
 * figure, with death and return the other way round, while questions such as position are answered
 * by the figure alone when there is one. Setup needs the fighter to exist already, so the soldier
 * views make theirs first. Rent and Return both advance a shared serial, which is how a
 * PlayerViewHandle notices that its view has gone on to another use.
 */
#include "battle/CharaViews.h"

#include "app/ScreenManager.h"
#include "battle/UniquePlayerFighter.h"
#include "battle/World.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane {

namespace {

// The unique soldier's fighter as the pool places it: the unique-soldier fighter seen through
// the pool's narrow interface.
class PooledUniquePlayerFighter : public UniquePlayerFighter, public IUniquePlayerFighter {
public:
    using UniquePlayerFighter::UniquePlayerFighter;

    int32_t UniqueId() const override {
        // Without uParam() the id is read from the record behind param; -1 means that this is no
        // unique soldier's record either.
        if (uParam() != nullptr) return UniquePlayerFighter::UniqueId();
        const auto* unique = dynamic_cast<const UniquePlayerParams*>(param);
        return unique ? unique->uniqueId() : -1;
    }
    // The qualified name reaches the base's field; a bare sp would name this method.
    float sp() const override { return UniquePlayerFighter::sp; }
    void SetSp(float value) override { UniquePlayerFighter::SetSp(value); }
    int32_t formedIndex() const override { return UniquePlayerFighter::formedIndex; }
    void SetFormedIndex(int32_t value) override { UniquePlayerFighter::formedIndex = value; }
    void SetOnDeadAnimationEnd(std::function<void()> callback) override {
        // Drops the view the fighter passes along. The inner check matters because calling an
        // empty std::function throws.
        onDeadAnimationEnd = [callback = std::move(callback)](IUniquePlayerView*) {
            if (callback) callback();
        };
    }
    void EnterDeadAtPlacement() override {
        // The flag and the hit points are set before the state changes, so whatever
        // SetCurrentState runs already finds both in place.
        isDeadAnimationEnd = true;
        hp = BigInteger(0);
        SetCurrentState(CharaViewState::Dead);
        if (view) view->SetLastFrame(CharaAnimType::Die);
    }
};

}  // namespace

CharaViewBase::CharaViewBase() = default;
CharaViewBase::~CharaViewBase() = default;

void CharaViewBase::Setup(World* ownWorld) {
    world = ownWorld;
    ConsoleBattleView::Setup(fighterRef(), world ? world->characterSequence : nullptr,
                             world ? world->HeadlessBullets() : nullptr);
    // Made after the console view is bound, so the factory gets a view with its fighter attached.
    // Later setups keep the figure; if none was made, the next Setup asks again.
    if (!figure_)
        if (auto* factory = engine::Service<ViewFigureFactory>::Find())
            figure_ = factory->Create(*this);
}

void CharaViewBase::Rent() {
    // From serial 4, a rent makes 5 and a handle taken now stores 5; the return makes 6 and the
    // next rent 7, so that handle never matches again.
    ++life_->serial;
    ConsoleBattleView::Rent();
    // The view is reused, so the last soldier's effect must not carry over.
    hasHolyEffect = false;
    if (figure_) figure_->OnRent();
}

void CharaViewBase::SetPosition(float newX, float newY, float newZ) {
    // y and z go in before SetX, because SetX is what syncs the figure. Writing y or z directly
    // triggers no sync.
    y = newY;
    z = newZ;
    SetX(newX);
}

void CharaViewBase::SetX(float value) {
    ConsoleBattleView::SetX(value);
    if (figure_) figure_->SyncPosition();
}

engine::Vector3 CharaViewBase::position() const {
    return figure_ ? figure_->position() : engine::Vector3{x(), y, z};
}

engine::Vector3 CharaViewBase::hitPosition() const {
    return figure_ ? figure_->hitPosition() : ConsoleBattleView::hitPosition();
}

float CharaViewBase::camDistance2() const {
    return figure_ ? figure_->camDistance2() : ConsoleBattleView::camDistance2();
}

float CharaViewBase::PlayAttack(const AttackInfo& attackInfo) {
    // One side or the other plays the attack, never both: with a figure the console version does
    // not run.
    if (!figure_) return ConsoleBattleView::PlayAttack(attackInfo);
    return figure_->PlayAttack(attackInfo);
}

IBulletView* CharaViewBase::RentBullet(BulletType bulletType) {
    // A drawn view decides itself: a drawn projectile where the world has one of the kind, else
    // a headless one (HeadlessBullet).
    if (figure_) return figure_->RentBullet(bulletType);
    return ConsoleBattleView::RentBullet(bulletType);
}

IBulletView* CharaViewBase::HeadlessBullet(BulletType bulletType) {
    // The qualified call skips this class's RentBullet, which would hand the request back to the
    // figure, so a figure can use this as its fallback without looping.
    return ConsoleBattleView::RentBullet(bulletType);
}

void CharaViewBase::PlayDamageOnHit(DamageType damageType) {
    if (figure_) figure_->PlayDamageOnHit(damageType);
}

void CharaViewBase::SetParam(IParams& param) {
    ConsoleBattleView::SetParam(param);
    if (figure_) figure_->SetParam(param);
}

void CharaViewBase::OnSetup() {
    if (figure_) figure_->OnSetup();
}

void CharaViewBase::OnDamage(const DefendInfo& info, DamageEffectType effectType) {
    ConsoleBattleView::OnDamage(info, effectType);
    if (figure_) figure_->OnDamage(info, effectType);
}

void CharaViewBase::PlayHitEffect(DamageType damageType) {
    if (figure_) figure_->PlayHitEffect(damageType);
}

void CharaViewBase::UpdateHp(BigInteger currentHp, BigInteger maxHp) {
    ConsoleBattleView::UpdateHp(currentHp, maxHp);
    if (figure_) figure_->UpdateHp(currentHp, maxHp);
}

void CharaViewBase::Play(CharaAnimType type) {
    if (figure_) figure_->Play(type);
}

void CharaViewBase::ReflectAnimSpeed() {
    if (figure_) figure_->ReflectAnimSpeed();
}

void CharaViewBase::PlayDead() {
    // The figure stamps nothing: the death time and the monster's report come from the console
    // view, after the figure has started the death.
    if (figure_) figure_->PlayDead();
    ConsoleBattleView::PlayDead();
}

void CharaViewBase::SetLastFrame(CharaAnimType type) {
    if (figure_) figure_->SetLastFrame(type);
}

void CharaViewBase::SetViewDirection(float direction) {
    if (figure_) figure_->SetViewDirection(direction);
}

void CharaViewBase::Return() {
    // Advanced before the wind-down, so handles already answer null while the figure and the
    // console view are returning.
    ++life_->serial;
    if (figure_) figure_->OnReturn();
    ConsoleBattleView::Return();
}

PlayerViewHandle::PlayerViewHandle(PlayerView* view) {
    // A view that is not rented leaves the handle empty; its weak life then never locks and get()
    // answers null.
    if (!view || !view->isRent()) return;
    view_ = view;
    life_ = view->serviceLife();
    serial_ = view->serviceSerial();
}

PlayerView* PlayerViewHandle::get() const {
    // The view owns the life and hands out only weak references, so a destroyed view fails the
    // lock and view_ is not touched.
    const std::shared_ptr<const ViewServiceLife> life = life_.lock();
    if (!life || life->serial != serial_) return nullptr;
    return view_;
}

void CharaViewBase::Rebirth() {
    if (figure_) figure_->Rebirth();
}

bool CharaViewBase::touchable() const {
    if (figure_) return figure_->touchable();
    return isActive() && !fighter().isDead();
}

void CharaViewBase::AttachHolyEffect() {
    hasHolyEffect = true;
    if (figure_) figure_->AttachHolyEffect();
}

void CharaViewBase::PlayHpView(BigInteger current, BigInteger maxHp, float) {
    // The duration is ignored here: the bar goes straight to the current value.
    UpdateHp(current, maxHp);
}

bool CharaViewBase::IsOnScreen(float margin) const {
    const ScreenManager* screen = Mgr::ScreenOrNull();
    return screen && !screen->isOutOfScreen(x(), margin);
}

void PlayerView::Setup(World* ownWorld) {
    // Must come before the base Setup, which calls fighterRef() and so dereferences fighter_. Made
    // here and not in a constructor, so that a derived view's CreateFighter is the one that runs;
    // a repeated Setup keeps the same fighter.
    if (!fighter_) fighter_ = CreateFighter();
    CharaViewBase::Setup(ownWorld);
}

std::unique_ptr<Fighter> PlayerView::CreateFighter() {
    return std::make_unique<PlayerFighter>(this);
}

void UniquePlayerView::UpdateSp(BigInteger current, BigInteger maxSp) {
    if (IViewFigure* drawn = figure()) drawn->UpdateSp(current, maxSp);
}

std::unique_ptr<Fighter> UniquePlayerView::CreateFighter() {
    std::unique_ptr<Fighter> made;
    if (auto* factory = engine::Service<UniquePlayerFighterFactory>::Find())
        made = factory->Create(this);
    if (!made) made = std::make_unique<PooledUniquePlayerFighter>(this);
    // Borrowed pointer into the fighter that fighter_ will own; moving the unique_ptr out does not
    // move the object, so it stays valid.
    unique_ = dynamic_cast<IUniquePlayerFighter*>(made.get());
    // A factory's fighter that lacks the interface is dropped for the pooled one, so uFighter() is
    // set once Setup has run.
    if (!unique_) {
        made = std::make_unique<PooledUniquePlayerFighter>(this);
        unique_ = dynamic_cast<IUniquePlayerFighter*>(made.get());
    }
    return made;
}

}  // namespace solvane
