#pragma once
// The coin bursts of a defeated monster whose coins were multiplied by 3 or by 10, played at
// the monster's view.
#include "app/screens/WorldVfx.h"
#include "engine/Behaviour.h"

namespace solvane {

class BattleView;
class EffectPool;

class CoinVfx : public engine::Behaviour, public ICoinVfx {
public:
    EffectPool* coinEffect_3 = nullptr;
    EffectPool* coinEffect_10 = nullptr;

    void PlayCoinEffect3(const BattleView& view) override;
    void PlayCoinEffect10(const BattleView& view) override;
};

}  // namespace solvane
