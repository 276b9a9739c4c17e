// The engine pieces effects stand on: Catmull-Rom path tweens, the state-machine animator and
// drawn particles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"
#include "engine/world/Animator.h"
#include "engine/world/Effects.h"

namespace {

using engine::Vector3;

class EnginePieces : public ::testing::Test {};

// Compares each axis on its own, so a failure names the coordinate that is off, and the test still
// goes on to its next check.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(EnginePieces, PathRunsThroughItsThreePointsAtAnEvenSpeed) {
    const engine::CatmullRomPath arc({0, 0, 0}, {2, 1, 0}, {4, 0, 0});
    ExpectNear(arc.PointAt(0), {0, 0, 0});
    ExpectNear(arc.PointAt(1), {4, 0, 0});
    ExpectNear(arc.PointAt(0.5f), {2, 1, 0}, 1e-3f);  // symmetric: the middle is halfway
    // Segment 1 at its own start is the given middle point itself, so the tight default tolerance
    // applies; the halfway point above depends on measured length and gets 1e-3.
    ExpectNear(arc.CurvePoint(1, 0), {2, 1, 0});
    // Even speed: equal fractions cover equal lengths along the sampled curve.
    const Vector3 a = arc.PointAt(0.1f), b = arc.PointAt(0.2f), c = arc.PointAt(0.8f),
                  d = arc.PointAt(0.9f);
    auto dist = [](Vector3 p, Vector3 q) { return std::hypot(q.x - p.x, q.y - p.y); };
    EXPECT_NEAR(dist(a, b), dist(c, d), 0.02f);
    // A path of one point (start = middle = end) stays there.
    const engine::CatmullRomPath still({1, 1, 0}, {1, 1, 0}, {1, 1, 0});
    // The length here is zero: a division by it would give NaN, and EXPECT_NEAR fails on NaN.
    ExpectNear(still.PointAt(0.5f), {1, 1, 0});
}

TEST_F(EnginePieces, PathTweenMovesAndTurnsAlongThePath) {
    auto* go = engine::GameObject::Create("arrow");
    auto* t = go->transform();
    bool done = false;
    engine::PathTweens::Path(t, {0, 0, 0}, {2, 1, 0}, {4, 0, 0}, 1.0f, {10, 0.01f})
        .SetEase(engine::Ease::Linear)
        .OnComplete([&] { done = true; });
    // With linear ease and a duration of 1 s, half a second puts the arrow at fraction 0.5 of the
    // path, the top of the arc.
    engine::Tweens::Update(0.5f, 0.5f);
    ExpectNear(t->position(), {2, 1, 0}, 1e-3f);
    // Level at the top: within a few degrees of 0 (the look ahead sees just past it).
    const float top = std::remainder(t->eulerAngles().z, 360.0f);
    // remainder folds the angle into -180 to 180, so a tilt of 359 degrees reads as -1 and stays
    // within the 3 allowed.
    EXPECT_NEAR(top, 0.0f, 3.0f);
    engine::Tweens::Update(0.5f, 0.5f);
    ExpectNear(t->position(), {4, 0, 0});
    EXPECT_TRUE(done);
    const float z = std::fmod(t->eulerAngles().z + 360.0f, 360.0f);
    // Adding 360 before fmod turns a slope of, say, -30 into 330, so heading right and down is the
    // range between 270 and 360.
    EXPECT_GT(z, 270.0f);  // heading down at the end
    EXPECT_LT(z, 360.0f);
}

class ExitCounter : public engine::StateMachineBehaviour {
public:
    int exits = 0, enters = 0;
    void OnStateEnter(engine::Animator&, int) override { ++enters; }
    void OnStateExit(engine::Animator&, int) override { ++exits; }
};

TEST_F(EnginePieces, AnimatorTakesTriggerIntAndExitTimeTransitions) {
    auto counter = std::make_shared<ExitCounter>();
    auto controller = std::make_shared<engine::AnimatorController>();
    using M = engine::AnimatorConditionMode;
    controller->parameters = {{"attack", engine::AnimatorParameterType::Trigger, 0},
                              {"type", engine::AnimatorParameterType::Int, 0}};
    controller->states = {
        {"Idle", 1.0f, true, {}}, {"Walk", 1.0f, true, {}}, {"Attack", 0.5f, false, {counter}}};
    // Each row gives source, target, conditions, an exit-time flag and the exit time. The empty
    // source matches whichever state is current, which is how Walk can reach Attack below.
    controller->transitions = {{"", "Attack", {{"attack", M::If, 0}}, false, 1},
                               {"Attack", "Idle", {}, true, 1.0f},
                               {"Idle", "Walk", {{"type", M::Equals, 1}}, false, 1},
                               {"Walk", "Idle", {{"type", M::Equals, 0}}, false, 1}};
    auto* go = engine::GameObject::Create("animated");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(controller);
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->SetInteger("type", 1);
    animator->Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Walk"));

    animator->SetTrigger("attack");
    animator->Step(0.1f);
    ASSERT_TRUE(animator->IsInState("Attack"));
    EXPECT_EQ(counter->enters, 1);
    // Half of Attack's 0.5 s gives 0.5. The Step that took the transition adds nothing to the new
    // state: its 0.1 s would make this 0.7.
    animator->Step(0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    animator->Step(0.25f);  // the run ends: back to idle, the state's exit reported once
    EXPECT_TRUE(animator->IsInState("Walk"));  // idle at once hands over to walk (type 1)
    EXPECT_EQ(counter->exits, 1);
    // A trigger left set would match the row with the empty source again and restart the attack.
    EXPECT_FALSE(animator->GetBool(engine::Animator::StringToHash("attack")));  // consumed
    EXPECT_EQ(animator->GetInteger(engine::Animator::StringToHash("unknown")), 0);
    EXPECT_EQ(animator->GetBehaviour<ExitCounter>(), counter.get());
}

TEST_F(EnginePieces, ParticlesWithASpriteFlyOutAndFade) {
    auto* go = engine::GameObject::Create("burst");
    go->transform()->SetPosition({1, 2, 0});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->SetPlayOnAwake(false);
    ps->SetLoop(false);
    ps->SetDuration(1);
    ps->sprite = engine::Sprite::Create("effect/particle", engine::Rect(0, 0, 8, 8));
    ps->burstCount = 4;
    ps->maxParticles = 6;
    ps->startSpeed = 2;
    ps->startLifetime = 0.5f;
    ps->Play();
    ASSERT_EQ(ps->particleCount(), 4);
    ps->Emit(5);  // room for two more only
    EXPECT_EQ(ps->particleCount(), 6);
    ps->Simulate(0.25f);
    for (const auto& p : ps->particles()) {
        // Start speed 2 over 0.25 s is 0.5 from the object's position (1, 2), whatever the
        // direction. Half of the 0.5 s lifetime is gone as well, so alpha stands at 0.5.
        EXPECT_NEAR(std::hypot(p.position.x - 1, p.position.y - 2), 0.5f, 1e-4f);
        EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    }
    // The age now equals the lifetime of 0.5 s, and that is enough for removal; no further step is
    // needed.
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_GE(ps->particles().capacity(), 6u);  // the room stays for the next burst
}

}  // namespace
