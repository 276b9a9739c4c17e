#pragma once
// The modes' answer to a game start: the mode object of a kind (the normal mode for a kind no
// mode plays).
#include "app/GameModeFactory.h"

namespace solvane {

class DungeonModeFactory : public GameModeFactory {
public:
    std::unique_ptr<IGameMode> Create(Main* main, GameModeType type, int eventId) override;
    // Registers one process-wide factory in the start-up's slot.
    static void Register();
};

}  // namespace solvane
