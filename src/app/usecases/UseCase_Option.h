#pragma once
// The option screen's flows; the credits display is built here, the rest comes with its feature.
#include "engine/Task.h"

namespace solvane {

class Main;

class UseCase_Option {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    // The credits button: the staff roll, with the battle standing still while it runs.
    void ShowCredit() { ShowCreditAsync().Forget(); }
    engine::Task<> ShowCreditAsync();

    Main* main = nullptr;
};

}  // namespace solvane
