#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "server/TitleData.h"

namespace solvane {

class Main;

class UseCase_Mission {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate() {}

    void CheckIfNewMissionAdded() {}
    void CheckDaily() {}
    void CheckNormalMission() {}
    void ReceiveSeasonalTitleData(const TitleDataEntry<ServerSeasonalMissionTitleData>& /*entry*/) {
    }
    Main* main = nullptr;
};

}  // namespace solvane
