// The story commands that act on the battle lane: spawning a monster in an area, Aur's lightning
// that spares the hero, the camera's focus on a background spot or the run's boss, and the hero
// carried off in game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/screens/WorldCamera.h"
#include "battle/CharaViews.h"
#include "battle/EnemyPool.h"
#include "battle/LaneWorldFixture.h"
#include "battle/PlayerPools.h"
#include "battle/ViewFigure.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "presentation/Backgrounds.h"
#include "story/Ev.h"
#include "story/commands/CameraCommands.h"
#include "story/commands/ScenarioCommands.h"
#include "ui/BgSpots.h"

namespace solvane {
namespace {

using namespace solvane::events;

// Records the two kinds of focus the commands ask for and answers the rest with nulls or fixed
// values. A background spot or the boss arrives as an x in portals, the hero as a view in forced.
struct PortalCamera : IWorldCamera {
    void Setup(Main*) override {}
    void OnUpdate() override {}
    void OnMaxDepthPlayerUpdated(CharaViewBase&) override {}
    engine::Transform* cameraTransform() const override { return nullptr; }
    float GetOrthoSize() const override { return 5; }
    engine::Tween DOOrthoSize(float, float) override { return {}; }
    engine::Camera* camera() const override { return nullptr; }
    IDraggableCamera* draggableCamera() const override { return nullptr; }
    void SetCameraEnabled(bool) override {}
    const CharaViewBase* currentTarget() const override { return nullptr; }
    void FocusForce(CharaViewBase& view) override { forced.push_back(&view); }
    void FocusPortal(float x) override { portals.push_back(x); }
    bool RaycastTouch(engine::Vector2, engine::RaycastHit2D&, std::int32_t) const override {
        return false;
    }
    // Borrowed pointers, good only while the lane that owns the views exists.
    std::vector<CharaViewBase*> forced;
    std::vector<float> portals;
};

// A figure that draws nothing and records the carried-off steps it is asked for.
struct StepFigure : IViewFigure {
    void OnRent() override {}
    void OnReturn() override {}
    void SyncPosition() override {}
    engine::Vector3 position() const override { return {}; }
    engine::Vector3 hitPosition() const override { return {}; }
    engine::Vector3 damagePosition() const override { return {}; }
    float camDistance2() const override { return 0; }
    float PlayAttack(const AttackInfo&) override { return 0; }
    IBulletView* RentBullet(BulletType) override { return nullptr; }
    void PlayDamageOnHit(DamageType) override {}
    void SetParam(IParams&) override {}
    void OnSetup() override {}
    void OnDamage(const DefendInfo&, DamageEffectType) override {}
    void PlayHitEffect(DamageType) override {}
    void UpdateHp(const BigInteger&, const BigInteger&) override {}
    void UpdateSp(const BigInteger&, const BigInteger&) override {}
    void Play(CharaAnimType) override {}
    void ReflectAnimSpeed() override {}
    void PlayDead() override {}
    void SetLastFrame(CharaAnimType) override {}
    void SetViewDirection(float) override {}
    void Rebirth() override {}
    bool touchable() const override { return true; }
    void AttachHolyEffect() override {}
    // Reports the figure as ready, the answer under which the test expects all three steps to be
    // played.
    bool PrepareCarriedOff() override { return true; }
    void PlayCarriedOff(CarriedOffStep step) override { steps->push_back(step); }
    // Points into the factory's list and is used unchecked, so the factory must set it before it
    // hands the figure out.
    std::vector<CarriedOffStep>* steps = nullptr;
};

// Each figure made here writes to the one list, so a test reads the steps in the order they were
// asked for without knowing which figure got them, and the record outlasts the figures.
struct StepFigures : ViewFigureFactory {
    std::unique_ptr<IViewFigure> Create(CharaViewBase&) override {
        auto figure = std::make_unique<StepFigure>();
        figure->steps = &steps;
        return figure;
    }
    std::vector<CarriedOffStep> steps;
};

class WorldCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before the lane is built, so that views made from then on get recording
        // figures.
        engine::Service<ViewFigureFactory>::Set(&figures_);
        lane_ = std::make_unique<testing::LaneWorld>(7);
        world_ = lane_->world;
        lane_->Start();
        // The fighters stay on the lane after the stop: the tests still find the hero and the boss
        // there.
        world_->Stop();
        // Inactive: no start-up hooks run.
        engine::GameObject* host = engine::GameObject::Create("WorldCommandsMain");
        // Must come before AddComponent; on an active object the hooks would run as soon as Main
        // was added.
        host->SetActive(false);
        main_ = host->AddComponent<Main>();
        main_->worldCamera = &camera_;
        EvEnvironment env;
        env.main = main_;
        env.world = world_;
        // The set is empty because the runner only lends its environment to the single commands
        // passed to Run.
        runner_ = std::make_shared<EvRunner>(std::make_shared<EvSet>(), env);
    }
    // Undoes SetUp backwards. The lane goes before the factory is unregistered, so the factory is
    // there for as long as the lane may ask for it.
    void TearDown() override {
        runner_.reset();
        lane_.reset();
        engine::Service<ViewFigureFactory>::Reset();
    }
    // Starts the command and hands back its task, which may still be pending. The command is taken
    // by reference, so the caller must keep it alive until the task ends.
    engine::Task<> Run(Ev& command) { return command.ExecuteAsync(*runner_, {}); }
    // A snapshot of the monsters on the lane, taken before and after a command to find what it
    // added. The cast relies on each view in the enemy pool having a MonsterFighter behind it.
    std::vector<MonsterFighter*> Monsters() {
        std::vector<MonsterFighter*> all;
        world_->enemyPool->ForEach([&all](MonsterView& view) {
            all.push_back(&static_cast<MonsterFighter&>(view.fighterRef()));
        });
        return all;
    }

