// The demon's birth scene: its script runs 16 s of scaled time (8 s at time scale 2), the low
// pitch of sound 5 does not carry over to the last sounds, and the demon figure replaces the body.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "presentation/PartsCompAnimation.h"

namespace solvane {
namespace {

struct Scene {
    Scene() {
        engine::Templates::Register(PartsCompAnimation::kDemonTemplateKey,
                                    [] { return engine::GameObject::Create("demon"); });
        auto* root = engine::GameObject::Create("PartsComp");
        root->SetActive(false);
        animation = root->AddComponent<PartsCompAnimation>();
        animation->source = root->AddComponent<engine::AudioSource>();
        animation->bodyObj = engine::GameObject::Create("body", root->transform());
        animation->asmodeusPos = engine::GameObject::Create("pos", root->transform())->transform();
    }
    PartsCompAnimation* animation = nullptr;
};

// Runs frames of 10 ms of real time until `seconds` of real time have passed.
void RunFor(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) engine::Runtime::Step(0.01f);
}

TEST(PartsCompAnimationTest, TheScriptSetsEachSoundsPitchAndLastsSixteenSeconds) {
    Scene scene;
    auto task = scene.animation->PlayAsync(nullptr);
    EXPECT_TRUE(scene.animation->gameObject()->activeSelf());
    RunFor(7.3f);  // past step 9 (at 7.2 s): sound 5 at pitch 0.2
    EXPECT_FALSE(scene.animation->bodyObj->activeSelf());
    ASSERT_NE(scene.animation->demon, nullptr);
    EXPECT_EQ(scene.animation->demon->transform()->parent(), scene.animation->asmodeusPos);
    EXPECT_FLOAT_EQ(scene.animation->source->pitch(), 0.2f);
    RunFor(3.8f);  // past step 11 (at 11.0 s): the last sounds at pitch 1 again
    EXPECT_FLOAT_EQ(scene.animation->source->pitch(), 1.0f);
    RunFor(4.8f);  // 15.9 s
    EXPECT_FALSE(task.IsCompleted());
    RunFor(0.2f);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(PartsCompAnimationTest, AtTimeScaleTwoTheSceneLastsEightSeconds) {
    Scene scene;
    engine::Time::SetTimeScale(2.0f);
    auto task = scene.animation->PlayAsync(nullptr);
    RunFor(7.9f);
    EXPECT_FALSE(task.IsCompleted());
    RunFor(0.2f);
    EXPECT_TRUE(task.IsCompleted());
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace solvane
