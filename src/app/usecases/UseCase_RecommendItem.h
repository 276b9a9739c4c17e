#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Task.h"

namespace solvane {

class Main;

class UseCase_RecommendItem {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate() {}

    void SetRecommendDailyPack(bool /*forceCheck*/) {}
    // Recommendation of no particular kind (the login's popup).
    bool CanRecommendNone() const { return false; }
    engine::Task<> RecommendNoneAsync() { co_return; }
    Main* main = nullptr;
};

}  // namespace solvane
