#pragma once
// Ready-made tweens of scene targets. Each sets its target (for Tweens::Kill(target)) and dies
// quietly when the target is destroyed, so a tween never writes to a freed object; SetLink ties
// it to another object as well.
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenMath.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;
class Camera;
class GameObject;

// The tween is killed, without completing, once the object is destroyed.
Tween& SetLink(Tween& tween, const GameObject* linked);

class TweenTo {
public:
    // Alpha and colour.
    static Tween Fade(CanvasGroup* group, float endAlpha, float duration);
    static Tween Fade(Graphic* graphic, float endAlpha, float duration);  // images and texts
    static Tween Fade(SpriteRenderer* renderer, float endAlpha, float duration);
    static Tween Colour(Graphic* graphic, Color end, float duration);
    static Tween Colour(SpriteRenderer* renderer, Color end, float duration);

    // UI rectangles.
    static Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform* rect, float endX, float duration);
    static Tween AnchorPosY(RectTransform* rect, float endY, float duration);

    // Transforms.
    static Tween Move(Transform* t, Vector3 end, float duration);
    static Tween MoveX(Transform* t, float endX, float duration);
    static Tween MoveY(Transform* t, float endY, float duration);
    static Tween LocalMove(Transform* t, Vector3 end, float duration);
    static Tween LocalMoveX(Transform* t, float endX, float duration);
    static Tween LocalMoveY(Transform* t, float endY, float duration);
    static Tween LocalScale(Transform* t, Vector3 end, float duration);
    static Tween LocalScale(Transform* t, float end, float duration);
    static Tween LocalScaleX(Transform* t, float endX, float duration);
    static Tween LocalScaleY(Transform* t, float endY, float duration);
    // The local rotation about z, in degrees, from the current angle to the end angle without
    // wrapping: 0 to 720 makes two full turns.
    static Tween LocalRotateZ(Transform* t, float endDegrees, float duration);
    // The local Euler angles, each from the current to the end angle without wrapping.
    static Tween LocalRotate(Transform* t, Vector3 endEuler, float duration);

    static Tween FillAmount(Image* image, float end, float duration);
    static Tween OrthoSize(Camera* camera, float end, float duration);
};

}  // namespace engine