    // Declared ahead of lane_ and so destroyed after it, which keeps the shared step list valid
    // for the figures.
    StepFigures figures_;
    std::unique_ptr<testing::LaneWorld> lane_;
    World* world_ = nullptr;
    Main* main_ = nullptr;
    PortalCamera camera_;
    std::shared_ptr<EvRunner> runner_;
};

TEST_F(WorldCommandsTest, AMonsterJoinsTheAreaUnderItsPositionAtThatAreasLevel) {
    struct Case {
        float x;
        bool isBoss;
        int32_t area;
    };
    // The pairs fit areas three units wide, rounded down: 9.5 / 3 is 3.17, so area 3, and 29.9 / 3
    // is 9.97, still area 9. The level expected is the area's number.
    for (const Case& c : {Case{0.5f, false, 0}, Case{9.5f, true, 3}, Case{29.9f, false, 9}}) {
        SCOPED_TRACE(c.x);
        // The lane has monsters of its own and those of earlier cases stay, so the new one is
        // found by comparing pointers, not by its place in the list.
        const std::vector<MonsterFighter*> before = Monsters();
        AddMonster add;
        add.key = "slime";
        add.x = c.x;
        add.isBoss = c.isBoss;
        ASSERT_EQ(Run(add).Status(), engine::TaskStatus::Succeeded);
        std::vector<MonsterFighter*> added;
        for (MonsterFighter* m : Monsters())
            if (std::find(before.begin(), before.end(), m) == before.end()) added.push_back(m);
        // Has to be an ASSERT, since the next line takes the first element.
        ASSERT_EQ(added.size(), 1u);
        MonsterFighter* monster = added[0];
        EXPECT_EQ(monster->area, world_->dungeon->Find(c.area));
        EXPECT_EQ(monster->level, c.area);
        EXPECT_EQ(monster->isBoss, c.isBoss);
    }

    engine::LogCapture log;
    AddMonster unknown;
    unknown.key = "no-such-monster";
    EXPECT_EQ(Run(unknown).Status(), engine::TaskStatus::Faulted);
    // One position past the far end, one before the start, and one too large for an int32_t. The
    // last needs the range checked while x is still a float, as converting it first would be
    // undefined.
    for (float x : {300.0f, -30.0f, 1e30f}) {
        AddMonster beyond;
        beyond.key = "slime";
        beyond.x = x;
        EXPECT_EQ(Run(beyond).Status(), engine::TaskStatus::Faulted) << x;
    }
}

