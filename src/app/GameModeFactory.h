#pragma once
// Makes the mode object of a game start. The modes register their factory in this slot; while
// none is registered, no mode runs and the start-up goes on without a run.
#include <memory>

#include "masterdata/types/GameModeType.h"

namespace solvane {

class IGameMode;
class Main;

class GameModeFactory {
public:
    virtual ~GameModeFactory() = default;
    // A new mode of the type bound to `main`; the event modes take `eventId`. A type no mode has
    // gives the normal mode.
    virtual std::unique_ptr<IGameMode> Create(Main* main, GameModeType type, int eventId) = 0;
};

}  // namespace solvane
