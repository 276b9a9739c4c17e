/*
 * Holds the frame clock in one static state that BeginFrame advances and the getters read. Totals
 * are summed in double and narrowed only on reading, so small steps are not lost in a long run.
 */
#include "engine/Time.h"

#include "engine/Log.h"

namespace engine {

namespace {
struct TimeState {
    double delta = 0;
    double unscaledDelta = 0;
    double scale = 1;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    std::int64_t framesBegun = 0;
};
TimeState state;
}  // namespace

namespace detail {
std::int64_t FramesBegun() {
    return state.framesBegun;
}
}  // namespace detail

float Time::deltaTime() {
    return static_cast<float>(state.delta);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(state.unscaledDelta);
}
float Time::timeScale() {
    return static_cast<float>(state.scale);
}

void Time::SetTimeScale(float scale) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0.0f)) {
        Log::ErrorF("Time scale must be 0 or more (got {}).", scale);
        return;
    }
    state.scale = scale;
}

float Time::time() {
    return static_cast<float>(state.time);
}
float Time::unscaledTime() {
    return static_cast<float>(state.unscaledTime);
}
double Time::timeAsDouble() {
    return state.time;
}
double Time::unscaledTimeAsDouble() {
    return state.unscaledTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(state.realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return state.realtime;
}
std::int64_t Time::frameCount() {
    // Before any frame and during the first this is 0; with two frames begun it is 1.
    return state.framesBegun > 0 ? state.framesBegun - 1 : 0;
}

void Time::BeginFrame(double dt) {
    // A negative or NaN time counts as 0, but the frame is still counted.
    if (!(dt >= 0)) dt = 0;
    ++state.framesBegun;
    state.unscaledDelta = dt;
    // Computed in single precision, as the game reads it.
    state.delta = static_cast<float>(dt) * static_cast<float>(state.scale);
    // With scale 0.5 and dt 0.02, time grows by 0.01 and unscaledTime by 0.02.
    state.time += state.delta;
    state.unscaledTime += dt;
    state.realtime += dt;
}

void Time::Reset() {
    state = TimeState{};
}

}  // namespace engine
