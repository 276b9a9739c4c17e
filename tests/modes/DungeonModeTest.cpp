// The normal and hard modes over real save records: a new run and its resumption, the start
// with a dead hero, the end of a run, time away, and the result a run pays.
#include <filesystem>

#include "ModesFixture.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "battle/BattleLogic.h"
#include "battle/DungeonArea.h"
#include "battle/EnemyPool.h"
#include "battle/HeadlessViews.h"
#include "battle/Params.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "masterdata/StageTable.h"
#include "modes/NormalGameMode.h"
#include "modes/RebirthRewards.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"
#include "save/UniqueSoldierData.h"

namespace solvane::testing_modes {
namespace {

// Fixture for runs over real save records. SetUp fills the stage tables, starts the save set and
// connects the abilities and use cases; Loaded then builds a mode and loads it through root_. Each
// test owns its modes, while abilities is handed only a raw pointer to the latest one, so the mode
// has to outlive any ability lookup that uses it.
class DungeonModeTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        // Both tables get the same two stages, depths 0 to 30 and 30 to 60, each with 10 gems a
        // depth and 100 more once passed. The maximum depth, the area count and the gem sums
        // expected below all follow from these rows.
        for (StageTable* table : {&master().stageTable, &master().stageTable_hard}) {
            for (int i = 0; i < 2; ++i) {
                StageMaster stage;
                stage.index = i;
                stage.first = 30 * i;
                stage.end = 30 * (i + 1);
                stage.gemPerDepth = 10;
                stage.gemBonusOnReturn = 100;
                table->rows.push_back(stage);
            }
        }
        manager().OnGameStart();
        Mgr::SetAbility(&abilities);
        root_.useCase = &useCases_;
    }
    void TearDown() override {
        // The ability pointer refers to a fixture member, so it is cleared before that member is
        // destroyed.
        Mgr::SetAbility(nullptr);
        RecordTest::TearDown();
    }

    template <class M>
    std::unique_ptr<M> Loaded(bool* initialized = nullptr) {
        auto mode = std::make_unique<M>(&root_);
        // The mode is made current before the load, so that abilities read during OnDataLoad can
        // already refer to it.
        abilities.SetCurrentMode(mode.get());
        // The answer is true when the load made a new run and false when it read a stored one
        // back.
        const bool init = mode->OnDataLoad(&root_, false);
        if (initialized) *initialized = init;
        return mode;
    }
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }

    FakeAbilities abilities;
    UseCases useCases_;
    Main root_;
};

TEST_F(DungeonModeTest, ANewRunStartsWithScaledCoinsAndIsResumedAtTheNextLoad) {
    abilities.values[AbilityType::ReturnCoinUp] = 50;
    abilities.values[AbilityType::ReturnCoinUp2p] = 10;
    bool initialized = false;
    auto mode = Loaded<NormalGameMode>(&initialized);
    EXPECT_TRUE(initialized);
    // The two percentages multiply instead of adding up: 600 becomes 900 and then 990, where a
    // summed 60 percent would give 960.
    EXPECT_DOUBLE_EQ(mode->one()->stats.coin.Value(), 600.0 * 150 / 100 * 110 / 100);
    EXPECT_EQ(mode->maxDepth(), 60);
    EXPECT_EQ(manager().one(), mode->one());
    EXPECT_TRUE(Exists("one.es3"));

    // 1234 differs from the 990 a new run gets, so finding it after the second load proves that
    // the coins came from the file and were not scaled again.
    mode->one()->stats.coin = BigInteger(1234);
    mode->SaveModeData();
    auto again = Loaded<NormalGameMode>(&initialized);
    EXPECT_FALSE(initialized);
    EXPECT_DOUBLE_EQ(again->one()->stats.coin.Value(), 1234);

    // The end of the run removes its file; a finished mode never writes it again.
    again->OnFinish(&root_);
    EXPECT_EQ(again->modeStatus(), GameModeStatus::Finished);
    EXPECT_FALSE(Exists("one.es3"));
    EXPECT_FALSE(again->CanSaveModeData());
    again->SaveModeData();
    EXPECT_FALSE(Exists("one.es3"));
}

TEST_F(DungeonModeTest, AHardRunStartsAtDepthThreeWithItsHeroLevelled) {
    abilities.values[AbilityType::SolderLevel] = 7;
    auto mode = Loaded<HardGameMode>();
    EXPECT_EQ(mode->one()->dungeon.Depth(), 3);
    // The ability's 7 levels come on top of 300. The key 20 is the same index that YouPlayerIndex
    // returns below.
    EXPECT_EQ(static_cast<int32_t>(mode->one()->chara.playerLevels.at(20)), 307);
    EXPECT_DOUBLE_EQ(mode->one()->stats.coin.Value(), 5e21);
    EXPECT_EQ(mode->YouPlayerIndex(), 20);
    EXPECT_TRUE(mode->IsBossComing());
    // Hard prices scale with the start coins.
    EXPECT_DOUBLE_EQ(mode->CalcGachaCost(0, 0).Value(), 2.5e21);
}

