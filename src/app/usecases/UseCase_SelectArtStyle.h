#pragma once
// The choice of how the story heroine is drawn in talk scenes (normal illustration 0 or dot
// art 1). The start-up asks once, while nothing is stored; the options offer it again. The
// battle stands still while the screen is open.
#include "engine/Task.h"

namespace solvane {

class Main;

class UseCase_SelectArtStyle {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    // Shows the choice and returns once it has been closed.
    engine::Task<> ShowSelectEleiAsync();
    // The screen's choice callback.
    void SelectedElei(int style);

    Main* main = nullptr;
};

}  // namespace solvane
