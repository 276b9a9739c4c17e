#pragma once
// How the player finds a soldier ability.
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_ABILITY_FOUND_COND_TYPE(X) \
    X(None, 0) X(Lv, 1) X(TotalDefeatMonster, 2) X(TotalDeath, 3) X(TotalWalk, 4)                  \
    X(SoloReachBoss, 5) X(AbilityIdxAndLv, 6) X(OnlyDefeatBoss, 7) X(HasArtifact, 8)
// clang-format on
SOLVANE_ENUM(AbilityFoundCondType, SOLVANE_ABILITY_FOUND_COND_TYPE)

class PlayerParamMasterBase;

class AbilityFoundCondTypeExtensions {
public:
    static std::string GetDescKey(AbilityFoundCondType type);
    static std::string GetDescKeyWithYou(AbilityFoundCondType type);
    // The localized format of GetDescKey(type) with the one argument text.
    static std::string ToDesc(AbilityFoundCondType type, const std::string& text);
    // How the player finds an ability, for the soldier of that parameter row; the value is the
    // condition's number (a level, a stage position, an ability index * 10000 + level, a reward
    // id).
    static std::string ToDesc(AbilityFoundCondType type, const PlayerParamMasterBase& row,
                              int64_t value);
};

}  // namespace solvane
