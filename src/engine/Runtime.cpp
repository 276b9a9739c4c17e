/*
 * Forwards the static frame-loop interface to World and keeps no state of its own; only Run adds
 * logic, by repeating Step.
 */
#include "engine/Runtime.h"

#include "engine/World.h"

namespace engine {

using detail::World;

FrameReport Runtime::Step(float dt) {
    return World::Get().Step(dt);
}

void Runtime::Run(float seconds, float dt) {
    // Written as a negation so that NaN falls back to 1/60 too, like zero and negative steps.
    if (!(dt > 0)) dt = 1.0f / 60.0f;
    double left = seconds;
    do {
        Step(dt);
        // For 1 second in steps of 0.3, left goes 0.7, 0.4, 0.1, -0.2: four frames.
        left -= dt;
    } while (left > 1e-6);
}

bool Runtime::inFrame() {
    return World::Get().inFrame();
}
void Runtime::SetFocus(bool hasFocus) {
    World::Get().SetFocus(hasFocus);
}
void Runtime::SetPause(bool paused) {
    World::Get().SetPause(paused);
}
bool Runtime::hasFocus() {
    return World::Get().hasFocus();
}
bool Runtime::isPaused() {
    return World::Get().isPaused();
}
void Runtime::Quit() {
    World::Get().Quit();
}
void Runtime::Reset() {
    World::Get().Reset();
}
Event<>& Runtime::beforeUpdate() {
    return World::Get().beforeUpdate;
}
Event<>& Runtime::afterUpdate() {
    return World::Get().afterUpdate;
}
Event<>& Runtime::endOfFrame() {
    return World::Get().endOfFrame;
}

}  // namespace engine
