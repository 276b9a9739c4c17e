#pragma once
// The battle world, as far as the records ask it: where the hero starts a run and the hero's own
// parameters. The battle subsystem's world implements it.
#include "battle/IParams.h"

namespace solvane {

class World {
public:
    virtual ~World() = default;
    // The lane position of the portal, where the hero starts a run.
    virtual float GetYouPortalPosition() const = 0;
    // The parameters of the hero fighter.
    virtual const IParams& You() const = 0;
};

}  // namespace solvane
