#pragma once
// Turns a new depth record of the run into everything that depends on depth: the stored depth,
// missions and statistics, the active area, the automatic portal upgrade, the first tutorial
// story, and near the boss the alert, the boss music and the boss bar. The rules live with the
// run flow (src/run); the depth checker reaches them through the link Setup hands it.
#include <cstdint>
#include <memory>

namespace solvane {

class Main;
class StageBossMaster;
class ProgressDepthLink;

class UseCase_ProgressDepth {
public:
    UseCase_ProgressDepth();
    UseCase_ProgressDepth(const UseCase_ProgressDepth&) = delete;
    UseCase_ProgressDepth& operator=(const UseCase_ProgressDepth&) = delete;
    ~UseCase_ProgressDepth();

    // Keeps the root; a depth checker of the root is handed this flow.
    void Setup(Main* mainRoot);
    void OnDepthUpdated(int32_t newDepth, bool isCheckBossX);
    // Prepares the fight with the current boss when the stored depth is near it; the boss row is
    // null when it is not.
    bool TryCheckBossHp(const StageBossMaster*& stageBoss);
    // The boss alert: boss bar, boss music, the boss story and the caution banner.
    void OnBossAlertShownAsync();

    Main* main = nullptr;

private:
    std::unique_ptr<ProgressDepthLink> link_;
};

}  // namespace solvane
