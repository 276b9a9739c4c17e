#pragma once
// The presentation commands of a story: fading the main talk screen, darkening after a death,
// zooming the world camera, playing an event still with the world camera off meanwhile, and the
// staff roll.
#include <string>

#include "story/Ev.h"

namespace solvane {
class CharaViewBase;
class World;
}  // namespace solvane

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

// Moves the world camera to a named spot of a background (a missing background or spot is
// logged and the camera stays).
class FocusCamera : public Ev {
public:
    int32_t bgIndex = 0;
    std::string spotName;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "FocusCamera(" + spotName + ")"; }
};

// Moves the world camera to the boss the run is fighting for, if it stands on the lane.
class FocusCurrentBoss : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "FocusCurrentBoss"; }
};

// Plays an animation template under the root UI to its end (`isStatic`: a template kept for the
// whole game, else one of the mode's).
class ShowEventAnimation : public Ev {
public:
    std::string templateKey;
    bool isStatic = false;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "ShowEventAnimation(" + templateKey + ")"; }
};

// Aur carries the hero off and jails it: 7.6 s of game time with a flip-book figure; the view
// stays disabled where it ended, for the story's next commands to end the run.
class PlayAurYouAnimation : public Ev {
public:
    static constexpr const char* kNotFound = "You not found";
    // The rented soldier view of the mode's hero, or none.
    static CharaViewBase* FindYou(World* world);
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "PlayAurYouAnimation"; }
};

}  // namespace solvane::events
