/*
 * Checks the number rules behind the fighter views: how a hit's damage is split into shown
 * numbers, how long an attack takes to land and how large a fighter is drawn. These are plain
 * functions, tested by value without a scene. The last test puts a CharaAnimPlayer between a real
 * fighter and a recording animation: the player turns the fighter's speeds into multipliers, and
 * the recorder keeps them along with the completion, which the test calls by hand to end a run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/BattleFixture.h"
#include "presentation/CharaAnimation.h"
#include "presentation/FighterViewRules.h"

namespace solvane::testing {
namespace {

using namespace fighterview;

TEST(FighterViewRulesTest, DamageNumbersShareTheUnguardedHitsFromTheTopDown) {
    struct Case {
        double damage;
        int32_t hits, guarded;
        std::vector<double> values;  // top to bottom
    };
    const Case cases[] = {
        {300, 3, 1, {150, 150, 0}}, {300, 2, 2, {0, 0}},  // every hit guarded: nothing divided
        {300, 1, 5, {0}},           {300, 0, 0, {}},     {90, 3, 0, {30, 30, 30}},
    };
    std::vector<DamageNumber> out;
    for (const Case& c : cases) {
        // out is shared by the cases, so SplitDamage has to replace its old contents: a case with
        // one hit follows one with two. The share is damage over unguarded hits, 300 / (3 - 1) =
        // 150.
        SplitDamage(BigInteger(c.damage), c.hits, c.guarded, out);
        ASSERT_EQ(out.size(), c.values.size()) << c.hits << "/" << c.guarded;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_DOUBLE_EQ(static_cast<double>(out[i].value), c.values[i]);
            // Three numbers get the heights 0.2, 0.1 and 0, so the last one sits at the base.
            EXPECT_FLOAT_EQ(out[i].height, static_cast<float>(out.size() - 1 - i) / 10.0f);
        }
    }
}

TEST(FighterViewRulesTest, FlightsLastFromPointBlankToTheHitDelayAtFullRange) {
    const float b = AttackHitDelay(0.1f, 6, 1.5f);
    EXPECT_FLOAT_EQ(b, 0.9f);
    EXPECT_FLOAT_EQ(FlightDelay(b, 4.0f, 4.0f), b);
    EXPECT_FLOAT_EQ(FlightDelay(b, 4.0f, 0.0f), 1.1f);
    // The delay runs in a straight line from 1.1 at distance 0 to b at full range: 2 of 4 gives
    // 1.1 - 0.2 x 0.5 = 1.0.
    EXPECT_FLOAT_EQ(FlightDelay(b, 4.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(FlightDelay(b, 4.0f, -4.0f), 1.3f);  // a target behind keeps the sign
    EXPECT_FLOAT_EQ(FlightDelay(b, 0.0f, 3.0f), b);      // no range: never an endless flight
}

TEST(FighterViewRulesTest, SuperGiantWinsOverGiant) {
    using V = FighterVariationType;
    EXPECT_FLOAT_EQ(SizeFactor(V::None), 1.0f);
    EXPECT_FLOAT_EQ(SizeFactor(BitOr(V::Elite, V::Luminous)), 1.0f);
    EXPECT_FLOAT_EQ(SizeFactor(V::Giant), 1.45f);
    EXPECT_FLOAT_EQ(SizeFactor(V::SuperGiant), 2.2f);
    // The two factors do not multiply: 1.45 x 2.2 would be 3.19.
    EXPECT_FLOAT_EQ(SizeFactor(BitOr(V::Giant, V::SuperGiant)), 2.2f);
}

// Records what the view asks of its animation.
class RecordingAnimation : public ICharaViewAnimation {
public:
    CharaAnimType prevAnimType() const override { return prev; }
    CharaAnimType currentAnimType() const override { return current; }
    void OnSetup(const IVisualParams&) override {}
    void OnStart() override {}
    void OnReturn() override {}
    void LoadResources(const IVisualParams&) override {}
    void PlayFadeOut() override {}
    bool IsSameAnimationPlaying(CharaAnimType type) const override { return type == current; }
    void Play(CharaAnimType type, float mult) override {
        prev = current;
        current = type;
        plays.push_back({type, mult});
    }
    void PlayOnce(CharaAnimType type, float mult, std::function<void()> done) override {
        Play(type, mult);
        // An empty function is stored too and replaces the completion of the run before; the check
        // on the held death below relies on that.
        onComplete = std::move(done);
    }
    void SetLastFrame(CharaAnimType) override {}
    void SetAnimSpeed(float mult) override { speed = mult; }

    CharaAnimType prev = CharaAnimType::None, current = CharaAnimType::None;
    std::vector<std::pair<CharaAnimType, float>> plays;
    std::function<void()> onComplete;
    float speed = 0;
};

using CharaAnimPlayerTest = BattleTest;

TEST_F(CharaAnimPlayerTest, SpeedsFollowTheFighterAndAnAttackResumesTheWalk) {
    Params p = SoldierParams();
    p.SetWalkSpd(2.0f);
    p.SetAttackAnimMult(1.2f);
    PlayerFighter& f = lane.SpawnPlayer(p, 0.0f, &mode_);
    f.walkSpdMult = 1.0f;  // the spawn varies every soldier's pace
    RecordingAnimation anim;
    CharaAnimPlayer player(anim, f);
    player.normalAnimMult = 0.7f;

    player.Play(CharaAnimType::Walk);
    player.Play(CharaAnimType::Walk);  // already playing: nothing
    ASSERT_EQ(anim.plays.size(), 1u);
    EXPECT_FLOAT_EQ(anim.plays[0].second, 0.5f);

    // The order matters: the attack's completion returns to the state before Attacking, which has
    // to be Walk.
    f.SetCurrentState(CharaViewState::Walk);
    f.SetCurrentState(CharaViewState::Attacking);
    player.PlayOnce(CharaAnimType::Attack, false);
    EXPECT_FLOAT_EQ(anim.plays.back().second, 1.2f);
    ASSERT_TRUE(anim.onComplete);
    f.atkSpdUpBuffValue = 1.0f;
    player.ReflectAnimSpeed();
    // The buff of 1.0 doubles the attack speed, so the multiplier halves from 1.2 to 0.6.
    EXPECT_FLOAT_EQ(anim.speed, 0.6f);

    auto done = anim.onComplete;
    done();
    EXPECT_EQ(f.currentState(), CharaViewState::Walk);
    EXPECT_EQ(anim.current, CharaAnimType::Walk);

    player.PlayOnce(CharaAnimType::Die, true);  // held: nothing resumes
    EXPECT_FALSE(anim.onComplete);
    EXPECT_FLOAT_EQ(anim.plays.back().second, 0.7f);
}

}  // namespace
}  // namespace solvane::testing
