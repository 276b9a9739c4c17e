#pragma once
// The tweening library: tweens of a value through a getter and a setter, sequences of tweens,
// eases, delays, loops, callbacks, kill by target or id. Tweens are driven by Tweens::Update once
// per frame (the runtime does it); every tween is a handle that reads as inactive once its tween
// is gone, so keeping a stale handle is always safe.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace engine {

enum class LoopType {
    Restart,      // every cycle runs from the start value to the end value
    Yoyo,         // odd cycles run backwards
    Incremental,  // every cycle continues from where the last one ended
};

// Groups tweens for kill, pause and play by id: a number or a text.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::int64_t number) : kind_(1), number_(number) {}
    TweenId(std::int32_t number) : kind_(1), number_(number) {}
    TweenId(std::string text) : kind_(2), text_(std::move(text)) {}
    TweenId(const char* text) : kind_(2), text_(text) {}
    bool IsSet() const { return kind_ != 0; }
    bool operator==(const TweenId&) const = default;

private:
    int kind_ = 0;
    std::int64_t number_ = 0;
    std::string text_;
};

namespace tween_detail {
struct TweenCore;
}

class Tween {
public:
    Tween() = default;

    // Exists: not killed. A tween that completed is killed unless auto-kill was switched off.
    bool IsActive() const;
    // Active, started or waiting for its delay, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& other) const {
        return core_ == other.core_ && generation_ == other.generation_;
    }

    // Settings; they are meant to be made before the tween's first update.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: the number of cycles, -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is read as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Runs on unscaled frame time (ignores the time scale).
    Tween& SetUnscaledTime(bool unscaled = true);
    // The tween is killed, without completing, at the first update at which isAlive() is false.
    Tween& SetLink(std::function<bool()> isAlive);
    // Like a link, for the target a shortcut writes to: the tween dies quietly once it is gone.
    Tween& SetTargetLife(std::function<bool()> isAlive);
    Tween& SetId(TweenId id);
    Tween& SetTarget(const void* target);
    Tween& SetAutoKill(bool autoKill);

    Tween& OnStart(std::function<void()> callback);         // once, when the delay has passed
    Tween& OnUpdate(std::function<void()> callback);        // every time the value is set
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of every cycle
    Tween& OnComplete(std::function<void()> callback);      // at the end of the last cycle
    Tween& OnKill(std::function<void()> callback);  // when it is killed (also after completing)

    // Control. Tweens nested in a sequence are driven by their sequence and ignore these.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    void Restart(bool includeDelay = true);
    void Rewind(bool includeDelay = true);
    // Moves to a position (seconds from the start, loops included, delay excluded).
    void Goto(float position, bool andPlay = false);

    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    TweenId Id() const;
    const void* Target() const;

protected:
    Tween(tween_detail::TweenCore* core, std::uint32_t generation)
        : core_(core), generation_(generation) {}
    tween_detail::TweenCore* Live() const;
    tween_detail::TweenCore* Controllable() const;

    tween_detail::TweenCore* core_ = nullptr;
    std::uint32_t generation_ = 0;
    friend class Tweens;
    friend class Sequence;
};

// A tween made of other tweens and callbacks laid out on one time line.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the time line.
    Sequence& Append(Tween tween);
    // At the start of the last item appended, joined or inserted.
    Sequence& Join(Tween tween);
    Sequence& Insert(float position, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float position, std::function<void()> callback);

private:
    using Tween::Tween;
    friend class Tweens;
};

class Tweens {
public:
    // The game sets this once at start; going past it logs a warning and raises it.
    static void SetCapacity(int tweeners, int sequences);
    static int TweenerCapacity();
    static int SequenceCapacity();

    // Advances every tween by one frame.
    static void Update(float deltaTime, float unscaledDeltaTime);

    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                    float duration) {
        return Create(std::make_unique<tween_detail::TweenValue<T>>(std::move(getter),
                                                                    std::move(setter), endValue),
                      duration);
    }
    static Sequence NewSequence();
    // A tween of no value that calls back after the delay.
    static Tween DelayedCall(float delay, std::function<void()> callback,
                             bool unscaledTime = false);

    // Each returns the number of tweens it acted on.
    static int Kill(const void* target, bool complete = false);
    static int KillById(const TweenId& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int PauseById(const TweenId& id);
    static int PlayById(const TweenId& id);
    static int TogglePauseById(const TweenId& id);
    static int RestartById(const TweenId& id);
    static int RewindById(const TweenId& id);
    static int CompleteById(const TweenId& id);
    static bool IsTweening(const void* target);

    static int ActiveTweeners();
    static int ActiveSequences();

    // Kills every tween without callbacks and restores the default capacity (test fixtures).
    static void Reset();

private:
    static Tween Create(std::unique_ptr<tween_detail::ValueBase> value, float duration);
};

}  // namespace engine
