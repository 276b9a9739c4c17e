#pragma once
// The frame loop, headless: whoever drives the game (the executable, a test, a simulator)
// steps frames itself. One frame:
//   time advance → tasks of the before-update point → Start of new behaviours → Update
//   (execution order) → routines → tasks of the after-update point → LateUpdate → tasks of the
//   after-late-update point → end of frame: destructions, then scene loads.
#include <cstdint>

#include "engine/Event.h"

namespace engine {

// What a frame did.
struct FrameReport {
    std::int64_t frame = 0;
    int starts = 0;
    int updates = 0;      // Update calls (a class without one is called once, then left out)
    int lateUpdates = 0;  // LateUpdate calls (the same)
    int routinesResumed = 0;
    int destroyed = 0;  // objects and components freed at the end of the frame
    int scenesLoaded = 0;
};

class Runtime {
public:
    // Runs one frame of `dt` real seconds.
    static FrameReport Step(float dt);
    // Runs frames of `dt` seconds until `seconds` have passed (at least one).
    static void Run(float seconds, float dt);
    static bool inFrame();

    // Focus and pause changes of the application, passed to every behaviour of an active
    // object (only when the state changes).
    static void SetFocus(bool hasFocus);
    static void SetPause(bool paused);
    static bool hasFocus();
    static bool isPaused();
    // The quit step on every behaviour of an active object, then every object is destroyed.
    static void Quit();

    // For test fixtures: destroys every object, unloads every scene, stops every routine and
    // waiting task, and resets time. Registered scenes, templates and the execution-order table
    // stay.
    static void Reset();

    // Hooks for the task scheduler: called each frame before the Update calls (after the time
    // advance) and after the routines (before LateUpdate).
    static Event<>& beforeUpdate();
    static Event<>& afterUpdate();
    // Called at the very end of each frame.
    static Event<>& endOfFrame();
};

}  // namespace engine
