#pragma once
// The coin bursts of a defeated monster whose coins were multiplied by 3 or by 10, played at
// the monster's view.
#include "engine/Behaviour.h"

namespace solvane {

class BattleView;
class EffectPool;

class CoinVfx : public engine::Behaviour {
public:
    EffectPool* coinEffect_3 = nullptr;
    EffectPool* coinEffect_10 = nullptr;

    void PlayCoinEffect3(const BattleView& view);
    void PlayCoinEffect10(const BattleView& view);
};

}  // namespace solvane
