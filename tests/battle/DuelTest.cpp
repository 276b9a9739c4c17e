/*
 * Runs whole fights frame by frame and checks how they end. RunDuel rebuilds the world from a
 * seed, plays one fight in a lane of its own and returns the log lines, so two runs can be
 * compared line by line. The escape test uses the fixture's lane and follows one soldier through
 * the change of strategy at the portal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"

namespace solvane::testing {
namespace {

class DuelTest : public BattleTest {
protected:
    // One melee soldier against one monster until the monster has died and faded; returns the
    // views' log lines.
    std::vector<std::string> RunDuel(uint64_t seed, int* deaths, float* soldierX) {
        // A test calls this more than once, so the services and the fixture state are set up anew
        // each time. The seed must come after SetUp, which sets a fixed one of its own.
        engine::Services::ResetAll();
        SetUp();
        engine::Random::InitState(seed);
        std::vector<std::string> lines;
        auto token = engine::Log::MessageReceived().Subscribe(
            [&](const std::string& message, const std::string&, engine::LogType) {
                lines.push_back(message);
            });
        HeadlessLane duel(8, 8);
        duel.log = true;
        Params soldier = SoldierParams(100, 7);
        // Critical hits, extra attacks and guards all depend on chance here, so equal logs also
        // mean an equal sequence of draws.
        soldier.SetCriticalRate(30);
        soldier.SetCriticalDamageRate(2.0f);
        soldier.SetDoubleAttackProp(40);
        Params monster = MonsterParams(60, 4);
        monster.SetGuardRate(0.2f);
        PlayerFighter& s = duel.SpawnPlayer(soldier, 0.0f);
        MonsterFighter& m = duel.SpawnMonster(monster, 3.0f);
        // The log lines are built from these names, and the test searches for them.
        duel.players.ViewAt(0).name = "Soldier";
        duel.monsters.ViewAt(0).name = "Monster";
        *deaths = 0;
        BattleSubscription<Fighter&> dead(BattleLogic::onFighterDead(),
                                          [&](Fighter& f) { *deaths += f.isMonster() ? 1 : 0; });
        // Stops after 30 s of battle time at the latest; a monster still active then fails the
        // check below instead of hanging the test.
        for (int frame = 0; frame < 60 * 30 && m.isActive; ++frame) {
            engine::Time::BeginFrame(1.0 / 60.0);
            GameTime::OnUpdate(engine::Time::deltaTime());
            duel.Update();
        }
        const float before = s.x;
        for (int frame = 0; frame < 30; ++frame) {
            engine::Time::BeginFrame(1.0 / 60.0);
            GameTime::OnUpdate(engine::Time::deltaTime());
            duel.Update();
        }
        EXPECT_GT(s.x, before);  // the soldier walks on
        EXPECT_EQ(s.currentState(), CharaViewState::Walk);
        EXPECT_FALSE(m.isActive);
        *soldierX = s.x;
        // The callback writes to the local lines, so it has to be removed before the function
        // returns.
        engine::Log::MessageReceived().Unsubscribe(token);
        return lines;
    }
};

TEST_F(DuelTest, ASeededDuelEndsWithOneDeathAndRepeatsExactly) {
    int deaths1 = 0, deaths2 = 0;
    float x1 = 0, x2 = 0;
    const auto first = RunDuel(42, &deaths1, &x1);
    const auto second = RunDuel(42, &deaths2, &x2);
    EXPECT_EQ(deaths1, 1);
    EXPECT_EQ(deaths2, 1);
    // Two empty logs would be equal too, so the comparison means something only if lines were
    // recorded.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_EQ(x1, x2);
    EXPECT_NE(std::find(first.begin(), first.end(), "Monsterは死んだ"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "Soldier.StartAttack!: Monster"), first.end());
}

TEST_F(DuelTest, AnEscapingSoldierTurnsAtThePortalAndResumesItsStrategy) {
    lane.portalX = 2.0f;
    Params soldier = SoldierParams();
    PlayerFighter& s = lane.SpawnPlayer(soldier, 5.0f);
    s.Escape();
    EXPECT_EQ(s.target, nullptr);
    int frames = 0;
    // The frame limit ends the loop if the portal is never reached.
    while (s.strategy == FighterStrategy::Escape && frames < 1000) {
        Step(1.0f / 60.0f);
        ++frames;
    }
    ASSERT_EQ(s.strategy, FighterStrategy::Normal);
    // The turn happens at 2.0 - 0.3 = 1.7, and the lower bound allows only a small overshoot from
    // the last frame.
    EXPECT_LE(s.x, 1.7f);
    EXPECT_GT(s.x, 1.7f - 0.03f);
    // The strategy has already changed in this frame, but the view state follows only with the
    // next step.
    EXPECT_EQ(s.currentState(), CharaViewState::Escape);
    Step(1.0f / 60.0f);
    EXPECT_EQ(s.currentState(), CharaViewState::Walk);  // forward again under Normal
}

}  // namespace
}  // namespace solvane::testing
