#pragma once
// A flow of the bar; its rules come with its feature. Until then it only keeps the root.
#include "app/usecases/PlaceUseCaseBase.h"

namespace solvane {

class UseCase_TapBarPlayer : public PlaceUseCaseBase {
public:
    void Setup(Main* mainRoot) override { main = mainRoot; }
    void OnUpdate() override {}

    Main* main = nullptr;
};

}  // namespace solvane
