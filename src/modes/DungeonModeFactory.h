#pragma once
// The modes' answer to a game start: the mode object of a kind. The labyrinth and defence modes
// are not part of the game yet, so every kind but hard plays the normal dungeon.
#include "app/GameModeFactory.h"

namespace solvane {

class DungeonModeFactory : public GameModeFactory {
public:
    std::unique_ptr<IGameMode> Create(Main* main, GameModeType type, int eventId) override;
    // Registers one process-wide factory in the start-up's slot.
    static void Register();
};

}  // namespace solvane
