#pragma once
// Watches the server clock once a second and raises an event when the server date changes. The
// rules live with the player's actions (src/actions).
#include <optional>

#include "engine/Event.h"
#include "foundation/DateTime.h"

namespace solvane {

class Main;

class UseCase_CheckChangeDate {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate();
    void OnSecsUpdate();

    float prevUpdateTime = 0;
    std::optional<DateTime> prevUpdateDate;
    // Raised when the server date has changed.
    engine::Event<> onChangedDate;
    Main* main = nullptr;
};

}  // namespace solvane
