// The battle handler: its subscriptions, and what a kill writes into the run.
#include <gtest/gtest.h>

#include <vector>

#include "app/Main.h"
#include "app/screens/BattleScreens.h"
#include "app/usecases/UseCase_Battle.h"
#include "battle/BattleLogic.h"
#include "battle/CharaViews.h"
#include "battle/DepthChecker.h"
#include "battle/Fighter.h"
#include "battle/HeadlessViews.h"
#include "battle/MonsterParams.h"
#include "battle/Params.h"
#include "battle/World.h"
#include "common/game/NullScreens.h"
#include "engine/Service.h"
#include "masterdata/MonsterParamTable.h"
#include "modes/ModesFixture.h"
#include "run/RunFlowSeams.h"
#include "save/SessionData.h"

namespace solvane {
namespace {

// Adds up the handlers on the five battle events. These are static and shared by the whole
// program, so the test compares with a count taken beforehand and does not expect zero.
size_t Subscribed() {
    return BattleLogic::onFighterDead().Count() + BattleLogic::onFighterAttack().Count() +
           BattleLogic::onFighterDefend().Count() + BattleLogic::onSummon().Count() +
           BattleLogic::onFighterSecUpdate().Count();
}

TEST(UseCaseBattleTest, ASecondSetupSubscribesNothingAndTeardownRemovesAll) {
    const size_t before = Subscribed();
    {
        // The inner scope destroys the handler before the last check, which is how its destructor
        // gets tested. battle is declared after main and so goes first, while the Main it points
        // to still exists.
        Main main;
        UseCase_Battle battle;
        battle.Setup(&main);
        EXPECT_EQ(Subscribed(), before + 5);
        // Without a guard in Setup the count would reach before + 10, and each kill would be paid
        // twice.
        battle.Setup(&main);
        EXPECT_EQ(Subscribed(), before + 5) << "a second Setup subscribes nothing twice";
    }
    EXPECT_EQ(Subscribed(), before) << "destroyed: no handler is left";
}

// Keeps every number the screen is asked to show, so tests can tell a kill that displays nothing
// from one that displays a zero.
struct Hud : fakes::NullBattleHud {
    void PlayCoinGetAnim(MonsterFighter&, const BigInteger& c) override { coins.push_back(c); }
    void PlayExpGetAnim(MonsterFighter&, int64_t e, bool) override { exps.push_back(e); }
    void HideBossHp() override { ++bossHidden; }
    std::vector<BigInteger> coins;
    std::vector<int64_t> exps;
    int bossHidden = 0;
};

struct Backup : UseCase_BackupAndRestore_Backup {
    void BackupAsync(bool) override { ++started; }
    int started = 0;
};

// Wires a battle handler to a monster worth 10 coins and 7 experience. Tests raise the static
// events directly, with no fight simulated, and battle_ receives them because SetUp subscribed it.
class KillTest : public testing_modes::ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        world.currentMode = &mode_;
        main_.world = &world;
        battle_.Setup(&main_);
        master.exp = 7;
        params_.master = &master;
        monster_.param = &params_;
        monster_.coin = BigInteger(10);
        // Both totals start from zero so that the tests can compare exact sums.
        run->stats.coin = BigInteger(0);
        run->stats.totalExp = 0;
    }

    World world;
    Main main_;
    UseCase_Battle battle_;
    MonsterParamMaster master;
    MonsterParams params_;
    ConsoleBattleView view_;
    MonsterFighter monster_{&view_};
    Hud hud_;
    engine::ScopedService<BattleHud> hudSlot_{&hud_};
};

TEST_F(KillTest, AKillPaysIntoTheRunAndShowsItsNumbers) {
    BattleLogic::onFighterDead().Invoke(monster_);
    EXPECT_EQ(run->stats.coin.Value(), 10.0);
    EXPECT_EQ(static_cast<int>(run->stats.totalExp), 7);
    EXPECT_EQ(run->statistics.GetValue(OnePlayStatsCategory::MonsterKill), 1.0);
    ASSERT_EQ(hud_.coins.size(), 1u);

    // The running event doubles experience, so the second kill adds 2 x 7 = 14 to the 7 already
    // there, 21 in all.
    SessionData::Current().ChangeCurrentEvent(3, CampaignType::Exp2Times);
    BattleLogic::onFighterDead().Invoke(monster_);
    EXPECT_EQ(static_cast<int>(run->stats.totalExp), 7 + 14);

    // A kill that pays no coins shows neither number.
    monster_.coin = BigInteger(0);
    // The sizes are taken before the third kill, because the earlier kills have already shown
    // numbers.
    const size_t coinsShown = hud_.coins.size(), expsShown = hud_.exps.size();
    BattleLogic::onFighterDead().Invoke(monster_);
    EXPECT_EQ(hud_.coins.size(), coinsShown);
    EXPECT_EQ(hud_.exps.size(), expsShown);
    // A kill without coins still counts: three kills in all, though only two paid coins.
    EXPECT_EQ(run->statistics.GetValue(OnePlayStatsCategory::MonsterKill), 3.0);
}

