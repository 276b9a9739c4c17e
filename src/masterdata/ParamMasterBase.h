#pragma once
// The common base of every fighter parameter row (monsters, hero and soldier kinds, unique
// soldiers). All texture, animation, view and text keys of a fighter are built from its `key`
// through the virtual prefixes, so each kind of row only says where its pictures live.
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/MasterTable.h"
#include "masterdata/types/AttackTargetType.h"
#include "masterdata/types/AttackType.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/BulletType.h"
#include "masterdata/types/DamageType.h"
#include "masterdata/types/FighterCategory.h"
#include "masterdata/types/FighterStrategy.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/FighterVariationType.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/SummonTiming.h"

namespace solvane {

class ParamMasterBase {
public:
    ParamMasterBase() = default;
    virtual ~ParamMasterBase() = default;
    ParamMasterBase(const ParamMasterBase&) = default;
    ParamMasterBase& operator=(const ParamMasterBase&) = default;

    std::string key;
    int32_t index = 0;
    RarityType rarity{};
    FighterType type{};
    FighterCategory category{};
    FighterStrategy strategy{};
    int32_t hp = 0;
    int32_t atk = 0;
    float walkSpd = 0;
    float secsPerAtk = 0;
    float atkRange = 0;
    float weight = 0;
    float creationSecs = 0;
    AttackType attackType{};
    AttrType attr{};
    AttrType flightType{};
    std::vector<AttrType> attackAttr;
    BulletType bulletType{};
    DamageType attackViewType{};
    float knockBack = 0;
    float knockBackAttenuation = 0;
    int32_t attackHitFrame = 0;
    float animSpd = 0;
    float walkAnimSpd = 0;
    float atkAnimSpd = 0;
    std::string attackSound;
    std::string dieSound;
    AttackTargetType attackTargetType = AttackTargetType::Single;
    float multipleRange = 0;
    int32_t maxSummon = 0;
    int32_t summonIndex = -1;
    SummonTiming summonTiming{};
    bool isAutoCreation = false;
    float minOffsetY = 0;
    float maxOffsetY = 0;
    bool hasTemplateView = false;
    int32_t uiScalePercent = 100;
    float centerX = 0;
    float centerY = 0;
    float uiOffsetX = 0;
    float uiOffsetY = 0;

    // Reads the asset fields; a derived row reads its own after these.
    virtual void Read(FieldReader& r);

    virtual std::string nameKey() const;
    virtual std::string descKey() const;
    virtual std::string Prefix() const;
    virtual std::string ElitePrefix() const;
    virtual bool HasJoyAnimation() const;
    // The row's base value of a status; -1 for the statuses rows do not carry. Throws
    // ArgumentOutOfRangeException naming "statusType" for a value that is no status (None
    // included).
    virtual float GetBasicStatus(BattleStatusType statusType) const;

    std::string iconKey() const;
    std::string viewTemplateKey() const;
    std::string GetBulletAnimationKey() const;
    std::string GetAttackAnimKey(FighterVariationType variation) const;
    std::string GetIdleAnimKey(FighterVariationType variation) const;
    std::string GetDieAnimKey(FighterVariationType variation) const;
    std::string GetWalkAnimKey(FighterVariationType variation) const;
    std::string GetJoyAnimKey(FighterVariationType variation) const;

    // Localized on every read, so a language change shows at once.
    std::string name() const;
    std::string desc() const;

private:
    std::string AnimKey(FighterVariationType variation, const char* suffix) const;
};

}  // namespace solvane
