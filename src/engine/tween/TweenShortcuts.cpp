/*
 * Builds each ready-made tween from a getter, a setter and an end value. The public functions
 * supply small lambdas for one property, and Make wraps them so that the target is looked up
 * through a weak reference at each read and write. The same reference tells the tween whether its
 * target still lives. Nothing is read while a tween is being built here: the getter is only
 * stored, and the start value comes from calling it later.
 */
#include "engine/tween/TweenShortcuts.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

// A tween of one value of a target reached through a weak reference.
template <class T, class Target, class Get, class Set>
Tween Make(Target* target, Get get, Set set, T end, float duration) {
    // Each lambda below keeps its own copy of this reference, since they are called long after
    // this function has returned.
    WeakRef<Target> ref(target);
    Tween t = Tweens::To<T>(
        [ref, get]() -> T {
            // The getter must return something even when the target is gone, so it falls back to a
            // default value; the setter then writes nothing.
            Target* p = ref.get();
            return p ? get(*p) : T{};
        },
        [ref, set](T v) {
            if (Target* p = ref.get()) set(*p, v);
        },
        end, duration);
    // The raw pointer serves as the target's identity, while the weak reference answers whether it
    // is still alive.
    t.SetTarget(target).SetTargetLife([ref] { return static_cast<bool>(ref); });
    return t;
}

// Works on its own copy, so the caller's colour keeps its alpha.
Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

// The const_cast is there to build the weak reference; the object is only tested for being alive,
// not changed. The same tween comes back, so calls can be chained.
Tween& SetLink(Tween& tween, const GameObject* linked) {
    WeakRef<GameObject> ref(const_cast<GameObject*>(linked));
    return tween.SetLink([ref] { return static_cast<bool>(ref); });
}

Tween TweenTo::Fade(CanvasGroup* group, float endAlpha, float duration) {
    return Make<float>(
        group, [](CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float v) { g.SetAlpha(v); }, endAlpha, duration);
}
// Each write takes the red, green and blue the graphic has at that moment, so a tint changed
// during the fade is kept.
Tween TweenTo::Fade(Graphic* graphic, float endAlpha, float duration) {
    return Make<float>(
        graphic, [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float v) { g.SetColor(WithAlpha(g.color(), v)); }, endAlpha, duration);
}
Tween TweenTo::Fade(SpriteRenderer* renderer, float endAlpha, float duration) {
    return Make<float>(
        renderer, [](SpriteRenderer& r) { return r.color().a; },
        [](SpriteRenderer& r, float v) { r.SetColor(WithAlpha(r.color(), v)); }, endAlpha,
        duration);
}
// All four channels are written, alpha included, so a Fade running on the same graphic competes
// with this tween and the later write of the frame stands.
Tween TweenTo::Colour(Graphic* graphic, Color end, float duration) {
    return Make<Color>(
        graphic, [](Graphic& g) { return g.color(); }, [](Graphic& g, Color v) { g.SetColor(v); },
        end, duration);
}
Tween TweenTo::Colour(SpriteRenderer* renderer, Color end, float duration) {
    return Make<Color>(
        renderer, [](SpriteRenderer& r) { return r.color(); },
        [](SpriteRenderer& r, Color v) { r.SetColor(v); }, end, duration);
}

Tween TweenTo::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return Make<Vector2>(
        rect, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}
// The other coordinate is read afresh at each write, so an X and a Y tween can run on one
// rectangle together. If y has reached 50 when this one writes x = 20, the result is (20, 50).
Tween TweenTo::AnchorPosX(RectTransform* rect, float endX, float duration) {
    return Make<float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float v) {
            r.SetAnchoredPosition(Vector2(v, r.anchoredPosition().y));
        },
        endX, duration);
}
Tween TweenTo::AnchorPosY(RectTransform* rect, float endY, float duration) {
    return Make<float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float v) {
            r.SetAnchoredPosition(Vector2(r.anchoredPosition().x, v));
        },
        endY, duration);
}

