#pragma once
// The game start: the choice of the mode and the start-up task, which marks the game as started.
// The start-up task's steps come with the game-start feature.
#include "engine/Task.h"
#include "masterdata/types/GameModeType.h"

namespace solvane {

class Main;

class UseCase_StartGame {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    // The mode requested for this launch (the session's next mode), else normal.
    GameModeType CheckNextGameMode() const;
    engine::Task<> SetupAndStartGameAsync(GameModeType modeType);

    bool isStartGame = false;
    Main* main = nullptr;
};

}  // namespace solvane
