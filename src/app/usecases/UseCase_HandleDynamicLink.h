#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include <string>

namespace solvane {

class Main;

class UseCase_HandleDynamicLink {
public:
    void OnDynamicLink(const std::string& /*link*/) {}
    Main* main = nullptr;
};

}  // namespace solvane
