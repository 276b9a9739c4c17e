// Secret boss fights: the limit, the one retry, the loss without a boss area, and the choice of
// boss outside the dungeon modes.
#include <gtest/gtest.h>

#include <vector>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/BattleScreens.h"
#include "app/usecases/UseCase_BattleSecretBoss.h"
#include "battle/DungeonArea.h"
#include "battle/Fighter.h"
#include "battle/HeadlessViews.h"
#include "battle/MonsterParams.h"
#include "battle/World.h"
#include "common/game/NullScreens.h"
#include "engine/Service.h"
#include "masterdata/StageTable.h"
#include "modes/ModesFixture.h"
#include "run/RunFlowSeams.h"

namespace solvane {
namespace {

// Plays the user at the loss popup: takes the retry when one is offered and gives up otherwise. It
// awaits nothing itself, so a loss can run to its end within the call that starts it, and the
// tests check results right after.
struct SecretLosePopup : fakes::NullSecretBossParts {
    engine::Task<SecretBossLoseChoice> ShowLoseAsync(std::string, bool canRetry, int32_t,
                                                     int32_t retryMinutes) override {
        shown.push_back({canRetry, retryMinutes});
        co_return canRetry ? SecretBossLoseChoice::PlayAdsSuccess : SecretBossLoseChoice::GiveUp;
    }
    struct Shown {
        bool canRetry;
        int32_t minutes;
    };
    std::vector<Shown> shown;
};

// Builds a stage with two bosses, the regular one at index 0 and the secret one at index 1. No
// dungeon is attached here; tests that need a boss area call AddBossArea themselves, and the loss
// test without one depends on that.
class SecretBossTest : public testing_modes::ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        stage_.bosses.resize(2);
        stage_.bosses[1].index = 1;
        stage_.bosses[1].isSecret = true;
        world.currentMode = &mode_;
        main_.world = &world;
        secret_.Setup(&main_);
        secret_.SetupNewMode(&world);
    }
    // The first boss's area (index 9) holding a boss.
    void AddBossArea() {
        manager_.Setup(&world);
        for (int32_t i = 0; i < 10; ++i) manager_.AddDungeon(i, 0);
        // Index 9 exists only because the loop above added ten areas, so the order of these steps
        // matters.
        DungeonArea& area = *manager_.areas[9];
        area.stage = &stage_;
        area.assignedBoss = &boss_;
        // The world holds a plain pointer to the fixture's manager. Until this line runs, the
        // world has been given no dungeon.
        world.dungeon = &manager_;
    }

    World world;
    Main main_;
    UseCase_BattleSecretBoss secret_;
    StageMaster stage_;
    DungeonManager manager_;
    ConsoleBattleView view_;
    MonsterFighter boss_{&view_};
    SecretLosePopup popup_;
    engine::ScopedService<SecretBossParts> slot_{&popup_};
};

TEST_F(SecretBossTest, TheLimitGrowsWithTheAbilityAndTheRetryComesOnce) {
    // An ability value of 2 gives a limit of 420000 ms here, and a value of 1 gives 360000 in the
    // restart test below, so one step is worth 60000 ms. The ability is set before the start
    // because the limit is read right after it.
    abilities_.values[AbilityType::ExtendSecretBossTime] = 2;
    AddBossArea();
    secret_.StartSecretBoss(stage_.bosses[1], nullptr);
    EXPECT_EQ(secret_.secretBattleTotalMilisecsPlusAbility, 420000);
    EXPECT_TRUE(run->dungeon.inSecretBattle);
    EXPECT_EQ(static_cast<int>(run->dungeon.secretBossIndex), 1);

    // The clock is put at the full limit, as when time runs out. The popup is then told 420000 /
    // 60000 = 7 minutes for the retry.
    run->dungeon.secretBattleMilisec = 420000;
    // Nothing awaits the task, so the checks below hold only if the loss handling has finished by
    // the time this line returns.
    secret_.OnLoseAsync().Forget();
    ASSERT_EQ(popup_.shown.size(), 1u);
    EXPECT_TRUE(popup_.shown[0].canRetry);
    EXPECT_EQ(popup_.shown[0].minutes, 7);
    EXPECT_EQ(static_cast<int>(run->dungeon.secretBattleMilisec), 0) << "the clock starts again";
    EXPECT_TRUE(run->dungeon.retrySecretBattle);
    EXPECT_EQ(secret_.currentState, UseCase_BattleSecretBoss::State::InBattle);
    // The loss handling must leave no lock in the world, whether it ends in a retry, as here, or
    // in giving up, as below.
    EXPECT_TRUE(world.allLocks.empty());

    // The retry flag set by the first loss is still up, so this popup offers no retry. The fake
    // then gives up, which clears the boss index and the state.
    secret_.OnLoseAsync().Forget();
    ASSERT_EQ(popup_.shown.size(), 2u);
    EXPECT_FALSE(popup_.shown[1].canRetry) << "one retry per fight";
    EXPECT_FALSE(run->dungeon.inSecretBattle) << "given up: the fight is over";
    EXPECT_EQ(static_cast<int>(run->dungeon.secretBossIndex), 0);
    EXPECT_EQ(secret_.currentState, UseCase_BattleSecretBoss::State::None);
    EXPECT_TRUE(world.allLocks.empty());
}

TEST_F(SecretBossTest, ALossWithoutABossAreaEndsTheFightWithoutAPopup) {
    // AddBossArea was not called, so the fight starts with no area to find its boss in. The loss
    // must then skip the popup and still reset the fight, or the run would stay in a battle nobody
    // can end.
    secret_.StartSecretBoss(stage_.bosses[1], nullptr);
    secret_.OnLoseAsync().Forget();
    EXPECT_TRUE(popup_.shown.empty());
    EXPECT_FALSE(run->dungeon.inSecretBattle);
    EXPECT_EQ(secret_.currentState, UseCase_BattleSecretBoss::State::None);
}

