#pragma once
// The strategies of unique soldiers, who manage their strength: they go out while fit, walk back
// to rest behind the portal when their hit points or SP run low, recover there standing idle and
// go out again once both are full. The healer keeps its distance from the ally it heals and
// stays back while it has nobody to heal. A fighter that is not a unique soldier counts as
// always fit, never with SP to spare, always near the portal, never at the left end and at
// distance 0.
#include "battle/FighterStrategy.h"

namespace solvane {

class FStrategy_Unique : public IFighterStrategy {
public:
    void OnLowUpdate(Fighter& self) override;
    void ThinkOnTargetIsDead(Fighter& self, Fighter& target) override;
    void ThinkOnNoTarget(Fighter& self) override;
    void ThinkOnInRangeTarget(Fighter& self, Fighter& target) override;
    void ThinkOnOutOfRangeTarget(Fighter& self, Fighter& target) override;

    // Forward while fit; else back to the resting place, then forward until near the portal,
    // then rest. The healer's out-of-range step too.
    static void GoOutOrRest(Fighter& self);
};

class FStrategy_UniqueHealer : public IFighterStrategy {
public:
    void OnLowUpdate(Fighter& self) override;
    void ThinkOnTargetIsDead(Fighter& self, Fighter& target) override;
    void ThinkOnNoTarget(Fighter& self) override;
    void ThinkOnInRangeTarget(Fighter& self, Fighter& target) override;
    void ThinkOnOutOfRangeTarget(Fighter& self, Fighter& target) override;
};

}  // namespace solvane
