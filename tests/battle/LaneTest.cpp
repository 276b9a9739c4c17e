/*
 * Checks the ordered fighter list, the battle clock, the service reset and the battle events. The
 * list tests insert fighters directly or through the fixture's lane and compare neighbours and
 * positions. The clock, the events, the strategies and the fighter ids are process-wide state, so
 * a test that relies on a starting value first resets what it reads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "battle/CharaViewSequence.h"

namespace solvane::testing {
namespace {

// The list ends at an element whose IsEnd is true, not at null, so on an empty lane the loop stops
// at once and the result is empty.
std::vector<float> Xs(const CharaViewSequence& lane) {
    std::vector<float> xs;
    for (LinkElem* n = lane.First(); !n->IsEnd(); n = n->Next()) xs.push_back(n->Value()->x);
    return xs;
}

using LaneTest = BattleTest;

TEST_F(LaneTest, EmptyLaneIsItsOwnSentinelAndTakesAFirstFighterEitherWay) {
    CharaViewSequence seq;
    EXPECT_TRUE(seq.First()->IsEnd());
    EXPECT_EQ(seq.First(), seq.Last());
    EXPECT_EQ(seq.First()->Value(), nullptr);
    EXPECT_EQ(seq.Length(), 0);

    ConsoleBattleView v1, v2;
    PlayerFighter a(&v1);
    MonsterFighter b(&v2);
    seq.InsertNewPlayerView(&a);
    EXPECT_EQ(seq.First(), &a);
    EXPECT_EQ(seq.Last(), &a);
    EXPECT_EQ(seq.Length(), 1);
    // Remove also clears the fighter's links. A null Prev shows that it is in no list, and
    // removing it again must leave the length at 0, not take it to -1.
    seq.Remove(&a);
    EXPECT_EQ(seq.Length(), 0);
    EXPECT_EQ(a.Prev(), nullptr);
    seq.Remove(&a);  // in no list: nothing happens
    EXPECT_EQ(seq.Length(), 0);
    seq.InsertNewMonsterView(&b);
    EXPECT_EQ(seq.First(), &b);
    EXPECT_EQ(seq.Length(), 1);
}

// The fall-backs keep the order: a soldier ahead of everyone goes to the end, a monster behind
// everyone to the front; ties put a soldier after and a monster before equal positions.
TEST_F(LaneTest, InsertionKeepsTheOrderIncludingTheFallBacks) {
    Params soldier = SoldierParams();
    Params monster = MonsterParams();
    lane.SpawnPlayer(soldier, 2.0f);
    lane.SpawnMonster(monster, 5.0f);
    PlayerFighter& ahead = lane.SpawnPlayer(soldier, 9.0f);     // beyond every fighter
    MonsterFighter& behind = lane.SpawnMonster(monster, 0.5f);  // behind every fighter
    PlayerFighter& tieSoldier = lane.SpawnPlayer(soldier, 5.0f);
    MonsterFighter& tieMonster = lane.SpawnMonster(monster, 2.0f);
    // Positions alone cannot tell which of two fighters at 2 or at 5 comes first, so the checks on
    // the neighbours' sides below settle the ties.
    EXPECT_EQ(Xs(lane.lane), (std::vector<float>{0.5f, 2.0f, 2.0f, 5.0f, 5.0f, 9.0f}));
    EXPECT_EQ(lane.lane.Last(), &ahead);
    EXPECT_EQ(lane.lane.First(), &behind);
    EXPECT_TRUE(tieSoldier.Prev()->Value()->isMonster());   // after the monster at 5
    EXPECT_FALSE(tieMonster.Next()->Value()->isMonster());  // before the soldier at 2
    EXPECT_TRUE(lane.IsOrdered());
    EXPECT_EQ(lane.lane.Length(), 6);
}

TEST_F(LaneTest, BattleClockRunsOnlyByItsUpdateAndCapsTheUnscaledFrame) {
    GameTime::Initialize();
    EXPECT_EQ(GameTime::time(), 0.0f);
    GameTime::OnUpdate(0.25f);
    GameTime::OnUpdate(0.5f);
    EXPECT_FLOAT_EQ(GameTime::time(), 0.75f);
    engine::Time::BeginFrame(5.0);  // the app stalled
    EXPECT_EQ(GameTime::unscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(GameTime::time(), 0.75f);  // a stopped world does not advance it
    engine::Time::BeginFrame(0.02);
    EXPECT_FLOAT_EQ(GameTime::unscaledDeltaTime(), 0.02f);
}

TEST_F(LaneTest, ServiceResetLeavesACleanBattle) {
    GameTime::SetTime(50.0f);
    BattleLogic::onFighterDead().Subscribe([](Fighter&) {});
    engine::Services::ResetAll();
    EXPECT_EQ(GameTime::time(), 0.0f);
    EXPECT_TRUE(BattleLogic::onFighterDead().Empty());
    // The reset drops the strategies too, so a battle after it needs FighterStrategyManager::Setup
    // before any lookup.
    EXPECT_EQ(FighterStrategyManager::GetStrategy(FighterStrategy::Normal), nullptr);
    EXPECT_EQ(Fighter::GenerateUniqueFighterId(), 1);
}

TEST_F(LaneTest, EventsKeepAddOrderAndASubscriptionEndsWithItsOwner) {
    std::vector<int> calls;
    auto& ev = BattleLogic::onFighterSecUpdate();
    ConsoleBattleView v;
    PlayerFighter f(&v);
    {
        // Both subscriptions end at the closing brace. The second OnSecUpdate then reaches nobody,
        // and calls stays at 1, 2.
        BattleSubscription<Fighter&> first(ev, [&](Fighter&) { calls.push_back(1); });
        BattleSubscription<Fighter&> second(ev, [&](Fighter&) { calls.push_back(2); });
        BattleLogic::OnSecUpdate(f);
    }
    BattleLogic::OnSecUpdate(f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(ev.Empty());
}

}  // namespace
}  // namespace solvane::testing
