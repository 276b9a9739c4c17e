#pragma once
// The device back key: closes the top screen when it allows it, or asks whether to quit when no
// screen is open; ignored while a modal flow has stopped the world.
namespace solvane {

class Main;

class UseCase_PressBackKey {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate();

    Main* main = nullptr;
};

}  // namespace solvane
