#include "modes/DungeonModeFactory.h"

#include "engine/Service.h"
#include "modes/NormalGameMode.h"

namespace solvane {

std::unique_ptr<IGameMode> DungeonModeFactory::Create(Main* main, GameModeType type, int) {
    if (type == GameModeType::Hard) return std::make_unique<HardGameMode>(main);
    return std::make_unique<NormalGameMode>(main);
}

void DungeonModeFactory::Register() {
    static DungeonModeFactory factory;
    engine::Service<GameModeFactory>::Set(&factory);
}

}  // namespace solvane
