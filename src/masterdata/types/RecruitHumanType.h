/*
 * Numbers the kinds of recruit and declares their text lookups. None is -1, so a zero-filled value
 * reads as Normal.
 */
#pragma once
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_RECRUIT_HUMAN_TYPE(X) \
    X(None, -1) X(Normal, 0) X(Rare, 1) X(OldSoldier, 2) X(Genius, 3)
SOLVANE_ENUM(RecruitHumanType, SOLVANE_RECRUIT_HUMAN_TYPE)

class RecruitHumanTypeExtensions {
public:
    static std::string ToLocalKey(RecruitHumanType type);
    static std::string LocalizedName(RecruitHumanType type);
};

}  // namespace solvane
