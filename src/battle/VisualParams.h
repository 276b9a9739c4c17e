/*
 * Offers two ways to answer IVisualParams without a fighter. One borrows a master row and forwards
 * to it, the other carries its own values and derives its keys from a prefix, so it needs no
 * table. Code that draws through the interface can take either.
 */
#pragma once
// Visual parameters where no fighter exists: `VisualParams` reads a master row with a variation
// (portraits in screens), `InstanteVisualParams` is built from a fixed key prefix (the bar's two
// characters that never fight).
#include <cstdint>
#include <string>

#include "battle/IVisualParams.h"
#include "masterdata/types/FighterVariationType.h"

namespace solvane {

// Declared by name only, because the header just holds pointers and references to them; the
// getters that look inside a row are therefore defined in the source file.
class ParamMasterBase;
class MonsterParamMaster;
class PlayerParamMaster;
class UniquePlayerParamMaster;
class UniqueSoldierVisualData;

// Each constructor takes a row by reference and there is no default one, so master points to a row
// from the start and the getters use it without a null test.
class VisualParams : public IVisualParams {
public:
    VisualParams(const MonsterParamMaster& row, FighterVariationType variation);
    VisualParams(const PlayerParamMaster& row, FighterVariationType variation);
    explicit VisualParams(const UniquePlayerParamMaster& row);
    // A unique soldier's portrait carries the soldier's own name.
    VisualParams(const UniquePlayerParamMaster& row, const UniqueSoldierVisualData& soldier);

    // Not owned: the object neither copies nor frees the row.
    const ParamMasterBase* master = nullptr;
    // Passed on when the attack, idle, die, walk and joy keys are built; it stays None for unique
    // soldiers.
    FighterVariationType variation = FighterVariationType::None;
    // Held apart from the row because a unique soldier's own name may take the place of the row's.
    std::string _name;

    // Fixed, as the row is not asked for a multiplier here.
    float attackAnimMult() const override { return 1.0f; }
    bool flipX() const override { return flipX_; }
    AttackType attackType() const override;
    float animSpd() const override;
    float walkAnimSpd() const override;
    float atkAnimSpd() const override;
    std::string attackSound() const override;
    std::string dieSound() const override;
    float minOffsetY() const override;
    float maxOffsetY() const override;
    bool hasTemplateView() const override;
    int32_t uiScalePercent() const override;
    float centerX() const override;
    float centerY() const override;
    std::string iconKey() const override;
    std::string name() const override { return _name; }
    std::string desc() const override;
    std::string viewTemplateKey() const override;
    std::string attackAnimKey() const override;
    std::string idleAnimKey() const override;
    std::string dieAnimKey() const override;
    std::string walkAnimKey() const override;
    std::string joyAnimKey() const override;
    std::string bulletAnimationKey() const override;
    bool hasJoyAnimation() const override;
    float uiOffsetX() const override;
    float uiOffsetY() const override;

private:
    bool flipX_ = false;
};

// The fields are public with neutral defaults: speeds of 1, no offsets, no sounds, full scale. A
// caller changes just what differs after construction, and the getters return the current values.
class InstanteVisualParams : public IVisualParams {
public:
    explicit InstanteVisualParams(std::string keyPrefix) : prefix(std::move(keyPrefix)) {}

    // Joined with a suffix at each call, so a later change shows in all the keys. The prefix
    // "guide" gives "guide-icon", "guide-idle" and so on; an empty one leaves the bare suffix.
    std::string prefix;
    float attackAnimMult_ = 1;
    bool flipX_ = false;
    AttackType attackType_ = AttackType::Damage;
    float animSpd_ = 1;
    float walkAnimSpd_ = 1;
    float atkAnimSpd_ = 1;
    std::string attackSound_;
    std::string dieSound_;
    float minOffsetY_ = 0;
    float maxOffsetY_ = 0;
    // viewTemplateKey() returns a key even while this is false, so the flag, not the key, tells
    // whether there is a template.
    bool hasTemplateView_ = false;
    int32_t uiScalePercent_ = 100;
    float centerX_ = 0;
    float centerY_ = 0;
    // Null in the source: no name and no description.
    std::string name_;
    std::string desc_;
    // In the same way joyAnimKey() is never empty; ask hasJoyAnimation() before playing it.
    bool hasJoyAnimation_ = false;
    float uiOffsetX_ = 0;
    float uiOffsetY_ = 0;

    float attackAnimMult() const override { return attackAnimMult_; }
    bool flipX() const override { return flipX_; }
    AttackType attackType() const override { return attackType_; }
    float animSpd() const override { return animSpd_; }
    float walkAnimSpd() const override { return walkAnimSpd_; }
    float atkAnimSpd() const override { return atkAnimSpd_; }
    std::string attackSound() const override { return attackSound_; }
    std::string dieSound() const override { return dieSound_; }
    float minOffsetY() const override { return minOffsetY_; }
    float maxOffsetY() const override { return maxOffsetY_; }
    bool hasTemplateView() const override { return hasTemplateView_; }
    int32_t uiScalePercent() const override { return uiScalePercent_; }
    float centerX() const override { return centerX_; }
    float centerY() const override { return centerY_; }
    std::string iconKey() const override { return prefix + "-icon"; }
    std::string name() const override { return name_; }
    std::string desc() const override { return desc_; }
    std::string viewTemplateKey() const override { return prefix + "-view"; }
    // No variation enters these keys, so one prefix stands for exactly one set of animations.
    std::string attackAnimKey() const override { return prefix + "-attack"; }
    std::string idleAnimKey() const override { return prefix + "-idle"; }
    std::string dieAnimKey() const override { return prefix + "-die"; }
    std::string walkAnimKey() const override { return prefix + "-walk"; }
    std::string joyAnimKey() const override { return prefix + "-joy"; }
    std::string bulletAnimationKey() const override { return prefix + "-bullet"; }
    bool hasJoyAnimation() const override { return hasJoyAnimation_; }
    float uiOffsetX() const override { return uiOffsetX_; }
    float uiOffsetY() const override { return uiOffsetY_; }
};

}  // namespace solvane