// Works in world space, so the end is a fixed point whatever the parent's place; the LocalMove
// variants measure from the parent.
Tween TweenTo::Move(Transform* t, Vector3 end, float duration) {
    return Make<Vector3>(
        t, [](Transform& x) { return x.position(); },
        [](Transform& x, Vector3 v) { x.SetPosition(v); }, end, duration);
}
// Changes x in a copy of the current position and writes the whole vector back, which keeps any
// movement in y and z made since the last write.
Tween TweenTo::MoveX(Transform* t, float endX, float duration) {
    return Make<float>(
        t, [](Transform& x) { return x.position().x; },
        [](Transform& x, float v) {
            Vector3 p = x.position();
            p.x = v;
            x.SetPosition(p);
        },
        endX, duration);
}
Tween TweenTo::MoveY(Transform* t, float endY, float duration) {
    return Make<float>(
        t, [](Transform& x) { return x.position().y; },
        [](Transform& x, float v) {
            Vector3 p = x.position();
            p.y = v;
            x.SetPosition(p);
        },
        endY, duration);
}
Tween TweenTo::LocalMove(Transform* t, Vector3 end, float duration) {
    return Make<Vector3>(
        t, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vector3 v) { x.SetLocalPosition(v); }, end, duration);
}
Tween TweenTo::LocalMoveX(Transform* t, float endX, float duration) {
    return Make<float>(
        t, [](Transform& x) { return x.localPosition().x; },
        [](Transform& x, float v) {
            Vector3 p = x.localPosition();
            p.x = v;
            x.SetLocalPosition(p);
        },
        endX, duration);
}
Tween TweenTo::LocalMoveY(Transform* t, float endY, float duration) {
    return Make<float>(
        t, [](Transform& x) { return x.localPosition().y; },
        [](Transform& x, float v) {
            Vector3 p = x.localPosition();
            p.y = v;
            x.SetLocalPosition(p);
        },
        endY, duration);
}
Tween TweenTo::LocalScale(Transform* t, Vector3 end, float duration) {
    return Make<Vector3>(
        t, [](Transform& x) { return x.localScale(); },
        [](Transform& x, Vector3 v) { x.SetLocalScale(v); }, end, duration);
}
// Each axis still starts from its own scale: (1, 2, 1) to 1.5 is (1.25, 1.75, 1.25) at an eased
// half.
Tween TweenTo::LocalScale(Transform* t, float end, float duration) {
    return LocalScale(t, Vector3(end, end, end), duration);
}
Tween TweenTo::LocalScaleX(Transform* t, float endX, float duration) {
    return Make<float>(
        t, [](Transform& x) { return x.localScale().x; },
        [](Transform& x, float v) {
            Vector3 s = x.localScale();
            s.x = v;
            x.SetLocalScale(s);
        },
        endX, duration);
}
Tween TweenTo::LocalScaleY(Transform* t, float endY, float duration) {
    return Make<float>(
        t, [](Transform& x) { return x.localScale().y; },
        [](Transform& x, float v) {
            Vector3 s = x.localScale();
            s.y = v;
            x.SetLocalScale(s);
        },
        endY, duration);
}

// The start is the angle the transform reports and no shorter way round is looked for: from 350 to
// 10 the object turns back through 180.
Tween TweenTo::LocalRotateZ(Transform* t, float endDegrees, float duration) {
    // The angle is tweened as a number, so ends past 360 turn the object more than once.
    return Make<float>(
        t, [](Transform& x) { return x.localEulerAngles().z; },
        [](Transform& x, float v) {
            Vector3 e = x.localEulerAngles();
            e.z = v;
            x.SetLocalEulerAngles(e);
        },
        endDegrees, duration);
}
// The three angles are interpolated separately, so a turn about several axes need not follow the
// shortest rotation.
Tween TweenTo::LocalRotate(Transform* t, Vector3 endEuler, float duration) {
    return Make<Vector3>(
        t, [](Transform& x) { return x.localEulerAngles(); },
        [](Transform& x, Vector3 v) { x.SetLocalEulerAngles(v); }, endEuler, duration);
}

Tween TweenTo::FillAmount(Image* image, float end, float duration) {
    return Make<float>(
        image, [](Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); }, end, duration);
}
Tween TweenTo::OrthoSize(Camera* camera, float end, float duration) {
    return Make<float>(
        camera, [](Camera& c) { return c.orthographicSize(); },
        [](Camera& c, float v) { c.SetOrthographicSize(v); }, end, duration);
}

}  // namespace engine
