#pragma once
// The screens and HUD pieces the battle's flows reach: the boss defeat's win screen and story,
// the secret boss fight's timer and loss popup, the battle HUD's numbers and guidance, and what a
// depth record hands to missions, the power-up flow and the boss bar. Flows reach them through
// `Screens`; a missing one is skipped (headless runs and tests set only what they watch).
#include <cstdint>
#include <string>

#include "engine/Task.h"
#include "foundation/BigInteger.h"

namespace solvane {

class Fighter;
class IGameMode;
class MonsterFighter;
class StageBossMaster;

// The screens, music and story a boss defeat reaches: the win screen, the stage banner's lock,
// the main goal display, the boss-defeat story and the end of a time attack.
class BossDefeatParts {
public:
    virtual ~BossDefeatParts() = default;
    // The win screen of the monster of that master index at that depth; returns once closed.
    virtual engine::Task<> ShowWinAsync(int32_t monsterIndex, int32_t depth, bool isSecret) = 0;
    virtual void LockStageDisp(bool locked) = 0;
    // The stage music again after the win screen (fading in over the duration).
    virtual void StartBgmPlayer1(float duration) = 0;
    // The music follows the camera again.
    virtual void BgmFollowCamera() = 0;
    virtual void CheckNewGoal(IGameMode& mode) = 0;
    // The story the defeat of the stage's boss plays (empty: none), and playing it.
    virtual std::string ChooseBossDefeatStory(int32_t bossIndex) = 0;
    virtual engine::Task<> PlayStoryAsync(std::string storyKey) = 0;
    virtual engine::Task<> EndTimeAttackAsync() = 0;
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
    virtual void ShowTimer(int32_t limitMilisecs, int32_t elapsedMilisecs) = 0;
    virtual void HideTimer() = 0;
    virtual void SetPowerUpRowVisible(int32_t row, bool visible) = 0;
    virtual void SetOddPostProcessing(bool odd) = 0;
    // The loss popup for the boss of that monster key; returns the player's choice (a popup
    // that retries plays the ad itself and answers PlayAdsSuccess). Without a popup the fight
    // is given up.
    virtual engine::Task<SecretBossLoseChoice> ShowLoseAsync(std::string bossKey, bool canRetry,
                                                             int32_t failedRewardId,
                                                             int32_t retryMinutes) = 0;
    // A middle toast of a localized text key with one argument (empty: none).
    virtual void ShowMiddleToast(const std::string& textKey, const std::string& argument,
                                 float seconds) = 0;
    virtual void UpdateShowHeldRowUI(int32_t rewardId) = 0;
    // The boss track "bgm/" + key, restarted.
    virtual void SetBossBgm(const std::string& bgmKey, bool restart) = 0;
};

// The HUD and screen pieces of the battle: effects, numbers, displays and guidance.
class BattleHud {
public:
    virtual ~BattleHud() = default;
    // The rising coin and experience numbers of a kill that paid coins.
    virtual void PlayCoinGetAnim(MonsterFighter& monster, const BigInteger& coin) = 0;
    virtual void PlayExpGetAnim(MonsterFighter& monster, int64_t exp, bool aboveCoin) = 0;
    // Header coins, the draw screen's currency and the depth display after every kill.
    virtual void OnKillShown(const BigInteger& runCoin, int32_t depth) = 0;
    // The player list, quests and cooking after a kill that paid coins.
    virtual void OnCoinChanged() = 0;
    virtual void UpdateRewardButtons() = 0;
    virtual void HideBossHp() = 0;
    virtual void ShowFirstDeadHelp() = 0;
    virtual void PlayMonsterTapHelp(Fighter& attacker) = 0;
    // The birth effect and the warp sound of a soldier that caught up with the leader.
    virtual void PlayWarp(Fighter& fighter) = 0;
    // The summon sound at the summoner.
    virtual void PlaySummonSound(Fighter& summoner) = 0;
    // A lone-victory toast: the text key, the unit's name and the boss's name key.
    virtual void ShowLoneVictoryToast(const std::string& textKey, const std::string& unitName,
                                      const std::string& bossNameKey) = 0;
};

// What a depth record and the boss approach hand to missions, the power-up flow and the boss
// HUD.
class DepthProgressParts {
public:
    virtual ~DepthProgressParts() = default;
    virtual void AddSeasonalMissionProgress(int32_t category, int32_t added) = 0;
    virtual void PlayStatsUIUpdate(int32_t row) = 0;
    // The power-up flow raises the portal (when it is set up: `UseCase_PowerUp_Portal`).
    virtual void PowerUpPortal(int32_t count) = 0;
    virtual void BossHpUIShow(int32_t bossIndex, const BigInteger& hp, const BigInteger& maxHp,
                              bool isSecret) = 0;
    virtual void BossHpUIHide() = 0;
    // The boss track "bgm/" + key (a run resumed in a boss fight).
    virtual void SetBossBgm(const std::string& bgmKey) = 0;
    // The alert once the bar is up: boss music, the boss story, the caution banner.
    virtual void OnBossAlert(const StageBossMaster& stageBoss) = 0;
};

}  // namespace solvane
