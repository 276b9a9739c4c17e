/*
 * Keeps a unique soldier's SP, its trips to the resting place and its death on the lane. Attacks
 * and guarded lethal hits lower sp, idle frames raise it together with the hit points, and
 * IsMotivated() turns both into the fit or tired answer that sends the soldier out or back. Values
 * come from the parameter record through uParam(), which may be null, so the methods that use it
 * have an answer for that case. Place() sets up a soldier for the lane, and Revive() makes it
 * ready for another life.
 */
#include "battle/UniquePlayerFighter.h"

#include <algorithm>
#include <cmath>

#include "battle/GameTime.h"
#include "battle/IParams.h"
#include "engine/Time.h"

namespace solvane {

UniquePlayerFighter::UniquePlayerFighter(BattleView* uniqueView) : PlayerFighter(uniqueView) {}

// A cast across to a separate interface: null when the parameters do not implement it, so callers
// test the result.
const IUniqueFighterParams* UniquePlayerFighter::uParam() const {
    return dynamic_cast<const IUniqueFighterParams*>(param);
}

IUniquePlayerView* UniquePlayerFighter::uView() const {
    return dynamic_cast<IUniquePlayerView*>(view);
}

int32_t UniquePlayerFighter::UniqueId() const {
    const IUniqueFighterParams* u = uParam();
    return u != nullptr ? u->uniqueId() : -1;
}

bool UniquePlayerFighter::IsImmortal() const {
    const IUniqueFighterParams* u = uParam();
    return u != nullptr && u->IsImmortal();
}

float UniquePlayerFighter::MaxSp() const {
    const IUniqueFighterParams* u = uParam();
    return u != nullptr ? u->maxSp() : 0.0f;
}

void UniquePlayerFighter::UpdateSpBar() {
    if (IUniquePlayerView* v = uView()) v->UpdateSp(BigInteger(sp), BigInteger(MaxSp()));
}

float UniquePlayerFighter::walkSpd() const {
    return Fighter::walkSpd() * (isEscapeDash ? escapeDashRatio : 1.0f);
}

// --- SP ----------------------------------------------------------------------------------------

float UniquePlayerFighter::GetConsumeAttackSp() const {
    const IUniqueFighterParams* u = uParam();
    if (u == nullptr) return 0.0f;
    float cost = u->attackSp() * std::max(0.0f, 100.0f - u->reduceAttackSp()) / 100.0f;
    if (u->spAttackMultiplier() > 0.0f) cost *= 3.0f;
    return std::max(cost, 0.0f);
}

// With a maximum of 100 and a cost of 15, 18 SP covers the attack but fails the 20 % test.
bool UniquePlayerFighter::IsEnoughAttackSp() const {
    return sp > GetConsumeAttackSp() && sp / MaxSp() > 0.2f;
}

void UniquePlayerFighter::OnConsumeAttackSp() {
    // Not floored: an attack made short of SP leaves it negative until recovery.
    sp -= GetConsumeAttackSp();
    UpdateSpBar();
}

void UniquePlayerFighter::SetSp(float currentSp) {
    sp = currentSp;
    UpdateSpBar();
}

// The time stamp moves only here, so the first idle frame sees the whole time away as elapsed.
// With maxSp 200, recoverSp 5 and a step of 0.5 s, the soldier gains 200 x 2.5 / 100 = 5 SP.
void UniquePlayerFighter::OnUpdateIdle() {
    const float now = GameTime::time();
    const float elapsed = now - prevSpChageTime;
    prevSpChageTime = now;
    // At most one second's worth per frame: the first idle frame after walking or fighting
    // does not recover the whole time spent away.
    const float step = std::min(elapsed, 1.0f);
    const IUniqueFighterParams* u = uParam();
    if (u == nullptr) return;
    const float max = u->maxSp();
    sp += max * (u->recoverSp() * step / 100.0f);
    if (sp > max) sp = max;
    const BigInteger maxHp = param->maxHp();
    hp = hp + maxHp * static_cast<double>(u->recoverHp() * step / 100.0f);
    if (hp > maxHp) hp = maxHp;
    view->UpdateHp(hp, maxHp);
    UpdateSpBar();
}

// Expects hp to hold the result of the hit already, zero or below, since the overkill is read from
// it. With maxHp 1000, hp -500 and spGuard 6 the cost is 6 x 0.5 = 3: a soldier with 5 SP keeps 2
// and survives with 1 hit point. One with 3 SP or less loses it all and the guard fails.
bool UniquePlayerFighter::TrySpGuard(BigInteger /*damage*/) {
    const IUniqueFighterParams* u = uParam();
    if (u == nullptr || u->spGuard() <= 0.0f) return false;
    const BigInteger maxHp = param->maxHp();
    const auto overkill = static_cast<float>(-hp.Value() / maxHp.Value());
    const float cost = std::clamp(u->spGuard() * overkill, 0.0f, 10.0f);
    if (sp > cost) {
        sp -= cost;
        hp = BigInteger(1);
        return true;
    }
    sp = 0.0f;
    return false;
}

// --- resting place and motivation --------------------------------------------------------------

bool UniquePlayerFighter::CheckPortalReached(float escape) {
    if (escape < 0.0f && x <= -1.0f) return true;
    const float offset = 0.7f + 0.24f * static_cast<float>(formedIndex);
    const float dir = Direction();
    const float portalX = view->portalX();
    return x * dir * escape >= (portalX - offset * dir) * dir * escape;
}

// Measured to both sides of the portal. For slot 4 the limit is 2.5 while the resting place lies
// 1.66 away, so a soldier at its place counts as near.
bool UniquePlayerFighter::CheckPortalNearReached() const {
    return std::fabs(x - view->portalX()) < 2.0f + 0.125f * static_cast<float>(formedIndex);
}

bool UniquePlayerFighter::IsMotivated() {
    const bool atRest = CheckPortalReached(-1.0f);
    const BigInteger maxHp = param->maxHp();
    const float max = MaxSp();
    if (atRest) return hp >= maxHp && sp >= max;
    return hp.Value() >= (maxHp * 0.2f).Value() && sp >= max * 0.3f;
}

// With radius 4, a target 1 ahead gives 0.25; one behind gives 0 and one past the radius 1.
float UniquePlayerFighter::GetNormalizedDistanceInAttackRange(const Fighter& targetFighter) const {
    const float dir = Direction();
    const float d = (targetFighter.x * dir - x * dir) / attackRadius();
    if (d < 0.0f) return 0.0f;
    return std::min(d, 1.0f);
}

// --- movement ----------------------------------------------------------------------------------

void UniquePlayerFighter::Walk(float escape) {
    const bool previous = isEscapeDash;
    // Set before the base Walk, so walkSpd() already answers with the new pace during that call.
    isEscapeDash = escape < 0.0f;
    Fighter::Walk(escape);
    if (isEscapeDash != previous) view->ReflectAnimSpeed();
}

// --- life and death ----------------------------------------------------------------------------

void UniquePlayerFighter::OnUpdate() {
    Fighter::OnUpdate();
    if (isDeadAnimationEnd || currentState() != CharaViewState::Dead) return;
    if (engine::Time::time() > deadTime + rebirthSecs()) {
        // Set before the handler runs, so it is called once per death and a Revive() inside it can
        // clear the flag for good.
        isDeadAnimationEnd = true;
        if (onDeadAnimationEnd) onDeadAnimationEnd(uView());
    }
}

void UniquePlayerFighter::OnRent() {
    PlayerFighter::OnRent();
    isDeadAnimationEnd = false;
    isEscapeDash = false;
}

void UniquePlayerFighter::Revive() {
    SetHp(param->maxHp());
    SetSp(MaxSp());
    Idle();
    // Its next death hands over to the camera again.
    isDeadAnimationEnd = false;
}

// Belongs after OnRent(), which would clear the flag of a soldier placed dead, and after the
// parameters are set, since SetSp() draws the bar against MaxSp().
void UniquePlayerFighter::Place(BigInteger currentHp, float currentSp, int32_t formingIndex,
                                DeadAnimationEndHandler handler) {
    hp = currentHp;
    formedIndex = formingIndex;
    onDeadAnimationEnd = std::move(handler);
    isDeadAnimationEnd = currentHp <= 0.0;
    SetSp(currentSp);
}

}  // namespace solvane
