#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "server/TitleData.h"

namespace solvane {

class Main;

class UseCase_ViewLimitedBossInfo {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate() {}

    void OnServerTitleDataReceived(const TitleDataEntry<LimitedSecretBossTitleData>& /*entry*/) {}
    Main* main = nullptr;
};

}  // namespace solvane
