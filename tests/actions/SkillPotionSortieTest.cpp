// Skill timers, uses and ad shortenings; potion times and their effect; the sortie's cool-down.
#include <gtest/gtest.h>

#include <vector>

#include "UpgradesFixture.h"
#include "app/usecases/UseCase_UsePotion.h"
#include "app/usecases/UseCase_UseSkill.h"
#include "app/usecases/UseCase_UseSortie.h"
#include "battle/BattleLogic.h"
#include "battle/CharaViewSequence.h"
#include "battle/CharaViews.h"
#include "battle/MonsterParams.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "growth/CharaManager.h"
#include "items/RewardManager.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/types/RewardType.h"
#include "presentation/SkillFireVfx.h"

namespace solvane::testing_actions {
namespace {

// Steps time by hand and checks the timers behind skills, potions and the sortie: when a state
// changes, what it alters while it lasts, and what an ad or a magic key does to it. The three
// fixtures build on UpgradesTest, whose run, world and mode the use cases reach through the root.
// Time moves through BeginFrame or Runtime::Step, so a test begins a frame before the update call
// that should see it. States are read back from the run's stats, the saved records and the use
// cases, and the buttons' totals from the fake panel.
class SkillTest : public UpgradesTest {
protected:
    void SetUp() override {
        UpgradesTest::SetUp();
        run->stats.powerUpLevels.assign(7, CryptoInt(0));
        run->stats.skillStatus.assign(4, SkillStatus::CanUse);
        skill_.Setup(&root);
    }
    // Plays n frames of one whole second, with one timer update after each. A single long frame
    // would not show in which second a state changes.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(1.0);
            skill_.UpdateTimeUI(1);
        }
    }
    SkillStatus Status(int32_t i) { return run->stats.skillStatus.at(static_cast<std::size_t>(i)); }

    FakeSkillPanel panel_;
    // Declared between the panel and the use case, so the service is registered while skill_
    // exists and is released before panel_ is destroyed.
    engine::ScopedService<ISkillPanel> panelSlot_{&panel_};
    UseCase_UseSkill skill_;
};

// The fixture's skills run 10000 ms and cool for 60000 ms. With a reduction of 5000 the cool-down
// starts at 5000 instead of 0 and so lasts 55 seconds.
TEST_F(SkillTest, TheCoolTimeReductionCountsAsTimeAlreadyPassed) {
    mode.coolReduction = 5000;
    skill_.OnClick(1, false);
    ASSERT_EQ(Status(1), SkillStatus::InUse);
    Seconds(10);  // the effect time
    ASSERT_EQ(Status(1), SkillStatus::InCool);
    // Despite its name, the value counts up: it is the cool time already passed, and the skill is
    // ready once it reaches the full 60000.
    EXPECT_EQ(static_cast<int32_t>(run->stats.skillEndTime[1]), 5000);
    skill_.UpdateUI();
    EXPECT_EQ(panel_.btns[1].total, 55000) << "a redraw takes the reduction off";
    Seconds(1);
    EXPECT_EQ(panel_.btns[1].total, 60000) << "the running button shows the master's time";
    // One second has already run, so this makes 54: 5000 + 54000 = 59000, still 1000 short of the
    // end.
    Seconds(53);
    EXPECT_EQ(Status(1), SkillStatus::InCool);
    Seconds(1);
    EXPECT_EQ(Status(1), SkillStatus::CanUse) << "55 s after the effect ended";
}

// A refused use must leave the skill ready, so that no cool-down is spent. The manual tap explains
// the refusal with a toast, while the auto use stays silent.
TEST_F(SkillTest, TheFireWithoutATargetAndTheAutoSwitch) {
    skill_.OnClick(0, true);
    EXPECT_EQ(Status(0), SkillStatus::CanUse);
    EXPECT_TRUE(toasts.shown.empty()) << "auto use says nothing";
    skill_.OnClick(0, false);
    EXPECT_EQ(Status(0), SkillStatus::CanUse);
    EXPECT_EQ(toasts.shown, std::vector<std::string>{"no-skill-attack-target"});

    // Without the auto-skill ability a long tap changes nothing.
    config().isAutoSkill.assign(4, false);
    skill_.OnLongTap(2);
    EXPECT_FALSE(config().isAutoSkill[2]);
}

