/*
 * Works out a variation soldier's factors once, in the constructor, and hands out either the bare
 * record or a scaled view of it. Later reads go from the view to the kind's record and apply these
 * factors; the animation keys go to the master row instead, with the view's variation.
 */
#include "growth/PlayerScaledParams.h"

#include <stdexcept>

#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/PlayerParamTable.h"

namespace solvane {
namespace {

bool Has(FighterVariationType flags, FighterVariationType bit) {
    return (ToInt(flags) & ToInt(bit)) != 0;
}

}  // namespace

PlayerScaledParams::PlayerScaledParams(PlayerParams& originParams,
                                       FighterVariationType variationType)
    : origin(originParams), variation_(variationType) {
    float h = 0, k = 0, e = 0, w = 0;
    AbilityType hpAbility = AbilityType::None, atkAbility = AbilityType::None;
    bool giant = false;
    // SuperGiant is tested first and excludes Giant, so flags carrying both get only the
    // SuperGiant factors.
    if (Has(variationType, FighterVariationType::SuperGiant)) {
        h = 20, k = 5, e = 3, w = 3;
        hpAbility = AbilityType::SuperRareSolderHpUp;
        atkAbility = AbilityType::SuperRareSolderAtkUp;
        giant = true;
    } else if (Has(variationType, FighterVariationType::Giant)) {
        h = 7, k = 3, e = 1.5f, w = 1.8f;
        hpAbility = AbilityType::RareSolderHpUp;
        atkAbility = AbilityType::RareSolderAtkUp;
        giant = true;
    }
    if (giant) {
        const AbilityManager& ability = Mgr::Ability();
        // The ability bonus is a percentage on top of h: SuperGiant with a bonus of 50 gets 150 x
        // 20 / 100 = 30 times the HP. It is read only here, so a later change of the bonus leaves
        // this factor alone.
        maxHpScale *= (static_cast<float>(ability.GetInMode(hpAbility)) + 100.0f) * h / 100.0f;
        atkScale *= (static_cast<float>(ability.GetInMode(atkAbility)) + 100.0f) * k / 100.0f;
        walkSpdScale *= 0.6f;
        knockBackScale *= e;
        weightScale *= w;
    }
    // Not an else branch, so variations stack: SuperGiant with Elite and no ability bonus has 20 x
    // 15 = 300 times the HP and 0.6 x 1.5 = 0.9 of the walk speed.
    if (Has(variationType, FighterVariationType::Elite)) {
        maxHpScale *= 15;
        atkScale *= 15;
        walkSpdScale *= 1.5f;
        knockBackScale *= 1.2f;
        atkPerSecScalePercent += 25;
    }
    if (Has(variationType, FighterVariationType::Luminous)) {
        maxHpScale *= 2;
        atkScale *= 2;
        walkSpdScale *= 1.05f;
        knockBackScale *= 1.05f;
        // Attack-rate percentages add up instead of multiplying: Elite with Luminous gives 25 + 5
        // = 30.
        atkPerSecScalePercent += 5;
        weightScale *= 2;
    }
}

std::shared_ptr<IParams> PlayerScaledParams::BuildParams(PlayerParams& origin,
                                                         FighterVariationType variationType) {
    // An aliasing pointer with no owner: it does not delete the record, which must outlive it, and
    // a weak_ptr made from it counts as expired.
    if (variationType == FighterVariationType::None)
        return std::shared_ptr<IParams>(std::shared_ptr<IParams>(), &origin);
    return std::make_shared<PlayerScaledParams>(origin, variationType);
}

float PlayerScaledParams::walkSpd() const {
    // Starts from the base value and applies the walk skill itself; putting origin.walkSpd() here
    // would count the skill twice.
    return walkSpdScale *
           (origin.values().walkSpd1 * static_cast<float>(CharaManager::Skill2Value()) / 100.0f);
}

const PlayerParamMaster& PlayerScaledParams::Row() const {
    if (!origin.master) throw std::logic_error("PlayerScaledParams: the kind was never updated");
    return *origin.master;
}

std::string PlayerScaledParams::attackAnimKey() const {
    return Row().GetAttackAnimKey(variation_);
}
std::string PlayerScaledParams::idleAnimKey() const {
    return Row().GetIdleAnimKey(variation_);
}
std::string PlayerScaledParams::dieAnimKey() const {
    return Row().GetDieAnimKey(variation_);
}
std::string PlayerScaledParams::walkAnimKey() const {
    return Row().GetWalkAnimKey(variation_);
}
std::string PlayerScaledParams::joyAnimKey() const {
    return Row().GetJoyAnimKey(variation_);
}

}  // namespace solvane