TEST_F(WorldCommandsTest, AursLightningStrikesEverySoldierButTheHero) {
    std::vector<PlayerView*> soldiers;
    // The soldiers are placed close together near the start of the lane and the hero is left where
    // the lane put him, so that who is hit can't be put down to the test moving him.
    for (float x : {0.5f, 1.0f, 1.5f})
        soldiers.push_back(
            world_->playerPool->AddPlayer(2, x, nullptr, FighterVariationType::None, false));
    Fighter* hero = world_->You();
    ASSERT_NE(hero, nullptr);
    AttackByAurgelmir strike;
    ASSERT_EQ(Run(strike).Status(), engine::TaskStatus::Succeeded);
    for (PlayerView* soldier : soldiers) {
        // The views are checked here, before their first use, because AddPlayer returns a pointer.
        ASSERT_NE(soldier, nullptr);
        // At or below zero, since a blow may take more than the hit points left.
        EXPECT_LE(soldier->fighter().hp, 0.0);
    }
    EXPECT_GT(hero->hp, 0.0);
}

// A missing background or spot is only a warning and the command succeeds, so the story can go on;
// an index outside the list is a fault.
TEST_F(WorldCommandsTest, TheCameraFindsABackgroundSpotOrSaysWhatIsMissing) {
    // Slot 0 has spots ("gate" at x 42), slot 1 none, slot 2 is empty.
    engine::GameObject* host = engine::GameObject::Create("Backgrounds");
    host->SetActive(false);
    auto* set = host->AddComponent<BgManager>();
    auto* withSpots =
        engine::GameObject::Create("bg0", host->transform())->AddComponent<ParentBg>();
    auto* plain = engine::GameObject::Create("bg1", host->transform())->AddComponent<ParentBg>();
    auto* spots = withSpots->gameObject()->AddComponent<BgSpots>();
    engine::GameObject* gate = engine::GameObject::Create("gate", withSpots->transform());
    gate->transform()->SetPosition({42, 1, 0});
    spots->spots.push_back(gate->AddComponent<BgSpot>());
    // The flag and the pointer are set together here, while slot 1 is left with neither and serves
    // the case of a background without spots.
    withSpots->hasSpots = true;
    withSpots->_bgSpots = spots;
    // The position in this list is the bgIndex of the command, so the null entry is what index 2
    // finds.
    set->bgs = {withSpots, plain, nullptr};
    world_->bgManager = set;

    struct Case {
        int32_t bgIndex;
        const char* spotName;
        const char* warning;  // none: the camera moves to the gate
    };
    // Each case stops one stage earlier in the search: the spot's name, then the background's
    // spots, then the background itself.
    for (const Case& c :
         {Case{0, "gate", nullptr}, Case{0, "tower", "指定の BgSpot は見つかりません: tower"},
          Case{1, "gate", "指定の bg に BgSpots は見つかりません: 1"},
          Case{2, "gate", "指定の bg は見つかりません: 2"}}) {
        SCOPED_TRACE(c.bgIndex);
        camera_.portals.clear();
        engine::LogCapture log;
        FocusCamera focus;
        focus.bgIndex = c.bgIndex;
        focus.spotName = c.spotName;
        EXPECT_EQ(Run(focus).Status(), engine::TaskStatus::Succeeded);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning));
            EXPECT_TRUE(camera_.portals.empty());
        } else {
            // Only the x of the gate reaches the camera; its y of 1 plays no part.
            EXPECT_EQ(camera_.portals, std::vector<float>{42});
            EXPECT_EQ(log.Warnings(), 0);
        }
    }

    engine::LogCapture log;
    FocusCamera outside;
    // One past the last of the three slots, the nearest index that is out of range, unlike slot 2,
    // which exists but is empty.
    outside.bgIndex = 3;
    EXPECT_EQ(Run(outside).Status(), engine::TaskStatus::Faulted);
    // Takes the test's backgrounds off the world again before TearDown lets the lane go.
    world_->bgManager = nullptr;
}

