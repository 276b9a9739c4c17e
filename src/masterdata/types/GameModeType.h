#pragma once
// The game modes. Event runs are played in one of these modes.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_GAME_MODE_TYPE(X) \
    X(None, -1) X(Normal, 0) X(Defender, 1) X(Hard, 2) X(Labyrinth, 3) X(LabyrinthBoss, 4)
SOLVANE_ENUM(GameModeType, SOLVANE_GAME_MODE_TYPE)

}  // namespace solvane
