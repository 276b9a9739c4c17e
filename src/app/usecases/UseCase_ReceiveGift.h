#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Task.h"

namespace solvane {

class Main;

class UseCase_ReceiveGift {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }

    engine::Task<> CreateGiftBoxAsync() { co_return; }
    // The gift box screen.
    engine::Task<> OpenGiftAsync() { co_return; }
    Main* main = nullptr;
};

}  // namespace solvane
