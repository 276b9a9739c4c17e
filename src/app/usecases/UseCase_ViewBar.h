#pragma once
// The bar's own screen flow; its rules come with its feature. Until then it only keeps the root.
#include "app/usecases/PlaceUseCaseBase.h"

namespace solvane {

class UseCase_ViewBar : public PlaceUseCaseBase {
public:
    void Setup(Main* mainRoot) override { main = mainRoot; }
    void OnModeStart() override {}
    void OnUpdate() override {}
    void OnUpdateWhenHidden() override {}
    // Refreshes the immortal-potion count on the bar's list.
    void UpdateBarListImmortalPotionNum() {}

    Main* main = nullptr;
};

}  // namespace solvane
