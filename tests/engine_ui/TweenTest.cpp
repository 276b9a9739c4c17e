/*
 * Drives the tween library by hand without a scene: plain variables are animated through getter
 * and setter lambdas, and time passes only when a test calls Tweens::Update with a scaled and an
 * unscaled step. The tests follow a tween through delay, start, loops, pause, completion and kill,
 * then go on to sequences, which take over the tweens added to them. Later ones let callbacks
 * kill, reset or throw while an update is running, and the last checks the easing curves. A Tween
 * is a handle to state that the library keeps, so it can outlast the tween it was made for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/tween/Tween.h"

using engine::Ease;
namespace EaseCurve = engine::EaseCurve;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;

namespace {

class TweenTest : public ::testing::Test {
protected:
    // Both lambdas refer to the caller's variable, not to a copy. A test can therefore change the
    // value before the tween reads its start, and the variable must live for as long as the tween
    // may be updated.
    Tween FloatTo(float& value, float end, float duration) {
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end,
                                 duration);
    }
    // Runs frames of dt seconds (scaled and unscaled alike).
    static void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) Tweens::Update(dt, dt);
    }
};

TEST_F(TweenTest, DelayedFadeReadsStartAtDelayEndAndCompletesOnce) {
    float alpha = 1;
    int completes = 0, starts = 0;
    Tween fade = FloatTo(alpha, 0, 0.5f).SetDelay(1.0f).SetEase(Ease::Linear);
    fade.OnComplete([&] { ++completes; }).OnStart([&] { ++starts; });

    Run(3, 0.25f);  // t = 0.75: still in the delay, the value is untouched
    EXPECT_FLOAT_EQ(alpha, 1);
    EXPECT_EQ(starts, 0);
    alpha = 0.9f;   // the start value is read when the delay has passed, not when the tween is made
    Run(1, 0.25f);  // t = 1.0
    EXPECT_FLOAT_EQ(alpha, 0.9f);
    EXPECT_EQ(starts, 1);
    Run(1, 0.25f);  // t = 1.25
    // Half of the fade from the 0.9 read at its start down to 0.
    EXPECT_FLOAT_EQ(alpha, 0.45f);
    Run(1, 0.25f);  // t = 1.5
    EXPECT_FLOAT_EQ(alpha, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(fade.IsActive());
    Run(4, 0.25f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, LinkedTweenDiesWithoutCompletingWhenItsObjectGoes) {
    float value = 0;
    bool objectAlive = true;
    int completes = 0, kills = 0;
    Tween t = FloatTo(value, 10, 1).SetEase(Ease::Linear).SetLink([&] { return objectAlive; });
    t.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    // The link is asked before the value is moved: this frame would have taken the tween to 10 and
    // completed it, yet the value stays at 5.
    objectAlive = false;
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        int frames;  // of 0.25 s, each tween 0.5 s long from 0 to 10
        float expected;
        bool active;
    };
    // A cycle of 0.5 s takes two frames. The endless Yoyo case runs 41 of them, which is 20 whole
    // cycles and half of the next; that one goes forward again, hence 5.
    const Case cases[] = {
        {LoopType::Yoyo, 2, 4, 0, false},    // there and back: the start again
        {LoopType::Yoyo, 2, 3, 5, true},     // half way back
        {LoopType::Restart, 2, 3, 5, true},  // half way through the second run
        {LoopType::Restart, 2, 4, 10, false},
        {LoopType::Incremental, 3, 6, 30, false},  // each cycle adds the change
        {LoopType::Yoyo, -1, 41, 5, true},         // endless
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "loop type " << static_cast<int>(c.type) << ", loops " << c.loops);
        // Drops the tween of the case before, which may still be running and refers to a v that no
        // longer exists.
        Tweens::Reset();
        float v = 0;
        int steps = 0;
        Tween t = FloatTo(v, 10, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        t.OnStepComplete([&] { ++steps; });
        Run(c.frames, 0.25f);
        EXPECT_NEAR(v, c.expected, 1e-4f);
        EXPECT_EQ(t.IsActive(), c.active);
        // Integer division counts the finished cycles: 3 frames give 1 and 41 give 20. The cycle
        // that ends the tween counts as a step too.
        EXPECT_EQ(steps, c.frames / 2);
    }
}

TEST_F(TweenTest, UnscaledTweenAdvancesAtTimeScaleZero) {
    float scaled = 0, unscaled = 0;
    FloatTo(scaled, 1, 1).SetEase(Ease::Linear);
    FloatTo(unscaled, 1, 1).SetEase(Ease::Linear).SetUnscaledTime();
    // Passes zero as the scaled step and 0.25 s as the unscaled one, as if the game were stopped.
    for (int i = 0; i < 2; ++i) Tweens::Update(0.0f, 0.25f);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    float v = 3;
    // The 2 is added to the start value 3, so the tween ends on 5 and not on 2.
    FloatTo(v, 2, 1).SetRelative().SetEase(Ease::Linear);
    Run(2, 0.5f);
    EXPECT_FLOAT_EQ(v, 5);
}

TEST_F(TweenTest, DoubleValuesTween) {
    double v = 0;
    Tweens::To<double>([&] { return v; }, [&](double x) { v = x; }, 1e12, 1).SetEase(Ease::Linear);
    Run(1, 0.5f);
    // A float cannot hold 5e11 exactly, so this fails if the value passes through single precision
    // on the way.
    EXPECT_DOUBLE_EQ(v, 5e11);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        Tweens::Reset();
        float v = 0;
        int completes = 0, kills = 0;
        Tween t =
            FloatTo(v, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] {
                ++kills;
            });
        Run(1, 0.5f);
        t.Kill(complete);
        // Completing on kill jumps to the end value and fires OnComplete; a plain kill leaves the
        // value half way. OnKill fires once either way.
        EXPECT_FLOAT_EQ(v, complete ? 10 : 5);
        EXPECT_EQ(completes, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t.IsActive());
        t.Kill(true);  // a stale handle does nothing
        Run(2, 0.5f);
        EXPECT_EQ(completes, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenTest, StaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
    float a = 0, b = 0;
    Tween first = FloatTo(a, 1, 1);
    first.Kill();
    Run(1, 0.1f);  // the slot is recycled
    Tween second = FloatTo(b, 1, 1).SetEase(Ease::Linear);
    first.Kill();
    // Had this reached the second tween, b would still be waiting at 0 after the half second below
    // instead of being half way.
    first.SetDelay(5);
    EXPECT_TRUE(second.IsActive());
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, PausePlayRestartRewindComplete) {
    float v = 0;
    int completes = 0;
    // Auto-kill is off so that the tween stays usable after completing; the restart at the end
    // depends on it.
    Tween t =
        FloatTo(v, 10, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    Run(1, 0.5f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // A full second passes here, enough to finish the tween if the pause did not hold it.
    Run(2, 0.5f);
    EXPECT_FLOAT_EQ(v, 5);
    t.Play();
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(v, 7.5f);

    // Rewinding puts the start value back at once and also pauses, so the frame that follows
    // changes nothing until Restart sets it going.
    t.Rewind();
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(t.IsPlaying());
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(v, 0);

    t.Restart();
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(v, 5);

    t.Complete();
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsActive());  // auto-kill is off
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    // The restarted tween runs its whole second again and fires OnComplete a second time, this
    // time by playing to the end.
    Run(4, 0.25f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, KillByTargetAndById) {
    float v[4] = {};
    int marker = 0;
    // Only the address of marker matters; it stands for the object that the tweens belong to.
    FloatTo(v[0], 1, 1).SetTarget(&marker);
    FloatTo(v[1], 1, 1).SetTarget(&marker).SetId("hud");
    FloatTo(v[2], 1, 1).SetId("hud");
    Tween other = FloatTo(v[3], 1, 1).SetId(7);
    EXPECT_TRUE(Tweens::IsTweening(&marker));
    // Takes the first two tweens, one of which also has the id "hud", so that killing by the id
    // afterwards finds just one.
    EXPECT_EQ(Tweens::Kill(&marker), 2);
    EXPECT_FALSE(Tweens::IsTweening(&marker));
    EXPECT_EQ(Tweens::KillById("hud"), 1);
    EXPECT_EQ(Tweens::KillById(8), 0);
    EXPECT_EQ(Tweens::PauseById(7), 1);
    EXPECT_FALSE(other.IsPlaying());
    // The paused tween still counts as active.
    EXPECT_EQ(Tweens::ActiveTweeners(), 1);
}

TEST_F(TweenTest, SequenceTimeLine) {
    float x = 0, y = 0;
    std::vector<std::pair<std::string, float>> calls;
    float now = 0;
    auto seq = Tweens::NewSequence();
    // The time line is x from 0 to 0.2, a gap up to 0.3 where the callback sits, then y and the
    // joined x side by side from 0.3 to 0.5.
    seq.Append(FloatTo(x, 1, 0.2f).SetEase(Ease::Linear))
        .AppendInterval(0.1f)
        .AppendCallback([&] { calls.emplace_back("callback", now); })
        .Append(FloatTo(y, 4, 0.2f).SetEase(Ease::Linear))
        .Join(FloatTo(x, 0, 0.2f).SetEase(Ease::Linear))
        .OnComplete([&] { calls.emplace_back("complete", now); });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    for (int i = 0; i < 10; ++i) {
        // The clock moves before the update, so a callback records the time at the end of the
        // frame in which it fires.
        now += 0.05f;
        Tweens::Update(0.05f, 0.05f);
        // Here t is 0.1, half way through the first tween.
        if (i == 1) {
            EXPECT_FLOAT_EQ(x, 0.5f);
            EXPECT_FLOAT_EQ(y, 0);  // not begun: its start value is not read yet
        }
        // Here t is 0.4, half way through the pair that began at 0.3.
        if (i == 7) {
            EXPECT_NEAR(y, 2, 1e-4f);
            EXPECT_NEAR(x, 0.5f, 1e-4f);  // the joined tween started from where the first ended
        }
    }
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "callback");
    EXPECT_NEAR(calls[0].second, 0.3f, 1e-5f);
    EXPECT_EQ(calls[1].first, "complete");
    EXPECT_NEAR(calls[1].second, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(y, 4);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceInsertNestingAndLoops) {
    float a = 0, b = 0;
    int calls = 0;
    auto inner = Tweens::NewSequence();
    inner.Append(FloatTo(a, 1, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
    auto outer = Tweens::NewSequence();
    // Insert places by time and not by the order of the calls: inner fills 0 to 0.5 although it is
    // added second, and b fills 0.5 to 1.
    outer.Insert(0.5f, FloatTo(b, 1, 0.5f).SetEase(Ease::Linear))
        .Insert(0, inner)
        .SetLoops(2, LoopType::Restart);
    // The duration includes the loops: two cycles of 1 s.
    EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    Run(2, 0.25f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(calls, 1);
    Run(2, 0.25f);  // second cycle begins again from the start values
    EXPECT_FLOAT_EQ(a, 0.5f);
    // Reaches t = 2, the end of the second cycle. The nested callback has fired once per cycle,
    // and the end of outer takes inner and both tweens with it.
    Run(3, 0.25f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(Tweens::ActiveTweeners(), 0);
    EXPECT_EQ(Tweens::ActiveSequences(), 0);
}

TEST_F(TweenTest, NestedTweenIgnoresItsOwnControls) {
    float v = 0;
    Tween child = FloatTo(v, 1, 1).SetEase(Ease::Linear);
    auto seq = Tweens::NewSequence();
    seq.Append(child);
    // Once appended, the child is driven by the sequence. Kill and Pause through its own handle
    // are ignored, and it ends when the sequence is killed.
    child.Kill();
    child.Pause();
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
}

TEST_F(TweenTest, BadAppendIsRefusedWithAWarning) {
    engine::LogCapture log;
    float v = 0;
    Tween started = FloatTo(v, 1, 1);
    // One frame is enough to make the tween count as started, and a sequence no longer accepts it
    // after that.
    Run(1, 0.1f);
    auto seq = Tweens::NewSequence();
    // Three refusals with one warning each: a running tween, an empty handle and the sequence
    // itself. A refused Append still returns the sequence, so the chain goes on, and nothing is
    // added to the duration.
    seq.Append(started).Append(Tween{}).Append(seq);
    EXPECT_EQ(log.Warnings(), 3);
    EXPECT_FLOAT_EQ(seq.Duration(), 0);
}

TEST_F(TweenTest, CallbackMayKillEverythingAndStartNewTweens) {
    float v = 0, w = 0, other = 0;
    Tween next;
    // Completes in the second frame, while that update is still going through the tweens. KillAll
    // must stop the later one before its turn comes, and the tween made afterwards must survive.
    FloatTo(v, 1, 0.5f).OnComplete([&] {
        Tweens::KillAll();
        next = FloatTo(w, 2, 0.5f).SetEase(Ease::Linear);
    });
    Tween later =
        FloatTo(other, 5, 5).SetEase(Ease::Linear);  // updated after the one that kills it
    Run(2, 0.25f);
    EXPECT_FALSE(later.IsActive());
    EXPECT_FLOAT_EQ(other, 0.25f);  // its first frame only
    EXPECT_TRUE(next.IsActive());
    EXPECT_FLOAT_EQ(w, 0);  // made during an update: it starts with the next one
    Run(1, 0.25f);
    // One frame of 0.25 s is half of the new tween's time, so w is half way to 2.
    EXPECT_FLOAT_EQ(w, 1);
}

TEST_F(TweenTest, ResetFromInsideACallbackLeavesAWorkingLibrary) {
    float a = 0, b = 0, c = 0;
    // Fires in the first frame, before the update has got to the second tween, so the update has
    // to cope with its tweens disappearing.
    FloatTo(a, 1, 0.25f).OnComplete([] { Tweens::Reset(); });
    FloatTo(b, 1, 1);
    Run(2, 0.25f);
    EXPECT_EQ(Tweens::ActiveTweeners(), 0);
    // A tween made after the reset has to run as usual.
    FloatTo(c, 1, 0.5f).SetEase(Ease::Linear);
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenCarriesOn) {
    engine::LogCapture log;
    float v = 0;
    int completes = 0;
    // The update callback throws in both frames. The exception must not leave Tweens::Update or
    // stop the tween, so OnComplete is still reached.
    FloatTo(v, 1, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] {
        ++completes;
    });
    Run(2, 0.25f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(TweenTest, DelayedCallAndZeroDuration) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    float v = 0;
    // A tween of no length stands at its end value after the first update, whereas the delayed
    // call needs both frames to reach its 0.5 s.
    FloatTo(v, 3, 0);
    Run(1, 0.25f);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(v, 3);
    Run(1, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, GrowingPastTheCapacityWarnsAndWorks) {
    engine::LogCapture log;
    // Room for four tweens and one sequence.
    Tweens::SetCapacity(4, 1);
    float v[6] = {};
    for (float& x : v) FloatTo(x, 1, 1).SetEase(Ease::Linear);
    // The fifth tween outgrows the capacity and warns, but the sixth does not warn again, so one
    // growth must make room for more than one tween.
    EXPECT_EQ(log.Warnings(), 1);
    EXPECT_GE(Tweens::TweenerCapacity(), 6);
    // The first sequence fits the capacity of one; the second exceeds it and brings the second
    // warning.
    Tweens::NewSequence();
    Tweens::NewSequence();
    EXPECT_EQ(log.Warnings(), 2);
    Run(1, 0.5f);
    // The first four tweens were made before the growth and must still write their values after
    // it.
    for (float x : v) EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST(Ease, CurvesHitTheirEndsAndCharacteristicPoints) {
    const Ease all[] = {Ease::Unset,      Ease::Linear,   Ease::InSine,  Ease::OutSine,
                        Ease::InOutSine,  Ease::InQuad,   Ease::OutQuad, Ease::OutBack,
                        Ease::OutElastic, Ease::OutBounce};
    // Every curve listed, including those that overshoot or bounce in between, must map 0 to 0 and
    // 1 to 1, or a tween would not begin and end on its exact values.
    for (Ease e : all) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(EaseCurve::Evaluate(e, 0), 0, 1e-5f);
        EXPECT_NEAR(EaseCurve::Evaluate(e, 1), 1, 1e-5f);
    }
    struct Mid {
        Ease ease;
        float t, expected;
    };
    // The values follow from the formulas: InQuad is t * t, so 0.5 gives 0.25, and OutQuad is 1 -
    // (1 - t) * (1 - t), which gives 0.75.
    const Mid mids[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::Unset, 0.5f, 0.75f},  // the default is OutQuad
        {Ease::InSine, 0.5f, 0.2928932f}, {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& m : mids) EXPECT_NEAR(EaseCurve::Evaluate(m.ease, m.t), m.expected, 1e-5f);
    // The back ease overshoots the end before settling.
    float peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, EaseCurve::Evaluate(Ease::OutBack, static_cast<float>(i) / 100.0f));
    EXPECT_GT(peak, 1.05f);
    EXPECT_EQ(EaseCurve::FromName("OutElastic"), Ease::OutElastic);
    // An unknown name is no error: it gives Unset, which evaluates like OutQuad as checked above.
    EXPECT_EQ(EaseCurve::FromName("Nonsense"), Ease::Unset);
}

}  // namespace
