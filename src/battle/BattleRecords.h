#pragma once
// The small records and vocabularies passed between the battle, its views and its listeners.
#include <cstdint>

#include "foundation/BigInteger.h"
#include "masterdata/types/DamageType.h"
#include "masterdata/types/EnumInfo.h"

namespace solvane {

class BattleView;

#define SOLVANE_CHARA_VIEW_STATE(X) \
    X(None, -1)                     \
    X(Idle, 0)                      \
    X(Walk, 1)                      \
    X(InBattle, 2)                  \
    X(Attacking, 3)                 \
    X(Dead, 4)                      \
    X(Rebirth, 5)                   \
    X(Escape, 6)
SOLVANE_ENUM(CharaViewState, SOLVANE_CHARA_VIEW_STATE)

#define SOLVANE_DAMAGE_EFFECT_TYPE(X) \
    X(Normal, 0)                      \
    X(Heal, 1)                        \
    X(Critical, 2)                    \
    X(Critical100, 3)                 \
    X(BufSpdUp, 4)
SOLVANE_ENUM(DamageEffectType, SOLVANE_DAMAGE_EFFECT_TYPE)

#define SOLVANE_CHARA_ANIM_TYPE(X) \
    X(None, -1)                    \
    X(Idle, 0)                     \
    X(Walk, 1)                     \
    X(Attack, 2)                   \
    X(Die, 3)                      \
    X(Joy, 4)
SOLVANE_ENUM(CharaAnimType, SOLVANE_CHARA_ANIM_TYPE)

// One applied hit: what the defender's view shows and the defend event reports.
struct DefendInfo {
    // Hit points taken by all unguarded hits together (negative for a heal; the buff increase
    // for a buff).
    BigInteger damage;
    DamageType damageType = DamageType::None;
    DamageEffectType effectType = DamageEffectType::Normal;
    int32_t attackCount = 0;
    int32_t guardCount = 0;
    // Sum of the attribute and boss percentages applied, truncated.
    int64_t totalAttrVal = 0;
};

// The start of an attack, handed to the attacker's view.
struct AttackInfo {
    BattleView* target = nullptr;
    DamageType attackType = DamageType::None;
};

}  // namespace solvane
