// The lane's boundary between the soldiers and the monsters: the marks stay true through every
// list change, and the target searches that start at the boundary choose exactly the fighter a
// plain walk from the searcher chooses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/CharaViewSequence.h"

namespace solvane::testing {
namespace {

bool Healer(const Fighter& f) {
    return FighterStrategyExtensions::IsHealer(f.param->masterStrategy());
}

// The searches as plain walks from the searcher, fighter by fighter (each class has its own).
Fighter* PlainWalk(Fighter& self) {
    if (dynamic_cast<MonsterFighter*>(&self) != nullptr) {
        const bool healer = Healer(self);
        for (LinkElem* p = self.Prev(); p != nullptr && !p->IsEnd(); p = p->Prev()) {
            Fighter* other = p->Value();
            if (!other->isActive || other->hp <= 0.0) continue;
            if (healer ? other->isMonster() && !Healer(*other) : !other->isMonster()) return other;
        }
        return nullptr;
    }
    const FighterStrategy own = self.param->masterStrategy();
    if (FighterStrategyExtensions::IsHealer(own)) {
        Fighter* best = nullptr;
        int32_t bestScore = 0;
        for (LinkElem* p = self.Next(); p != nullptr && !p->IsEnd(); p = p->Next()) {
            Fighter* other = p->Value();
            if (!other->isActive || other->hp <= 0.0) continue;
            if (other->isMonster()) break;
            int32_t score = 0;
            if (!Healer(*other)) score += 3;
            if (other->hp < other->param->maxHp()) score += 3;
            if (best == nullptr || score >= bestScore) {
                best = other;
                bestScore = score;
            }
        }
        return best;
    }
    if (own == FighterStrategy::RearBuffer) {
        for (LinkElem* p = self.Next(); p != nullptr && !p->IsEnd(); p = p->Next()) {
            Fighter* other = p->Value();
            if (!other->isActive || other->hp <= 0.0) continue;
            if (other->isMonster()) return nullptr;
            const CharaViewState s = other->currentState();
            if (other->param->masterStrategy() != FighterStrategy::RearBuffer &&
                (s == CharaViewState::Walk || s == CharaViewState::InBattle ||
                 s == CharaViewState::Attacking))
                return other;
        }
        return nullptr;
    }
    for (LinkElem* p = self.Next(); p != nullptr && !p->IsEnd(); p = p->Next()) {
        Fighter* other = p->Value();
        if (other->isActive && other->hp > 0.0 && other->isMonster()) return other;
    }
    return nullptr;
}

// Every fighter on the lane: its search against the plain walk; the marks against the list.
void ExpectSameTargets(CharaViewSequence& lane, const std::string& where) {
    ASSERT_TRUE(lane.BoundaryConsistent()) << where;
    int index = 0;
    for (LinkElem* p = lane.First(); !p->IsEnd(); p = p->Next(), ++index) {
        Fighter& f = *p->Value();
        EXPECT_EQ(f.CheckNextTarget(), PlainWalk(f)) << where << ", fighter " << index;
    }
}

class LaneBoundaryTest : public BattleTest {
protected:
    Params soldier = SoldierParams();
    Params monster = MonsterParams();
    Params healer = WithStrategy(SoldierParams(), FighterStrategy::Healer);
    Params monsterHealer = WithStrategy(MonsterParams(), FighterStrategy::Healer);
    Params rearBuffer = WithStrategy(SoldierParams(), FighterStrategy::RearBuffer);