// The fire with the main scene's fire view: the skill attacks through it, picks the monster beside
// the camera (the player's side looks for monsters) and hits it when the fireball has fallen for
// a second, not before.
TEST_F(SkillTest, TheFireFallsForASecondThroughTheWorldsFireViewBeforeItHits) {
    // The fireball's fall is driven by tweens, which need an updater in the scene to advance
    // during Runtime::Step.
    engine::GameObject::Create("tweens")->AddComponent<TarvoTween::TarvoTweenUpdater>();
    auto* fire = engine::GameObject::Create("fire")->AddComponent<SkillFireVfx>();
    fire->fireBall = engine::GameObject::Create("fireball");
    fire->fireBall->SetActive(false);
    fire->explosion = engine::GameObject::Create("explosion");
    world.skillFireVfx = fire;
    CharaViewSequence lane;
    world.characterSequence = &lane;
    MonsterParamMaster row;
    MonsterView monster;
    monster.Setup(nullptr);
    monster.monsterParams.master = &row;
    monster.monsterFighter.param = &monster.monsterParams;
    monster.Rent();
    monster.monsterFighter.SetHp(BigInteger(1000));
    monster.monsterFighter.isActive = true;
    monster.monsterFighter.SetX(0.5f);
    lane.AddLast(&monster.monsterFighter);
    // The fixture's SetUp ran before the world had a fire view, so the use case is set up again to
    // pick it up.
    skill_.Setup(&root);
    ASSERT_NE(skill_.skill0, nullptr);
    EXPECT_EQ(skill_.skill0->view, fire);
    EXPECT_EQ(fire->world, &world);

    int hits = 0;
    const BattleSubscription<Fighter&, const DefendInfo&> counter(
        BattleLogic::onFighterDefend(), [&](Fighter& f, const DefendInfo& info) {
            hits += &f == &monster.monsterFighter ? 1 : 0;
            EXPECT_EQ(info.damageType, DamageType::Burn);
        });
    skill_.OnClick(0, false);
    EXPECT_TRUE(toasts.shown.empty()) << "the monster beside the camera is the target";
    EXPECT_TRUE(fire->fireBall->activeSelf()) << "falling";
    // 97 steps make 0.97 s and the six below bring it to 1.03 s. The margin on both sides of the
    // second keeps rounding of the summed 0.01f steps from deciding the result.
    for (int i = 0; i < 97; ++i) engine::Runtime::Step(0.01f);
    EXPECT_EQ(hits, 0);
    for (int i = 0; i < 6; ++i) engine::Runtime::Step(0.01f);
    EXPECT_FALSE(fire->fireBall->activeSelf());
    EXPECT_EQ(hits, 1);
    // The lane and the monster are locals while the world belongs to the fixture, so the links
    // between them are undone before the locals go out of scope.
    lane.Remove(&monster.monsterFighter);
    world.characterSequence = nullptr;
    world.skillFireVfx = nullptr;
}

// An elapsed time of -1 means that no ad cool time is running, and 0 means that one has just
// begun. The ad starts the one of its own skill; the magic key shortens the cool-down equally but
// starts none.
TEST_F(SkillTest, EachSkillHasItsOwnAdCoolTimeAndAMagicKeyLeavesIt) {
    play().skillId2elapsedMillisecs.assign(4, CryptoInt(-1));
    run->stats.skillStatus[0] = run->stats.skillStatus[1] = SkillStatus::InCool;
    skill_.CurtailCoolTime(0, false);
    // The shortening adds 600000 ms to the passed time, ten times the fixture's cool time of
    // 60000, so the next timer update has nothing left to wait for.
    EXPECT_EQ(static_cast<int32_t>(run->stats.skillEndTime[0]), 600000);
    EXPECT_EQ(static_cast<int32_t>(play().skillId2elapsedMillisecs[0]), 0);
    EXPECT_EQ(static_cast<int32_t>(play().skillId2elapsedMillisecs[1]), -1);
    skill_.CurtailCoolTime(1, true);
    EXPECT_EQ(static_cast<int32_t>(run->stats.skillEndTime[1]), 600000);
    EXPECT_EQ(static_cast<int32_t>(play().skillId2elapsedMillisecs[1]), -1);
    ASSERT_GE(skill_.isShowAds.size(), 2u);
    EXPECT_TRUE(skill_.isShowAds[0]);
    EXPECT_FALSE(skill_.isShowAds[1]);
}

