#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Task.h"

namespace solvane {

class Main;

class UseCase_CheckAppVersion {
public:
    engine::Task<> CheckAppVersionAsync() { co_return; }
    Main* main = nullptr;
};

}  // namespace solvane
