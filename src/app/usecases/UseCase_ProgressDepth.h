#pragma once
// Turns a new depth record of the run into everything that depends on depth: the stored depth,
// missions and statistics, the active area, the automatic portal upgrade, the first tutorial
// story, and near the boss the alert, the boss music and the boss bar. The depth checker reports
// each new deepest point here; the rules live with the run flow (src/run).
#include <cstdint>

#include "battle/DepthChecker.h"

namespace solvane {

class Main;
class StageBossMaster;

class UseCase_ProgressDepth : public IDepthProgress {
public:
    void OnDepthUpdated(int32_t newDepth, bool isCheckBossX) override;
    // Prepares the fight with the current boss when the stored depth is near it; the boss row is
    // null when it is not.
    bool TryCheckBossHp(const StageBossMaster*& stageBoss);
    // The boss music of a run that starts in a boss fight.
    void SetBossBgm(const StageBossMaster& stageBoss);
    // The boss alert: boss bar, boss music, the boss story and the caution banner.
    void OnBossAlertShownAsync();

    Main* main = nullptr;
};

}  // namespace solvane
