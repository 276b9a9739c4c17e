#pragma once
// The presentation commands of a story: fading the main talk screen, darkening after a death,
// zooming the world camera, playing an event still with the world camera off meanwhile, and the
// staff roll.
#include <string>

#include "story/Ev.h"

namespace solvane::events {

// The main talk screen's fade image from opaque to transparent (then inactive).
class FadeIn : public Ev {
public:
    float duration = 0;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "FadeIn"; }
};

// The fade image from transparent to opaque.
class FadeOut : public Ev {
public:
    float duration = 0;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "FadeOut"; }
};

// Shows the after-death darkening overlay; done at once.
class FadeOutBlack : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "FadeOutBlack"; }
};

// The staff roll over its background; done once it has been hidden.
class EvPlayStaffRoll : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvPlayStaffRoll"; }
};

// Tweens the world camera's half height; completes with the tween (at once for no duration).
class ZoomCamera : public Ev {
public:
    float endValue = 10;
    float duration = 0;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "ZoomCamera"; }
};

// Plays a still template under the main scene object with the world camera off; the camera is
// back on however the still ends (a missing template included).
class ShowEventStill : public Ev {
public:
    std::string templateKey;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "ShowEventStill(" + templateKey + ")"; }
};

}  // namespace solvane::events
