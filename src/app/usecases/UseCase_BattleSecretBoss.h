#pragma once
// The secret and limited boss fights. Their rules come with the run-flow feature; until then the
// boss a resumed run meets in a secret-boss area is the stage's boss row of that index.
#include <cstdint>
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "server/TitleData.h"

namespace solvane {

class Main;
class World;
class DungeonArea;
class StageBossMaster;

class UseCase_BattleSecretBoss {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void SetupNewMode(World* /*world*/) {}
    void OnUpdate() {}

    // The boss row of the secret boss `secretBossIndex` for that area; none when the area's stage
    // has no such boss (the area then gets its default boss).
    const StageBossMaster* GetBoss(int32_t secretBossIndex, DungeonArea& area,
                                   bool isLimitedSecretBattle) const;

    void OnServerTitleDataReceived(const TitleDataEntry<LimitedSecretBossTitleData>& /*entry*/) {}
    Main* main = nullptr;
};

}  // namespace solvane
