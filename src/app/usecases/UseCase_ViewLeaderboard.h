#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include <cstdint>

#include "masterdata/types/AchievementCategory.h"

namespace solvane {

class Main;

class UseCase_ViewLeaderboard {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate() {}
    // The sign-in to the platform's game services.
    void Login();
    // The artifact achievements and the artifact-count board (with the game services' sign-in).
    void OnArtifactObtained() {}
    // Queues the platform achievement reports of a category (the game services are not built:
    // nothing is reported yet).
    void UpdateAchievementProgress(AchievementCategory /*category*/, int32_t /*value*/) {}

    Main* main = nullptr;
};

}  // namespace solvane
