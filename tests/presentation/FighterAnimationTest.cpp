// Fighter animation timing: loops scale by the asset's own frame time, one-shot runs do not;
// play requests first complete a pending run; held frames and finished runs do not count as
// playing. The animator kind reports a run's end when its state is left.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/Params.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "presentation/CharaAnimation.h"

namespace {

using solvane::CharaAnimType;
using solvane::CharaFlipAnimation;
using solvane::DraviUtils::FlipAnimInfo;
using solvane::DraviUtils::FlipAnimSprRenderer;

std::shared_ptr<const FlipAnimInfo> Book(int frames, float secPerFrame) {
    auto info = std::make_shared<FlipAnimInfo>();
    for (int i = 0; i < frames; ++i)
        info->sprites.push_back(engine::Sprite::Create("f" + std::to_string(i), {0, 0, 4, 4}));
    info->secPerFrame = secPerFrame;
    return info;
}

class FlipAnimationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create("figure");
        renderer_ = go->AddComponent<engine::SpriteRenderer>();
        driver_ = go->AddComponent<FlipAnimSprRenderer>();
        driver_->sprRenderer = renderer_;
        driver_->autoUpdate = true;
        engine::GameObject::Create("tweens")
            ->AddComponent<solvane::TarvoTween::TarvoTweenUpdater>();
        param_.SetAnimSpd(0.1f);
        param_.SetWalkAnimSpd(0.1f);
        param_.SetAtkAnimSpd(0.1f);
        anim_.animator = driver_;
        anim_.OnSetup(param_);  // no keys: nothing loaded, the books are given below
        anim_.idleAnim = Book(4, 0.2f);
        anim_.walkAnim = Book(4, 0.1f);
        anim_.attackAnim = Book(5, 0.2f);
        anim_.dieAnim = Book(4, 0.1f);
    }
    // Advances the engine clock in small frames.
    static void Advance(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) engine::Runtime::Step(0.01f);
    }

    engine::SpriteRenderer* renderer_ = nullptr;
    FlipAnimSprRenderer* driver_ = nullptr;
    solvane::Params param_;
    CharaFlipAnimation anim_;
};

TEST_F(FlipAnimationFixture, LoopsScaleByTheAssetFrameTimeAndOneShotRunsDoNot) {
    anim_.Play(CharaAnimType::Idle, 1);
    EXPECT_FLOAT_EQ(driver_->secPerSpr, 0.2f);
    anim_.SetAnimSpeed(2);
    EXPECT_FLOAT_EQ(driver_->secPerSpr, 0.4f);

    // Attack at 0.2 s a frame in the asset, 0.1 speed: the run shows frame k at k x 0.1 s, so
    // the hit frame 3 lands at the hit delay atkAnimSpd x 3.
    bool done = false;
    anim_.PlayOnce(CharaAnimType::Attack, 1, [&] { done = true; });
    EXPECT_FLOAT_EQ(driver_->secPerSpr, 0.1f);
    Advance(0.35f);
    EXPECT_EQ(driver_->currentIndex(), 3);
    EXPECT_FALSE(done);
    Advance(0.2f);
    EXPECT_TRUE(done);
    EXPECT_EQ(renderer_->sprite(), anim_.attackAnim->sprites.back());  // the last frame stays
    EXPECT_FALSE(anim_.IsSameAnimationPlaying(CharaAnimType::Attack));
}

TEST_F(FlipAnimationFixture, APlayRequestFirstCompletesThePendingRun) {
    anim_.Play(CharaAnimType::Idle, 1);
    // The view's completion goes back to idle; the walk request comes after it and wins.
    anim_.PlayOnce(CharaAnimType::Attack, 1, [&] { anim_.Play(CharaAnimType::Idle, 1); });
    anim_.Play(CharaAnimType::Walk, 1);
    EXPECT_EQ(anim_.currentAnimType(), CharaAnimType::Walk);
    EXPECT_EQ(anim_.prevAnimType(), CharaAnimType::Idle);
    EXPECT_TRUE(anim_.IsSameAnimationPlaying(CharaAnimType::Walk));
    EXPECT_EQ(driver_->loopCount, -1);
}

