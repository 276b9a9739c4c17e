#pragma once
// The hit-point bar a fighter's view drives: a small bar over the fighter, a unique soldier's
// bar group, or the HUD's boss bar.
#include "foundation/BigInteger.h"

namespace solvane {

class IHpView {
public:
    virtual ~IHpView() = default;
    virtual void Setup(bool isMonster) = 0;
    virtual void UpdateUI(const BigInteger& current, const BigInteger& maxHp) = 0;
    // Animates to the new fill over `duration` seconds.
    virtual void Play(const BigInteger& current, const BigInteger& maxHp, float duration) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace solvane
