#pragma once
// The game start: which mode a load of the main scene runs, the mode object, and the start-up
// task that takes the game from the loading screen to play. The same use case puts a mode into
// service, at a scene start and when the next mode follows a death without a reload.
#include <memory>

#include "engine/Event.h"
#include "engine/Task.h"
#include "masterdata/types/GameModeType.h"

namespace solvane {

class Main;
class World;
class SolvaneUI;
class IGameMode;
class Fighter;
class IDraggableCamera;
class DungeonData;

class UseCase_StartGame {
public:
    UseCase_StartGame();
    ~UseCase_StartGame();
    UseCase_StartGame(const UseCase_StartGame&) = delete;
    UseCase_StartGame& operator=(const UseCase_StartGame&) = delete;

    void Setup(Main* mainRoot);
    // Settles the mode of this scene load: requested > resumable stored event > stored mode >
    // hard when unlocked > normal. The choice stays in the session until a mode is set up.
    GameModeType CheckNextGameMode();
    // Makes `currentMode` for the type and asks it whether it may run.
    bool CheckModeValidation(GameModeType modeType);
    // A new mode object of the type (none while no mode factory is registered).
    std::unique_ptr<IGameMode> CreateGameMode(GameModeType modeType, int eventId);
    // The start-up task; Main's start step starts it without waiting.
    engine::Task<> SetupAndStartGameAsync(GameModeType modeType);
    // The common start steps of a normal start.
    engine::Task<> StartGameAsync();

    // Validates the next mode (falling back to normal) and sets it up; the result says whether
    // the mode built its run record afresh.
    engine::Task<bool> SetupAndChangeGameModeAsync(GameModeType next, bool forceInitialize);
    engine::Task<bool> SetupGameModeAsync(GameModeType newModeType, bool forceInitialize);

    // A boss fight that the stored run was in comes back: the boss's hit points and, when its
    // position was saved, at least 1.3 ahead of the hero and never left of -1.
    static void RestoreInterruptedBoss(const DungeonData& dungeon, Fighter* boss,
                                       const Fighter* you);

    IGameMode* currentMode() const { return currentMode_.get(); }

    bool isStartGame = false;
    Main* main = nullptr;
    World* world = nullptr;
    SolvaneUI* ui = nullptr;

private:
    engine::Task<> RunStartUpSteps(GameModeType modeType, bool& firstModeLoad);
    void SetCrashReportKeys(GameModeType requested);

    std::unique_ptr<IGameMode> currentMode_;
    // The mode replaced by the last CheckModeValidation: kept until the world holds the new one.
    std::unique_ptr<IGameMode> replacedMode_;
    IDraggableCamera* cameraMovedSource_ = nullptr;
    engine::EventToken cameraMovedToken_ = 0;
};

}  // namespace solvane