TEST_F(DungeonModeTest, StartingWithADeadHeroRaisesTheDeath) {
    auto mode = Loaded<NormalGameMode>();
    engine::GameObject* object = engine::GameObject::Create("World");
    World* world = object->AddComponent<World>();
    mode->world = world;
    HeadlessLane lane;
    Params params;
    PlayerFighter& hero = lane.SpawnPlayer(params, 1.0f);
    world->SetYou(&hero);
    int deaths = 0;
    // The comparison binds tighter than the addition, so the counter grows by one for this hero
    // and by zero for any other fighter.
    auto counted =
        BattleLogic::onFighterDead().Subscribe([&](Fighter& f) { deaths += &f == &hero; });

    EXPECT_TRUE(mode->OnStart(&root_));
    EXPECT_EQ(mode->modeStatus(), GameModeStatus::OnUpdate);
    EXPECT_EQ(deaths, 0);
    hero.hp = BigInteger(0);
    // The same mode is started a second time with only the hit points changed, so the false answer
    // and the single death both come from the hero being at zero.
    EXPECT_FALSE(mode->OnStart(&root_));
    EXPECT_EQ(deaths, 1);
    // The handler captures locals by reference and has to be removed before they go out of scope.
    BattleLogic::onFighterDead().Unsubscribe(counted);
}

TEST_F(DungeonModeTest, TimeAwayCatchesUpTimersAndPaysTheBonusFromFiveMinutes) {
    auto mode = Loaded<NormalGameMode>();
    OnePlayData& run = *mode->one();
    // Both skills start with the same end time of 5, so only their status can explain why the
    // cooling one advances and the usable one does not.
    run.stats.skillStatus.at(0) = SkillStatus::InCool;
    run.stats.skillEndTime.at(0) = 5;
    run.stats.skillStatus.at(1) = SkillStatus::CanUse;
    run.stats.skillEndTime.at(1) = 5;
    // The quest timer at -1 must stay there, while the sortie timer at 10 takes the whole absence.
    play().questElapsedMillisec = -1;
    play().uniqueSortieMilliSec = 10;

    auto away = [&](double seconds) {
        mode->ReceiveLogoutBonus(TimeSpan::FromSeconds(seconds)).GetResult();
    };
    // One second short of five minutes: the timers already gain 299 x 1000 ms, but no bonus is
    // paid.
    away(299);
    EXPECT_EQ(static_cast<int32_t>(run.stats.skillEndTime[0]), 5 + 299000);
    EXPECT_EQ(static_cast<int32_t>(run.stats.skillEndTime[1]), 5);
    EXPECT_EQ(static_cast<int32_t>(play().questElapsedMillisec), -1);
    EXPECT_EQ(static_cast<int32_t>(play().uniqueSortieMilliSec), 10 + 299000);
    EXPECT_EQ(static_cast<int64_t>(run.statistics.playMilisec), 299000);
    EXPECT_EQ(useCases_.returnBonus.receivedCount, 0);

    away(-60);  // the clock was set back: nothing changes
    EXPECT_EQ(static_cast<int64_t>(run.statistics.playMilisec), 299000);

    // Exactly 300 seconds is enough, so the lower bound of the bonus is inclusive.
    away(300);
    EXPECT_EQ(useCases_.returnBonus.receivedCount, 1);
    EXPECT_EQ(useCases_.returnBonus.nextMaxCount, 1);

    // Forty days saturate the 32-bit timers, which then count as long finished.
    away(40 * 86400.0);
    // Forty days are 3,456,000,000 ms, above the 32-bit maximum of 2,147,483,647. A plain 32-bit
    // sum would not fit.
    EXPECT_EQ(static_cast<int32_t>(run.stats.skillEndTime[0]), 2147483647);
}

