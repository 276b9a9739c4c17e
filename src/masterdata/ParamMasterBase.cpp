/*
 * Holds what fighter rows have in common: reading the shared fields, giving base values by status,
 * and composing asset and text keys. The key builders call the virtual prefixes and text keys, so
 * a derived row changes where its assets live by overriding those alone. Displayed names and
 * descriptions are looked up from the text keys on each call.
 */
#include "masterdata/ParamMasterBase.h"

#include <stdexcept>

#include "foundation/ArgumentOutOfRangeException.h"
#include "masterdata/MasterText.h"
#include "masterdata/types/EnumFlags.h"

namespace solvane {

void ParamMasterBase::Read(FieldReader& r) {
    r.Read("key", key);
    r.Read("index", index);
    r.Read("rarity", rarity);
    r.Read("type", type);
    r.Read("category", category);
    r.Read("strategy", strategy);
    r.Read("hp", hp);
    r.Read("atk", atk);
    r.Read("walkSpd", walkSpd);
    r.Read("secsPerAtk", secsPerAtk);
    r.Read("atkRange", atkRange);
    r.Read("weight", weight);
    r.Read("creationSecs", creationSecs);
    r.Read("attackType", attackType);
    r.Read("attr", attr);
    r.Read("flightType", flightType);
    r.Read("attackAttr", attackAttr);
    r.Read("bulletType", bulletType);
    r.Read("attackViewType", attackViewType);
    r.Read("knockBack", knockBack);
    r.Read("knockBackAttenuation", knockBackAttenuation);
    r.Read("attackHitFrame", attackHitFrame);
    r.Read("animSpd", animSpd);
    r.Read("walkAnimSpd", walkAnimSpd);
    r.Read("atkAnimSpd", atkAnimSpd);
    r.Read("attackSound", attackSound);
    r.Read("dieSound", dieSound);
    r.Read("attackTargetType", attackTargetType);
    r.Read("multipleRange", multipleRange);
    r.Read("maxSummon", maxSummon);
    r.Read("summonIndex", summonIndex);
    r.Read("summonTiming", summonTiming);
    r.Read("isAutoCreation", isAutoCreation);
    r.Read("minOffsetY", minOffsetY);
    r.Read("maxOffsetY", maxOffsetY);
    r.Read("hasTemplateView", hasTemplateView);
    r.Read("uiScalePercent", uiScalePercent);
    r.Read("centerX", centerX);
    r.Read("centerY", centerY);
    r.Read("uiOffsetX", uiOffsetX);
    r.Read("uiOffsetY", uiOffsetY);
}

std::string ParamMasterBase::nameKey() const {
    return "chara-name-" + key;
}
std::string ParamMasterBase::descKey() const {
    return "chara-desc-" + key;
}
// With this default the composed keys are only the suffix, such as "-icon", so a row with pictures
// overrides it.
std::string ParamMasterBase::Prefix() const {
    return {};
}
std::string ParamMasterBase::ElitePrefix() const {
    return {};
}
bool ParamMasterBase::HasJoyAnimation() const {
    return false;
}

// Integer fields are cast to float, which is exact up to 16777216 and rounds some larger values.
float ParamMasterBase::GetBasicStatus(BattleStatusType statusType) const {
    switch (statusType) {
        case BattleStatusType::Hp:
            return static_cast<float>(hp);
        case BattleStatusType::Atk:
            return static_cast<float>(atk);
        case BattleStatusType::WalkSpd:
            return walkSpd;
        case BattleStatusType::AttackRange:
            return atkRange;
        case BattleStatusType::MultipleRange:
            return multipleRange;
        case BattleStatusType::AttackSpd:
            // Returned as stored, in seconds per attack, so a smaller number means faster attacks.
            return secsPerAtk;
        case BattleStatusType::KnockBack:
            return knockBack;
        case BattleStatusType::Weight:
            return weight;
        // Valid statuses with no field here: -1 tells the caller that the row has no value, where
        // an exception would mean a wrong argument. PlayerParamMasterBase answers BaseCost before
        // the call gets here.
        case BattleStatusType::Stamina:
        case BattleStatusType::BaseCost:
        case BattleStatusType::GrowSpeed:
            return -1.0f;
        default:
            break;
    }
    throw ArgumentOutOfRangeException("statusType", "not a status of a fighter row",
                                      EnumName(statusType));
}

// These three keys use the normal prefix and take no variation, so an elite shares them with its
// kind.
std::string ParamMasterBase::iconKey() const {
    return Prefix() + "-icon";
}
std::string ParamMasterBase::viewTemplateKey() const {
    return Prefix() + "-view";
}
std::string ParamMasterBase::GetBulletAnimationKey() const {
    return Prefix() + "-bullet";
}

// Tests for a shared bit and not for equality, so a variation that combines Elite with other bits
// still gets the elite prefix. For a player row with key "knight", "-walk" gives
// "player/knight/knight-walk", or "player/knight-elite/knight-elite-walk" for an elite.
std::string ParamMasterBase::AnimKey(FighterVariationType variation, const char* suffix) const {
    return (SharesBit(variation, FighterVariationType::Elite) ? ElitePrefix() : Prefix()) + suffix;
}
std::string ParamMasterBase::GetAttackAnimKey(FighterVariationType v) const {
    return AnimKey(v, "-attack");
}
std::string ParamMasterBase::GetIdleAnimKey(FighterVariationType v) const {
    return AnimKey(v, "-idle");
}
std::string ParamMasterBase::GetDieAnimKey(FighterVariationType v) const {
    return AnimKey(v, "-die");
}
std::string ParamMasterBase::GetWalkAnimKey(FighterVariationType v) const {
    return AnimKey(v, "-walk");
}
// Composes the key without asking HasJoyAnimation, so a key from here does not mean that the row
// has the animation.
std::string ParamMasterBase::GetJoyAnimKey(FighterVariationType v) const {
    return AnimKey(v, "-joy");
}

std::string ParamMasterBase::name() const {
    // nameKey is virtual, so a monster row is looked up under "monster-name-" and not
    // "chara-name-".
    return MasterText::Get(nameKey());
}
std::string ParamMasterBase::desc() const {
    return MasterText::Get(descKey());
}

}  // namespace solvane
