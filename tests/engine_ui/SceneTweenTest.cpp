/*
 * Plays the tween shortcuts on real scene components and steps them with the fixture's Frame, to
 * show that the values reach canvas groups, cameras, sprites, images and transforms. A test
 * creates its objects, starts tweens through TweenTo, advances a known number of frames and reads
 * the component back. Delays, completion callbacks and unscaled time are checked through the same
 * frames. Two tests destroy an object midway, because a tween has to end when its linked object or
 * its target goes.
 */
#include "UiFixture.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

using engine::Tween;
using engine::TweenTo;
using engine::Vector2;
using engine::Vector3;

namespace {

using uitest::UiTest;

TEST_F(UiTest, DelayedFadeOfACanvasGroupRunsWithTheFrames) {
    auto* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    int completes = 0;
    // One second of delay and half a second of fade: four frames of 0.25 s use up the delay, the
    // fifth is half way through the fade and the sixth ends it.
    TweenTo::Fade(group, 0, 0.5f).SetDelay(1).SetEase(engine::Ease::Linear).OnComplete([&] {
        ++completes;
    });
    for (int i = 0; i < 4; ++i) Frame(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);  // t = 1.0: the start
    Frame(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0);  // t = 1.5: the end
    EXPECT_EQ(completes, 1);
    // A frame past the end shows that the completion callback does not fire again.
    Frame(0.25f);
    EXPECT_EQ(completes, 1);
}

TEST_F(UiTest, DestroyingTheLinkedObjectKillsTheTweenWithoutCompleting) {
    auto* camGo = engine::GameObject::Create("camera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    auto* holder = engine::GameObject::Create("holder");
    int completes = 0, kills = 0;
    // The expected sizes count on a new camera starting at 5, so the whole change is -0.4 over 3 s
    // and half of it, -0.2, is done after 1.5 s.
    Tween zoom = TweenTo::OrthoSize(cam, 4.6f, 3).SetEase(engine::Ease::Linear);
    // The link is to the holder and not to the camera, so the camera survives and the size at
    // which the tween stopped can still be read.
    engine::SetLink(zoom, holder).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Frame(1.5f);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 5 - 0.2f);
    engine::Object::Destroy(holder);
    Frame(0.5f);  // destroyed at the end of this frame
    Frame(0.5f);
    EXPECT_FALSE(zoom.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    // It ran through the frame in which the object went (t = 2 s), then stopped there.
    EXPECT_NEAR(cam->orthographicSize(), 5 - 0.4f * 2 / 3, 1e-4f);
}

TEST_F(UiTest, ATweenWhoseTargetIsDestroyedStopsQuietly) {
    engine::LogCapture log;
    auto* go = engine::GameObject::Create("sprite");
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    Tween fade = TweenTo::Fade(sr, 0, 1);
    Frame(0.1f);
    // Destroy takes effect at the end of the next frame, so the second frame below is the first
    // one in which the tween meets a missing target.
    engine::Object::Destroy(go);
    Frame(0.1f);
    Frame(0.1f);  // the renderer is freed; the tween must not touch it
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(UiTest, UnscaledTweenAdvancesWhileTimeIsStopped) {
    auto* go = engine::GameObject::Create("thing");
    TweenTo::LocalMoveX(go->transform(), 10, 1).SetEase(engine::Ease::Linear).SetUnscaledTime();
    auto* other = engine::GameObject::Create("other");
    TweenTo::LocalMoveX(other->transform(), 10, 1).SetEase(engine::Ease::Linear);
    // Stops scaled time for both tweens; only the one with SetUnscaledTime goes on, and half of
    // its second brings it to 5.
    engine::Time::SetTimeScale(0);
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 5);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 0);
}

TEST_F(UiTest, ShortcutsWriteTheirTargets) {
    auto* canvas = MakeCanvas("Canvas");
    engine::Image* image = MakeImage("bar", canvas, {100, 20}, {0, 0}, {10, 20});
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    auto* rt = image->rectTransform();
    auto* spinner = engine::GameObject::Create("spinner");
    // The five tweens last 1 s and the loop runs eight frames of 0.125 s, so they finish exactly
    // on its last frame.
    TweenTo::FillAmount(image, 0.25f, 1).SetEase(engine::Ease::Linear);
    TweenTo::AnchorPosY(rt, 120, 1).SetEase(engine::Ease::Linear);
    TweenTo::Colour(image, engine::Color(1, 0, 0, 0.5f), 1).SetEase(engine::Ease::Linear);
    TweenTo::LocalScaleX(spinner->transform(), 3, 1).SetEase(engine::Ease::Linear);
    // Two full turns in eight frames are 90 degrees a frame. A rotation that took the shortest way
    // to 720 would not move at all, which is why the loop watches for large angles and wraps.
    TweenTo::LocalRotateZ(spinner->transform(), 720, 1).SetEase(engine::Ease::Linear);
    float maxAngleSeen = 0, lastAngle = 0;
    int wraps = 0;
    for (int i = 0; i < 8; ++i) {
        Frame(0.125f);
        const float a = spinner->transform()->localEulerAngles().z;
        if (a < lastAngle) ++wraps;  // each full turn wraps the read-back angle once
        lastAngle = a;
        maxAngleSeen = std::max(maxAngleSeen, a);
    }
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    // AnchorPosY animates y alone; the x of 10 is the one given to MakeImage.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(10, 120));
    EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(spinner->transform()->localScale().x, 3);
    EXPECT_GE(wraps, 1);
    EXPECT_GT(maxAngleSeen, 180);
    EXPECT_EQ(engine::Tweens::Kill(image), 0);  // all done and gone
}

TEST_F(UiTest, OutBackOvershootsOnAGraphicFade) {
    auto* canvas = MakeCanvas("Canvas");
    engine::Image* image = MakeImage("img", canvas, {10, 10});
    // Starting from alpha 0 makes the overshoot show as an alpha above 1, so a colour write that
    // clamped to 1 would fail the check on the peak.
    image->SetColor(engine::Color(1, 1, 1, 0));
    TweenTo::Fade(image, 1, 1).SetEase(engine::Ease::OutBack);
    float peak = 0;
    for (int i = 0; i < 20; ++i) {
        Frame(0.05f);
        peak = std::max(peak, image->color().a);
    }
    EXPECT_GT(peak, 1.0f);
    EXPECT_FLOAT_EQ(image->color().a, 1);
}

}  // namespace