TEST_F(SecretBossTest, OutsideADungeonModeTheRegularBossStays) {
    const auto chosen = secret_.ChooseSecretBoss(stage_);
    EXPECT_EQ(chosen.first, &stage_.bosses[0]);
    EXPECT_EQ(chosen.second, nullptr);
}

TEST_F(SecretBossTest, ARestartedLimitedFightFallsBackToTheStageBoss) {
    AddBossArea();
    // The chosen limited master is not kept over a restart.
    EXPECT_EQ(secret_.GetBoss(0, *manager_.areas[9], true), &stage_.bosses[0]);
    // For a fight that is not limited, the index alone is enough: 1 picks the secret boss from the
    // stage's own list.
    EXPECT_EQ(secret_.GetBoss(1, *manager_.areas[9], false), &stage_.bosses[1]);
}

TEST_F(SecretBossTest, ASecondBossCheckKeepsTheStoredHitPoints) {
    UseCases useCases;
    main_.useCase = &useCases;
    // The depth check and the secret boss code meet through main_.useCase, so this test wires the
    // pair inside useCases and leaves the fixture's secret_ aside.
    useCases.progressDepth.main = &main_;
    useCases.secretBoss.Setup(&main_);
    AddBossArea();
    MonsterParams params;
    params.SetMaxHp(BigInteger(500));
    boss_.param = &params;
    DungeonData& d = run->dungeon;
    const StageBossMaster* stageBoss = nullptr;
    // The check starts at 27, three before the boss at 30. At 26 it returns false and leaves the
    // output pointer null.
    d.SetInitialDepth(26);
    EXPECT_FALSE(useCases.progressDepth.TryCheckBossHp(stageBoss)) << "not near the boss yet";
    EXPECT_EQ(stageBoss, nullptr);

    d.SetInitialDepth(27);
    ASSERT_TRUE(useCases.progressDepth.TryCheckBossHp(stageBoss));
    EXPECT_EQ(static_cast<int>(d.currentBossHpIndex), 0);
    EXPECT_EQ(d.currentBossHp.Value(), 500.0);
    // Both values differ from what a fresh setup would write, 500 hit points among them, so a
    // second setup of the same boss would show in the checks below.
    d.currentBossHp = BigInteger(320);
    d.currentBossX = 28.5f;
    ASSERT_TRUE(useCases.progressDepth.TryCheckBossHp(stageBoss));
    EXPECT_EQ(d.currentBossHp.Value(), 320.0);
    EXPECT_FLOAT_EQ(static_cast<float>(d.currentBossX), 28.5f) << "a met boss is not set up anew";
    // useCases is a local, so main_ must let go of it before the test returns.
    main_.useCase = nullptr;
}

TEST_F(SecretBossTest, AtARestartAStoredSecretFightResumesAndALimitedOneEnds) {
    UseCases useCases;
    main_.useCase = &useCases;
    useCases.progressDepth.main = &main_;
    UseCase_BattleSecretBoss& secret = useCases.secretBoss;
    secret.Setup(&main_);
    AddBossArea();
    MonsterParams params;
    params.SetMaxHp(BigInteger(500));
    boss_.param = &params;
    abilities_.values[AbilityType::ExtendSecretBossTime] = 1;
    DungeonData& d = run->dungeon;
    d.SetInitialDepth(28);
    // Index 0 is what the first check stores for this boss, as the test above shows. With it in
    // place the boss counts as met, and the stored 120 hit points are kept instead of the full
    // 500.
    d.currentBossHpIndex = 0;
    d.currentBossHp = BigInteger(120);
    d.inSecretBattle = true;
    d.secretBossIndex = 1;
    // 123000 of the 360000 ms are spent, so the fight is still within its limit when it resumes.
    d.secretBattleMilisec = 123000;
    // Called after the stored values are in place, in the order of a restart: the saved run first,
    // then the mode built on it.
    secret.SetupNewMode(&world);

    const StageBossMaster* stageBoss = nullptr;
    ASSERT_TRUE(useCases.progressDepth.TryCheckBossHp(stageBoss));
    EXPECT_EQ(stageBoss, &stage_.bosses[1]);
    EXPECT_EQ(secret.currentState, UseCase_BattleSecretBoss::State::InBattle);
    EXPECT_EQ(static_cast<int>(d.secretBattleMilisec), 123000) << "the clock goes on";
    EXPECT_EQ(secret.secretBattleTotalMilisecsPlusAbility, 360000);
    EXPECT_EQ(d.currentBossHp.Value(), 120.0) << "the stored hit points stand";

    // A limited fight: its master is not kept, so the stage boss stands again, unhurt.
    d.isLimitedSecretBattle = true;
    // The same stored fight is checked again with only the limited flag changed. The 120 hit
    // points belonged to the secret boss, so they go with it, and the stage boss gets its full 500
    // from the params.
    ASSERT_TRUE(useCases.progressDepth.TryCheckBossHp(stageBoss));
    EXPECT_EQ(stageBoss, &stage_.bosses[0]);
    EXPECT_FALSE(d.inSecretBattle);
    EXPECT_EQ(d.currentBossHp.Value(), 500.0);
    EXPECT_EQ(secret.currentState, UseCase_BattleSecretBoss::State::None);
    main_.useCase = nullptr;
}

}  // namespace
}  // namespace solvane
