/*
 * Turns what a unique soldier finds in front of it into one order: walk forward, walk back, fight
 * or stand. Both strategies keep no state of their own; they read the fighter's place, fitness and
 * SP afresh each time and leave their result in its movement and in self.target. OnLowUpdate picks
 * the target, and the ThinkOn methods act on it, some of them dropping it again. The small helpers
 * first settle what a fighter that is not unique answers, so the decision code can test them
 * without null checks.
 */
#include "battle/UniqueFighterStrategies.h"

#include "battle/BattleView.h"
#include "battle/UniquePlayerFighter.h"

namespace solvane {

namespace {

// Only the unique soldier's fighter answers IsUnique.
UniquePlayerFighter* AsUnique(Fighter& self) {
    return self.IsUnique() ? static_cast<UniquePlayerFighter*>(&self) : nullptr;
}

bool IsMotivated(UniquePlayerFighter* u) {
    return u == nullptr || u->IsMotivated();
}
bool IsEnoughAttackSp(const UniquePlayerFighter* u) {
    return u != nullptr && u->IsEnoughAttackSp();
}
bool CheckPortalNearReached(const UniquePlayerFighter* u) {
    return u == nullptr || u->CheckPortalNearReached();
}
bool CheckLeftReached(const UniquePlayerFighter* u) {
    return u != nullptr && u->CheckLeftReached();
}
float GetNormalizedDistanceInAttackRange(const UniquePlayerFighter* u, const Fighter& target) {
    return u != nullptr ? u->GetNormalizedDistanceInAttackRange(target) : 0.0f;
}
// The negative argument asks about the way back: the soldier stands at or behind its resting
// place, or at the left end.
bool AtRest(Fighter& self) {
    return self.CheckPortalReached(-1.0f);
}

// --- outcomes ---

void Forward(Fighter& self) {
    self.Walk(1.0f);
}
void Back(Fighter& self) {
    self.Walk(-1.0f);
}
// Without a target the soldier does not turn round to fight the same fighter at once; OnLowUpdate
// may choose it again.
void BackDropTarget(Fighter& self) {
    self.Walk(-1.0f);
    self.target = nullptr;
}
void Fight(Fighter& self) {
    if (self.currentState() != CharaViewState::InBattle) self.IdleForBattle();
}
// An idle soldier is left alone, so resting does not restart the idle state on each thought. The
// view is turned forward because the soldier arrived walking back.
void Rest(Fighter& self) {
    if (self.currentState() == CharaViewState::Idle) return;
    self.view->SetViewDirection(1.0f);
    self.Idle();
}
void Stand(Fighter& self) {
    self.view->SetViewDirection(1.0f);
    self.Idle();
}

// A tired soldier with a target in range: turn away unless resting, and at rest strike while
// SP allows or while still far from the portal.
void TiredInRange(Fighter& self, UniquePlayerFighter* u) {
    if (!AtRest(self))
        BackDropTarget(self);
    else if (IsEnoughAttackSp(u))
        Fight(self);
    else if (!CheckPortalNearReached(u))
        Fight(self);
    else
        Stand(self);
}

}  // namespace

// --- FStrategy_Unique --------------------------------------------------------------------------

void FStrategy_Unique::GoOutOrRest(Fighter& self) {
    // The order matters because IsMotivated() asks for more at rest. A soldier at 15 % hit points
    // walks back, reaches its place, and from then on stays unfit until hit points and SP are
    // full, so 50 % does not send it out again.
    UniquePlayerFighter* u = AsUnique(self);
    if (u == nullptr || IsMotivated(u))
        Forward(self);
    else if (!AtRest(self))
        Back(self);
    else if (!CheckPortalNearReached(u))
        Forward(self);
    else
        Rest(self);
}

void FStrategy_Unique::OnLowUpdate(Fighter& self) {
    self.target = self.CheckNextTarget();
}

void FStrategy_Unique::ThinkOnNoTarget(Fighter& self) {
    GoOutOrRest(self);
}

void FStrategy_Unique::ThinkOnOutOfRangeTarget(Fighter& self, Fighter&) {
    GoOutOrRest(self);
}

void FStrategy_Unique::ThinkOnInRangeTarget(Fighter& self, Fighter&) {
    UniquePlayerFighter* u = AsUnique(self);
    if (u == nullptr || IsMotivated(u))
        Fight(self);
    else
        TiredInRange(self, u);
}

void FStrategy_Unique::ThinkOnTargetIsDead(Fighter& self, Fighter&) {
    if (!IsMotivated(AsUnique(self))) {
        GoOutOrRest(self);
        return;
    }
    self.target = self.CheckNextTarget();
    // Multiplying by the direction lets one test serve both sides. Facing 1 at x 3 with radius 2,
    // a target at 4.5 is fought and one at 5 is walked towards; a target behind also passes.
    if (self.target != nullptr &&
        self.target->x * self.Direction() < self.x * self.Direction() + self.attackRadius())
        Fight(self);
    else
        Forward(self);
}

// --- FStrategy_UniqueHealer --------------------------------------------------------------------

void FStrategy_UniqueHealer::OnLowUpdate(Fighter& self) {
    self.target = self.CheckNextTarget();
}

void FStrategy_UniqueHealer::ThinkOnNoTarget(Fighter& self) {
    UniquePlayerFighter* u = AsUnique(self);
    // A healer with nobody to heal goes back even when fit, so only a tired one already at rest
    // gets to the branches below.
    if (u == nullptr || IsMotivated(u) || !AtRest(self))
        Back(self);
    else if (!CheckPortalNearReached(u))
        Forward(self);
    else
        Rest(self);
}

void FStrategy_UniqueHealer::ThinkOnTargetIsDead(Fighter& self, Fighter&) {
    ThinkOnNoTarget(self);
}

void FStrategy_UniqueHealer::ThinkOnOutOfRangeTarget(Fighter& self, Fighter&) {
    FStrategy_Unique::GoOutOrRest(self);
}

void FStrategy_UniqueHealer::ThinkOnInRangeTarget(Fighter& self, Fighter& target) {
    UniquePlayerFighter* u = AsUnique(self);
    if (u == nullptr) {
        BackDropTarget(self);
        return;
    }
    if (!IsMotivated(u)) {
        TiredInRange(self, u);
        return;
    }
    // Tested before the distance: at the left end there is no room to retreat, so the healer works
    // however close the ally stands.
    if (CheckLeftReached(u)) {
        Fight(self);
        return;
    }
    // Keep at least half the attack radius between itself and the ally it heals.
    if (GetNormalizedDistanceInAttackRange(u, target) < 0.5f) {
        BackDropTarget(self);
        return;
    }
    Fight(self);
}

}  // namespace solvane
