#pragma once
// The secret and limited boss fights: when the party nears a boss whose stage boss has been
// beaten before, the boss may be replaced by the stage's secret boss or by a limited boss of the
// backend's title data. Such a fight runs against a clock; losing offers one retry after an ad,
// giving up or a second loss brings the regular boss back. The rules live with the run flow
// (src/run).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Task.h"
#include "masterdata/StageTable.h"
#include "server/TitleData.h"

namespace solvane {

class Main;
class World;
class DungeonArea;
class IGameMode;

class UseCase_BattleSecretBoss {
public:
    enum class State : int32_t { None = 0, InBattle = 2, LoseResult = 4, Finish = 10 };

    // The base time limit of a fight.
    static constexpr int32_t SecretBattleTotalMilisecs = 300000;
    // What each point of the time-extending ability adds.
    static constexpr int32_t ExtendMilisecsPerPoint = 60000;

    void Setup(Main* mainRoot);
    void SetupNewMode(World* world);
    void OnUpdate();

    // Keeps the limited bosses of the title data that pass their checks (none after a failed
    // read).
    void OnServerTitleDataReceived(const TitleDataEntry<LimitedSecretBossTitleData>& entry);
    // The limited list directly (the title data's rows, already read).
    void SetLimitedBosses(int32_t code, std::vector<OneLimitedSecretBossTitleData> rows);

    // The boss a new boss fight of that stage meets: the regular one, the secret one, or a
    // limited one (with its title row).
    std::pair<const StageBossMaster*, const OneLimitedSecretBossTitleData*> ChooseSecretBoss(
        const StageMaster& stage);
    bool TryChooseLimitedBoss(int32_t stageIndex, const OneLimitedSecretBossTitleData*& row,
                              const LimitedStageBossMaster*& master);
    void StartSecretBoss(const StageBossMaster& stageBoss,
                         const OneLimitedSecretBossTitleData* row);
    void ResumeSecretBoss();
    void ExitSecretBattle();

    bool TryGetCurrentBoss(int32_t currentBossIndex, int32_t secretBossIndex,
                           bool isLimitedSecretBossBattle, const StageBossMaster*& boss,
                           DungeonArea*& area) const;
    // The boss row of that index for the area; none when the area's stage has no boss.
    const StageBossMaster* GetBoss(int32_t secretBossIndex, DungeonArea& area,
                                   bool isLimitedSecretBattle) const;

    engine::Task<> OnLoseAsync();
    engine::Task<> FinishAsync(bool defeatBoss);
    engine::Task<> ShowResultAsync(int32_t leftSeconds, bool isLimitedSecretBattle, bool defeat,
                                   int32_t currentSecretIndex);

    // Development builds: the clock of the running fight reaches its limit.
    void Test_FinishTimeAttack();

    // The limit of a fight with the current time-extending ability.
    static int32_t LimitWithAbility();

    Main* main = nullptr;
    IGameMode* currentMode = nullptr;
    int32_t secretBattleTotalMilisecsPlusAbility = SecretBattleTotalMilisecs;
    State currentState = State::None;
    std::vector<OneLimitedSecretBossTitleData> validLimitedSecretBossList;
    std::optional<LimitedStageBossMaster> currentLimitedBossMaster;
};

}  // namespace solvane
