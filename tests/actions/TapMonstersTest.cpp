// Taps on monsters through injected touches: the hit, its sound, the counters, the long tap.
#include <gtest/gtest.h>

#include "actions/ActionsFixture.h"
#include "app/usecases/UseCase_TapUnit.h"
#include "battle/CharaViews.h"
#include "battle/MonsterParams.h"
#include "growth/PlayerParams.h"
#include "masterdata/MonsterParamTable.h"
#include "save/CachedData.h"

namespace solvane::testing_actions {
namespace {

// Drives the tap use case with two monsters on the lane and checks damage, sounds, toasts and tap
// counters. Touch only queues an event; Step delivers the queued events in a frame and then
// updates the use case, so a held finger is simply a run of Steps. The hits land on the views'
// fighters, and the counters are read from the save records. Some tests call TapMonster or the
// parameter update directly to leave the touch handling out.
class TapMonstersTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        run->stats.powerUpLevels.assign(8, 0);
        for (MonsterView* v : {&a_, &b_}) {
            v->Setup(nullptr);
            v->monsterParams.master = &row_;
            v->monsterFighter.param = &v->monsterParams;
            v->Rent();
            v->monsterFighter.SetHp(BigInteger(1000));
            v->monsterFighter.isActive = true;
        }
        // The view's own position and its touch target share the same x, so the monster that is
        // touched is also the one standing there.
        a_.SetX(-2);
        b_.SetX(2);
        Target(&a_, -2, MyLayers::MonsterLayerName, MyTags::Monster);
        Target(&b_, 2, MyLayers::MonsterLayerName, MyTags::Monster);
        tap_.Setup(&main_);
        tap_.SetupNewMode(world);
    }

    // One frame with the touch events injected before it.
    void Touch(int finger, float x, engine::TouchPhase phase) {
        engine::Input::InjectTouch(finger, ScreenAt(x), phase);
    }
    void Step() {
        Frame();
        tap_.OnUpdate();
    }
    double Hp(MonsterView& v) const { return v.monsterFighter.hp.Value(); }
    double Taps() { return play().playStats.GetValue(PlayStatsCategory::MonsterTap); }

    MonsterParamMaster row_;
    MonsterView a_, b_;
    UseCase_TapUnit tap_;
};

// Sound i is number i modulo 8: taps 0 to 7 play 0 to 7, and the ninth, i = 8, plays 0 again.
// Monster b_ is never touched and keeps its full HP.
TEST_F(TapMonstersTest, EveryTapHitsCountsAndCyclesItsEightSounds) {
    for (int i = 0; i < 9; ++i) {
        Touch(0, -2, engine::TouchPhase::Began);
        Step();
        Touch(0, -2, engine::TouchPhase::Ended);
        Step();
    }
    ASSERT_EQ(feedback_.sounds.size(), 9u);
    EXPECT_EQ(feedback_.sounds.front(), "se/tap-atk-0");
    EXPECT_EQ(feedback_.sounds[7], "se/tap-atk-7");
    EXPECT_EQ(feedback_.sounds[8], "se/tap-atk-0") << "the ninth tap starts the cycle again";
    EXPECT_LT(Hp(a_), 1000.0);
    EXPECT_EQ(Hp(b_), 1000.0);
    EXPECT_EQ(Taps(), 9.0);
    EXPECT_EQ(static_cast<int>(save_->Get<CachedData>(SaveRecordSlot::cache).dailyMission.tap), 9);
}

// Each hit plays one sound, so the sounds are counted as hits. Three frames gather 0.05 s, which
// is not yet more than the limit; the fourth hits and the gathering starts over, so 24 / 4 = 6.
TEST_F(TapMonstersTest, AHeldFingerHitsOnceWithoutTheUnlockAndEveryFourthFrameWithIt) {
    struct Case {
        bool unlocked;
        int expectedHits;
    };
    // Touch-down plus 24 held frames at 60 fps: with the unlock, one hit each time more than
    // 0.05 s has gathered (every fourth frame), 6 more.
    for (const Case c : {Case{false, 1}, Case{true, 7}}) {
        feedback_.sounds.clear();
        // The flag stays set in the save record, so the locked case has to come first in the list.
        if (c.unlocked) play().flag.SetOn(FlagType::UnlockLongTapAttack);
        Touch(0, -2, engine::TouchPhase::Began);
        Step();
        for (int frame = 0; frame < 24; ++frame) Step();
        Touch(0, -2, engine::TouchPhase::Ended);
        Step();
        Step();
        EXPECT_EQ(static_cast<int>(feedback_.sounds.size()), c.expectedHits)
            << (c.unlocked ? "unlocked" : "locked");
    }
}

