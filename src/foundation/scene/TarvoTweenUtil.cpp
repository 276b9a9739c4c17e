/*
 * Turns each shortcut call into a registration with TarvoTweenCore: the target, the address of a
 * shared executor, the end value and the duration go in, and the ITarvoTween that Register returns
 * goes back to the caller. An executor pairs a function that reads one float from the target with
 * one that writes the value interpolated between start and end at progress t. Those functions
 * capture nothing, so one executor per property can serve all targets of its type. The updater
 * passes each frame on to TarvoTweenCore, but only from the instance held in _instance.
 */
#include "foundation/scene/TarvoTweenUtil.h"

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace solvane::TarvoTween {

namespace {

// Progress outside [0, 1] runs past the ends: from 10 to 20, t = 1.1 gives 21 and t = -0.1 gives
// 9.
float Unclamped(float start, float end, float t) {
    return start + (end - start) * t;
}
// Progress is cut to [0, 1] first, so the result stays between start and end: from 10 to 20, t =
// 1.1 gives 20.
float Clamped(float start, float end, float t) {
    return start + (end - start) * (t < 0 ? 0 : (t > 1 ? 1 : t));
}

template <class T>
using Executor = TarvoTweenExecutor<T, float>;

// The function-local static is built on the first call and keeps one address until the program
// shuts down, which matters because Register is given a pointer to it. The executors below work
// the same way.
Executor<engine::Image>& ImageFillAmount() {
    static Executor<engine::Image> e([](engine::Image* i) { return i->fillAmount(); },
                                     [](engine::Image* i, float s, float end, float t) {
                                         i->SetFillAmount(Unclamped(s, end, t));
                                     });
    return e;
}
Executor<engine::Transform>& LocalMoveY() {
    static Executor<engine::Transform> e(
        [](engine::Transform* tr) { return tr->localPosition().y; },
        [](engine::Transform* tr, float s, float end, float t) {
            // The position is read afresh at each write, so x and z changed by other code or by
            // another tween during the move are kept.
            engine::Vector3 p = tr->localPosition();
            p.y = Unclamped(s, end, t);
            tr->SetLocalPosition(p);
        });
    return e;
}
Executor<engine::Graphic>& FadeGraphic() {
    static Executor<engine::Graphic> e([](engine::Graphic* g) { return g->color().a; },
                                       [](engine::Graphic* g, float s, float end, float t) {
                                           // Red, green and blue come from the current colour, so
                                           // a tint set in mid-fade survives.
                                           engine::Color c = g->color();
                                           c.a = Unclamped(s, end, t);
                                           g->SetColor(c);
                                       });
    return e;
}
Executor<engine::CanvasGroup>& FadeCanvasGroup() {
    static Executor<engine::CanvasGroup> e([](engine::CanvasGroup* g) { return g->alpha(); },
                                           [](engine::CanvasGroup* g, float s, float end, float t) {
                                               g->SetAlpha(Unclamped(s, end, t));
                                           });
    return e;
}
Executor<engine::Transform>& LocalScaleX() {
    static Executor<engine::Transform> e([](engine::Transform* tr) { return tr->localScale().x; },
                                         [](engine::Transform* tr, float s, float end, float t) {
                                             engine::Vector3 v = tr->localScale();
                                             // Only x follows the tween; an end value below zero
                                             // takes the scale through 0 and mirrors the node.
                                             v.x = Unclamped(s, end, t);
                                             tr->SetLocalScale(v);
                                         });
    return e;
}
Executor<engine::RectTransform>& AnchorPosY() {
    static Executor<engine::RectTransform> e(
        [](engine::RectTransform* r) { return r->anchoredPosition().y; },
        [](engine::RectTransform* r, float s, float end, float t) {
            engine::Vector2 p = r->anchoredPosition();
            p.y = Unclamped(s, end, t);
            r->SetAnchoredPosition(p);
        });
    return e;
}
Executor<engine::SpriteRenderer>& FadeSpriteRenderer() {
    static Executor<engine::SpriteRenderer> e(
        [](engine::SpriteRenderer* r) { return r->color().a; },
        [](engine::SpriteRenderer* r, float s, float end, float t) {
            engine::Color c = r->color();
            // Unlike the Graphic fade, the alpha cannot leave the range between start and end:
            // fading 0 to 1 at t = 1.1 writes 1, not 1.1.
            c.a = Clamped(s, end, t);
            r->SetColor(c);
        });
    return e;
}
Executor<engine::Camera>& CameraOrthoSize() {
    static Executor<engine::Camera> e([](engine::Camera* c) { return c->orthographicSize(); },
                                      [](engine::Camera* c, float s, float end, float t) {
                                          // An overshooting ease holds at the end size here
                                          // instead of zooming past it.
                                          c->SetOrthographicSize(Clamped(s, end, t));
                                      });
    return e;
}

}  // namespace

// No start value is passed; the executor's reading function is the only source of the current
// value that Register receives.
ITarvoTween* TarvoTweenUtil::DOFillAmount(engine::Image* target, float endValue, float duration) {
    return TarvoTweenCore<engine::Image, float>::Register(target, &ImageFillAmount(), endValue,
                                                          duration);
}
ITarvoTween* TarvoTweenUtil::DOLocalMoveY(engine::Transform* target, float endValue,
                                          float duration) {
    return TarvoTweenCore<engine::Transform, float>::Register(target, &LocalMoveY(), endValue,
                                                              duration);
}
ITarvoTween* TarvoTweenUtil::DOFade(engine::Graphic* target, float endValue, float duration) {
    return TarvoTweenCore<engine::Graphic, float>::Register(target, &FadeGraphic(), endValue,
                                                            duration);
}
ITarvoTween* TarvoTweenUtil::DOFade(engine::CanvasGroup* target, float endValue, float duration) {
    return TarvoTweenCore<engine::CanvasGroup, float>::Register(target, &FadeCanvasGroup(),
                                                                endValue, duration);
}
ITarvoTween* TarvoTweenUtil::DOLocalScaleX(engine::Transform* target, float endValue,
                                           float duration) {
    return TarvoTweenCore<engine::Transform, float>::Register(target, &LocalScaleX(), endValue,
                                                              duration);
}
ITarvoTween* TarvoTweenUtil::DOAnchorPosY(engine::RectTransform* target, float endValue,
                                          float duration) {
    return TarvoTweenCore<engine::RectTransform, float>::Register(target, &AnchorPosY(), endValue,
                                                                  duration);
}
// The name differs in case from DOFade, so this is not one of its overloads and must be called by
// this exact spelling.
ITarvoTween* TarvoTweenUtil::DoFade(engine::SpriteRenderer* target, float endValue,
                                    float duration) {
    return TarvoTweenCore<engine::SpriteRenderer, float>::Register(target, &FadeSpriteRenderer(),
                                                                   endValue, duration);
}
ITarvoTween* TarvoTweenUtil::DOOrthoSize(engine::Camera* target, float endValue, float duration) {
    return TarvoTweenCore<engine::Camera, float>::Register(target, &CameraOrthoSize(), endValue,
                                                           duration);
}

void TarvoTweenUpdater::Awake() {
    // A duplicate is one that wakes while a different updater is still referenced. Once get()
    // returns null, the next updater to wake takes over.
    if (TarvoTweenUpdater* current = _instance.get(); current && current != this) {
        engine::Object::Destroy(gameObject());
        // Without this return the duplicate would replace the running instance and then be
        // destroyed itself.
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void TarvoTweenUpdater::Update() {
    // Destroy acts at the end of the frame, so a duplicate may still be updated once; this check
    // keeps the tweens from advancing twice in that frame.
    if (_instance.get() == this) TarvoTweenCore<void, void>::Update();
}

}  // namespace solvane::TarvoTween
