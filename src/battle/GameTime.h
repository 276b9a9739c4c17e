#pragma once
// The battle clock in seconds. It advances only while the world runs, by the scaled frame time,
// so speed-up and every stop apply to it. The world's update owns the advancing; everything
// else only reads `time`. It starts at 0 with the process and is never reset by a run's end or a
// scene reload, so absolute stamps kept by fighters stay valid.
namespace solvane {

class GameTime {
public:
    static float time();
    static void SetTime(float value);
    // The engine's unscaled frame time, capped at one second, so one long frame (a stall of the
    // app) counts at most one second for cool-down style timers.
    static float unscaledDeltaTime();

    // Sets the clock to 0 (process start-up).
    static void Initialize();
    // Adds one running frame's scaled time.
    static void OnUpdate(float deltaTime);
    // Back to 0 (test fixtures).
    static void Reset() { Initialize(); }
};

// The clock's storage, behind a service slot.
struct GameClock {
    float time = 0.0f;
};

}  // namespace solvane