TEST_F(FlipAnimationFixture, DeathRunsEndAndHeldFramesStayThroughSpeedChanges) {
    anim_.PlayOnce(CharaAnimType::Die, 1, nullptr);
    EXPECT_TRUE(anim_.IsSameAnimationPlaying(CharaAnimType::Die));
    Advance(0.6f);
    EXPECT_FALSE(anim_.IsSameAnimationPlaying(CharaAnimType::Die));

    anim_.SetLastFrame(CharaAnimType::Die);
    EXPECT_EQ(renderer_->sprite(), anim_.dieAnim->sprites.back());
    Advance(0.3f);
    anim_.SetAnimSpeed(3);
    Advance(0.5f);
    EXPECT_EQ(renderer_->sprite(), anim_.dieAnim->sprites.back());
    EXPECT_FALSE(anim_.IsPlaying());

    // A request for None restarts the frames already set.
    anim_.Play(CharaAnimType::None, 1);
    EXPECT_EQ(anim_.currentAnimType(), CharaAnimType::None);
    EXPECT_TRUE(anim_.IsPlaying());
}

TEST_F(FlipAnimationFixture, SetUpAfterAFadeOutShowsTheFigureAgain) {
    param_.SetFlipX(true);
    anim_.PlayFadeOut();
    Advance(0.4f);
    EXPECT_NEAR(renderer_->color().a, 0, 1e-4f);
    anim_.OnSetup(param_);
    EXPECT_FLOAT_EQ(renderer_->color().a, 1);
    EXPECT_TRUE(renderer_->flipX());
    EXPECT_EQ(anim_.currentAnimType(), CharaAnimType::None);
    anim_.OnReturn();
    EXPECT_EQ(renderer_->sprite(), nullptr);
}

TEST(AnimatorAnimation, DrivesTheParametersAndReportsTheRunAtTheStateExit) {
    using engine::AnimatorConditionMode;
    auto state = std::make_shared<solvane::MyAnimatorState>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"attack", engine::AnimatorParameterType::Trigger, 0},
                              {"type", engine::AnimatorParameterType::Int, 0}};
    controller->states = {{"idle", 1, true, {}}, {"attack", 0.5f, false, {state}}};
    controller->transitions = {
        {"idle", "attack", {{"attack", AnimatorConditionMode::If, 0}}, false, 1},
        {"attack", "idle", {}, true, 1}};
    auto* go = engine::GameObject::Create("keyframed");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(controller);

    solvane::Params param;
    auto anim = std::make_unique<solvane::CharaAnimatorAnimation>();
    anim->animator = animator;
    anim->OnSetup(param);
    anim->OnStart();
    int completed = 0;
    anim->PlayOnce(CharaAnimType::Attack, 5, [&] { ++completed; });
    EXPECT_EQ(animator->GetInteger(solvane::CharaAnimatorAnimation::Type()), 2);
    animator->Step(0.1f);
    EXPECT_TRUE(animator->IsInState("attack"));
    EXPECT_TRUE(anim->IsSameAnimationPlaying(CharaAnimType::Attack));
    animator->Step(0.3f);
    EXPECT_EQ(completed, 0);  // the multiplier of 5 changes nothing
    animator->Step(0.3f);
    EXPECT_EQ(completed, 1);
    animator->Step(2);
    EXPECT_EQ(completed, 1);  // once

    anim->Play(CharaAnimType::None, 1);
    EXPECT_EQ(animator->GetInteger(solvane::CharaAnimatorAnimation::Type()), -1);
    // Gone before the state: its subscription goes with it.
    anim.reset();
    EXPECT_TRUE(state->onStateExit.empty());
}

}  // namespace
