/*
 * Turns settings stored on a component into one tween and passes control calls on to it. Ensure is
 * the gate: it returns at once while a tween is active, otherwise it checks the target, builds the
 * tween through Make and applies the settings. Play, Pause, Restart and the like go through it, so
 * they may come before Start, while Rewind and Kill act on an existing tween.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

GameObject* TargetObject(const TweenAnimation& a) {
    return a.target ? a.target->gameObject() : a.gameObject();
}

// The target itself wins when it is already a T, which matters when its object holds several;
// otherwise its object is searched.
template <class T>
T* Find(const TweenAnimation& a) {
    if (auto* t = dynamic_cast<T*>(a.target)) return t;
    GameObject* go = TargetObject(a);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

bool TweenAnimation::isValid() const {
    switch (kind) {
        case Kind::Fade:
            return Find<CanvasGroup>(*this) || Find<Graphic>(*this);
        case Kind::Colour:
            return Find<Graphic>(*this) != nullptr;
        case Kind::LocalScale:
        case Kind::LocalMove:
            return TargetObject(*this) != nullptr;
        case Kind::AnchorPos:
            return Find<RectTransform>(*this) != nullptr;
    }
    return false;
}

// For a fade, a canvas group is preferred to a graphic. Ensure checks isValid first, so the
// component needed here exists.
Tween TweenAnimation::Make() {
    Transform* t = TargetObject(*this) ? TargetObject(*this)->transform() : nullptr;
    switch (kind) {
        case Kind::Fade:
            if (auto* group = Find<CanvasGroup>(*this))
                return TweenTo::Fade(group, endValue.x, duration);
            return TweenTo::Fade(Find<Graphic>(*this), endValue.x, duration);
        case Kind::Colour:
            return TweenTo::Colour(Find<Graphic>(*this), endColour, duration);
        case Kind::LocalScale:
            return TweenTo::LocalScale(t, endValue, duration);
        case Kind::LocalMove:
            return TweenTo::LocalMove(t, endValue, duration);
        case Kind::AnchorPos:
            return TweenTo::AnchorPos(Find<RectTransform>(*this), {endValue.x, endValue.y},
                                      duration);
    }
    return {};
}

// Settings are applied only here, so a field changed later has no effect until the tween is killed
// and made again.
bool TweenAnimation::Ensure() {
    if (tween_.IsActive()) return true;
    if (!isValid()) {
        // Once per component: screens may ask every time they redraw.
        if (!warned_) Log::WarningF("TweenAnimation on {} has nothing to animate", name());
        warned_ = true;
        return false;
    }
    tween_ = Make();
    tween_.SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetRelative(isRelative)
        .SetUnscaledTime(unscaledTime)
        .SetAutoKill(false);
    if (id.IsSet()) tween_.SetId(id);
    // The shortcut already ties the tween to its target; this adds the component's own object,
    // which may be another one.
    SetLink(tween_, gameObject());
    if (!autoPlay) tween_.Pause();
    return true;
}

void TweenAnimation::Start() {
    Ensure();
}

void TweenAnimation::OnDestroy() {
    tween_.Kill();
}

void TweenAnimation::Play() {
    if (Ensure()) tween_.Play();
}
void TweenAnimation::Pause() {
    if (Ensure()) tween_.Pause();
}
void TweenAnimation::TogglePause() {
    if (Ensure()) tween_.TogglePause();
}
void TweenAnimation::Restart() {
    if (Ensure()) tween_.Restart(true);
}
// Makes no tween: with autoPlay set, making one just to rewind it would also set it going.
void TweenAnimation::Rewind() {
    if (tween_.IsActive()) tween_.Rewind(true);
}
void TweenAnimation::Complete() {
    if (Ensure()) tween_.Complete();
}
void TweenAnimation::Kill() {
    tween_.Kill();
}

}  // namespace engine
