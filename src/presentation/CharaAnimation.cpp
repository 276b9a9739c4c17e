/*
 * Turns play requests by animation type into frames and frame times on a flip-book renderer, or
 * into parameters on an animator. Both kinds shift the current type to the previous one at a
 * request. The flip-book kind needs OnSetup first, which binds the parameters and loads the assets
 * that later requests look up; each new request first finishes the pending run. The animator kind
 * learns of an ending only through the state exit it subscribes to in OnStart, which then fires
 * the callback PlayOnce stored.
 */
#include "presentation/CharaAnimation.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "presentation/FlipAnimAssets.h"

namespace solvane {

namespace {
// The types that have flip-book frames. A request for another type is still recorded as current,
// but leaves the renderer's frames as they are.
bool IsDrawn(CharaAnimType t) {
    return t == CharaAnimType::Idle || t == CharaAnimType::Walk || t == CharaAnimType::Attack ||
           t == CharaAnimType::Die || t == CharaAnimType::Joy;
}
}  // namespace

// --- CharaFlipAnimation ------------------------------------------------------------------------

engine::SpriteRenderer* CharaFlipAnimation::Renderer() const {
    DraviUtils::FlipAnimSprRenderer* a = animator.get();
    return a ? a->sprRenderer.get() : nullptr;
}

void CharaFlipAnimation::OnSetup(const IVisualParams& p) {
    LoadResources(p);
    currentAnimType_ = CharaAnimType::None;
    if (engine::SpriteRenderer* r = Renderer()) {
        fade_.Kill(false);  // a fade-out still running must not take the new figure away
        // PlayFadeOut takes the alpha to 0, so a reused figure has to be made opaque again.
        engine::Color c = r->color();
        c.a = 1;
        r->SetColor(c);
        r->SetFlipX(p.flipX());
    }
}

void CharaFlipAnimation::LoadResources(const IVisualParams& p) {
    // Only the pointer is kept; SpeedOf reads through it at each request, so the parameters must
    // stay alive until the next binding.
    param_ = &p;
    idleAnim = FlipAnimAssets::Get(p.idleAnimKey());
    attackAnim = FlipAnimAssets::Get(p.attackAnimKey());
    dieAnim = FlipAnimAssets::Get(p.dieAnimKey());
    walkAnim = FlipAnimAssets::Get(p.walkAnimKey());
    if (p.hasJoyAnimation()) joyAnim = FlipAnimAssets::Get(p.joyAnimKey());
}

const DraviUtils::FlipAnimInfo* CharaFlipAnimation::AssetOf(CharaAnimType t) const {
    switch (t) {
        case CharaAnimType::Idle:
            return idleAnim.get();
        case CharaAnimType::Walk:
            return walkAnim.get();
        case CharaAnimType::Attack:
            return attackAnim.get();
        case CharaAnimType::Die:
            return dieAnim.get();
        case CharaAnimType::Joy:
            return joyAnim.get();
        default:
            return nullptr;
    }
}

float CharaFlipAnimation::SpeedOf(CharaAnimType t) const {
    if (!param_) return 0;
    switch (t) {
        case CharaAnimType::Walk:
            return param_->walkAnimSpd();
        case CharaAnimType::Attack:
            return param_->atkAnimSpd();
        case CharaAnimType::Idle:
        case CharaAnimType::Die:
        case CharaAnimType::Joy:
            return param_->animSpd();
        default:
            return 0;
    }
}

// Repeating a type makes both fields equal: Idle, Attack, Attack ends with Attack as the previous
// type too.
void CharaFlipAnimation::Begin(CharaAnimType t) {
    prevAnimType_ = currentAnimType_;
    currentAnimType_ = t;
}

// Loops a type with the asset's own frame time counted in. With a speed of 0.05, an asset at 0.2 s
// a frame and m = 2, each frame shows for 0.05 x (0.2 / 0.1) x 2 = 0.2 s.
void CharaFlipAnimation::Play(CharaAnimType t, float m) {
    DraviUtils::FlipAnimSprRenderer* a = animator.get();
    if (!a) return;
    // Completing a pending one-shot run may switch the animation through the view; this
    // request comes after it and wins.
    a->Kill(true);
    // Read again because the completion callback may have destroyed the renderer.
    a = animator.get();
    if (!a) return;
    a->SetLoopCount(-1);
    // Comes after the Kill, so if the callback itself switched to Idle, Idle is what gets recorded
    // as the previous type.
    Begin(t);
    // A type whose asset is missing restarts the frames already set.
    if (IsDrawn(t))
        if (const DraviUtils::FlipAnimInfo* asset = AssetOf(t))
            a->SetSprites(asset->sprites, LoopSecPerFrame(*asset, SpeedOf(t), m));
    a->Restart();
}

void CharaFlipAnimation::PlayOnce(CharaAnimType t, float m, std::function<void()> onComplete) {
    DraviUtils::FlipAnimSprRenderer* a = animator.get();
    if (!a) return;
    a->Kill(true);
    a = animator.get();
    if (!a) return;
    // The old callback has had its turn in Kill. The new one is installed only once the frames are
    // set, just before the run starts.
    a->onComplete = nullptr;
    Begin(t);
    // No asset factor here: frame k shows k x speed x m after the call, which the hit delay of
    // an attack counts on.
    if (IsDrawn(t))
        if (const DraviUtils::FlipAnimInfo* asset = AssetOf(t))
            a->SetSprites(asset->sprites, SpeedOf(t) * m);
    a->onComplete = std::move(onComplete);
    a->PlayOnce();
}

// Holds the final pose by playing a run of one frame, the asset's last, with no completion
// callback.
void CharaFlipAnimation::SetLastFrame(CharaAnimType t) {
    DraviUtils::FlipAnimSprRenderer* a = animator.get();
    if (!a) return;
    a->Kill(true);
    a = animator.get();
    if (!a) return;
    a->onComplete = nullptr;
    Begin(t);
    // An asset without frames is passed over, since back() on an empty list is undefined.
    if (IsDrawn(t))
        if (const DraviUtils::FlipAnimInfo* asset = AssetOf(t); asset && !asset->sprites.empty())
            a->SetSprites({asset->sprites.back()});
    a->PlayOnce();
}

// Changes the pace of the current type by the loop rule, without setting the frames again or
// touching the recorded types.
void CharaFlipAnimation::SetAnimSpeed(float m) {
    DraviUtils::FlipAnimSprRenderer* a = animator.get();
    if (!a || !IsDrawn(currentAnimType_)) return;
    if (const DraviUtils::FlipAnimInfo* asset = AssetOf(currentAnimType_))
        a->SetSecPerSpr(LoopSecPerFrame(*asset, SpeedOf(currentAnimType_), m));
}

// Bypasses Begin, so the current and previous types still name the last request by type.
void CharaFlipAnimation::SetSprites(const DraviUtils::FlipAnimInfo& asset, float speed, float m) {
    if (DraviUtils::FlipAnimSprRenderer* a = animator.get())
        a->SetSprites(asset.sprites, LoopSecPerFrame(asset, speed, m));
}

void CharaFlipAnimation::SetAnimSpeed(const DraviUtils::FlipAnimInfo& asset, float speed, float m) {
    if (DraviUtils::FlipAnimSprRenderer* a = animator.get())
        a->SetSecPerSpr(LoopSecPerFrame(asset, speed, m));
}

bool CharaFlipAnimation::IsSameAnimationPlaying(CharaAnimType t) const {
    return IsPlaying() && t == currentAnimType_;
}

bool CharaFlipAnimation::IsPlaying() const {
    const DraviUtils::FlipAnimSprRenderer* a = animator.get();
    return a && !a->isPaused();
}

// Completes the pending run rather than dropping it, so its callback may run inside this call.
void CharaFlipAnimation::Kill() {
    if (DraviUtils::FlipAnimSprRenderer* a = animator.get()) a->Kill(true);
}

void CharaFlipAnimation::PlayFadeOut() {
    engine::SpriteRenderer* r = Renderer();
    if (!r) return;
    // The link ties the fade to the figure's object, and the kept killer lets OnSetup end it early
    // when the figure is reused.
    fade_ = TarvoTween::TarvoTweenUtil::DoFade(r, 0, kFadeOutSeconds)
                ->SetLink(r->gameObject())
                ->GetKiller();
}

void CharaFlipAnimation::OnReturn() {
    if (engine::SpriteRenderer* r = Renderer()) r->SetSprite(nullptr);
}

// --- MyAnimatorState ---------------------------------------------------------------------------

int MyAnimatorState::Event::Subscribe(Handler handler) {
    // Ids start at 1, which leaves 0 free to mean "not subscribed" in CharaAnimatorAnimation.
    const int id = nextId_.fetch_add(1);
    std::shared_ptr<const List> cur = list_.load();
    std::shared_ptr<const List> next;
    do {
        // A failed exchange reloads cur, so the copy is built anew from the list that won. The
        // handler is copied, not moved, because the loop may need it again.
        auto copy = std::make_shared<List>(*cur);
        copy->push_back({id, handler});
        next = std::move(copy);
    } while (!list_.compare_exchange_weak(cur, next));
    return id;
}

// An unknown id just swaps in an equal list. An Invoke that already took its snapshot still calls
// the removed handler.
void MyAnimatorState::Event::Unsubscribe(int id) {
    std::shared_ptr<const List> cur = list_.load();
    std::shared_ptr<const List> next;
    do {
        auto copy = std::make_shared<List>();
        for (const Entry& e : *cur)
            if (e.id != id) copy->push_back(e);
        next = std::move(copy);
    } while (!list_.compare_exchange_weak(cur, next));
}

void MyAnimatorState::Event::Invoke() const {
    // A snapshot: handlers may subscribe or unsubscribe while it runs.
    const std::shared_ptr<const List> list = list_.load();
    for (const Entry& e : *list)
        if (e.handler) e.handler();
}

bool MyAnimatorState::Event::empty() const {
    return list_.load()->empty();
}

void MyAnimatorState::OnStateEnter(engine::Animator&, int) {
    onStateEnter.Invoke();
}
void MyAnimatorState::OnStateExit(engine::Animator&, int) {
    onStateExit.Invoke();
}

// --- CharaAnimatorAnimation --------------------------------------------------------------------

int CharaAnimatorAnimation::Attack() {
    static const int id = engine::Animator::StringToHash("attack");
    return id;
}
int CharaAnimatorAnimation::Type() {
    static const int id = engine::Animator::StringToHash("type");
    return id;
}

CharaAnimatorAnimation::~CharaAnimatorAnimation() {
    // The handler captures this object, so it must not stay in the list. Holding state_ shared
    // keeps that list alive even when the controller has gone.
    if (state_ && subscription_ != 0) state_->onStateExit.Unsubscribe(subscription_);
}

void CharaAnimatorAnimation::OnSetup(const IVisualParams& p) {
    currentAnimType_ = CharaAnimType::None;
    paramMaster_ = &p;
    // Undoes the deactivation made by OnReturn.
    if (engine::Animator* a = animator.get()) a->gameObject()->SetActive(true);
}

void CharaAnimatorAnimation::OnStart() {
    engine::Animator* a = animator.get();
    // Subscribes once for the object's lifetime. The subscription survives OnReturn, so a later
    // OnStart adds no second handler and an exit is reported once.
    if (!a || !a->controller() || subscription_ != 0) return;
    // Held shared: the behaviour lives in the controller, which may go before this object.
    for (const auto& s : a->controller()->states) {
        for (const auto& b : s.behaviours)
            if (auto found = std::dynamic_pointer_cast<MyAnimatorState>(b)) {
                state_ = std::move(found);
                break;
            }
        // The first MyAnimatorState found, in state order, is the only one listened to.
        if (state_) break;
    }
    if (!state_) return;  // without one no completion is reported
    subscription_ = state_->onStateExit.Subscribe([this] { OnStateExit(); });
}

void CharaAnimatorAnimation::OnReturn() {
    if (engine::Animator* a = animator.get()) a->gameObject()->SetActive(false);
}

void CharaAnimatorAnimation::Play(CharaAnimType t, float) {
    prevAnimType_ = currentAnimType_;
    currentAnimType_ = t;
    engine::Animator* a = animator.get();
    if (!a) return;
    // An attack only fires the trigger and leaves the "type" integer at its former value, unlike
    // PlayOnce, which sets both.
    if (t == CharaAnimType::Attack)
        a->SetTrigger(Attack());
    else
        a->SetInteger(Type(), static_cast<int>(t));
}

void CharaAnimatorAnimation::PlayOnce(CharaAnimType t, float, std::function<void()> onComplete) {
    // Replaces a callback still waiting, without calling it. It is stored even when the animator
    // is gone.
    OnComplete = std::move(onComplete);
    prevAnimType_ = currentAnimType_;
    currentAnimType_ = t;
    engine::Animator* a = animator.get();
    if (!a) return;
    // Set before the trigger, so the integer already holds the new type when the trigger is
    // raised.
    a->SetInteger(Type(), static_cast<int>(t));
    if (t == CharaAnimType::Attack) a->SetTrigger(Attack());
}

void CharaAnimatorAnimation::InvokeOnComplete() {
    if (!OnComplete) return;
    // Emptied before the call, because the callback may itself call PlayOnce and store a new one,
    // which clearing afterwards would erase.
    std::function<void()> taken = std::move(OnComplete);
    OnComplete = nullptr;
    taken();
}

bool CharaAnimatorAnimation::IsPlaying() const {
    const engine::Animator* a = animator.get();
    // The whole part of normalizedTime counts finished passes, so 0.5 is playing while 1.2 is not,
    // even in a looping state. Only layer 0 is asked.
    return a && a->GetCurrentAnimatorStateInfo(0).normalizedTime < 1;
}

bool CharaAnimatorAnimation::IsSameAnimationPlaying(CharaAnimType t) const {
    return IsPlaying() && t == currentAnimType_;
}

}  // namespace solvane
