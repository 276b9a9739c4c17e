// Tweens described by components: made at start, controlled through the component or by id.
#include "UiFixture.h"
#include "engine/Object.h"
#include "engine/tween/TweenAnimation.h"

using engine::TweenAnimation;

namespace {

// Shares one looping fade among the tests. The component makes its tween when it starts, not when
// it is added, so a test can still change fields between Blink and the first frame.
class TweenAnimationTest : public uitest::UiTest {
protected:
    // A looping fade of an image from alpha 1 to 0 over a second.
    static TweenAnimation* Blink(engine::Canvas* canvas, const std::string& name,
                                 engine::TweenId id = {}) {
        engine::Image* image = MakeImage(name, canvas, {10, 10});
        auto* anim = image->gameObject()->AddComponent<TweenAnimation>();
        anim->kind = TweenAnimation::Kind::Fade;
        anim->endValue = {0, 0, 0};
        anim->duration = 1;
        anim->ease = engine::Ease::Linear;
        // Endless, so the tween does not complete by itself and stays available to the controls
        // under test; with Yoyo alpha falls for a second and rises for the next.
        anim->loops = -1;
        anim->loopType = engine::LoopType::Yoyo;
        anim->id = std::move(id);
        return anim;
    }
    static float Alpha(const TweenAnimation* anim) {
        return anim->GetComponent<engine::Image>()->color().a;
    }
    static void Run(float seconds) {
        // The small margin keeps the rounding of repeated 0.1f steps from adding a frame:
        // Run(0.5f) makes five frames and Run(0.3f) three.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) Frame(0.1f);
    }
};

TEST_F(TweenAnimationTest, PlaysFromStartAndRewindsKillsAndRestartsThroughTheComponent) {
    engine::Canvas* canvas = MakeCanvas("c");
    TweenAnimation* anim = Blink(canvas, "blink");
    Run(0.5f);
    ASSERT_TRUE(anim->tween().IsPlaying());
    EXPECT_LT(Alpha(anim), 0.9f);

    anim->Rewind();
    EXPECT_FLOAT_EQ(Alpha(anim), 1);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Alpha(anim), 1) << "a rewound animation waits";

    // Alpha is back at 1 from the rewind, so the tween that Restart makes from the component's
    // fields fades from 1 again.
    anim->Kill();
    EXPECT_FALSE(anim->tween().IsActive());
    anim->Restart();  // made again
    ASSERT_TRUE(anim->tween().IsPlaying());
    Run(0.5f);
    // The tolerance allows for one frame more or less, which is 0.1 of alpha.
    EXPECT_NEAR(Alpha(anim), 0.5f, 0.11f);

    anim->TogglePause();
    const float paused = Alpha(anim);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Alpha(anim), paused);
}

TEST_F(TweenAnimationTest, ByIdActsOnEveryAnimationSharingTheId) {
    engine::Canvas* canvas = MakeCanvas("c");
    TweenAnimation* a = Blink(canvas, "a", "attention");
    TweenAnimation* b = Blink(canvas, "b", "attention");
    TweenAnimation* other = Blink(canvas, "other", "other");
    Run(0.5f);
    // The result counts the tweens acted on: the two that share the id, while the third keeps its
    // faded alpha.
    EXPECT_EQ(engine::Tweens::RewindById("attention"), 2);
    EXPECT_FLOAT_EQ(Alpha(a), 1);
    EXPECT_FLOAT_EQ(Alpha(b), 1);
    EXPECT_LT(Alpha(other), 0.9f);
    EXPECT_EQ(engine::Tweens::RestartById("attention"), 2);
    Run(0.3f);
    EXPECT_LT(Alpha(a), 0.9f);
    // Both were set playing by the restart, so toggling pauses them.
    EXPECT_EQ(engine::Tweens::TogglePauseById("attention"), 2);
    EXPECT_FALSE(b->tween().IsPlaying());
}

TEST_F(TweenAnimationTest, NotAutoPlayedWaitsAndDiesWithItsObject) {
    engine::Canvas* canvas = MakeCanvas("c");
    TweenAnimation* anim = Blink(canvas, "blink");
    // Has to be set before the first frame, because it is read when the component starts. The
    // tween is still made, but it waits for Play.
    anim->autoPlay = false;
    Run(0.5f);
    EXPECT_TRUE(anim->tween().IsActive());
    EXPECT_FLOAT_EQ(Alpha(anim), 1);
    anim->Play();
    Run(0.5f);
    EXPECT_LT(Alpha(anim), 0.9f);

    // The handle is copied first, since the component cannot be asked for its tween once its
    // object is gone.
    engine::Tween handle = anim->tween();
    engine::Object::Destroy(anim->gameObject());
    Run(0.2f);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenAnimationTest, NothingToAnimateMakesNoTween) {
    auto* go = engine::GameObject::Create("bare");
    auto* anim = go->AddComponent<TweenAnimation>();
    anim->kind = TweenAnimation::Kind::Fade;
    // The object has no image for the fade to act on. Restart must cope with that and leave the
    // component without an active tween.
    EXPECT_FALSE(anim->isValid());
    anim->Restart();
    Run(0.2f);
    EXPECT_FALSE(anim->tween().IsActive());
}

}  // namespace
