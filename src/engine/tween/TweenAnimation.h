#pragma once
// A tween described in scene data (what it moves, to where, how long, how often) that code
// starts, restarts, rewinds, pauses or kills on demand, through the component or through its id
// (Tweens::RestartById and the rest). Blinking and attention animations of buttons are made of
// these. The tween is made when the component starts, or at the first control call before that;
// it is not killed when it completes, so it can be restarted, and it dies with the component or
// with its target.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenAnimation : public Behaviour {
public:
    enum class Kind {
        Fade,        // alpha of a canvas group or a graphic to endValue.x
        Colour,      // colour of a graphic to endColour
        LocalScale,  // local scale to endValue
        LocalMove,   // local position to endValue
        AnchorPos,   // anchored position of a UI rectangle to (endValue.x, endValue.y)
    };

    // --- scene data ---
    Kind kind = Kind::Fade;
    // The component whose object is animated; none: this component's own object.
    Component* target = nullptr;
    Vector3 endValue{};
    Color endColour = Color::white();
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Unset;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool unscaledTime = false;
    // The tween plays as soon as it is made; otherwise it waits paused for Play or Restart.
    bool autoPlay = true;
    // Groups this tween with others for the Tweens::...ById calls; unset: no id.
    TweenId id;

    // The tween in use; inactive before it is made, after Kill and once the target is gone.
    Tween tween() const { return tween_; }
    // False when the target has nothing this kind can animate (the tween is then never made).
    bool isValid() const;

    void Play();
    void Pause();
    void TogglePause();
    // From the start, delay included; a killed tween is made again first.
    void Restart();
    // Back to the start values, paused.
    void Rewind();
    void Complete();
    void Kill();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Makes the tween when there is none; true when one exists afterwards.
    bool Ensure();
    Tween Make();

    Tween tween_;
    bool warned_ = false;
};

}  // namespace engine
