#pragma once
// The kinds of HUD element a place can show; stored in scene data, so the numbers never change.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_TARVO_UI_TYPE(X)                                                  \
    X(None, 0) X(HeaderOptionButtons, 1) X(HeaderMainGoal, 2)                     \
    X(GemAndDiaCurrencyUI, 3) X(LeftChestButtons, 4) X(DepthUI, 5)                \
    X(SkillButtons, 6) X(CoinCurrencyUI, 7) X(TimeAttackUI, 8) X(FastBtn, 9)      \
    X(SortieBtn, 10)
// clang-format on
SOLVANE_ENUM(TarvoUIType, SOLVANE_TARVO_UI_TYPE)

}  // namespace solvane
