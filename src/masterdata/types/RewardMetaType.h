#pragma once
// A small mark on item icons.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_REWARD_META_TYPE(X) X(None, 0) X(Buff, 1) X(Question, 2)
SOLVANE_ENUM(RewardMetaType, SOLVANE_REWARD_META_TYPE)

}  // namespace solvane
