#pragma once
// The limited events; their rules come with the events feature.
#include <cstdint>

namespace solvane {

class Main;

class UseCase_GameEvent {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate(std::int64_t /*frameCount*/) {}

    Main* main = nullptr;
};

}  // namespace solvane
