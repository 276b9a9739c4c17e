#include "modes/IGameMode.h"

#include "masterdata/MainGoalTable.h"

namespace solvane {

const MainGoalTable& IGameMode::mainGoalTable() const {
    static const MainGoalTable none;
    return none;
}

}  // namespace solvane