// Reload computes the percentage a skill would give, but the characters stay at 100 until the
// skill is used. Using skill 2 lifts its value to 110, and skill 1's value is checked before that.
TEST_F(SkillTest, SkillValuesAtLevelZeroAndTheRestingPercentages) {
    CharaManager chara;
    chara.Setup(master());
    chara.SetCurrentMode(&mode);
    skill_.Reload();
    EXPECT_EQ(skill_.skill1, 110) << "100 + the row's value 10 at level 0";
    EXPECT_EQ(chara.skill1Value, 100);
    EXPECT_EQ(chara.skill2Value, 100);
    skill_.OnClick(2, false);
    EXPECT_EQ(chara.skill2Value, 110);
    // The manager is a local of this test, so the global slot is emptied before it is destroyed.
    Mgr::SetChara(nullptr);
}

// Joins the three parts a potion passes through: the reward manager receives it, the use case runs
// its time, and the character manager holds the raised values.
class PotionTest : public UpgradesTest {
protected:
    void SetUp() override {
        UpgradesTest::SetUp();
        // A base HP of 100 in each row gives the potion's HP rise a known value to work on.
        for (PlayerParamMaster& row : master().playerTable.rows) row.hp = 100;
        reward_.Setup();
        chara_.Setup(master());
        chara_.SetCurrentMode(&mode);
        chara_.UpdateAll();
        potion_.Setup(&root);
        potion_.SetupNewMode(&mode);
    }
    // Empties the global slot while chara_ still exists, since members are destroyed after
    // TearDown.
    void TearDown() override {
        Mgr::SetChara(nullptr);
        UpgradesTest::TearDown();
    }
    int32_t Left(int32_t i) {
        return consume().potionLeftMillisecs.at(static_cast<std::size_t>(i));
    }
    // A reward id is the type times 1000000 plus the index within the type, so index 1 gives the
    // potion type's base id plus 1.
    void Receive(int32_t index) {
        reward_.AddReward(static_cast<int32_t>(RewardType::Potion) * 1000000 + index, BigInteger(1),
                          &mode);
    }

    RewardManager reward_;
    CharaManager chara_;
    UseCase_UsePotion potion_;
};

// Each potion lasts 60000 ms, so two leave 120000. The values do not stack: attack stays at 20 and
// HP at 50, as after one.
TEST_F(PotionTest, TwoPotionsAddTheirTimesAndTheHpRisesOnce) {
    std::vector<double> raised;
    chara_.onCharaMaxHpUpdated.Subscribe(
        [&raised](bool, int32_t, BigInteger diff) { raised.push_back(diff.Value()); });
    const double hpBefore = chara_.GetPlayerParam(0).maxHp().Value();
    Receive(0);
    // The count after the first receipt is the baseline, so the test does not depend on how many
    // fighters report a rise.
    const std::size_t afterFirst = raised.size();
    Receive(0);
    EXPECT_EQ(Left(0), 120000);
    EXPECT_EQ(potion_.index2status[0], PotionStatus::InUse);
    EXPECT_EQ(chara_.potionAtkUp, 20);
    EXPECT_EQ(chara_.potionHpUp, 50);
    EXPECT_GT(chara_.GetPlayerParam(0).maxHp().Value(), hpBefore);
    EXPECT_GT(afterFirst, 0u) << "the first receipt raises the fighters' HP";
    EXPECT_EQ(raised.size(), afterFirst) << "the second adds no HP";

    // Potion 1 runs its time but changes no value.
    Receive(1);
    EXPECT_EQ(potion_.index2status[1], PotionStatus::InUse);
    EXPECT_EQ(chara_.potionAtkUp, 20);
}

