#pragma once
// Frame time. The frame loop advances it once per frame; code reads it anywhere.
#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of the current frame (frame time × time scale).
    static float deltaTime();
    // Seconds of the current frame, whatever the time scale.
    static float unscaledDeltaTime();
    static float timeScale();
    // 0 stops scaled time; negative values are refused (kept at the old value, error logged).
    static void SetTimeScale(float scale);
    // Scaled and unscaled seconds since start-up, the current frame's time included.
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    // Real seconds since the engine started (the back end's clock).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Frames begun since start-up; 0 during the first frame.
    static std::int64_t frameCount();

    // For the frame loop: begins a frame of `dt` real seconds.
    static void BeginFrame(double dt);
    // For test fixtures: back to the state at start-up (time scale 1).
    static void Reset();
};

}  // namespace engine
