#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Task.h"
#include "masterdata/types/RecommendType.h"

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
    // The recommendation of a kind (a shortage's shop offer), at most once a day: none is shown
    // until the shop's recommendations exist. The task answers whether one was shown.
    bool CanRecommend(RecommendType /*type*/) const { return false; }
    engine::Task<bool> RecommendAsync(RecommendType /*type*/) { co_return false; }
    Main* main = nullptr;
};

}  // namespace solvane
