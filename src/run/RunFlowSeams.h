#pragma once
// What the battle handler hands to flows and screens that live elsewhere: the run's end, the
// backup, the story's boss flow, the leaderboard, the coin skill and the HUD pieces. Each is a
// process-wide slot; a missing one is skipped (headless runs and tests set only what they watch).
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

// The screens, music and story a boss defeat reaches: the win screen, the stage banner's lock,
// the main goal display, the boss-defeat story and the end of a time attack.
class BossDefeatParts {
public:
    virtual ~BossDefeatParts() = default;
    // The win screen of the monster of that master index at that depth; returns once closed.
    virtual engine::Task<> ShowWinAsync(int32_t monsterIndex, int32_t depth, bool isSecret) {
        (void)monsterIndex;
        (void)depth;
        (void)isSecret;
        co_return;
    }
    virtual void LockStageDisp(bool locked) { (void)locked; }
    // The stage music again after the win screen (fading in over the duration).
    virtual void StartBgmPlayer1(float duration) { (void)duration; }
    // The music follows the camera again.
    virtual void BgmFollowCamera() {}
    virtual void CheckNewGoal(IGameMode& mode) { (void)mode; }
    // The story the defeat of the stage's boss plays (empty: none), and playing it.
    virtual std::string ChooseBossDefeatStory(int32_t bossIndex) {
        (void)bossIndex;
        return {};
    }
    virtual engine::Task<> PlayStoryAsync(std::string storyKey) {
        (void)storyKey;
        co_return;
    }
    virtual engine::Task<> EndTimeAttackAsync() { co_return; }
};

// The loss popup's outcome of a secret boss fight.
enum class SecretBossLoseChoice : int32_t {
    None = 0,
    Showing = 1,
    GiveUp = 2,
    PlayAdsForRetry = 3,
    PlayAdsSuccess = 4,
};

// The screens and effects of a secret boss fight: the timer, the power-up row it hides, the
// post-processing, the loss popup, toasts, the shop's held-item row and the boss music.
class SecretBossParts {
public:
    virtual ~SecretBossParts() = default;
    virtual void ShowTimer(int32_t limitMilisecs, int32_t elapsedMilisecs) {
        (void)limitMilisecs;
        (void)elapsedMilisecs;
    }
    virtual void HideTimer() {}
    virtual void SetPowerUpRowVisible(int32_t row, bool visible) {
        (void)row;
        (void)visible;
    }
    virtual void SetOddPostProcessing(bool odd) { (void)odd; }
    // The loss popup for the boss of that monster key; returns the player's choice (a popup
    // that retries plays the ad itself and answers PlayAdsSuccess). Without a popup the fight
    // is given up.
    virtual engine::Task<SecretBossLoseChoice> ShowLoseAsync(std::string bossKey, bool canRetry,
                                                             int32_t failedRewardId,
                                                             int32_t retryMinutes) {
        (void)bossKey;
        (void)canRetry;
        (void)failedRewardId;
        (void)retryMinutes;
        co_return SecretBossLoseChoice::GiveUp;
    }
    // A middle toast of a localized text key with one argument (empty: none).
    virtual void ShowMiddleToast(const std::string& textKey, const std::string& argument,
                                 float seconds) {
        (void)textKey;
        (void)argument;
        (void)seconds;
    }
    virtual void UpdateShowHeldRowUI(int32_t rewardId) { (void)rewardId; }
    // The boss track "bgm/" + key, restarted.
    virtual void SetBossBgm(const std::string& bgmKey, bool restart) {
        (void)bgmKey;
        (void)restart;
    }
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
    // The birth effect and the warp sound of a soldier that caught up with the leader.
    virtual void PlayWarp(Fighter& fighter) { (void)fighter; }
    // The summon sound at the summoner.
    virtual void PlaySummonSound(Fighter& summoner) { (void)summoner; }
    // A lone-victory toast: the text key, the unit's name and the boss's name key.
    virtual void ShowLoneVictoryToast(const std::string& textKey, const std::string& unitName,
                                      const std::string& bossNameKey) {
        (void)textKey;
        (void)unitName;
        (void)bossNameKey;
    }
};

// What a depth record and the boss approach hand to missions, the power-up flow and the boss
// HUD.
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
    virtual void BossHpUIShow(int32_t bossIndex, const BigInteger& hp, const BigInteger& maxHp,
                              bool isSecret) {
        (void)bossIndex;
        (void)hp;
        (void)maxHp;
        (void)isSecret;
    }
    virtual void BossHpUIHide() {}
    // The boss track "bgm/" + key (a run resumed in a boss fight).
    virtual void SetBossBgm(const std::string& bgmKey) { (void)bgmKey; }
    // The alert once the bar is up: boss music, the boss story, the caution banner.
    virtual void OnBossAlert(const StageBossMaster& stageBoss) { (void)stageBoss; }
};

}  // namespace solvane
