#pragma once
// How a fighter's figure animates. The animation decides timing only: which frames show for how
// long, when a one-shot run ends and what the previous animation was. Two kinds: flip-book
// frames on the figure's sprite (almost every fighter), and a state-machine animator driven by
// the "attack" trigger and the "type" integer (the few figures made with keyframes), whose
// states report their exits through MyAnimatorState.
//
// The speed parameters of the visual parameters are seconds per frame at multiplier 1 for a
// flip-book at the default 0.1 s a frame. A loop scales them by the asset's own frame time; a
// one-shot run does not, so frame k of an attack shows k x atkAnimSpd x multiplier after the
// call, which is the hit delay the fighter view waits for.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleRecords.h"
#include "battle/IVisualParams.h"
#include "engine/Object.h"
#include "engine/world/Animator.h"
#include "foundation/scene/FlipAnimation.h"
#include "foundation/scene/TarvoTween.h"

namespace solvane {

class ICharaViewAnimation {
public:
    virtual ~ICharaViewAnimation() = default;
    // The type current before the last play request.
    virtual CharaAnimType prevAnimType() const = 0;
    // The type of the last play request (None after set-up).
    virtual CharaAnimType currentAnimType() const = 0;
    // Binds the fighter's visual parameters (every rent); they must outlive the binding.
    virtual void OnSetup(const IVisualParams& param) = 0;
    virtual void OnStart() = 0;
    virtual void OnReturn() = 0;
    virtual void LoadResources(const IVisualParams& param) = 0;
    virtual void PlayFadeOut() = 0;
    virtual bool IsSameAnimationPlaying(CharaAnimType type) const = 0;
    virtual void Play(CharaAnimType type, float speedMultiplier) = 0;
    virtual void PlayOnce(CharaAnimType type, float speedMultiplier,
                          std::function<void()> onComplete) = 0;
    virtual void SetLastFrame(CharaAnimType type) = 0;
    virtual void SetAnimSpeed(float speedMultiplier) = 0;
};

class CharaFlipAnimation : public ICharaViewAnimation {
public:
    static constexpr const char* EliteSuffix = "_elite";
    static constexpr float kFadeOutSeconds = 0.32f;

    engine::WeakRef<DraviUtils::FlipAnimSprRenderer> animator;
    using Asset = std::shared_ptr<const DraviUtils::FlipAnimInfo>;
    Asset idleAnim, attackAnim, dieAnim, walkAnim, joyAnim;

    CharaAnimType prevAnimType() const override { return prevAnimType_; }
    CharaAnimType currentAnimType() const override { return currentAnimType_; }
    void OnSetup(const IVisualParams& param) override;
    void OnStart() override {}
    void OnReturn() override;
    void LoadResources(const IVisualParams& param) override;
    void PlayFadeOut() override;
    bool IsSameAnimationPlaying(CharaAnimType type) const override;
    void Play(CharaAnimType type, float speedMultiplier) override;
    void PlayOnce(CharaAnimType type, float speedMultiplier,
                  std::function<void()> onComplete) override;
    void SetLastFrame(CharaAnimType type) override;
    void SetAnimSpeed(float speedMultiplier) override;

    bool IsPlaying() const;
    void Kill();
    DraviUtils::FlipAnimSprRenderer* GetAnimator() const { return animator.get(); }
    // The loop frame time rule for an explicit asset: speed x (secPerFrame / 0.1) x multiplier.
    void SetSprites(const DraviUtils::FlipAnimInfo& asset, float speed, float speedMultiplier);
    void SetAnimSpeed(const DraviUtils::FlipAnimInfo& asset, float speed, float speedMultiplier);

    // The asset and the speed parameter of a type; none / 0 outside Idle..Joy or without
    // parameters.
    const DraviUtils::FlipAnimInfo* AssetOf(CharaAnimType type) const;
    float SpeedOf(CharaAnimType type) const;
    static float LoopSecPerFrame(const DraviUtils::FlipAnimInfo& asset, float speed, float m) {
        return speed * (asset.secPerFrame / 0.1f) * m;
    }

private:
    void Begin(CharaAnimType type);
    engine::SpriteRenderer* Renderer() const;

    CharaAnimType prevAnimType_ = CharaAnimType::None;
    CharaAnimType currentAnimType_ = CharaAnimType::None;
    const IVisualParams* param_ = nullptr;
    TarvoTween::TarvoTweenKiller fade_;
};

// Placed on an animator's states: reports entering and leaving them. Subscribing and
// unsubscribing swap the handler list atomically (compare-and-swap), so they are safe from any
// thread; the notices themselves come on the main thread.
class MyAnimatorState : public engine::StateMachineBehaviour {
public:
    class Event {
    public:
        using Handler = std::function<void()>;
        // Returns the id Unsubscribe takes.
        int Subscribe(Handler handler);
        void Unsubscribe(int id);
        void Invoke() const;
        bool empty() const;

    private:
        struct Entry {
            int id;
            Handler handler;
        };
        using List = std::vector<Entry>;
        std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
        std::atomic<int> nextId_{1};
    };
    Event onStateEnter;
    Event onStateExit;

    void OnStateEnter(engine::Animator& animator, int stateHash) override;
    void OnStateExit(engine::Animator& animator, int stateHash) override;
};

class CharaAnimatorAnimation : public ICharaViewAnimation {
public:
    static int Attack();  // the trigger "attack"
    static int Type();    // the integer "type"

    engine::WeakRef<engine::Animator> animator;
    std::function<void()> OnComplete;

    CharaAnimatorAnimation() = default;
    // Its state subscription calls back into this object.
    CharaAnimatorAnimation(const CharaAnimatorAnimation&) = delete;
    CharaAnimatorAnimation& operator=(const CharaAnimatorAnimation&) = delete;
    ~CharaAnimatorAnimation() override;

    CharaAnimType prevAnimType() const override { return prevAnimType_; }
    CharaAnimType currentAnimType() const override { return currentAnimType_; }
    void OnSetup(const IVisualParams& param) override;
    void OnStart() override;
    void OnReturn() override;
    void LoadResources(const IVisualParams& param) override { paramMaster_ = &param; }
    // The keyframed figures fade, hold and pace themselves.
    void PlayFadeOut() override {}
    bool IsSameAnimationPlaying(CharaAnimType type) const override;
    // The multiplier is ignored.
    void Play(CharaAnimType type, float speedMultiplier) override;
    void PlayOnce(CharaAnimType type, float speedMultiplier,
                  std::function<void()> onComplete) override;
    void SetLastFrame(CharaAnimType) override {}
    void SetAnimSpeed(float) override {}

    bool IsPlaying() const;
    void InvokeOnComplete();
    void OnStateExit() { InvokeOnComplete(); }
    const IVisualParams* param() const { return paramMaster_; }

private:
    CharaAnimType prevAnimType_ = CharaAnimType::None;
    CharaAnimType currentAnimType_ = CharaAnimType::None;
    const IVisualParams* paramMaster_ = nullptr;
    std::shared_ptr<MyAnimatorState> state_;
    int subscription_ = 0;
};

}  // namespace solvane