    static Params WithStrategy(Params p, FighterStrategy strategy) {
        p.SetMasterStrategy(strategy);
        return p;
    }
};

// One lane per row, written as the fighters from low to high x: s soldier, h soldier healer,
// b rear buffer, m monster, H monster healer; a following "x" marks a dead fighter, "-" an
// inactive one.
TEST_F(LaneBoundaryTest, TargetsOfEveryLaneShapeAreThoseOfAPlainWalk) {
    const std::vector<std::string> lanes = {
        "",           "s",           "m",          "sss",       "mmm",         "ssmm",
        "mmss",       "smsm",        "sshsmm",     "ssmHmm",    "sx mm",       "ss sx mm",
        "s- mmm",     "ss mx- mm",   "ssb mm",     "sxsx mmmm", "mHm",         "hh",
        "s mHm sx m", "sssx- mx mH", "bs sh mm s", "Hs",        "m sx m sx m", "ss m s mm s m"};
    for (const std::string& shape : lanes) {
        HeadlessLane local{40, 8};
        float x = 0.0f;
        Fighter* last = nullptr;
        for (char c : shape) {
            switch (c) {
                case ' ':
                    x += 1.0f;
                    break;
                case 'x':
                    last->hp = BigInteger(0);
                    break;
                case '-':
                    last->isActive = false;
                    break;
                case 's':
                case 'h':
                case 'b':
                    last = &local.SpawnPlayer(c == 's'   ? soldier
                                              : c == 'h' ? healer
                                                         : rearBuffer,
                                              x += 0.5f, &mode_);
                    break;
                default:
                    last =
                        &local.SpawnMonster(c == 'm' ? monster : monsterHealer, x += 0.5f, &mode_);
                    break;
            }
        }
        ExpectSameTargets(local.lane, "lane \"" + shape + "\"");
    }
}

// Ties: fighters of both sides at one x, inserted in either order.
TEST_F(LaneBoundaryTest, FightersAtOnePlaceKeepTheMarks) {
    lane.SpawnMonster(monster, 1.0f, &mode_);
    lane.SpawnPlayer(soldier, 1.0f, &mode_);
    lane.SpawnMonster(monster, 1.0f, &mode_);
    lane.SpawnPlayer(soldier, 1.0f, &mode_);
    ExpectSameTargets(lane.lane, "ties");
    EXPECT_EQ(lane.lane.FrontSoldier(), lane.lane.Last()->Value());
    EXPECT_EQ(lane.lane.FirstMonster(), lane.lane.First()->Value());
}

// A fighter given the other side's parameters on the lane moves the boundary with it.
TEST_F(LaneBoundaryTest, AFighterThatChangesSidesMovesTheBoundary) {
    PlayerFighter& a = lane.SpawnPlayer(soldier, 1.0f, &mode_);
    PlayerFighter& b = lane.SpawnPlayer(soldier, 2.0f, &mode_);
    lane.SpawnMonster(monster, 3.0f, &mode_);
    ASSERT_EQ(lane.lane.FrontSoldier(), &b);
    b.SetParamDirectly(monster);
    EXPECT_EQ(lane.lane.FrontSoldier(), &a);
    EXPECT_EQ(lane.lane.FirstMonster(), &b);
    ExpectSameTargets(lane.lane, "after the change");
    b.SetParamDirectly(soldier);
    EXPECT_EQ(lane.lane.FrontSoldier(), &b);
    ExpectSameTargets(lane.lane, "after the change back");
}

// A running battle: soldiers and monsters spawn, walk, block, are knocked back, die and leave;
// after every frame each fighter's target is the plain walk's and the marks match the list.
TEST_F(LaneBoundaryTest, ARunningBattleKeepsTheSameTargetsFrameByFrame) {
    Params weakSoldier = SoldierParams(30, 6);
    weakSoldier.SetKnockBack(0.3f);
    Params archer = SoldierParams(20, 3);
    archer.SetAtkRange(3.0f);
    archer.SetBulletType(BulletType::Bow);
    Params weakMonster = MonsterParams(25, 4);
    weakMonster.SetKnockBack(0.3f);
    HeadlessLane battle{120, 64};
    int deaths = 0;
    auto counter = BattleLogic::onFighterDead().Subscribe([&](Fighter&) { ++deaths; });
    for (int frame = 0; frame < 1500; ++frame) {
        if (frame % 40 == 0) {
            Params& kind = frame % 200 == 0 ? healer : frame % 120 == 0 ? archer : weakSoldier;
            battle.SpawnPlayer(kind, engine::Random::Range(0.0f, 1.5f), &mode_);
        }
        if (frame % 25 == 0)
            battle.SpawnMonster(frame % 150 == 0 ? monsterHealer : weakMonster,
                                engine::Random::Range(6.0f, 9.0f), &mode_);
        engine::Time::BeginFrame(1.0 / 60.0);
        GameTime::OnUpdate(engine::Time::deltaTime());
        battle.Update();
        ExpectSameTargets(battle.lane, "frame " + std::to_string(frame));
        if (HasFailure()) break;
    }
    BattleLogic::onFighterDead().Unsubscribe(counter);
    EXPECT_GT(deaths, 20);  // the lane saw fighters fall and leave, not a standing crowd
}

}  // namespace
}  // namespace solvane::testing
