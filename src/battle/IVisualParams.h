#pragma once
// What draws a character reads: animation speeds, sounds, offsets, scale and asset keys. The
// fighter parameter records implement it beside IParams; the battle itself reads only
// attackAnimMult and attackType.
#include <cstdint>
#include <string>

#include "masterdata/types/AttackType.h"

namespace solvane {

class IVisualParams {
public:
    virtual ~IVisualParams() = default;
    // Factor on the attack animation timing.
    virtual float attackAnimMult() const = 0;
    virtual bool flipX() const = 0;
    // What an attack does: damage, heal or an attack-speed buff.
    virtual AttackType attackType() const = 0;
    virtual float animSpd() const = 0;
    virtual float walkAnimSpd() const = 0;
    virtual float atkAnimSpd() const = 0;
    virtual std::string attackSound() const = 0;
    virtual std::string dieSound() const = 0;
    virtual float minOffsetY() const = 0;
    virtual float maxOffsetY() const = 0;
    virtual bool hasTemplateView() const = 0;
    virtual int32_t uiScalePercent() const = 0;
    virtual float centerX() const = 0;
    virtual float centerY() const = 0;
    virtual std::string iconKey() const = 0;
    virtual std::string name() const = 0;
    virtual std::string desc() const = 0;
    virtual std::string viewTemplateKey() const = 0;
    virtual std::string attackAnimKey() const = 0;
    virtual std::string idleAnimKey() const = 0;
    virtual std::string dieAnimKey() const = 0;
    virtual std::string walkAnimKey() const = 0;
    virtual std::string joyAnimKey() const = 0;
    virtual std::string bulletAnimationKey() const = 0;
    virtual bool hasJoyAnimation() const = 0;
    virtual float uiOffsetX() const = 0;
    virtual float uiOffsetY() const = 0;
};

}  // namespace solvane