TEST_F(DungeonModeTest, TheResultOfAReturnAndOfADeath) {
    abilities.values[AbilityType::ReturnGemUp] = 100;
    auto mode = Loaded<NormalGameMode>();
    // Depth 45: the first stage passed (10 x 30 + 100) and 15 depths of the second.
    RebirthRewards first = mode->CalculateResultRewards(45, true);
    EXPECT_TRUE(first.firstRebirth);
    // The ability doubles the stage gems; the first-return 500 comes on top, unmultiplied.
    EXPECT_DOUBLE_EQ(first.rewardIds[101000000].Value(), 550.0 * 2 + 500);
    EXPECT_EQ(first.rewardIds[600000013].Value(), 1.0);  // FirstReturn
    EXPECT_EQ(first.rewardIds[600000009].Value(), 1.0);  // FirstDead
    EXPECT_EQ(first.rewardIds.size(), 3u);
    EXPECT_TRUE(first.flags.count(FlagType::FirstReturnGem));
    EXPECT_TRUE(first.flags.count(FlagType::FirstReturnAF));
    EXPECT_TRUE(first.flags.count(FlagType::FirstAFAfterRebirth));

    // A later death: no return abilities, the ad multiplier, the second death chest.
    for (FlagType f : first.flags) play().flag.SetOn(f);
    mode->one()->stats.isShowReturnGemAds = true;
    RebirthRewards death = mode->CalculateResultRewards(45, false);
    EXPECT_FALSE(death.firstRebirth);
    // The stage gems are again 300 + 100 + 150 = 550, and ReturnGemUp is still set but does not
    // apply to a death. The factor is 1.2f widened to double, slightly above 1.2, so a plain 660
    // would not match.
    EXPECT_DOUBLE_EQ(death.rewardIds[101000000].Value(), 550.0 * static_cast<double>(1.2f));
    EXPECT_EQ(death.rewardIds[600000010].Value(), 1.0);  // SecondDead
    EXPECT_EQ(death.rewardIds.size(), 2u);

    // The hard mode pays the same in emeralds under its own first-return flag.
    play().flag.SetOff(FlagType::FirstReturnAF);
    auto hard = Loaded<HardGameMode>();
    RebirthRewards hardFirst = hard->CalculateResultRewards(3, false);
    // FirstReturnGem is still on from the normal mode, yet the hard result counts as a first one.
    EXPECT_TRUE(hardFirst.firstRebirth);
    EXPECT_TRUE(hardFirst.flags.count(FlagType::FirstReturnHardGem));
    // Depth 3 passes no stage, so it earns 3 x 10 without the 100. The 500 is added even though
    // this run did not return.
    EXPECT_DOUBLE_EQ(hardFirst.rewardIds[107000000].Value(), 30.0 + 500);
}

// The player-wide switch of the unique battle (an ability that avoids battle deaths) keeps every
// unique soldier of a dungeon run alive, not only those immortal on their own.
TEST_F(DungeonModeTest, TheAllImmortalSwitchCoversEveryUniqueSoldier) {
    auto mode = Loaded<NormalGameMode>();
    UniqueSoldierData mortal(-1);
    UniqueSoldierData immortal(-1);
    immortal.SetIsImmortal(true);
    EXPECT_FALSE(mode->IsImmortal(nullptr));
    EXPECT_FALSE(mode->IsImmortal(&mortal));
    EXPECT_TRUE(mode->IsImmortal(&immortal));

    // The switch is turned on after the mode was loaded, so IsImmortal has to read it at the call.
    // A null soldier stays false either way.
    useCases_.battleUnique.allImmortal = true;
    EXPECT_TRUE(mode->IsImmortal(&mortal));
    EXPECT_TRUE(mode->IsImmortal(&immortal));
    EXPECT_FALSE(mode->IsImmortal(nullptr));
}

TEST_F(DungeonModeTest, TheLaneHasTenAreasAStageAndTooManyEnemiesStopTheUpdate) {
    auto mode = Loaded<NormalGameMode>();
    World* world = engine::GameObject::Create("World")->AddComponent<World>();
    mode->world = world;
    world->Initialize(mode.get(), -1, true);
    ASSERT_NE(world->dungeon, nullptr);
    EXPECT_EQ(world->dungeon->AreasCount(), 2 * 10);
    DungeonArea* current = world->dungeon->currentDungeon();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->areaIndex(), 0);
    EXPECT_TRUE(current->isActive);

    // The step sets a frame time of 0.1 s. The clock is sampled after it, so the differences below
    // come from the direct OnUpdate calls alone.
    engine::Runtime::Step(0.1f);
    auto clock = [&] { return static_cast<int64_t>(mode->one()->statistics.playMilisec); };
    // 251 living enemies block the update and 250 let it through.
    world->enemyPool->totalAliveCount = 251;
    const int64_t before = clock();
    mode->OnUpdate();
    EXPECT_EQ(clock(), before);
    world->enemyPool->totalAliveCount = 250;
    mode->OnUpdate();
    // Only one frame of 100 ms is counted: the time of the blocked update is not made up later.
    EXPECT_EQ(clock(), before + 100);
}

// The fades follow each other without overlapping. The normal music goes out between 4.5 and 3
// units before the boss, both are silent at 3, and the boss music comes in until 1.5. Halfway
// through either fade the volume is 1 - 0.7071 = 0.2929. The boss music still plays 1.5 units past
// the boss, and the normal music is back at 6.
TEST(CameraMusicTest, TheMusicCrossFadesAroundTheBoss) {
    struct Case {
        float before;  // camera units before the boss
        float normal, boss;
    };
    const Case cases[] = {
        {10.0f, 1, 0}, {4.5f, 1, 0}, {3.75f, 1 - 0.7071f, 0}, {3.0f, 0, 0},  {2.25f, 0, 0.2929f},
        {1.5f, 0, 1},  {0.0f, 0, 1}, {-1.5f, 0, 1},           {-6.0f, 1, 0},
    };
    const float bossX = 59.0f;
    for (const Case& c : cases) {
        const auto [normal, boss] = AbstractGameMode::CameraMusicVolumes(bossX - c.before, bossX);
        // The expected volumes are rounded to four digits, hence the wide tolerance.
        EXPECT_NEAR(normal, c.normal, 1e-3) << c.before;
        EXPECT_NEAR(boss, c.boss, 1e-3) << c.before;
    }
}

}  // namespace
}  // namespace solvane::testing_modes
