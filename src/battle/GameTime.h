#pragma once
// The battle clock in seconds. It advances only while the world runs, by the scaled frame time,
// so speed-up and every stop apply to it. The world's update owns the advancing; everything
// else only reads `time`.
namespace solvane {

class GameTime {
public:
    static inline float time = 0.0f;

    // Back to 0 (process start-up and test fixtures).
    static void Reset() { time = 0.0f; }
};

}  // namespace solvane
