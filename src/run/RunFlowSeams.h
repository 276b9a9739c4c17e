#pragma once
// What the battle handler hands to flows and screens that live elsewhere: the run's end, the
// backup, the story's boss flow, the leaderboard, the coin skill and the HUD pieces. Each is a
// process-wide slot; a missing one is skipped (headless runs and tests set only what they watch).
#include <cstdint>
#include <string>

#include "engine/Service.h"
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

// The boss-defeat flow after a boss kill: stored boss, main goal, win screen and story.
class BossDefeatFlow {
public:
    virtual ~BossDefeatFlow() = default;
    virtual void OnNextStoryBossDefeatAsync(MonsterFighter& boss) = 0;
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

// The HUD and screen pieces of the battle: effects, numbers, displays and guidance.
class BattleHud {
public:
    virtual ~BattleHud() = default;
    virtual void PlayCoinEffect(MonsterFighter& monster, CoinLuck luck) {
        (void)monster;
        (void)luck;
    }
    // The rising coin and experience numbers of a kill that paid coins.
    virtual void PlayCoinGetAnim(MonsterFighter& monster, const BigInteger& coin) {
        (void)monster;
        (void)coin;
    }
    virtual void PlayExpGetAnim(MonsterFighter& monster, int64_t exp, bool aboveCoin) {
        (void)monster;
        (void)exp;
        (void)aboveCoin;
    }
    // Header coins, the draw screen's currency and the depth display after every kill.
    virtual void OnKillShown(const BigInteger& runCoin, int32_t depth) {
        (void)runCoin;
        (void)depth;
    }
    // The player list, quests and cooking after a kill that paid coins.
    virtual void OnCoinChanged() {}
    virtual void UpdateRewardButtons() {}
    virtual void HideBossHp() {}
    virtual void ShowFirstDeadHelp() {}
    virtual void PlayMonsterTapHelp(Fighter& attacker) { (void)attacker; }
    // A lone-victory toast: the text key, the unit's name and the boss's name key.
    virtual void ShowLoneVictoryToast(const std::string& textKey, const std::string& unitName,
                                      const std::string& bossNameKey) {
        (void)textKey;
        (void)unitName;
        (void)bossNameKey;
    }
};

// What a depth record and the boss approach hand to missions, the power-up flow, the story and
// the boss HUD.
class DepthProgressParts {
public:
    virtual ~DepthProgressParts() = default;
    virtual void AddSeasonalMissionProgress(int32_t category, int32_t added) {
        (void)category;
        (void)added;
    }
    virtual void PlayStatsUIUpdate(int32_t row) { (void)row; }
    // The power-up flow raises the portal (when it is set up).
    virtual void PowerUpPortal(int32_t count) {
        if (auto* portal = engine::Service<UseCase_PowerUp_Portal>::Find())
            portal->PowerUpPortal(count);
    }
    virtual void StoryPlay(const std::string& key) { (void)key; }
    virtual void BossHpUIShow(int32_t bossIndex, const BigInteger& hp, const BigInteger& maxHp,
                              bool isSecret) {
        (void)bossIndex;
        (void)hp;
        (void)maxHp;
        (void)isSecret;
    }
    virtual void BossHpUIHide() {}
    // The alert once the bar is up: boss music, the boss story, the caution banner.
    virtual void OnBossAlert(const StageBossMaster& stageBoss) { (void)stageBoss; }
};

}  // namespace solvane