TEST_F(KillTest, TheFirstBossKillOfALaunchStartsABackupTheNextSoonAfterDoesNot) {
    Backup backup;
    engine::ScopedService<UseCase_BackupAndRestore_Backup> slot(&backup);
    // The boss flag is what makes this kill start a backup, hide the boss bar and count as a boss
    // kill.
    monster_.isBoss = true;
    BattleLogic::onFighterDead().Invoke(monster_);
    EXPECT_EQ(backup.started, 1);
    EXPECT_EQ(hud_.bossHidden, 1);
    EXPECT_EQ(run->statistics.GetValue(OnePlayStatsCategory::BossKill), 1.0);
    // The second kill follows at once, so the number of backups must stay at 1.
    BattleLogic::onFighterDead().Invoke(monster_);
    EXPECT_EQ(backup.started, 1);
}

TEST_F(KillTest, HitsCountPerSoldierKindAndTheHerosBossHit) {
    ConsoleBattleView heroView;
    PlayerFighter hero(&heroView);
    hero.type = FighterType::Soldier;
    // The hero is recognised by this index, which comes from the mode. Any other soldier's hit
    // would not be the hero's boss hit.
    hero.masterIndex = mode_.YouPlayerIndex();
    BattleLogic::onFighterAttack().Invoke(hero, monster_, BigInteger(5));
    EXPECT_FALSE(run->chara.isYouBossAttack) << "not a boss";
    monster_.isBoss = true;
    BattleLogic::onFighterAttack().Invoke(hero, monster_, BigInteger(5));
    EXPECT_TRUE(run->chara.isYouBossAttack);
    // Both hits of 5 count towards the damage, the one on the ordinary monster too, so the sum is
    // 10. Only the hit on a boss sets the flag.
    EXPECT_EQ(run->chara.charaDamages.at(static_cast<size_t>(hero.masterIndex)).Value(), 10.0);
}

struct WarpHud : fakes::NullBattleHud {
    void PlayWarp(Fighter&) override { ++warps; }
    int warps = 0;
};

// Calls the once-a-second handler directly. main is assigned by hand in place of Setup, so this
// handler subscribes to no event.
TEST(UseCaseBattleTest, ASoldierFarBehindTheLeaderCatchesUpByItsWarpChance) {
    World world;
    Main main;
    main.world = &world;
    DepthChecker checker;
    main.depthChecker = &checker;
    UseCase_Battle battle;
    battle.main = &main;
    WarpHud hud;
    engine::ScopedService<BattleHud> slot(&hud);

    Params params;
    // Leader and soldier share these params. With the leader at 12 and a range of 1, a warp lands
    // at 12 - 1 = 11. A soldier at 11.5 is only 0.5 behind and stays, while one at 5 is 7 behind
    // and jumps.
    params.SetAtkRange(1.0f);
    params.SetMaxHp(BigInteger(10));
    PlayerView leaderView;
    leaderView.Setup(nullptr);
    Fighter& leader = leaderView.fighterRef();
    leader.type = FighterType::Soldier;
    leader.param = &params;
    leader.hp = BigInteger(10);
    leader.x = 12.0f;
    // The handler finds the leader through the checker, so without this line there would be nobody
    // to catch up with.
    checker.currentMaxPlayer = &leaderView;

    ConsoleBattleView view;
    PlayerFighter soldier(&view);
    soldier.type = FighterType::Soldier;
    soldier.param = &params;
    soldier.SetCurrentState(CharaViewState::Walk);
    struct Case {
        float warpProp, x;
        bool warps;
    };
    const Case cases[] = {
        {0.0f, 5.0f, false},     // no chance
        {100.0f, 11.5f, false},  // within an attack radius of the leader
        {100.0f, 5.0f, true},    // far behind: to one attack range before the leader
    };
    for (const Case& c : cases) {
        // Only the two ends of the chance, 0 and 100, are used, so the outcome does not hang on a
        // random roll.
        params.SetWarpProp(c.warpProp);
        soldier.x = c.x;
        hud.warps = 0;
        battle.OnFighterSecUpdate(soldier);
        EXPECT_EQ(hud.warps, c.warps ? 1 : 0) << c.warpProp << " at " << c.x;
        EXPECT_FLOAT_EQ(soldier.x, c.warps ? 11.0f : c.x) << c.warpProp << " at " << c.x;
    }
    // The chance is still 100 from the last case and the soldier is back at 5, the setup that
    // warped a moment ago. Only the state differs, so it alone must prevent the jump.
    soldier.SetCurrentState(CharaViewState::Idle);
    soldier.x = 5.0f;
    battle.OnFighterSecUpdate(soldier);
    EXPECT_FLOAT_EQ(soldier.x, 5.0f) << "only a walking soldier warps";
}

}  // namespace
}  // namespace solvane