TEST_F(WorldCommandsTest, TheCameraGoesToTheRunsBossOnlyWhenItStandsOnTheLane) {
    DungeonArea* area = world_->dungeon->FindByBossIndex(lane_->run->dungeon.currentBossIndex());
    ASSERT_NE(area, nullptr);
    // Makes sure the first half really has a boss to find; otherwise the read of its x below would
    // go through a null pointer.
    ASSERT_NE(area->assignedBoss, nullptr);
    FocusCurrentBoss focus;
    ASSERT_EQ(Run(focus).Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(camera_.portals, std::vector<float>{area->assignedBoss->x});

    camera_.portals.clear();
    // The area remains and only its boss is gone. The command must then succeed without moving the
    // camera.
    area->assignedBoss = nullptr;
    ASSERT_EQ(Run(focus).Status(), engine::TaskStatus::Succeeded);
    EXPECT_TRUE(camera_.portals.empty());
}

TEST_F(WorldCommandsTest, TheHeroIsCarriedOffInSevenPointSixSecondsOfGameTime) {
    PlayAurYouAnimation carry;
    engine::Task<> task = Run(carry);
    // Checked before any frame has run: the camera turns to the hero within the call that starts
    // the command.
    ASSERT_EQ(camera_.forced.size(), 1u);
    EXPECT_EQ(&camera_.forced[0]->fighter(), world_->You());
    struct Mark {
        float seconds;
        std::size_t steps;
    };
    float elapsed = 0;
    // The marks lie 0.01 seconds either side of each change: Lift at 0.4, Away at 2.0, Jail at
    // 4.6. At 7.59 all three are played but the task is still pending.
    for (const Mark& m : {Mark{0.39f, 0}, Mark{0.41f, 1}, Mark{1.99f, 1}, Mark{2.01f, 2},
                          Mark{4.59f, 2}, Mark{4.61f, 3}, Mark{7.59f, 3}}) {
        SCOPED_TRACE(m.seconds);
        // Time carries over between marks, so the first takes 39 frames, the second 2 more and the
        // third 158. The small allowance stops rounding in the sum from adding a frame, which
        // would carry 0.39 to 0.40 and onto the step itself.
        for (; elapsed < m.seconds - 1e-4f; elapsed += 0.01f) testing::LaneWorld::Frame(0.01f);
        EXPECT_EQ(figures_.steps.size(), m.steps);
        EXPECT_EQ(task.Status(), engine::TaskStatus::Pending);
    }
    // Three frames lead from 7.59 to 7.62, just past the end at 7.6.
    for (int i = 0; i < 3; ++i) testing::LaneWorld::Frame(0.01f);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(figures_.steps,
              (std::vector<CarriedOffStep>{CarriedOffStep::Lift, CarriedOffStep::Away,
                                           CarriedOffStep::Jail}));
}

TEST_F(WorldCommandsTest, WithoutTheHeroOnTheLaneNothingIsCarriedOff) {
    // No fighter has this index, so the search for the hero comes back empty although the lane is
    // full.
    lane_->mode.youIndex = 99;
    engine::LogCapture log;
    PlayAurYouAnimation carry;
    EXPECT_EQ(Run(carry).Status(), engine::TaskStatus::Succeeded);
    EXPECT_TRUE(log.Contains("You not found"));
    EXPECT_TRUE(figures_.steps.empty());
    // The camera is checked too, because the hero must be looked up before the focus is asked for.
    EXPECT_TRUE(camera_.forced.empty());
}

}  // namespace
}  // namespace solvane