TEST_F(PotionTest, TheLastMillisecondEndsItAndAModeWithoutPotionsFreezesIt) {
    Receive(0);
    // One millisecond is less than the frame of about 16 ms that follows, so the check also proves
    // that the time stops at 0 and does not go negative.
    consume().potionLeftMillisecs[0] = 1;
    engine::Time::BeginFrame(1.0 / 60);
    potion_.OnUpdate();
    EXPECT_EQ(Left(0), 0);
    EXPECT_EQ(potion_.index2status[0], PotionStatus::None);
    EXPECT_EQ(chara_.potionAtkUp, 0);

    Receive(0);
    mode.potions = false;
    potion_.SetupNewMode(&mode);
    EXPECT_EQ(potion_.index2status[0], PotionStatus::None);
    engine::Time::BeginFrame(1.0);
    potion_.OnUpdate();
    EXPECT_EQ(Left(0), 60000) << "frozen";
    mode.potions = true;
    potion_.SetupNewMode(&mode);
    // No new frame is begun here: the one-second frame from above still counts, now that potions
    // are allowed, and takes 60000 down to 59000.
    potion_.OnUpdate();
    EXPECT_EQ(potion_.index2status[0], PotionStatus::InUse) << "time left makes it active again";
    EXPECT_EQ(Left(0), 59000);
}

class SortieTest : public UpgradesTest {
protected:
    void SetUp() override {
        UpgradesTest::SetUp();
        sortie_.Setup(&root);
    }
    UseCase_UseSortie sortie_;
};

// The cool-down takes 900 seconds. After 899 the state still holds, and the next one ends it and
// sets the counter back to 0 for the next use.
TEST_F(SortieTest, NoLivingSoldierLeavesItReadyAndTheCoolDownEnds) {
    sortie_.UseSortieAsync().GetResult();
    EXPECT_EQ(run->stats.sortieStatus, SkillStatus::CanUse);

    run->stats.sortieStatus = SkillStatus::InCool;
    for (int i = 0; i < 899; ++i) {
        engine::Time::BeginFrame(1.0);
        sortie_.OnUpdate();
    }
    EXPECT_EQ(run->stats.sortieStatus, SkillStatus::InCool);
    engine::Time::BeginFrame(1.0);
    sortie_.OnUpdate();
    EXPECT_EQ(run->stats.sortieStatus, SkillStatus::CanUse);
    EXPECT_EQ(static_cast<int32_t>(run->stats.sortieCoolTime), 0);
}

// The run's cool-down and the ad's own cool time are separate counters. Both ways of shortening
// act on the first, but the ad alone restarts the second, from -1 to 0.
TEST_F(SortieTest, AMagicKeyClearsTheCoolDownAndLeavesTheAdCoolTime) {
    run->stats.sortieStatus = SkillStatus::InCool;
    play().uniqueSortieMilliSec = 1000;
    sortie_.CurtailCoolTime(0, true);
    EXPECT_EQ(static_cast<int32_t>(play().uniqueSortieMilliSec), 1000);
    // A frame of zero length adds no time, so the state can change only because the key has
    // already used up the cool-down.
    engine::Time::BeginFrame(0.0);
    sortie_.OnUpdate();
    EXPECT_EQ(run->stats.sortieStatus, SkillStatus::CanUse);
    play().uniqueSortieMilliSec = -1;
    run->stats.sortieStatus = SkillStatus::InCool;
    sortie_.CurtailCoolTime(0, false);
    EXPECT_EQ(static_cast<int32_t>(play().uniqueSortieMilliSec), 0);
}

}  // namespace
}  // namespace solvane::testing_actions
