/*
 * Computes which effect ring plays next and how long projectiles take, using plain arithmetic;
 * only EffectRing keeps state between calls.
 */
#include "presentation/EffectTiming.h"

#include <algorithm>

namespace solvane {

EffectRing::Pick EffectRing::Next(float now) {
    // Light plays don't renew the window: after a normal play at 1.0, one at 1.3 is light and one
    // at 1.5 is normal again.
    if (lightSize > 0 && now < beforeNormalTime + UseLightEffectThresholdSeconds) {
        lightIndex = (lightIndex + 1) % lightSize;
        return {true, lightIndex};
    }
    beforeNormalTime = now;
    normalIndex = (normalIndex + 1) % std::max(normalSize, 1);
    return {false, normalIndex};
}

float ArcherBowTiming::FireDelay(float secPerFrame, int hitFrame, int fireFrameBeforeHit) {
    return static_cast<float>(hitFrame - fireFrameBeforeHit) * secPerFrame;
}

float ArcherBowTiming::CalcDelay(float delayAtRange, float distance, float range, float fireDelay) {
    // Linear from fireDelay at distance 0 to delayAtRange at full range, so range must not be 0.
    return fireDelay + (delayAtRange - fireDelay) / range * distance;
}

float SpellTiming::CalcDelay(float delayAtRange, float distance, float range) {
    return kShortest + (delayAtRange - kShortest) / range * distance;
}

float BombTiming::FlightSeconds(bool fixedDuration, float duration, float minDuration, float startX,
                                float goalX) {
    if (fixedDuration) return duration;
    return std::max(minDuration, (goalX - startX) * duration);
}

}  // namespace solvane
