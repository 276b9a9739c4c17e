/*
 * Carries one lane actor through rent, parameters, fighting, movement, death and return. OnUpdate
 * is the centre: it lands bullets, runs the timers, then leaves the frame to a knock-back, a
 * running attack or the strategy, whose branch depends on the target's state and distance.
 * Movement pairs SetX with OnMoved, which keeps the lane list in order of x, so the
 * CheckNextTarget searches can simply walk along neighbours. Multiplying positions by Direction()
 * lets both sides share the same comparisons. SetParam or SetParamDirectly has to come before
 * walking or attacking, which read param unchecked.
 */
#include "battle/Fighter.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleLogic.h"
#include "battle/BattleServices.h"
#include "battle/BattleView.h"
#include "battle/DungeonArea.h"
#include "battle/FighterStrategy.h"
#include "battle/GameTime.h"
#include "battle/IParams.h"
#include "battle/IVisualParams.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/types/EnumFlags.h"
#include "modes/IGameMode.h"

namespace solvane {

namespace {

FighterCounters& Counters() {
    return BattleService<FighterCounters>();
}

// Zero matches neither sign, so OnMoved treats a zero direction as not forward.
bool SameSign(float a, float b) {
    return (a > 0.0f && b > 0.0f) || (a < 0.0f && b < 0.0f);
}

}  // namespace

// --- Bullet -------------------------------------------------------------------------------------

void Bullet::Fire() {
    view->Play(*shooter, *target);
}

bool Bullet::IsHit() const {
    return view->CheckHit();
}

// --- Fighter ------------------------------------------------------------------------------------

Fighter::Fighter(BattleView* ownView) : LinkElem(this), hp(1), view(ownView) {
    // Room for the usual projectiles in flight, made with the pooled fighter, not in a fight.
    bullets.reserve(4);
}

float Fighter::walkSpd() const {
    return param->walkSpd() * walkSpdMult * dashRatio;
}

int64_t Fighter::GenerateUniqueFighterId() {
    // Incremented before use: the first id is 1, so no id equals -1, the ParentFighterId of a
    // fighter without a parent.
    return ++Counters().UniqueFighterId;
}

void Fighter::OnRent() {
    currentAreaIndex = -1;
    summonNum = 0;
    ParentFighterId = -1;
    fighterId = GenerateUniqueFighterId();
    currentState_ = CharaViewState::None;
    prevState_ = CharaViewState::Idle;
    isAttacking = false;
    strategy = FighterStrategy::None;
    dashRatio = 1.0f;
    isDuplicant = false;
    isActive = true;
    atkRangeMult = 1.0f;
    walkSpdMult = 1.0f;
    variationType = FighterVariationType::None;
    masterIndex = -1;
    isDashing = false;
    totalWalkDistance = 0.0f;
    // A pooled fighter keeps its list's capacity, so firing allocates only while warming up.
    bullets.clear();
    knockBackVelocity = 0.0f;
    isKnockBacking = false;
    // A null Prev() means "not on the lane": TakeParam and OnMoved test it before they touch the
    // list.
    SetNext(nullptr);
    SetPrev(nullptr);
    nextPlayer = nullptr;
    prevPlayer = nullptr;
    nextMonster = nullptr;
    prevMonster = nullptr;
    strategyInstance = nullptr;
    FighterCounters& counters = Counters();
    // Rents take the ten slots in turn. The 13th rent reads a count of 12 and gets slot 2, so its
    // strategy's low-frequency step falls on frames 2, 12, 22 and so on.
    checkAttackFrame = counters.CheckAttackFrameCurrent % CheckAttackFrameCountTotal;
    counters.CheckAttackFrameCurrent += 1;
    creationTime = GameTime::time();
    nextSecCallTime = GameTime::time() + 1.0f;
}

void Fighter::OnReturn() {
    currentState_ = CharaViewState::None;
    prevState_ = CharaViewState::None;
    // Fighters that still hold this one as target see the cleared flag in OnUpdate and go to
    // ThinkOnNoTarget; the target searches skip it too.
    isActive = false;
    // A summoner recycled meanwhile has another id: its count is not ours to lower.
    if (ParentFighter != nullptr && ParentFighter->fighterId == ParentFighterId)
        ParentFighter->summonNum -= 1;
}

void Fighter::TakeParam(IParams& newParam) {
    param = &newParam;
    // Cast once here and kept. Where it gives null, GetAttackAnimMult uses 1 and ExecuteAttack
    // uses AttackType::Damage.
    visual_ = dynamic_cast<const IVisualParams*>(&newParam);
    masterIndex = newParam.masterIndex();
    // Held apart from the type field at first, because isMonster() reads that field and a change
    // of side shows only while it has the old value. ChangeSide receives the assignment as a
    // callback.
    const FighterType newType = newParam.type();
    // A fighter on the lane that changes sides moves the lane's boundary with it.
    if (characterSequence != nullptr && Prev() != nullptr &&
        (newType == FighterType::Monster) != isMonster())
        characterSequence->ChangeSide(this, [&] { type = newType; });
    else
        type = newType;
}

void Fighter::SetParam(IParams& newParam, FighterStrategy newStrategy) {
    TakeParam(newParam);
    variationType = newParam.variation();
    strategy = newStrategy;
    strategyInstance = FighterStrategyManager::GetStrategy(newStrategy);
    // Each fighter draws its own factors, so equal parameters still give different reach and
    // speed: an atkRange of 2 becomes 1.6 to 2.4.
    atkRangeMult = engine::Random::Range(0.8f, 1.2f);
    walkSpdMult = engine::Random::Range(0.8f, 1.2f);
    hp = newParam.maxHp();
    if (variationType == FighterVariationType::Elite) {
        const bool summoned = SharesBit(newParam.category(), FighterCategory::Summoned);
        guard = summoned ? newParam.guard() : newParam.guard() + 1;
    } else {
        guard = newParam.guard();
    }
    // With guard() 2, an Elite starts with 3 charges and a summoned Elite with 2; a Luminous
    // fighter that took the plain branch gets 2 + 12 = 14.
    if (SharesBit(variationType, FighterVariationType::Luminous)) guard += newParam.guard() + 10;
    view->SetParam(newParam);
}

// Swaps the parameters in mid-life. Unlike SetParam it keeps hp, guard, variation and the random
// factors, and it takes the strategy from the parameters themselves.
void Fighter::SetParamDirectly(IParams& newParam) {
    TakeParam(newParam);
    SetStrategy(newParam.masterStrategy());
}

// The parent's id is stored beside the pointer because the parent may be recycled before this
// fighter returns; OnReturn compares the two before it lowers summonNum.
void Fighter::OnSummon(Fighter* parentFighter) {
    ParentFighter = parentFighter;
    if (parentFighter != nullptr) {
        parentFighter->summonNum += 1;
        ParentFighterId = parentFighter->fighterId;
    }
}

void Fighter::ExecuteReturn() {
    // State and time come before Return: the view's return calls OnReturn, which sets the state to
    // None, and the reverse order would leave a returned fighter in Rebirth.
    SetCurrentState(CharaViewState::Rebirth);
    deadTime = engine::Time::time();
    view->Return();
}

bool Fighter::isHitTiming() const {
    return attackHitTime < GameTime::time();
}

bool Fighter::IsCheckAttackFrame() const {
    return engine::Time::frameCount() % CheckAttackFrameCountTotal == checkAttackFrame;
}

float Fighter::attackRadius() const {
    return param->atkRange() * atkRangeMult;
}

int32_t Fighter::depth() const {
    // Gives the last whole x passed in the fighter's own direction: at 3.4 a soldier has depth 3
    // and a monster 4.
    return static_cast<int32_t>(isMonster() ? std::ceil(x) : std::floor(x));
}

void Fighter::SetCurrentState(CharaViewState state) {
    // One step of history is kept. Setting the same state twice makes both fields equal, and
    // RestorePreviousState then changes nothing; Walk therefore tests the state first.
    prevState_ = currentState_;
    currentState_ = state;
}

// --- states -------------------------------------------------------------------------------------

void Fighter::Idle() {
    SetCurrentState(CharaViewState::Idle);
    view->Play(CharaAnimType::Idle);
}

// Same animation as Idle() but another state: OnUpdate calls OnUpdateIdle for Idle alone, and a
// RearBuffer accepts an InBattle soldier as target but not an idle one.
void Fighter::IdleForBattle() {
    SetCurrentState(CharaViewState::InBattle);
    view->Play(CharaAnimType::Idle);
}

void Fighter::Escape() {
    SetStrategy(FighterStrategy::Escape);
    // Without a target the next thinking step is ThinkOnNoTarget. The parameters stay untouched,
    // so ResetMasterStrategy can undo the escape.
    target = nullptr;
}

void Fighter::SetStrategy(FighterStrategy newStrategy) {
    strategy = newStrategy;
    strategyInstance = FighterStrategyManager::GetStrategy(newStrategy);
}

void Fighter::ResetMasterStrategy() {
    SetStrategy(param->masterStrategy());
}

// --- hit points ---------------------------------------------------------------------------------

void Fighter::SetHp(BigInteger currentHp) {
    hp = currentHp;
    view->UpdateHp(hp, param->maxHp());
}

void Fighter::AddHpByLevelUp(BigInteger addedHp) {
    hp = hp + addedHp;
}

// --- attacks ------------------------------------------------------------------------------------

float Fighter::GetSecsPerAtk() const {
    // A buff of 0.5 turns 1.5 seconds between attacks into 1.
    return param->secsPerAtk() / (1.0f + atkSpdUpBuffValue);
}

float Fighter::GetAttackAnimMult() const {
    const float mult = visual_ != nullptr ? visual_->attackAnimMult() : 1.0f;
    // The same divisor as in GetSecsPerAtk, so animation and attack interval shrink together.
    return mult / (1.0f + atkSpdUpBuffValue);
}

void Fighter::ExecuteAttack(Fighter* attackTarget, DamageType damageType) {
    if (attackTarget == nullptr) return;
    attackTarget->view->PlayDamageOnHit(damageType);
    // The three rolls are independent, so one call deals 1 to 4 hits; a failed first roll does not
    // stop the later ones.
    int32_t hits = 1;
    if (BattleLogic::PercentRoll(param->doubleAttackProp())) ++hits;
    if (BattleLogic::PercentRoll(param->doubleAttack2Prop())) ++hits;
    if (BattleLogic::PercentRoll(param->doubleAttack3Prop())) ++hits;
    // A target that died before the hit still matters to AttackMultiple, which is called without
    // the IsTarget() test. A single-target attack on it ends after the damage effect.
    if (param->attackTargetType() != AttackTargetType::Single) {
        BattleLogic::AttackMultiple(*this, attackTarget, hits);
    } else if (attackTarget->IsTarget()) {
        const AttackType attackType =
            visual_ != nullptr ? visual_->attackType() : AttackType::Damage;
        BattleLogic::AttackSingle(*this, *attackTarget, attackType, damageType, hits, 1.0f, 1.0f);
    }
}

void Fighter::FireBullet(Fighter* fireTarget) {
    IBulletView* bulletView = view->RentBullet(param->bulletType());
    if (bulletView == nullptr || fireTarget == nullptr) return;
    bullets.push_back(Bullet{this, fireTarget, bulletView});
    bullets.back().Fire();
}

void Fighter::ExecuteDead() {
    // isDead, IsTarget and the later steps of OnUpdate go by hp and not by the state, so whatever
    // was left is cleared.
    hp = BigInteger(0);
    SetCurrentState(CharaViewState::Dead);
    view->PlayDead();
    if (param->summonTiming() == SummonTiming::OnDead) {
        const int32_t calls = param->maxSummon();
        for (int32_t i = 0; i < calls; ++i) BattleLogic::ExecuteSummon(*this);
    }
}

// --- per-frame update ---------------------------------------------------------------------------

void Fighter::OnUpdate() {
    // 1. Projectiles that arrived.
    for (std::size_t i = bullets.size(); i-- > 0;) {
        if (i >= bullets.size()) continue;  // a handler took entries away
        // A copy, since ExecuteAttack can lead to changes in bullets and the view is still needed
        // after the erase. Going backwards, an erase shifts only entries already visited.
        const Bullet bullet = bullets[i];
        if (!bullet.IsHit()) continue;
        ExecuteAttack(bullet.target, view->attackType());
        if (i < bullets.size()) bullets.erase(bullets.begin() + static_cast<std::ptrdiff_t>(i));
        if (bullet.view->IsInstantReturn()) bullet.view->Return();
    }
    // 2. Once per second of battle time; a long skip gives one event.
    const float now = GameTime::time();
    if (now > nextSecCallTime) {
        nextSecCallTime = now + 1.0f;
        BattleLogic::OnSecUpdate(*this);
    }
    const float dt = engine::Time::deltaTime();
    // 3. The attack-speed buff wears off.
    if (atkSpdUpBuffValue > 0.0f) {
        // The buff falls in a straight line: a value of 0.5 with velocity 0.25 lasts 2 seconds.
        atkSpdUpBuffValue -= dt * atkSpdUpBuffVelocity;
        if (atkSpdUpBuffValue <= 0.0f) {
            atkSpdUpBuffValue = 0.0f;
            atkSpdUpBuffVelocity = 0.0f;
        }
    }
    // 4-5. Dead and fade-out timers run on engine time.
    const float engineTime = engine::Time::time();
    // These two timers stand above the hp test, which a dead fighter does not pass. deadTime is
    // reused as the start of the fade-out, so with the default 3 seconds the view returns about 5
    // seconds after deadTime was first set. A fighter without CanRebirth() stays Dead here.
    if (currentState_ == CharaViewState::Dead && CanRebirth() &&
        engineTime > deadTime + rebirthSecs()) {
        view->Rebirth();
        SetCurrentState(CharaViewState::Rebirth);
        deadTime = engineTime;
    }
    if (currentState_ == CharaViewState::Rebirth && engineTime > deadTime + 2.0f) {
        view->Return();
        // The view has gone back to its pool, so nothing below may act on this fighter.
        return;
    }
    // 6.
    if (hp <= 0.0) return;
    // 7. A knocked-back fighter neither dashes nor thinks.
    if (isKnockBacking) {
        dashRatio = 1.0f;
        isDashing = false;
        // The push points against Direction(), so a positive product means it is spent.
        if (knockBackVelocity * Direction() > 0.0f) {
            isKnockBacking = false;
            return;
        }
        MoveByKnockBack();
        return;
    }
    // 8.
    if (isDashing) {
        DecayDash();
        view->ReflectAnimSpeed();
    }
    // 9. The attack is driven by the attack cycle.
    if (currentState_ == CharaViewState::Attacking) return;
    // 10.
    if (currentState_ == CharaViewState::Idle) OnUpdateIdle();
    // 11. Outside the dungeon's areas a fighter only stands.
    if (currentAreaIndex < 0 || currentAreaIndex >= view->areasCount()) {
        // OnRent sets currentAreaIndex to -1, so a rented fighter stands until it is given an
        // area.
        Idle();
        return;
    }
    if (strategyInstance == nullptr) return;
    // 12.
    if (IsCheckAttackFrame()) strategyInstance->OnLowUpdate(*this);
    // 13.
    if (target == nullptr || !target->isActive) {
        strategyInstance->ThinkOnNoTarget(*this);
    } else if (target->hp <= 0.0) {
        strategyInstance->ThinkOnTargetIsDead(*this, *target);
    } else if (target->x * Direction() < param->atkRange() * atkRangeMult + x * Direction()) {
        // One test serves both sides: a monster at 5 with reach 1.5 has a soldier at 4 in range,
        // since -4 < 1.5 - 5. A target behind the fighter passes as well.
        strategyInstance->ThinkOnInRangeTarget(*this, *target);
    } else {
        strategyInstance->ThinkOnOutOfRangeTarget(*this, *target);
    }
}

// --- movement -----------------------------------------------------------------------------------

void Fighter::SetX(float newX) {
    // Leaves the lane list alone: whoever moves a listed fighter must call OnMoved afterwards with
    // the old x.
    x = std::max(newX, -1.0f);
    view->SetX(x);
}

void Fighter::Walk(float escape) {
    // The sign of escape picks forward or back and its size scales the step. For a monster, -1
    // gives stepDirection 1, towards higher x.
    if (escape > 0.0f) {
        if (currentState_ != CharaViewState::Walk) {
            SetCurrentState(CharaViewState::Walk);
            view->Play(CharaAnimType::Walk);
        }
    } else if (currentState_ != CharaViewState::Escape) {
        SetCurrentState(CharaViewState::Escape);
        view->Play(CharaAnimType::Walk);
    }
    view->SetViewDirection(escape);
    const float stepDirection = escape * Direction();
    const float originalX = x;
    SetX(originalX + stepDirection * (engine::Time::deltaTime() * walkSpd()));
    const float maxX = MaxWalkX();
    // Applied before OnMoved, so the list is sorted by the final position. With a limit of 10, a
    // soldier at 10.2 is put back to 10.
    if (stepDirection * x > maxX) SetX(stepDirection * maxX);
    // Every step counts its length, back steps too.
    totalWalkDistance += stepDirection * (x - originalX);
    OnMoved(originalX, stepDirection);
}

// Restores the order of the list after a move and stops a forward move at the first living
// opponent it would reach or pass. Backward moves, such as knock-back, slip past opponents and are
// just sorted in again.
void Fighter::OnMoved(float originalX, float direction) {
    CharaViewSequence* sequence = characterSequence;
    if (sequence == nullptr || Prev() == nullptr) return;
    const bool forward = SameSign(Direction(), direction);
    auto opponent = [this](const Fighter& other) { return isMonster() != other.isMonster(); };
    if (direction > 0.0f) {
        // The usual case: still short of the next neighbour, so the list stays as it is.
        if (!Next()->IsEnd() && x < Next()->Value()->x) return;
        // The neighbour is read before Remove, because the walk needs a node that is still in the
        // list.
        LinkElem* p = Next();
        sequence->Remove(this);
        const Fighter* previous = nullptr;
        for (;;) {
            if (p->IsEnd()) {
                sequence->AddLast(this);
                return;
            }
            Fighter* other = p->Value();
            if (x < other->x) {
                sequence->InsertBefore(p, this);
                return;
            }
            if (other->hp > 0.0 && forward && opponent(*other)) {
                const float a = previous != nullptr ? previous->x : originalX;
                // A soldier moving from 2 to 5 with a monster at 4 stops at max(3, 3.9) = 3.9. If
                // it has already passed someone at 3.95, the midpoint 3.975 wins and keeps it
                // between the two.
                SetX(std::max((a + other->x) / 2.0f, other->x - 0.1f));
                sequence->InsertBefore(p, this);
                return;
            }
            previous = other;
            p = p->Next();
        }
    } else {
        if (!Prev()->IsEnd() && Prev()->Value()->x < x) return;
        LinkElem* p = Prev();
        sequence->Remove(this);
        const Fighter* previous = nullptr;
        for (;;) {
            if (p->IsEnd()) {
                sequence->AddFirst(this);
                return;
            }
            Fighter* other = p->Value();
            if (x > other->x) {
                sequence->InsertAfter(p, this);
                return;
            }
            if (other->hp > 0.0 && forward && opponent(*other)) {
                const float a = previous != nullptr ? previous->x : originalX;
                // The mirror case: a monster moving from 6 to 3 with a soldier at 4 stops at
                // min(5, 4.1) = 4.1.
                SetX(std::min((a + other->x) / 2.0f, other->x + 0.1f));
                sequence->InsertAfter(p, this);
                return;
            }
            previous = other;
            p = p->Prev();
        }
    }
}

void Fighter::Warp(float newX) {
    const float originalX = x;
    SetX(newX);
    // A listed fighter that warps forward is still held by the first living opponent on its way.
    OnMoved(originalX, newX - originalX > 0.0f ? 1.0f : -1.0f);
}

void Fighter::Dash(float acceleration) {
    isDashing = true;
    dashRatio = std::min(dashRatio + acceleration, param->maxDashRatio());
    view->ReflectAnimSpeed();
}

void Fighter::Impact(float startV) {
    if (!CanKnockBack()) return;
    isKnockBacking = true;
    // The sign of startV is dropped, so an impact pushes against Direction(); a second one
    // replaces the velocity of the first.
    knockBackVelocity = -(std::fabs(startV) * Direction());
}

void Fighter::MoveByKnockBack() {
    const float dt = engine::Time::deltaTime();
    const float dir = Direction();
    const float originalX = x;
    float newX = originalX + knockBackVelocity * dt;
    const float minX = KnockBackMinX();
    if (newX * dir < minX * dir) {
        newX = minX;
        isKnockBacking = false;
    } else {
        // The push weakens by 3 per second: a start of 1.5 ends after half a second.
        knockBackVelocity += dir * (dt * 3.0f);
        if (knockBackVelocity * dir > 0.0f) isKnockBacking = false;
    }
    SetX(newX);
    // The negated direction tells OnMoved that this is no advance, so opponents do not block it.
    OnMoved(originalX, -dir);
}

void Fighter::DecayDash() {
    // A full dash is gone in 3 seconds: with maxDashRatio 2.5 the ratio falls by 0.5 per second.
    // The floor of 0.01 keeps it falling when the maximum is close to 1.
    dashRatio -= engine::Time::deltaTime() * std::max((param->maxDashRatio() - 1.0f) / 3.0f, 0.01f);
    if (dashRatio <= 1.0f) {
        isDashing = false;
        dashRatio = 1.0f;
    }
}

bool Fighter::CheckIfTargetInRange(const Fighter& other) const {
    return other.x * Direction() < param->atkRange() * atkRangeMult + x * Direction();
}

bool Fighter::CheckIfTargetInRange(const Fighter& other, float radiusError) const {
    return other.x * Direction() < param->atkRange() * atkRangeMult + x * Direction() + radiusError;
}

bool Fighter::CheckPortalReached(float escape) {
    const float dir = Direction();
    const float portalX = view->portalX();
    // Reached means within 0.3 short of the portal: for a portal at 10, a soldier needs x >= 9.7.
    // A negative escape turns the comparison round.
    return x * dir * escape >= (portalX - 0.3f * dir) * dir * escape;
}

// --- MonsterFighter -----------------------------------------------------------------------------

MonsterFighter::MonsterFighter(BattleView* ownView) : Fighter(ownView), coin(100) {
    type = FighterType::Monster;
    direction_ = -1.0f;
}

float MonsterFighter::rebirthSecs() const {
    return param->creationSecs();
}

float MonsterFighter::KnockBackMinX() const {
    // Monsters are pushed towards higher x, so this is an upper bound for them, and FLT_MAX means
    // no limit.
    return gameMode != nullptr ? gameMode->MonsterFighterKnockBackMinX(*this) : FLT_MAX;
}

void MonsterFighter::OnReturn() {
    Fighter::OnReturn();
    // The area forgets a boss that left.
    if (area) area->OnReturn(*this);
    area = nullptr;
}

Fighter* MonsterFighter::CheckNextTarget() {
    const bool healer = FighterStrategyExtensions::IsHealer(param->masterStrategy());
    // Prev() leads towards lower x, the way a monster faces, so the first match is the nearest.
    // Healers look for a living monster that is no healer, the others for a living soldier.
    LinkElem* start = Prev();
    // Past the frontmost soldier only monsters stand behind: a search for a soldier starts there.
    if (!healer && pastFront_ && characterSequence != nullptr) {
        start = characterSequence->FrontSoldier();
        if (start == nullptr) return nullptr;
    }
    for (LinkElem* p = start; p != nullptr && !p->IsEnd(); p = p->Prev()) {
        Fighter* other = p->Value();
        if (!other->isActive || other->hp <= 0.0) continue;
        if (healer) {
            if (other->isMonster() &&
                !FighterStrategyExtensions::IsHealer(other->param->masterStrategy()))
                return other;
        } else if (!other->isMonster()) {
            return other;
        }
    }
    return nullptr;
}

void MonsterFighter::SetMonsterParam(const MonsterParamMaster& paramMaster, bool _isBoss,
                                     DungeonArea* _area, int32_t _level) {
    isBoss = _isBoss;
    area = _area;
    level = _level;
    const BigInteger base = gameMode != nullptr ? gameMode->CalcCoin(level) : BigInteger(0);
    // coinRate is a percentage: a base of 200 with rate 150 gives 300.
    coin = base * (static_cast<float>(paramMaster.coinRate) / 100.0f);
}

// --- PlayerFighter ------------------------------------------------------------------------------

float PlayerFighter::MaxWalkX() const {
    return gameMode != nullptr ? gameMode->PlayerFighterMaxX(*this) : FLT_MAX;
}

Fighter* PlayerFighter::CheckNextTarget() {
    const FighterStrategy own = param->masterStrategy();
    if (FighterStrategyExtensions::IsHealer(own)) {
        Fighter* best = nullptr;
        int32_t bestScore = 0;
        for (LinkElem* p = Next(); p != nullptr && !p->IsEnd(); p = p->Next()) {
            Fighter* other = p->Value();
            if (!other->isActive || other->hp <= 0.0) continue;
            if (other->isMonster()) break;
            // Scores are 0, 3 or 6: a hurt fighter that is no healer ranks highest, while a hurt
            // healer ties with an unhurt fighter. The walk ends at the first living monster.
            int32_t score = 0;
            if (!FighterStrategyExtensions::IsHealer(other->param->masterStrategy())) score += 3;
            if (other->hp < other->param->maxHp()) score += 3;
            // Equal scores: the farther one wins.
            if (best == nullptr || score >= bestScore) {
                best = other;
                bestScore = score;
            }
        }
        return best;
    }
    // Picks the nearest soldier ahead that walks or fights and is no RearBuffer; a living monster
    // met first ends the search with null.
    if (own == FighterStrategy::RearBuffer) {
        for (LinkElem* p = Next(); p != nullptr && !p->IsEnd(); p = p->Next()) {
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
    LinkElem* start = Next();
    // Before the first monster only soldiers stand ahead: the search starts at it.
    if (behindMonsters_ && characterSequence != nullptr) {
        start = characterSequence->FirstMonster();
        if (start == nullptr) return nullptr;
    }
    for (LinkElem* p = start; p != nullptr && !p->IsEnd(); p = p->Next()) {
        Fighter* other = p->Value();
        // Distance plays no part here: OnUpdate decides whether the target is in range.
        if (other->isActive && other->hp > 0.0 && other->isMonster()) return other;
    }
    return nullptr;
}

}  // namespace solvane
