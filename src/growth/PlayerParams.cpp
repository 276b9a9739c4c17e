#include "growth/PlayerParams.h"

#include <stdexcept>

#include "foundation/Mgr.h"
#include "growth/CharaManager.h"
#include "growth/IPlayerParamsExtension.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"

namespace solvane {

void PlayerParams::Update(int32_t index, int32_t newLevel, const IGameMode& gameMode,
                          AbilityManager& ability) {
    const auto& rows = MasterManager::Current().playerTable.rows;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        throw std::out_of_range("PlayerParams.Update: no player row " + std::to_string(index));
    master = &rows[static_cast<std::size_t>(index)];
    IPlayerParamsExtension::UpdateParam(*this, newLevel, *master, master->index, gameMode, ability);
}

const PlayerParamMaster& PlayerParams::Row() const {
    if (!master) throw std::logic_error("PlayerParams: read before its first Update");
    return *master;
}

BigInteger PlayerParams::maxHp() const {
    return values_.maxHp1 * (100 + CharaManager::PotionHpUp()) / 100;
}

void PlayerParams::SetMaxHp(BigInteger value) {
    values_.maxHp1 = value * 100 / (100 + CharaManager::PotionHpUp());
}

BigInteger PlayerParams::atk() const {
    return values_.atk1 * CharaManager::Skill1Value() / 100 * (CharaManager::PotionAtkUp() + 100) /
           100;
}

float PlayerParams::walkSpd() const {
    return values_.walkSpd1 * static_cast<float>(CharaManager::Skill2Value()) / 100.0f;
}

RarityType PlayerParams::rarity() const {
    return Row().rarity;
}
FighterType PlayerParams::type() const {
    return Row().type;
}
FighterCategory PlayerParams::category() const {
    return Row().category;
}
FighterStrategy PlayerParams::masterStrategy() const {
    return Row().strategy;
}
AttrType PlayerParams::attr() const {
    return Row().attr;
}
AttrType PlayerParams::flightType() const {
    return Row().flightType;
}
std::span<const AttrType> PlayerParams::attackAttr() const {
    return Row().attackAttr;
}
BulletType PlayerParams::bulletType() const {
    return Row().bulletType;
}
DamageType PlayerParams::attackViewType() const {
    return Row().attackViewType;
}
int32_t PlayerParams::attackHitFrame() const {
    return Row().attackHitFrame;
}
bool PlayerParams::isAutoCreation() const {
    return Row().isAutoCreation;
}
bool PlayerParams::isYouPlayer() const {
    return Row().unique;
}
int32_t PlayerParams::masterIndex() const {
    return Row().index;
}

AttackType PlayerParams::attackType() const {
    return Row().attackType;
}
float PlayerParams::animSpd() const {
    return Row().animSpd;
}
float PlayerParams::walkAnimSpd() const {
    return Row().walkAnimSpd;
}
float PlayerParams::atkAnimSpd() const {
    return Row().atkAnimSpd;
}
std::string PlayerParams::attackSound() const {
    return Row().attackSound;
}
std::string PlayerParams::dieSound() const {
    return Row().dieSound;
}
float PlayerParams::minOffsetY() const {
    return Row().minOffsetY;
}
float PlayerParams::maxOffsetY() const {
    return Row().maxOffsetY;
}
bool PlayerParams::hasTemplateView() const {
    return Row().hasTemplateView;
}
int32_t PlayerParams::uiScalePercent() const {
    return Row().uiScalePercent;
}
float PlayerParams::centerX() const {
    return Row().centerX;
}
float PlayerParams::centerY() const {
    return Row().centerY;
}
float PlayerParams::uiOffsetX() const {
    return Row().uiOffsetX;
}
float PlayerParams::uiOffsetY() const {
    return Row().uiOffsetY;
}
std::string PlayerParams::iconKey() const {
    return Row().iconKey();
}
std::string PlayerParams::name() const {
    return Row().name();
}
std::string PlayerParams::desc() const {
    return Row().desc();
}
std::string PlayerParams::viewTemplateKey() const {
    return Row().viewTemplateKey();
}
std::string PlayerParams::bulletAnimationKey() const {
    return Row().GetBulletAnimationKey();
}
bool PlayerParams::hasJoyAnimation() const {
    return Row().HasJoyAnimation();
}
std::string PlayerParams::attackAnimKey() const {
    return Row().GetAttackAnimKey(FighterVariationType::None);
}
std::string PlayerParams::idleAnimKey() const {
    return Row().GetIdleAnimKey(FighterVariationType::None);
}
std::string PlayerParams::dieAnimKey() const {
    return Row().GetDieAnimKey(FighterVariationType::None);
}
std::string PlayerParams::walkAnimKey() const {
    return Row().GetWalkAnimKey(FighterVariationType::None);
}
std::string PlayerParams::joyAnimKey() const {
    return Row().GetJoyAnimKey(FighterVariationType::None);
}

}  // namespace solvane
