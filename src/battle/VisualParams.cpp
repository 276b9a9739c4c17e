/*
 * Answers a portrait's questions by passing each one to the master row given at construction. The
 * name, and for monsters the mirroring, are copied then; the rest is read from the row at each
 * call, so the row must outlive this object.
 */
#include "battle/VisualParams.h"

#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "save/UniqueSoldierVisualData.h"

namespace solvane {

// Only a monster's row supplies the mirroring; the other constructors leave flipX_ false.
VisualParams::VisualParams(const MonsterParamMaster& row, FighterVariationType v)
    : master(&row), variation(v), _name(row.name()), flipX_(row.flipX) {}

VisualParams::VisualParams(const PlayerParamMaster& row, FighterVariationType v)
    : master(&row), variation(v), _name(row.name()) {}

// No variation is taken, so the animation keys of a unique soldier are asked for with None.
VisualParams::VisualParams(const UniquePlayerParamMaster& row) : master(&row), _name(row.name()) {}

// Only the name is taken from the soldier, as a copy; the looks still come from the row, and the
// soldier's data is not kept.
VisualParams::VisualParams(const UniquePlayerParamMaster& row,
                           const UniqueSoldierVisualData& soldier)
    : master(&row), _name(soldier.Name()) {}

AttackType VisualParams::attackType() const {
    return master->attackType;
}
float VisualParams::animSpd() const {
    return master->animSpd;
}
float VisualParams::walkAnimSpd() const {
    return master->walkAnimSpd;
}
float VisualParams::atkAnimSpd() const {
    return master->atkAnimSpd;
}
std::string VisualParams::attackSound() const {
    return master->attackSound;
}
std::string VisualParams::dieSound() const {
    return master->dieSound;
}
float VisualParams::minOffsetY() const {
    return master->minOffsetY;
}
float VisualParams::maxOffsetY() const {
    return master->maxOffsetY;
}
bool VisualParams::hasTemplateView() const {
    return master->hasTemplateView;
}
int32_t VisualParams::uiScalePercent() const {
    return master->uiScalePercent;
}
float VisualParams::centerX() const {
    return master->centerX;
}
float VisualParams::centerY() const {
    return master->centerY;
}
std::string VisualParams::iconKey() const {
    return master->iconKey();
}
std::string VisualParams::desc() const {
    return master->desc();
}
std::string VisualParams::viewTemplateKey() const {
    return master->viewTemplateKey();
}
// The attack, idle, die, walk and joy keys depend on the variation, so two portraits of one row
// can play different animations.
std::string VisualParams::attackAnimKey() const {
    return master->GetAttackAnimKey(variation);
}
std::string VisualParams::idleAnimKey() const {
    return master->GetIdleAnimKey(variation);
}
std::string VisualParams::dieAnimKey() const {
    return master->GetDieAnimKey(variation);
}
std::string VisualParams::walkAnimKey() const {
    return master->GetWalkAnimKey(variation);
}
std::string VisualParams::joyAnimKey() const {
    return master->GetJoyAnimKey(variation);
}
// Unlike the figure's animations, the projectile's key takes no variation and is the same for the
// whole row.
std::string VisualParams::bulletAnimationKey() const {
    return master->GetBulletAnimationKey();
}
bool VisualParams::hasJoyAnimation() const {
    return master->HasJoyAnimation();
}
float VisualParams::uiOffsetX() const {
    return master->uiOffsetX;
}
float VisualParams::uiOffsetY() const {
    return master->uiOffsetY;
}

}  // namespace solvane
