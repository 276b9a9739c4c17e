/*
 * Numbers the two tracks without a None, so a zero-filled value means First.
 */
#pragma once
// The login-bonus tracks.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_LOGIN_BONUS_RANK_TYPE(X) \
    X(First, 0)                          \
    X(General, 1)
SOLVANE_ENUM(LoginBonusRankType, SOLVANE_LOGIN_BONUS_RANK_TYPE)

}  // namespace solvane
