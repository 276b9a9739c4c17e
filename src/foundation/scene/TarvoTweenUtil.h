#pragma once
// Shortcuts that register the game's most common tweens, each with one shared executor. The UI
// ones write the eased progress as it comes (overshooting eases overshoot); the sprite fade and
// the camera size limit it to [0, 1] first.
#include "engine/Behaviour.h"
#include "foundation/scene/TarvoTween.h"

namespace engine {
class Image;
class Transform;
class Graphic;
class CanvasGroup;
class RectTransform;
class SpriteRenderer;
class Camera;
}  // namespace engine

namespace solvane::TarvoTween {

class TarvoTweenUtil {
public:
    static ITarvoTween* DOFillAmount(engine::Image* target, float endValue, float duration);
    static ITarvoTween* DOLocalMoveY(engine::Transform* target, float endValue, float duration);
    static ITarvoTween* DOFade(engine::Graphic* target, float endValue, float duration);
    static ITarvoTween* DOFade(engine::CanvasGroup* target, float endValue, float duration);
    static ITarvoTween* DOLocalScaleX(engine::Transform* target, float endValue, float duration);
    static ITarvoTween* DOAnchorPosY(engine::RectTransform* target, float endValue, float duration);
    static ITarvoTween* DoFade(engine::SpriteRenderer* target, float endValue, float duration);
    static ITarvoTween* DOOrthoSize(engine::Camera* target, float endValue, float duration);
};

// Placed once in the first scene: advances every tween each frame and survives scene loads. A
// second one destroys its own object.
class TarvoTweenUpdater : public engine::Behaviour {
public:
    static TarvoTweenUpdater* instance() { return _instance.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    static inline engine::WeakRef<TarvoTweenUpdater> _instance;
};

}  // namespace solvane::TarvoTween
