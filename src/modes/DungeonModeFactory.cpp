/*
 * Turns a mode kind into a new mode object that the caller owns, and offers itself to the start-up
 * through the GameModeFactory service slot. Register has to run before that slot is used.
 */
#include "modes/DungeonModeFactory.h"

#include "engine/Service.h"
#include "modes/DefenderGameMode.h"
#include "modes/LabyrinthGameMode.h"
#include "modes/NormalGameMode.h"

namespace solvane {

std::unique_ptr<IGameMode> DungeonModeFactory::Create(Main* main, GameModeType type, int eventId) {
    switch (type) {
        case GameModeType::Hard:
            return std::make_unique<HardGameMode>(main);
        case GameModeType::Labyrinth:
            return std::make_unique<LabyrinthGameMode>(main, eventId);
        case GameModeType::LabyrinthBoss:
            return std::make_unique<LabyrinthBossGameMode>(main, eventId);
        case GameModeType::Defender:
            return std::make_unique<DefenderGameMode>(main);
        default:
            return std::make_unique<NormalGameMode>(main);
    }
}

void DungeonModeFactory::Register() {
    // The slot is given a bare pointer, so the factory is static to outlive this call; calling
    // again sets the same object.
    static DungeonModeFactory factory;
    engine::Service<GameModeFactory>::Set(&factory);
}

}  // namespace solvane
