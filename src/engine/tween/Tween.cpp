/*
 * Runs tweens and sequences from a pool of reusable cores held in one process-wide registry, to
 * which handles refer by pointer and generation. Each frame Tweens::Update walks the root cores;
 * Advance turns frame time into a cycle and a local time, and Render turns those into a value or,
 * for a sequence, into calls of DriveNested on its children. User callbacks run in the midst of
 * this and may kill, create or reset tweens, so the code checks `alive` again after them and walks
 * lists by index. Killing only marks a core; Recycle returns it to the free list once the
 * outermost update has ended.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {

using tween_detail::Kind;
using tween_detail::SequenceItem;
using tween_detail::TweenCore;

namespace {

// A frame that lands within this of a boundary (the end of a delay, a cycle or a callback's
// position) counts as reaching it, so sums of frame times such as 3 x 0.1 s reach 0.3 s.
constexpr float kEps = 1e-5f;
// Capacities are thresholds for a warning, not limits: Acquire still hands out a core beyond them.
constexpr int kDefaultTweeners = 200;
constexpr int kDefaultSequences = 50;

struct Registry {
    // Owns every core through a pointer, so a core keeps its address when the vector grows. Cores
    // are blanked and reused but not freed, which lets a stale handle still read the generation of
    // its core.
    std::vector<std::unique_ptr<TweenCore>> pool;
    std::vector<TweenCore*> freeList;
    std::vector<TweenCore*>
        roots;  // creation order; dead and nested ones are dropped after each update
    std::vector<TweenCore*> dead;  // killed, recycled after the update that is running
    int tweenerCapacity = kDefaultTweeners;
    int sequenceCapacity = kDefaultSequences;
    int liveTweeners = 0;
    int liveSequences = 0;
    // Depth of running Update calls; above one when a callback calls Update itself.
    int updating = 0;
    bool hooked = false;
};

// Built on first use, so tweens made during static initialization find it ready.
Registry& R() {
    static Registry registry;
    return registry;
}

// Exceptions stop here and are logged, so one failing callback does not cut short the update of
// the other tweens.
void Call(const std::function<void()>& callback) {
    if (!callback) return;
    // A copy: the callback may replace itself on its own tween while it runs.
    auto copy = callback;
    try {
        copy();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Exception in a tween callback: ") + e.what());
    } catch (...) {
        Log::Exception("Exception in a tween callback");
    }
}

// An empty check means there is nothing to watch and counts as alive; a check that throws counts
// as gone.
bool Alive(const std::function<bool()>& check) {
    if (!check) return true;
    try {
        return check();
    } catch (...) {
        return false;
    }
}

// Length a tween takes up on a sequence's time line. With a delay of 0.5, a duration of 1 and 3
// loops it is 3.5; an endless tween counts as a single cycle.
float Span(const TweenCore& c) {
    return c.delay + c.duration * static_cast<float>(c.loops < 0 ? 1 : c.loops);
}

// Cycles count from 0, so under Yoyo cycles 1, 3, 5 run backwards.
bool IsBackwardCycle(const TweenCore& c, int cycle) {
    return c.loopType == LoopType::Yoyo && (cycle % 2) == 1;
}

// Fires onStart once in the life of the tween: Rewind leaves startFired set, so a restart does not
// repeat it. The callback may kill the tween, so callers test `alive` afterwards.
void EnsureStarted(TweenCore& c) {
    if (c.startFired) return;
    c.startFired = true;
    Call(c.onStart);
}

void Render(TweenCore& c, int cycle, float local);

// Gets the nested items ready for another pass over the sequence's time line.
void ResetCycle(TweenCore& c, int nextCycle) {
    if (c.kind != Kind::Sequence) return;
    // DriveItems finds its direction by comparing with this time, so it is set to the end the next
    // pass starts from. In a backward cycle of 2 s the first frame may land at 1.9, which is below
    // 2 and so reads as backward.
    c.lastSequenceTime = IsBackwardCycle(c, nextCycle) ? c.duration : 0.0f;
    for (auto& item : c.items) {
        item.fired = false;
        if (item.child) {
            // delayDone stays set on the child, so early in the next pass DriveNested still puts
            // it back to its start value until its slot is reached.
            item.child->cycle = 0;
            item.child->complete = false;
            ResetCycle(*item.child, 0);
        }
    }
}

// Drives a tween nested in a sequence to `raw` seconds after its slot on the time line.
void DriveNested(TweenCore& c, float raw) {
    if (!c.alive) return;
    // A child that has not been reached yet is left alone, so its start value is captured only
    // when its slot and delay have passed.
    if (raw < c.delay - kEps || raw < 0) {
        if (c.delayDone) {  // played back to before its start
            Render(c, 0, 0);
            c.cycle = 0;
            c.local = 0;
            c.complete = false;
        }
        return;
    }
    c.delayDone = true;
    EnsureStarted(c);
    if (!c.alive) return;
    const int loops = c.loops < 0 ? 1 : c.loops;
    const float d = c.duration;
    const float total = d * static_cast<float>(loops);
    // For example, with a delay of 0.5, a duration of 1 and 3 loops, raw 2.75 gives t 2.25, so
    // cycle 2 and local 0.25. A duration of 0 makes the total 0 and counts as at the end straight
    // away.
    const float t = std::clamp(raw - c.delay, 0.0f, total);
    const bool atEnd = t >= total - kEps;
    int cycle = loops - 1;
    float local = d;
    if (!atEnd && d > 0) {
        cycle = std::min(static_cast<int>(std::floor(t / d)), loops - 1);
        local = t - static_cast<float>(cycle) * d;
    }
    const int previous = c.cycle;
    if (c.kind == Kind::Sequence && cycle > previous) {
        Render(c, previous, d);  // finish the cycle that was left (its callbacks)
        ResetCycle(c, cycle);
    }
    Render(c, cycle, local);
    // One call for each cycle passed since the last drive: going from cycle 0 to 2 makes two. The
    // last cycle's own call comes from the end branch below, and playing backwards makes none.
    for (int i = previous; i < cycle && c.alive; ++i) Call(c.onStepComplete);
    c.cycle = cycle;
    c.local = local;
    // The flag keeps the end callbacks to one firing while the sequence runs on past this child.
    // Leaving the end clears it, so they fire again when the end is next reached.
    if (atEnd && !c.complete) {
        c.complete = true;
        Call(c.onStepComplete);
        if (c.alive) Call(c.onComplete);
    } else if (!atEnd) {
        c.complete = false;
    }
}

// Items are visited in the order they were added, and in reverse when time runs back. If two
// children move the same value 0 to 5 and then 5 to 10, going back to 0 writes 5 first and 0 last,
// which leaves the right value. Callback items fire only on the way forward.
void DriveItems(TweenCore& seq, float t) {
    const bool forward = t >= seq.lastSequenceTime;
    seq.lastSequenceTime = t;
    // Items added by a callback during this pass wait for the next one.
    const auto count = seq.items.size();
    for (std::size_t k = 0; k < count && seq.alive; ++k) {
        SequenceItem& item = seq.items[forward ? k : count - 1 - k];
        if (item.child) {
            DriveNested(*item.child, t - item.start);
        } else if (forward && !item.fired && t >= item.start - kEps) {
            // Set before the call: the callback may add items, which can reallocate the vector and
            // leave `item` dangling.
            item.fired = true;
            Call(item.callback);
        }
    }
}

// Sets the state at a position in a cycle: the value of a tween, the items of a sequence.
void Render(TweenCore& c, int cycle, float local) {
    const float d = c.duration;
    if (c.kind == Kind::Tweener) {
        if (c.value) {
            // The start value is read at the first render, after the delay, not when the tween is
            // made. The relative flag is used here too, so changing it later has no effect.
            if (!c.captured) c.value->Capture(c.relative);
            // A tween of no length goes straight to its end value.
            float t = d > 0 ? std::clamp(local / d, 0.0f, 1.0f) : 1.0f;
            // Time is mirrored before easing, so a backward cycle retraces the forward curve
            // exactly.
            if (IsBackwardCycle(c, cycle)) t = 1 - t;
            c.value->Apply(EaseCurve::Evaluate(c.ease, t),
                           c.loopType == LoopType::Incremental ? cycle : 0);
        }
        c.captured = true;
    } else {
        c.captured = true;
        float t = std::clamp(local, 0.0f, d);
        if (IsBackwardCycle(c, cycle)) t = d - t;
        // The ease of a sequence bends its whole time line; the children then apply their own
        // eases to the bent time.
        if (c.ease != Ease::Linear && d > 0) t = EaseCurve::Evaluate(c.ease, t / d) * d;
        DriveItems(c, t);
    }
    if (c.alive) Call(c.onUpdate);
}

void KillCore(TweenCore& c, bool complete);

void Finish(TweenCore& c) {
    // Set before the callback, so a Complete() made from inside it returns at once. Without
    // auto-kill the tween stays in this state, and Advance skips it until it is rewound or moved.
    c.complete = true;
    Call(c.onComplete);
    if (c.alive && c.autoKill) KillCore(c, false);
}

// Moves a root tween on by one frame.
void Advance(TweenCore& c, float dt) {
    if (c.paused || c.complete) return;
    if (!c.delayDone) {
        c.delayElapsed += dt;
        if (c.delayElapsed < c.delay - kEps) return;
        // The part of the frame beyond the delay goes to the first cycle: with a delay of 0.5,
        // 0.45 elapsed and a frame of 0.1, the tween starts 0.05 in.
        dt = std::max(0.0f, c.delayElapsed - c.delay);
        c.delayElapsed = c.delay;
        c.delayDone = true;
        EnsureStarted(c);
        if (!c.alive) return;
    }
    const float d = c.duration;
    float local = c.local + dt;
    // One long frame may finish several cycles. Each is rendered at its exact end and the rest is
    // carried over: with a duration of 1, a local time of 1.2 ends the cycle at 1 and goes on at
    // 0.2 in the next.
    while (c.alive) {
        const bool last = c.loops >= 0 && c.cycle >= c.loops - 1;
        if (local < d - kEps) {
            c.local = local;
            Render(c, c.cycle, local);
            return;
        }
        c.local = d;
        Render(c, c.cycle, d);
        if (!c.alive) return;
        Call(c.onStepComplete);
        if (!c.alive) return;
        if (last) {
            Finish(c);
            return;
        }
        ++c.cycle;
        local = std::max(0.0f, local - d);
        c.local = 0;
        ResetCycle(c, c.cycle);
        if (d <= 0 && c.loops < 0) return;  // an endless loop of no length runs one cycle a frame
    }
}

// Jumps to the end of the last cycle, or of the current one if the loop is endless. onComplete is
// called, but the tween's own onStepComplete is not.
void CompleteCore(TweenCore& c) {
    if (!c.alive || c.complete) return;
    if (!c.delayDone) {
        c.delayDone = true;
        c.delayElapsed = c.delay;
        EnsureStarted(c);
        if (!c.alive) return;
    }
    const int last = c.loops < 0 ? c.cycle : c.loops - 1;
    // A sequence with cycles left first plays out the current one, so its remaining callbacks
    // fire, and is then reset so that they can fire again in the last cycle. The cycles between
    // are not played.
    if (c.kind == Kind::Sequence && last > c.cycle) {
        Render(c, c.cycle, c.duration);
        if (!c.alive) return;
        ResetCycle(c, last);
    }
    c.cycle = last;
    c.local = c.duration;
    Render(c, last, c.duration);
    if (c.alive) Finish(c);
}

void KillCore(TweenCore& c, bool complete) {
    if (!c.alive) return;
    if (complete) CompleteCore(c);
    if (!c.alive) return;  // completing killed it (auto-kill)
    auto& r = R();
    // Cleared before the children and onKill are handled, so a kill made from a callback returns
    // at once and the core enters the dead list only once.
    c.alive = false;
    (c.kind == Kind::Sequence ? r.liveSequences : r.liveTweeners) -= 1;
    r.dead.push_back(&c);
    for (auto& item : c.items)
        if (item.child) KillCore(*item.child, false);
    Call(c.onKill);
}

void Rewind(TweenCore& c, bool includeDelay) {
    // A tween that has not rendered has no captured start value to go back to. The render comes
    // before ResetCycle because the old lastSequenceTime makes it run backwards; after a reset,
    // time 0 would read as forward and fire the callbacks placed at 0.
    if (c.captured) {
        Render(c, 0, 0);
        if (!c.alive) return;
    }
    c.cycle = 0;
    c.local = 0;
    c.complete = false;
    ResetCycle(c, 0);
    c.delayDone = false;
    // Skipping the delay marks it as fully elapsed, so the next Advance passes it and spends its
    // whole frame on the first cycle.
    c.delayElapsed = includeDelay ? 0.0f : c.delay;
}

void Recycle() {
    auto& r = R();
    // Dead cores must leave the roots before they reach the free list; a reused core would
    // otherwise be listed twice and advance twice a frame.
    std::erase_if(r.roots, [](TweenCore* c) { return !c->alive || c->parent; });
    for (TweenCore* c : r.dead) {
        // The higher generation is what makes handles to the old tween read as inactive once the
        // core is reused.
        const auto generation = c->generation + 1;
        *c = TweenCore{};
        c->generation = generation;
        r.freeList.push_back(c);
    }
    r.dead.clear();
}

void CheckCapacity(int live, int& capacity, const char* what) {
    if (live <= capacity) return;
    // At least doubles, so the warning stays rare: the 201st live tween raises 200 to 400.
    const int raised = std::max(live, capacity * 2);
    Log::WarningF(
        "Tween capacity reached: {} {} are alive, capacity raised from {} to {} (set a larger "
        "capacity at start)",
        live, what, capacity, raised);
    capacity = raised;
}

TweenCore* Acquire(Kind kind) {
    auto& r = R();
    TweenCore* c;
    if (!r.freeList.empty()) {
        c = r.freeList.back();
        r.freeList.pop_back();
    } else {
        r.pool.push_back(std::make_unique<TweenCore>());
        c = r.pool.back().get();
    }
    c->kind = kind;
    c->alive = true;
    if (kind == Kind::Sequence) {
        c->ease = Ease::Linear;
        CheckCapacity(++r.liveSequences, r.sequenceCapacity, "sequences");
    } else {
        CheckCapacity(++r.liveTweeners, r.tweenerCapacity, "tweens");
    }
    // Every core starts as a root, even one that will be nested. Nest sets its parent, after which
    // the walks pass over it and Recycle drops it from this list.
    r.roots.push_back(c);
    if (!r.hooked) {
        // Tweens run with the frame loop, after the per-frame updates.
        r.hooked = true;
        Runtime::afterUpdate().Subscribe(
            [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    }
    return c;
}

const TweenCore& Root(const TweenCore& c) {
    const TweenCore* p = &c;
    while (p->parent) p = p->parent;
    return *p;
}

template <class F>
int ForEachRoot(F&& matches, void (*action)(TweenCore&)) {
    auto& r = R();
    int count = 0;
    const std::size_t n = r.roots.size();
    for (std::size_t i = 0; i < n && i < r.roots.size(); ++i) {
        TweenCore* c = r.roots[i];
        if (!c->alive || c->parent || !matches(*c)) continue;
        action(*c);
        ++count;
    }
    return count;
}

}  // namespace

// --- Tween handle ---

TweenCore* Tween::Live() const {
    // The generation tells this handle's tween from a later one living in the same core.
    return core_ && core_->alive && core_->generation == generation_ ? core_ : nullptr;
}

TweenCore* Tween::Controllable() const {
    TweenCore* c = Live();
    return c && !c->parent ? c : nullptr;
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenCore* c = Live();
    if (!c) return false;
    // A nested tween moves only while its outermost sequence does, so pausing that sequence makes
    // its children read as not playing.
    const TweenCore& root = Root(*c);
    return !root.paused && !root.complete && !c->complete;
}

bool Tween::IsComplete() const {
    const TweenCore* c = Live();
    return c && c->complete;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Live()) c->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (auto* c = Live()) c->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* c = Live()) {
        // Negative counts become -1 for endless, and 0 becomes 1.
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopType = type;
    }
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (auto* c = Live()) c->relative = relative;
    return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (auto* c = Live()) c->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetLink(std::function<bool()> isAlive) {
    if (auto* c = Live()) c->link = std::move(isAlive);
    return *this;
}
Tween& Tween::SetTargetLife(std::function<bool()> isAlive) {
    if (auto* c = Live()) c->targetLife = std::move(isAlive);
    return *this;
}
Tween& Tween::SetId(TweenId id) {
    if (auto* c = Live()) c->id = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    if (auto* c = Live()) c->target = target;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* c = Live()) c->autoKill = autoKill;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* c = Live()) c->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* c = Live()) c->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto* c = Live()) c->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* c = Live()) c->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* c = Live()) c->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* c = Controllable()) KillCore(*c, complete);
}
void Tween::Complete() {
    if (auto* c = Controllable()) CompleteCore(*c);
}
void Tween::Pause() {
    if (auto* c = Controllable()) c->paused = true;
}
void Tween::Play() {
    if (auto* c = Controllable()) c->paused = false;
}
void Tween::TogglePause() {
    if (auto* c = Controllable()) c->paused = !c->paused;
}
void Tween::Restart(bool includeDelay) {
    if (auto* c = Controllable()) {
        // Qualified because the member Tween::Rewind hides the free function here.
        engine::Rewind(*c, includeDelay);
        c->paused = false;
    }
}
void Tween::Rewind(bool includeDelay) {
    if (auto* c = Controllable()) {
        engine::Rewind(*c, includeDelay);
        c->paused = true;
    }
}
// The delay is skipped, and onStart fires if it has not yet. With a duration of 2 and 3 loops,
// position 5 is cycle 2 at 1 s. Reaching the end of a finite tween completes it, which also kills
// it under auto-kill.
void Tween::Goto(float position, bool andPlay) {
    TweenCore* c = Controllable();
    if (!c) return;
    c->delayDone = true;
    c->delayElapsed = c->delay;
    EnsureStarted(*c);
    if (!c->alive) return;
    const float d = c->duration;
    position = std::max(0.0f, position);
    const bool finite = c->loops >= 0;
    const float total = finite ? d * static_cast<float>(c->loops) : position + d;
    int cycle = 0;
    float local = 0;
    const bool atEnd = finite && position >= total - kEps;
    if (atEnd) {
        cycle = c->loops - 1;
        local = d;
    } else if (d > 0) {
        cycle = static_cast<int>(std::floor(position / d));
        local = position - static_cast<float>(cycle) * d;
    }
    // Within the same cycle nothing is reset, so sequence callbacks that have already fired stay
    // fired.
    if (cycle != c->cycle) ResetCycle(*c, cycle);
    c->cycle = cycle;
    c->local = local;
    c->complete = false;
    c->paused = !andPlay;
    Render(*c, cycle, local);
    if (atEnd && c->alive) Finish(*c);
}

float Tween::Duration(bool includeLoops) const {
    const TweenCore* c = Live();
    if (!c) return 0;
    if (!includeLoops) return c->duration;
    return c->loops < 0 ? INFINITY : c->duration * static_cast<float>(c->loops);
}
float Tween::Elapsed(bool includeLoops) const {
    const TweenCore* c = Live();
    if (!c) return 0;
    return includeLoops ? static_cast<float>(c->cycle) * c->duration + c->local : c->local;
}
float Tween::Delay() const {
    const TweenCore* c = Live();
    return c ? c->delay : 0;
}
int Tween::Loops() const {
    const TweenCore* c = Live();
    return c ? c->loops : 0;
}
int Tween::CompletedLoops() const {
    const TweenCore* c = Live();
    if (!c) return 0;
    return c->complete ? (c->loops < 0 ? c->cycle + 1 : c->loops) : c->cycle;
}
TweenId Tween::Id() const {
    const TweenCore* c = Live();
    return c ? c->id : TweenId{};
}
const void* Tween::Target() const {
    const TweenCore* c = Live();
    return c ? c->target : nullptr;
}

// --- Sequence ---

namespace {
bool Nest(TweenCore* seq, const Tween& tween, TweenCore* child, float start) {
    if (!seq) return false;
    // delayDone stands for "already started" here: such a tween may have captured its value and
    // fired onStart outside the sequence.
    if (!child || child == seq || child->parent || child->delayDone) {
        Log::Warning(
            "A tween that is gone, already nested or already started cannot be added to a "
            "sequence");
        return false;
    }
    child->parent = seq;
    seq->items.push_back(SequenceItem{start, child, {}, false});
    seq->lastItemStart = start;
    // The child's length is read once, here, so its delay, duration and loops must be set before
    // it is added. After a 1 s tween, appending another of 1 s gives 2; joining one of 1.5 s then
    // starts it at 1 and gives 2.5.
    seq->duration = std::max(seq->duration, start + Span(*child));
    (void)tween;
    return true;
}
}  // namespace

Sequence& Sequence::Append(Tween tween) {
    if (TweenCore* seq = Live()) Nest(seq, tween, tween.Live(), seq->duration);
    return *this;
}
Sequence& Sequence::Join(Tween tween) {
    if (TweenCore* seq = Live()) Nest(seq, tween, tween.Live(), seq->lastItemStart);
    return *this;
}
Sequence& Sequence::Insert(float position, Tween tween) {
    if (TweenCore* seq = Live()) Nest(seq, tween, tween.Live(), std::max(0.0f, position));
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // Leaves lastItemStart alone, so a Join after an interval or a callback still lines up with
    // the last tween added.
    if (TweenCore* seq = Live()) seq->duration += std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenCore* seq = Live())
        seq->items.push_back(SequenceItem{seq->duration, nullptr, std::move(callback), false});
    return *this;
}
Sequence& Sequence::InsertCallback(float position, std::function<void()> callback) {
    if (TweenCore* seq = Live()) {
        position = std::max(0.0f, position);
        seq->items.push_back(SequenceItem{position, nullptr, std::move(callback), false});
        seq->duration = std::max(seq->duration, position);
    }
    return *this;
}

// --- The manager ---

void Tweens::SetCapacity(int tweeners, int sequences) {
    auto& r = R();
    r.tweenerCapacity = std::max(1, tweeners);
    r.sequenceCapacity = std::max(1, sequences);
    // Reserves room for the pointers only; the cores are made by Acquire when needed.
    r.pool.reserve(static_cast<std::size_t>(r.tweenerCapacity + r.sequenceCapacity));
    r.roots.reserve(static_cast<std::size_t>(r.tweenerCapacity + r.sequenceCapacity));
}
int Tweens::TweenerCapacity() {
    return R().tweenerCapacity;
}
int Tweens::SequenceCapacity() {
    return R().sequenceCapacity;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    auto& r = R();
    ++r.updating;
    const std::size_t n = r.roots.size();  // tweens made during this update start with the next one
    for (std::size_t i = 0; i < n && i < r.roots.size(); ++i) {  // a callback may reset everything
        TweenCore* c = r.roots[i];
        if (!c->alive || c->parent) continue;
        // Checked before Advance, so nothing is written to a target that is gone, and checked for
        // paused tweens as well.
        if (!Alive(c->link) || !Alive(c->targetLife)) {
            KillCore(*c, false);
            continue;
        }
        Advance(*c, c->unscaled ? unscaledDeltaTime : deltaTime);
    }
    // An Update called from a callback must not recycle, since the outer loop is still walking the
    // roots.
    if (--r.updating == 0) Recycle();
}

Tween Tweens::Create(std::unique_ptr<tween_detail::ValueBase> value, float duration) {
    TweenCore* c = Acquire(Kind::Tweener);
    c->value = std::move(value);
    c->duration = std::max(0.0f, duration);
    return Tween(c, c->generation);
}

Sequence Tweens::NewSequence() {
    TweenCore* c = Acquire(Kind::Sequence);
    return Sequence(c, c->generation);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaledTime) {
    TweenCore* c = Acquire(Kind::Tweener);
    c->delay = std::max(0.0f, delay);
    c->ease = Ease::Linear;
    c->unscaled = unscaledTime;
    // The callback is the tween's onComplete, so killing with `complete` runs it early, while a
    // plain kill drops it.
    c->onComplete = std::move(callback);
    return Tween(c, c->generation);
}

// A null target matches nothing. The unary plus turns each lambda into a plain function pointer,
// giving both branches of the choice one type.
int Tweens::Kill(const void* target, bool complete) {
    return ForEachRoot([&](TweenCore& c) { return target && c.target == target; },
                       complete ? +[](TweenCore& c) { KillCore(c, true); }
                                : +[](TweenCore& c) { KillCore(c, false); });
}
int Tweens::KillById(const TweenId& id, bool complete) {
    return ForEachRoot([&](TweenCore& c) { return id.IsSet() && c.id == id; },
                       complete ? +[](TweenCore& c) { KillCore(c, true); }
                                : +[](TweenCore& c) { KillCore(c, false); });
}
int Tweens::KillAll(bool complete) {
    return ForEachRoot([](TweenCore&) { return true; },
                       complete ? +[](TweenCore& c) { KillCore(c, true); }
                                : +[](TweenCore& c) { KillCore(c, false); });
}

namespace {
bool HasId(const TweenCore& c, const TweenId& id) {
    return id.IsSet() && c.id == id;
}
}  // namespace

int Tweens::PauseById(const TweenId& id) {
    return ForEachRoot([&](TweenCore& c) { return HasId(c, id); },
                       [](TweenCore& c) { c.paused = true; });
}
int Tweens::PlayById(const TweenId& id) {
    return ForEachRoot([&](TweenCore& c) { return HasId(c, id); },
                       [](TweenCore& c) { c.paused = false; });
}
int Tweens::TogglePauseById(const TweenId& id) {
    return ForEachRoot([&](TweenCore& c) { return HasId(c, id); },
                       [](TweenCore& c) { c.paused = !c.paused; });
}
int Tweens::RestartById(const TweenId& id) {
    return ForEachRoot([&](TweenCore& c) { return HasId(c, id); },
                       [](TweenCore& c) {
                           engine::Rewind(c, true);
                           c.paused = false;
                       });
}
int Tweens::RewindById(const TweenId& id) {
    return ForEachRoot([&](TweenCore& c) { return HasId(c, id); },
                       [](TweenCore& c) {
                           engine::Rewind(c, true);
                           c.paused = true;
                       });
}
int Tweens::CompleteById(const TweenId& id) {
    // Tweens already complete are left out so that they do not add to the count.
    return ForEachRoot([&](TweenCore& c) { return HasId(c, id) && !c.complete; },
                       [](TweenCore& c) { CompleteCore(c); });
}

// Paused and delayed tweens count; tweens nested in a sequence do not.
bool Tweens::IsTweening(const void* target) {
    if (!target) return false;
    for (TweenCore* c : R().roots)
        if (c->alive && !c->parent && c->target == target && !c->complete) return true;
    return false;
}

int Tweens::ActiveTweeners() {
    // Includes nested tweens and completed ones kept alive; a tween leaves the count when killed,
    // not when recycled.
    return R().liveTweeners;
}
int Tweens::ActiveSequences() {
    return R().liveSequences;
}

// Cores are blanked in place with a new generation, so old handles go inactive. `updating` is kept
// because an Update may be on the stack and will lower it, and `hooked` because subscribing again
// would run Update twice a frame.
void Tweens::Reset() {
    auto& r = R();
    for (auto& c : r.pool) {
        const auto generation = c->generation + 1;
        *c = TweenCore{};
        c->generation = generation;
    }
    r.freeList.clear();
    for (auto& c : r.pool) r.freeList.push_back(c.get());
    r.roots.clear();
    r.dead.clear();
    r.liveTweeners = 0;
    r.liveSequences = 0;
    r.tweenerCapacity = kDefaultTweeners;
    r.sequenceCapacity = kDefaultSequences;
}

}  // namespace engine
