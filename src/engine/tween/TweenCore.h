#pragma once
// Internal state of one tween or sequence (not part of the library's interface).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween_detail {

enum class Kind { Tweener, Sequence };

struct TweenCore;

struct SequenceItem {
    float start = 0;
    TweenCore* child = nullptr;      // a nested tween, or
    std::function<void()> callback;  // a callback at `start`
    bool fired = false;              // callback already called in this cycle
};

struct TweenCore {
    Kind kind = Kind::Tweener;
    std::uint32_t generation = 1;
    bool alive = false;

    std::unique_ptr<ValueBase> value;  // none for sequences and delayed calls
    float duration = 0;                // one cycle (sequences: computed from their items)
    float delay = 0;
    Ease ease = Ease::Unset;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaled = false;
    bool autoKill = true;
    std::function<bool()> link;
    std::function<bool()> targetLife;
    TweenId id;
    const void* target = nullptr;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Play state.
    float delayElapsed = 0;
    bool delayDone = false;   // the delay has passed (the tween is running)
    bool startFired = false;  // on-start was called
    bool captured = false;    // the start value was read
    bool paused = false;
    bool complete = false;
    int cycle = 0;    // cycles completed (the one being played)
    float local = 0;  // position in the current cycle

    TweenCore* parent = nullptr;  // the sequence that drives it
    std::vector<SequenceItem> items;
    float lastItemStart = 0;
    float lastSequenceTime = 0;
};

}  // namespace engine::tween_detail
