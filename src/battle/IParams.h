#pragma once
// The parameters of a fighter, as far as the records read them; the battle subsystem's fighter
// parameter classes implement it.
#include "foundation/BigInteger.h"

namespace solvane {

class IParams {
public:
    virtual ~IParams() = default;
    virtual BigInteger maxHp() const = 0;
};

}  // namespace solvane
