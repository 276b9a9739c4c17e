#pragma once
// What the battle handler hands to flows that live elsewhere: the run's end, the backup, the
// leaderboard, the coin skill and the power-up flow's portal raise. Each is a process-wide slot;
// a missing one is skipped (headless runs and tests set only what they watch). The screens and
// HUD parts the battle reaches are in app/screens/BattleScreens.h.
#include <cstdint>
#include <string>

#include "engine/Service.h"
#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "run/KillPay.h"

namespace solvane {

class Fighter;
class IGameMode;
class MonsterFighter;
class StageBossMaster;

// The run end when the hero falls.
class UseCase_Return_OnYouDead {
public:
    virtual ~UseCase_Return_OnYouDead() = default;
    virtual void OnYouDead(bool isReturn, bool isTimeOver) = 0;
};

// The save backup, started without waiting.
class UseCase_BackupAndRestore_Backup {
public:
    virtual ~UseCase_BackupAndRestore_Backup() = default;
    virtual void BackupAsync(bool force) = 0;
};

// Achievements of a boss defeat on the leaderboard.
class UseCase_ViewLeaderboard_Achievement {
public:
    virtual ~UseCase_ViewLeaderboard_Achievement() = default;
    virtual void UpdateAchievementOnBossDefeat(IGameMode& mode, int32_t stageIndex) = 0;
};

// The coin skill's percentage while it runs.
class UseCase_UseSkill_Coin {
public:
    virtual ~UseCase_UseSkill_Coin() = default;
    virtual int32_t skill3() const = 0;
};

// The free portal raise of the power-up flow (the automatic portal upgrade).
class UseCase_PowerUp_Portal {
public:
    virtual ~UseCase_PowerUp_Portal() = default;
    virtual void PowerUpPortal(int32_t steps) = 0;
};

}  // namespace solvane
