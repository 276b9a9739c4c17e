/*
 * Answers from two sources: the stored base values and the master row that the derived record
 * supplies through FilledRow. Max HP, attack and walk speed are worked out from the base and
 * CharaManager's current percentages on each read, so no boosted number is kept that could go
 * stale. The row getters pass on FilledRow's exception when there is no row.
 */
#include "growth/PlayerParamsCommon.h"

#include "growth/CharaManager.h"
#include "masterdata/PlayerParamTable.h"

namespace solvane {

// The potion is an addition to 100 percent: base 200 with a potion of 50 reads 200 x 150 / 100 =
// 300.
BigInteger PlayerParamsCommon::maxHp() const {
    return values_.maxHp1 * (100 + CharaManager::PotionHpUp()) / 100;
}

// Inverts maxHp with the potion value of this moment: setting 300 under a potion of 50 stores 200,
// and once the potion is 0 the getter reads 200. A potion value of -100 would make the divisor
// zero.
void PlayerParamsCommon::SetMaxHp(BigInteger value) {
    values_.maxHp1 = value * 100 / (100 + CharaManager::PotionHpUp());
}

// The two boosts multiply but are scaled differently: the skill value is a whole percentage, 100
// meaning no change, while the potion is added to 100. Base 50, skill 200 and potion 50 give 50 x
// 2 x 1.5 = 150.
BigInteger PlayerParamsCommon::atk() const {
    return values_.atk1 * CharaManager::Skill1Value() / 100 * (CharaManager::PotionAtkUp() + 100) /
           100;
}

// As with the attack skill, 100 is neutral: a value of 150 turns a base of 2 into 3.
float PlayerParamsCommon::walkSpd() const {
    return values_.walkSpd1 * static_cast<float>(CharaManager::Skill2Value()) / 100.0f;
}

RarityType PlayerParamsCommon::rarity() const {
    return FilledRow().rarity;
}
FighterType PlayerParamsCommon::type() const {
    return FilledRow().type;
}
FighterCategory PlayerParamsCommon::category() const {
    return FilledRow().category;
}
FighterStrategy PlayerParamsCommon::masterStrategy() const {
    return FilledRow().strategy;
}
AttrType PlayerParamsCommon::attr() const {
    return FilledRow().attr;
}
AttrType PlayerParamsCommon::flightType() const {
    return FilledRow().flightType;
}
std::span<const AttrType> PlayerParamsCommon::attackAttr() const {
    return FilledRow().attackAttr;
}
BulletType PlayerParamsCommon::bulletType() const {
    return FilledRow().bulletType;
}
DamageType PlayerParamsCommon::attackViewType() const {
    return FilledRow().attackViewType;
}
int32_t PlayerParamsCommon::attackHitFrame() const {
    return FilledRow().attackHitFrame;
}
int32_t PlayerParamsCommon::masterIndex() const {
    return FilledRow().index;
}

AttackType PlayerParamsCommon::attackType() const {
    return FilledRow().attackType;
}
float PlayerParamsCommon::animSpd() const {
    return FilledRow().animSpd;
}
float PlayerParamsCommon::walkAnimSpd() const {
    return FilledRow().walkAnimSpd;
}
float PlayerParamsCommon::atkAnimSpd() const {
    return FilledRow().atkAnimSpd;
}
std::string PlayerParamsCommon::attackSound() const {
    return FilledRow().attackSound;
}
std::string PlayerParamsCommon::dieSound() const {
    return FilledRow().dieSound;
}
float PlayerParamsCommon::minOffsetY() const {
    return FilledRow().minOffsetY;
}
float PlayerParamsCommon::maxOffsetY() const {
    return FilledRow().maxOffsetY;
}
int32_t PlayerParamsCommon::uiScalePercent() const {
    return FilledRow().uiScalePercent;
}
float PlayerParamsCommon::centerX() const {
    return FilledRow().centerX;
}
float PlayerParamsCommon::centerY() const {
    return FilledRow().centerY;
}
float PlayerParamsCommon::uiOffsetX() const {
    return FilledRow().uiOffsetX;
}
float PlayerParamsCommon::uiOffsetY() const {
    return FilledRow().uiOffsetY;
}
std::string PlayerParamsCommon::iconKey() const {
    return FilledRow().iconKey();
}
std::string PlayerParamsCommon::desc() const {
    return FilledRow().desc();
}
std::string PlayerParamsCommon::viewTemplateKey() const {
    return FilledRow().viewTemplateKey();
}
std::string PlayerParamsCommon::bulletAnimationKey() const {
    return FilledRow().GetBulletAnimationKey();
}
bool PlayerParamsCommon::hasJoyAnimation() const {
    return FilledRow().HasJoyAnimation();
}
// None is passed for this and the other animation keys, matching variation(); PlayerScaledParams
// passes its own variation instead.
std::string PlayerParamsCommon::attackAnimKey() const {
    return FilledRow().GetAttackAnimKey(FighterVariationType::None);
}
std::string PlayerParamsCommon::idleAnimKey() const {
    return FilledRow().GetIdleAnimKey(FighterVariationType::None);
}
std::string PlayerParamsCommon::dieAnimKey() const {
    return FilledRow().GetDieAnimKey(FighterVariationType::None);
}
std::string PlayerParamsCommon::walkAnimKey() const {
    return FilledRow().GetWalkAnimKey(FighterVariationType::None);
}
std::string PlayerParamsCommon::joyAnimKey() const {
    return FilledRow().GetJoyAnimKey(FighterVariationType::None);
}

}  // namespace solvane
