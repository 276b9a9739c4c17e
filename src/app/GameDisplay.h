#pragma once
// Whether the game's frames are drawn in a window. The executable registers it once its front
// end has opened a window; tests, simulators and headless runs leave the slot empty. What only
// a watching player needs (the in-house tweens' fades and rises, the win banner's wait, a
// stand-in screen that waits for a press) asks it, so that a headless run plays exactly as it
// does without them.
#include "engine/Service.h"

namespace solvane {

class GameDisplay {
public:
    static bool windowShown() { return engine::Service<GameDisplay>::Find() != nullptr; }
    static void SetWindowShown(bool shown) {
        static GameDisplay display;
        if (shown)
            engine::Service<GameDisplay>::Set(&display);
        else
            engine::Service<GameDisplay>::Clear(&display);
    }
};

}  // namespace solvane
