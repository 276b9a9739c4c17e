/*
 * Checks which battle events are raised, in what order and how often. Record subscribes to death,
 * attack and defend and writes each as a short text, so a test can compare the whole sequence at
 * once; events raised before Record is called are not in the log. The summon and once-per-second
 * tests subscribe on their own and count calls. Most tests trigger a single action directly, and
 * only the last one advances frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"

namespace solvane::testing {
namespace {

class EventsTest : public BattleTest {
protected:
    void Record() {
        subs_.emplace_back(BattleLogic::onFighterDead(), [this](Fighter& f) {
            // Stores the state the fighter has at the moment of the event, which makes the order
            // of state change and event visible in the text.
            log_.push_back("dead " + EnumName(f.currentState()));
        });
        attack_ = BattleSubscription<Fighter&, Fighter&, BigInteger>(
            BattleLogic::onFighterAttack(), [this](Fighter&, Fighter&, BigInteger d) {
                log_.push_back("attack " + std::to_string(static_cast<int>(d.Value())));
            });
        defend_ = BattleSubscription<Fighter&, const DefendInfo&>(
            BattleLogic::onFighterDefend(), [this](Fighter& f, const DefendInfo& i) {
                log_.push_back("defend " + std::to_string(i.attackCount) + " " +
                               EnumName(f.currentState()));
            });
    }
    // Declared before the subscriptions, so it is destroyed after them and their callbacks never
    // outlive the log they write to.
    std::vector<std::string> log_;
    std::vector<BattleSubscription<Fighter&>> subs_;
    BattleSubscription<Fighter&, Fighter&, BigInteger> attack_;
    BattleSubscription<Fighter&, const DefendInfo&> defend_;
    Params soldier = SoldierParams();
    Params monster = MonsterParams(20);
};

TEST_F(EventsTest, ATapKillRaisesDefendAndDeadButNoAttack) {
    Record();
    MonsterFighter& m = lane.SpawnMonster(monster, 3.0f);
    Params tap = SoldierParams(1, 100);
    tap.SetType(FighterType::Tap);
    // This overload takes only parameters for the attacker. There is no attacking Fighter to pass
    // on, hence no attack event.
    BattleLogic::AttackSingle(tap, m, AttackType::Damage, tap.attackAttr(), AttrType::None,
                              DamageType::Tap, 1);
    // The defend event sees the old state, the death event the new one.
    EXPECT_EQ(log_, (std::vector<std::string>{"defend 1 None", "dead Dead"}));
    EXPECT_TRUE(m.isDead());
}

TEST_F(EventsTest, AKillByTheFirstOfThreeHitsIsOneRecordAndOneDeath) {
    Record();
    PlayerFighter& s = lane.SpawnPlayer(soldier, 0.0f);
    MonsterFighter& m = lane.SpawnMonster(monster, 0.3f);
    BattleLogic::AttackSingle(s, m, AttackType::Damage, DamageType::Slash, 3, 1.0f, 1.0f);
    // The hits are summed before the events are raised: 3 x 10 = 30 is reported although the
    // monster had only 20 hp, and death follows once.
    EXPECT_EQ(log_, (std::vector<std::string>{"attack 30", "defend 3 None", "dead Dead"}));
}

TEST_F(EventsTest, AnOnDeathSummonFillsUpToTheLimit) {
    Params summoner = SoldierParams();
    summoner.SetSummonTiming(SummonTiming::OnDead);
    summoner.SetMaxSummon(2);
    PlayerFighter& s = lane.SpawnPlayer(summoner, 1.0f);
    PlayerFighter& first = lane.SpawnPlayer(soldier, 1.5f);
    // Takes one of the two places before the death, so only 2 - 1 = 1 summon is left to request.
    first.OnSummon(&s);
    int placed = 0;
    BattleSubscription<Fighter&> sub(BattleLogic::onSummon(), [&](Fighter& who) {
        PlayerFighter& p = lane.SpawnPlayer(soldier, who.x + 0.5f);
        // Registering with the summoner is the handler's job; this is what brings summonNum to 2.
        p.OnSummon(&who);
        ++placed;
    });
    s.ExecuteDead();
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(s.summonNum, 2);

    // A summon returned while its summoner is the same object lowers the count.
    first.view->Return();
    EXPECT_EQ(s.summonNum, 1);
}

TEST_F(EventsTest, AnAttackTimeSummonerWithoutRoomNeitherSummonsNorAttacks) {
    Params summoner = SoldierParams();
    summoner.SetSummonTiming(SummonTiming::Attack);
    // With a limit of 0 there is never room, and the pending hit is then dropped as well: the
    // monster keeps its 20 hp.
    summoner.SetMaxSummon(0);
    PlayerFighter& s = lane.SpawnPlayer(summoner, 0.0f);
    MonsterFighter& m = lane.SpawnMonster(monster, 0.3f);
    int summons = 0;
    BattleSubscription<Fighter&> sub(BattleLogic::onSummon(), [&](Fighter&) { ++summons; });
    s.target = &m;
    s.isAttacking = true;
    s.attackHitTime = -1.0f;
    BattleLogic::CheckAttack(s);
    EXPECT_EQ(summons, 0);
    EXPECT_EQ(m.hp.Value(), 20.0);
}

TEST_F(EventsTest, ABlastOnAllPlayersSparesTheHeroAndTheDead) {
    Params hero = SoldierParams(100);
    // Index 0 equals what mode_.YouPlayerIndex() returns, and that match is what marks this
    // fighter as the hero to spare.
    hero.SetMasterIndex(0);
    Params flying = SoldierParams(100);
    flying.SetFlightType(AttrType::Flight);
    SetMatrix(AttrType::Flight, AttrType::Physics, 100);  // would double a flight term
    PlayerFighter& h = lane.SpawnPlayer(hero, 0.0f);
    PlayerFighter& a = lane.SpawnPlayer(soldier, 1.0f);
    PlayerFighter& b = lane.SpawnPlayer(flying, 2.0f);
    PlayerFighter& dead = lane.SpawnPlayer(soldier, 3.0f);
    // Dies before Record, so its own death is not logged, and a hit on it would show up as an
    // extra entry.
    dead.ExecuteDead();
    Record();
    Params blast = MonsterParams(1, 10);
    std::vector<Fighter*> players = {&h, &a, &b, &dead};
    BattleUtils::AttackAllPlayers(blast, DamageType::BombExplosion, players,
                                  mode_.YouPlayerIndex());
    EXPECT_EQ(h.hp.Value(), 100.0);
    EXPECT_EQ(a.hp.Value(), 90.0);
    // With the flight term the damage would be 20 and hp 80.
    EXPECT_EQ(b.hp.Value(), 90.0);  // Physics from a flying attacker: no flight term
    // One defend entry for each of the two fighters hit; the blast has no attacking fighter and
    // nobody dies.
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(EventsTest, OnePerSecondEventAfterALongStop) {
    PlayerFighter& s = lane.SpawnPlayer(soldier, 0.0f);
    int seconds = 0;
    BattleSubscription<Fighter&> sub(BattleLogic::onFighterSecUpdate(), [&](Fighter& f) {
        if (&f == &s) ++seconds;
    });
    // The clock jumps a full minute, yet the missed seconds are not made up: the first step raises
    // one event and the second, 1/60 s later, none.
    GameTime::SetTime(60.0f);
    Step();
    Step();
    EXPECT_EQ(seconds, 1);
}

}  // namespace
}  // namespace solvane::testing
