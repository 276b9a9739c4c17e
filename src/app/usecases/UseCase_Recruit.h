#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Task.h"
#include "masterdata/types/RecruitPriceType.h"

namespace solvane {

class Main;

class UseCase_Recruit {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate() {}

    engine::Task<> RecruitAsync(RecruitPriceType /*priceType*/) { co_return; }
    Main* main = nullptr;
};

}  // namespace solvane
