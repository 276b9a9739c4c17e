#pragma once
// The timing rules of the lane's effects: which ring of a particle pool plays, and how long
// arrows, spells and bombs fly.
namespace solvane {

// Chooses between the normal and the light ring of an effect pool on the engine clock: while
// plays follow the last normal one within half a second, the light ring takes over.
class EffectRing {
public:
    static constexpr float UseLightEffectThresholdSeconds = 0.5f;
    int normalSize = 10;
    int lightSize = 0;  // 0: no light variant
    int normalIndex = 0;
    int lightIndex = 0;
    float beforeNormalTime = 0;

    struct Pick {
        bool light;
        int index;
    };
    // The ring advances before it hands out.
    Pick Next(float now);
};

struct ArcherBowTiming {
    // (hit frame - fireFrameBeforeHit) x seconds per frame.
    static float FireDelay(float secPerFrame, int hitFrame, int fireFrameBeforeHit);
    // fire delay + (delay at full range - fire delay) / full range x distance.
    static float CalcDelay(float delayAtRange, float distance, float range, float fireDelay);
};

struct SpellTiming {
    static constexpr float kRise = 0.6f, kHover = 0.2f, kShortest = 1.1f;
    // 1.1 + (delay at full range - 1.1) / full range x distance.
    static float CalcDelay(float delayAtRange, float distance, float range);
    // The travel after rising and hovering: duration - 0.8.
    static float TravelSeconds(float duration) { return duration - kRise - kHover; }
};

struct BombTiming {
    // Fixed: duration; else the larger of minDuration and (goal x - start x) x duration.
    static float FlightSeconds(bool fixedDuration, float duration, float minDuration, float startX,
                               float goalX);
};

}  // namespace solvane
