#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include <cstdint>

namespace solvane {

class Main;
// The places (battle/World.h): World 0, Bar 1.
enum class PlaceType : std::int32_t;

class UseCase_ChangePlace {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }

    // The place the player is in.
    PlaceType currentPlace = static_cast<PlaceType>(0);
    Main* main = nullptr;
};

}  // namespace solvane