// The held monster is looked up again as the finger moves, and tap_.view shows the result: the
// monster under the finger, or null when the hold has ended.
TEST_F(TapMonstersTest, ADragSwitchesTheHeldMonsterAndEmptyGroundOrASecondFingerStopsIt) {
    play().flag.SetOn(FlagType::UnlockLongTapAttack);
    Touch(0, -2, engine::TouchPhase::Began);
    Step();
    Touch(0, 2, engine::TouchPhase::Moved);
    Step();
    EXPECT_EQ(tap_.view, &b_) << "the hold follows the finger";
    const double before = Hp(b_);
    // Eight frames are two full hit intervals, so the new monster must have lost HP whatever time
    // had gathered before the switch.
    for (int frame = 0; frame < 8; ++frame) Step();
    EXPECT_LT(Hp(b_), before);

    Touch(0, 0, engine::TouchPhase::Moved);
    Step();
    EXPECT_EQ(tap_.view, nullptr) << "empty ground under the finger";
    Touch(0, -2, engine::TouchPhase::Moved);
    Step();
    EXPECT_EQ(tap_.view, &a_);
    Touch(1, 0, engine::TouchPhase::Began);
    Step();
    EXPECT_EQ(tap_.view, nullptr) << "a second finger on empty ground clears the hold";
}

// Two different refusals: the mode can forbid the tap, which shows a toast and counts nothing, or
// the monster cannot be attacked now, which costs it no HP but still counts the tap.
TEST_F(TapMonstersTest, RefusedTapsToastAndCountNothingUnattackableOnesStillCount) {
    struct Refusing : testing_modes::RunMode {
        bool CanTapMonster(const MonsterFighter&) const override { return false; }
    } refusing;
    refusing.run = run.get();
    world->currentMode = &refusing;
    tap_.TapMonster(a_);
    ASSERT_EQ(feedback_.toasts.size(), 1u);
    EXPECT_EQ(feedback_.toasts[0].key, "toast-attack-out-range");
    EXPECT_FLOAT_EQ(feedback_.toasts[0].seconds, 1.0f);
    EXPECT_TRUE(feedback_.toasts[0].middle);
    EXPECT_EQ(Taps(), 0.0);
    EXPECT_TRUE(feedback_.sounds.empty());

    // Puts the normal mode back, both for the second half and because the refusing mode is a local
    // of this test.
    world->currentMode = &mode_;
    a_.monsterFighter.isActive = false;  // cannot be attacked now, yet the view is on the lane
    tap_.TapMonster(a_);
    EXPECT_EQ(Hp(a_), 1000.0);
    EXPECT_EQ(Taps(), 1.0);
}

// Covers both guards. The first touch begins while the bar is the current place; the later ones
// come with the world current again but its taps locked.
TEST_F(TapMonstersTest, NoTouchReachesTheLaneFromTheBarOrUnderATapLock) {
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<Bar>();
    useCases_->changePlace.currentPlace = bar;
    Touch(0, -2, engine::TouchPhase::Began);
    Step();
    useCases_->changePlace.currentPlace = world;
    world->LockTap();
    Touch(0, -2, engine::TouchPhase::Ended);
    Step();
    Touch(0, -2, engine::TouchPhase::Began);
    Step();
    EXPECT_EQ(Hp(a_), 1000.0);
    EXPECT_EQ(Taps(), 0.0);
}

// The parameters are computed on request and kept, so a changed ability shows after Reload. The
// damage rate starts at 2.0, and an ability of 50 adds 50 / 100 to give 2.5.
TEST_F(TapMonstersTest, TapParametersFollowTheTapAbilities) {
    struct TapMode : testing_modes::RunMode {
        BigInteger CalcPowerUpValue(int32_t first, int32_t, int32_t, PowerUpType) const override {
            return BigInteger(first);
        }
    } tapMode;
    tapMode.run = run.get();
    abilities_.SetCurrentMode(&tapMode);
    tap_.UpdateTapParam();
    EXPECT_EQ(tap_.tapParams().values().criticalRate, 0);
    EXPECT_FLOAT_EQ(tap_.tapParams().values().criticalDamageRate, 2.0f);
    EXPECT_EQ(tap_.tapParams().values().maxHp1.Value(), 1.0);
    abilities_.values[AbilityType::TapCriticalUp] = 15;
    abilities_.values[AbilityType::TapCriticalDamageUp] = 50;
    tap_.Reload();
    EXPECT_EQ(tap_.tapParams().values().criticalRate, 15);
    EXPECT_FLOAT_EQ(tap_.tapParams().values().criticalDamageRate, 2.5f);
}

}  // namespace
}  // namespace solvane::testing_actions
