#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Event.h"

namespace solvane {

class Main;

class UseCase_CheckChangeDate {
public:
    void OnUpdate() {}

    // Raised when the server date has changed.
    engine::Event<> onChangedDate;
    Main* main = nullptr;
};

}  // namespace solvane
