/*
 * Turns a fighter's situation into one action on that fighter: stand and fight, walk, idle, or
 * change its target. Four of the five strategies written out here refresh the target in
 * OnLowUpdate, and their Think methods then choose between Fight, Walk and Idle; Escape looks for
 * no target and only walks back. The objects sit in a table behind a battle service, indexed by
 * the strategy's number. Until Setup or SetStrategy has filled a slot, GetStrategy finds null
 * there.
 */
#include "battle/FighterStrategy.h"

#include "battle/BattleServices.h"
#include "battle/BattleView.h"
#include "battle/Fighter.h"
#include "battle/UniqueFighterStrategies.h"

namespace solvane {

namespace {

// Stand ready to fight; an attack timer already running is not disturbed.
void Fight(Fighter& self) {
    if (self.currentState() != CharaViewState::InBattle) self.IdleForBattle();
}

// Multiplying both positions by Direction mirrors the axis, so one comparison serves both sides.
// With x 10 and radius 2, Direction 1 accepts a target at 11.5 (11.5 < 12), and Direction -1
// accepts one at 8.5 (-8.5 < -8). A target exactly at the radius is out of range, while one behind
// the fighter counts as in range, since there is no lower bound.
bool InRange(const Fighter& self, const Fighter& target) {
    return target.x * self.Direction() < self.x * self.Direction() + self.attackRadius();
}

}  // namespace

// --- Normal -------------------------------------------------------------------------------------

void FStrategy_Normal::OnLowUpdate(Fighter& self) {
    self.target = self.CheckNextTarget();
}
void FStrategy_Normal::ThinkOnTargetIsDead(Fighter& self, Fighter&) {
    // The replacement is looked for at once, and its range has to be tested here because this call
    // was chosen for the dead target, not the new one.
    self.target = self.CheckNextTarget();
    if (self.target != nullptr && InRange(self, *self.target))
        Fight(self);
    else
        self.Walk(1.0f);
}
void FStrategy_Normal::ThinkOnNoTarget(Fighter& self) {
    self.Walk(1.0f);
}
void FStrategy_Normal::ThinkOnInRangeTarget(Fighter& self, Fighter&) {
    Fight(self);
}
void FStrategy_Normal::ThinkOnOutOfRangeTarget(Fighter& self, Fighter&) {
    self.Walk(1.0f);
}

// --- Boss ---------------------------------------------------------------------------------------

void FStrategy_Boss::OnLowUpdate(Fighter& self) {
    self.target = self.CheckNextTarget();
}
void FStrategy_Boss::ThinkOnTargetIsDead(Fighter& self, Fighter&) {
    // No new search here: the boss idles until OnLowUpdate finds the next target.
    self.Idle();
}
void FStrategy_Boss::ThinkOnNoTarget(Fighter& self) {
    self.Idle();
}
void FStrategy_Boss::ThinkOnInRangeTarget(Fighter& self, Fighter&) {
    Fight(self);
}
void FStrategy_Boss::ThinkOnOutOfRangeTarget(Fighter& self, Fighter&) {
    // Reaching the portal position wins over the chase: the target stays set, but the boss waits
    // for it to come into range.
    if (self.CheckPortalReached(1.0f))
        self.Idle();
    else
        self.Walk(1.0f);
}

// --- Healer -------------------------------------------------------------------------------------

void FStrategy_Healer::OnLowUpdate(Fighter& self) {
    self.target = self.CheckNextTarget();
}
void FStrategy_Healer::ThinkOnTargetIsDead(Fighter& self, Fighter&) {
    self.Idle();
}
void FStrategy_Healer::ThinkOnNoTarget(Fighter& self) {
    self.Idle();
}
void FStrategy_Healer::ThinkOnInRangeTarget(Fighter& self, Fighter&) {
    Fight(self);
}
void FStrategy_Healer::ThinkOnOutOfRangeTarget(Fighter& self, Fighter&) {
    self.Walk(1.0f);
}

// --- PortalKeeper -------------------------------------------------------------------------------

void FStrategy_PortalKeeper::OnLowUpdate(Fighter& self) {
    self.target = self.CheckNextTarget();
}
void FStrategy_PortalKeeper::ThinkOnTargetIsDead(Fighter& self, Fighter&) {
    // Dead, missing and out-of-range targets share one path, so a target changes this fighter's
    // movement only once it is in range.
    ThinkOnNoTarget(self);
}
void FStrategy_PortalKeeper::ThinkOnNoTarget(Fighter& self) {
    if (self.CheckPortalReached(1.0f))
        self.Idle();
    else
        self.Walk(1.0f);
}
void FStrategy_PortalKeeper::ThinkOnInRangeTarget(Fighter& self, Fighter&) {
    Fight(self);
}
void FStrategy_PortalKeeper::ThinkOnOutOfRangeTarget(Fighter& self, Fighter&) {
    ThinkOnNoTarget(self);
}

// --- Escape -------------------------------------------------------------------------------------

void FStrategy_Escape::OnLowUpdate(Fighter&) {}
void FStrategy_Escape::ThinkOnTargetIsDead(Fighter& self, Fighter&) {
    ThinkOnNoTarget(self);
}
void FStrategy_Escape::ThinkOnNoTarget(Fighter& self) {
    if (self.CheckPortalReached(-1.0f)) {
        // The walk back used direction -1, so the view is turned forward again before the master
        // strategy takes over.
        self.view->SetViewDirection(1.0f);
        self.ResetMasterStrategy();
    } else {
        self.Walk(-1.0f);
    }
}
void FStrategy_Escape::ThinkOnInRangeTarget(Fighter& self, Fighter&) {
    // Dropping the target is the whole answer, with no movement in this call; as OnLowUpdate
    // searches for nothing, the following thinks can go to ThinkOnNoTarget, which walks on.
    self.target = nullptr;
}
void FStrategy_Escape::ThinkOnOutOfRangeTarget(Fighter& self, Fighter&) {
    if (self.CheckPortalReached(-1.0f)) {
        self.view->SetViewDirection(1.0f);
        self.ResetMasterStrategy();
        self.Idle();
    } else {
        self.Walk(-1.0f);
    }
}

// --- table --------------------------------------------------------------------------------------

void FighterStrategyManager::Setup() {
    // Assigning to a slot deletes the object it held, so a pointer taken from GetStrategy must not
    // be kept across another Setup.
    auto& table = BattleService<Table>().strategies;
    table[0] = std::make_unique<FStrategy_Normal>();
    table[1] = std::make_unique<FStrategy_Boss>();
    table[2] = std::make_unique<FStrategy_Healer>();
    table[3] = std::make_unique<FStrategy_PortalKeeper>();
    table[4] = std::make_unique<FStrategy_Escape>();
    // A separate object from slot 2, so SetStrategy can replace one without touching the other.
    table[5] = std::make_unique<FStrategy_Healer>();
    table[6] = std::make_unique<FStrategy_Unique>();
    table[7] = std::make_unique<FStrategy_UniqueHealer>();
}

IFighterStrategy* FighterStrategyManager::GetStrategy(FighterStrategy strategy) {
    const int index = static_cast<int>(strategy);
    // The cast lets any number through, so the range is checked here: 7 is the last valid index, 8
    // gives null. The table keeps ownership of what is returned.
    if (index < 0 || index >= Count) return nullptr;
    return BattleService<Table>().strategies[static_cast<std::size_t>(index)].get();
}

void FighterStrategyManager::SetStrategy(FighterStrategy strategy,
                                         std::unique_ptr<IFighterStrategy> object) {
    const int index = static_cast<int>(strategy);
    // The object was passed by value, so for an index outside the table it is deleted on return.
    if (index < 0 || index >= Count) return;
    BattleService<Table>().strategies[static_cast<std::size_t>(index)] = std::move(object);
}

}  // namespace solvane
