#pragma once
// The lane effects the flows play through the world's fields: the coin bursts of multiplied kill
// coins and the first skill's fireball. The presentation implements them.
#include <functional>

#include "engine/Math.h"

namespace solvane {

class BattleView;
class World;

class ICoinVfx {
public:
    virtual ~ICoinVfx() = default;
    // The burst of coins multiplied by 3, or by 10, at the monster's view.
    virtual void PlayCoinEffect3(const BattleView& view) = 0;
    virtual void PlayCoinEffect10(const BattleView& view) = 0;
};

class ISkillFireVfx {
public:
    virtual ~ISkillFireVfx() = default;
    virtual void Setup(World* world) = 0;
    // Flies the fireball onto the target and then calls onEnd (at once without its pictures,
    // so the skill still lands).
    virtual void Play(engine::Vector3 targetPosition, std::function<void()> onEnd) = 0;
    // The view the skill's damage attacks from: it never moves and draws nothing of its own.
    virtual BattleView& attackView() = 0;
};

}  // namespace solvane
