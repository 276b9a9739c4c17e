/*
 * Gives do-nothing bodies to the interfaces through which game code drives its popups, panels,
 * boss scenes and lists, so that a fake has to write just the calls it cares about. Plain methods
 * drop their arguments, queries answer with a constant, and the asynchronous methods are
 * coroutines that finish without awaiting anything. Two methods do more: the ads popup keeps the
 * ad type it was last given, and the depth progress parts hand a portal request on to a registered
 * service. The structs share no state of their own and need no order of calls.
 */
#pragma once
// Screens that do nothing, for test fakes that watch a few operations of a screen: a fake derives
// from the null screen and overrides what it records. The answers are a screen's quiet ones (not
// shown, no story, the secret fight given up, the portal raised through the power-up flow).
#include <cstdint>
#include <functional>
#include <string>

#include "app/screens/ActionScreens.h"
#include "app/screens/AdsPopupUI.h"
#include "app/screens/BattleScreens.h"
#include "app/screens/MenuScreens.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/SoldierMenuScreens.h"
#include "app/screens/UniqueSoldierScreens.h"
#include "engine/Service.h"
#include "run/RunFlowSeams.h"

namespace solvane::fakes {

// Show stores nothing, so IsShown stays false even straight after it. A fake for code that waits
// on the popup must override Show, Hide and IsShown together, or the answers will contradict one
// another.
struct NullAdsPopupUI : IAdsPopupUI {
    // The playAds callback is dropped when the call returns, so no ad can be started through this
    // popup. A fake that plays the part of a button press has to keep the callback itself.
    void Setup(std::function<engine::Task<>(int32_t)> playAds, IGameMode* mode) override {
        (void)playAds;
        (void)mode;
    }
    void UpdateUI(int32_t index, const std::string& iconKey, const std::string& message,
                  int64_t elapsedMs, int64_t coolTimeMs, AdsType type) override {
        (void)index;
        (void)iconKey;
        (void)message;
        (void)elapsedMs;
        (void)coolTimeMs;
        // The one argument that is kept. adsType is declared in the base, so whoever reads that
        // field sees the type from the latest UpdateUI.
        adsType = type;
    }
    void UpdateAdsButtonText(const std::string& text) override { (void)text; }
    void UpdateTimeLeft(int64_t elapsedMs, int64_t coolTimeMs) override {
        (void)elapsedMs;
        (void)coolTimeMs;
    }
    void SetReady() override {}
    void Show() override {}
    void Hide() override {}
    bool IsShown() const override { return false; }
};

struct NullAfterDeadDarken : IAfterDeadDarken {
    void Show() override {}
    void Hide() override {}
    void ShowBlack() override {}
    void HideBlack() override {}
    void FadeOutBlack(float seconds) override { (void)seconds; }
    void StartParticles() override {}
    void StopParticles() override {}
};

struct NullMenuPanel : MenuPanel {
    void Show() override {}
    void HideInstantly() override {}
    void OnActive() override {}
    void OnDeactive() override {}
    void OnOverlayAdded() override {}
    void OnOverlayHidden() override {}
    void OnItemOrCurrencyChanged() override {}
    // A constant answer, since the panel holds no state that could change it. Override this when
    // the code under test acts on a true result.
    bool OnUpdate() override { return false; }
};

// The main menu's optional parts; a fake gives the footer, the panels and the set-up.
struct NullMainMenuUIParts : MainMenuUI {
    void SetLevelUpNumVisible(bool visible) override { (void)visible; }
    void SetLevelUpGuide(bool shown) override { (void)shown; }
    void SetLevelUpNumGuide(bool shown) override { (void)shown; }
    void SetMenuCanvasEnabled(bool enabled) override { (void)enabled; }
};

// The rebirth menu's switches; a fake gives the panels.
struct NullRebirthMenuUIParts : IRebirthMenuUI {
    void ResetScrollRectPositions() override {}
    void SetCurrencySortingOrder(int order) override { (void)order; }
    void SetAfterDeadShopShown(bool shown) override { (void)shown; }
    void SetMainMenuCanvasEnabled(bool enabled) override { (void)enabled; }
    void SetShown(bool shown) override { (void)shown; }
    void SetBackgroundShown(bool shown) override { (void)shown; }
    void SetSeasonalShopGuide(bool shown) override { (void)shown; }
};

// The options screen's optional parts; a fake gives the rest.
struct NullOptionScreenUIParts : OptionScreenUI {
    void HideGameOption() override {}
    void UpdateVolumeTexts(float bgm, float se) override {
        (void)bgm;
        (void)se;
    }
};

struct NullBossDefeatParts : BossDefeatParts {
    engine::Task<> ShowWinAsync(int32_t monsterIndex, int32_t depth, bool isSecret) override {
        (void)monsterIndex;
        (void)depth;
        (void)isSecret;
        // This statement is what makes the body a coroutine. Without any co_return or co_await the
        // function would be an ordinary one that runs off its end without returning the Task it
        // promises.
        co_return;
    }
    void LockStageDisp(bool locked) override { (void)locked; }
    void StartBgmPlayer1(float duration) override { (void)duration; }
    void BgmFollowCamera() override {}
    void CheckNewGoal(IGameMode& mode) override { (void)mode; }
    std::string ChooseBossDefeatStory(int32_t bossIndex) override {
        (void)bossIndex;
        // A default-built string, whatever the boss index. PlayStoryAsync below does not look at
        // its key, so it also completes when a caller passes this answer on.
        return {};
    }
    engine::Task<> PlayStoryAsync(std::string storyKey) override {
        (void)storyKey;
        co_return;
    }
    engine::Task<> EndTimeAttackAsync() override { co_return; }
};

struct NullSecretBossParts : SecretBossParts {
    void ShowTimer(int32_t limitMilisecs, int32_t elapsedMilisecs) override {
        (void)limitMilisecs;
        (void)elapsedMilisecs;
    }
    void HideTimer() override {}
    void SetPowerUpRowVisible(int32_t row, bool visible) override {
        (void)row;
        (void)visible;
    }
    void SetOddPostProcessing(bool odd) override { (void)odd; }
    engine::Task<SecretBossLoseChoice> ShowLoseAsync(std::string bossKey, bool canRetry,
                                                     int32_t failedRewardId,
                                                     int32_t retryMinutes) override {
        (void)bossKey;
        (void)canRetry;
        (void)failedRewardId;
        (void)retryMinutes;
        // The choice does not depend on canRetry: even with a retry on offer the awaiting code
        // gets GiveUp. A test of the retry path must override this method with another choice.
        co_return SecretBossLoseChoice::GiveUp;
    }
    void ShowMiddleToast(const std::string& textKey, const std::string& argument,
                         float seconds) override {
        (void)textKey;
        (void)argument;
        (void)seconds;
    }
    void UpdateShowHeldRowUI(int32_t rewardId) override { (void)rewardId; }
    void SetBossBgm(const std::string& bgmKey, bool restart) override {
        (void)bgmKey;
        (void)restart;
    }
};

struct NullBattleHud : BattleHud {
    void PlayCoinGetAnim(MonsterFighter& monster, const BigInteger& coin) override {
        (void)monster;
        (void)coin;
    }
    void PlayExpGetAnim(MonsterFighter& monster, int64_t exp, bool aboveCoin) override {
        (void)monster;
        (void)exp;
        (void)aboveCoin;
    }
    void OnKillShown(const BigInteger& runCoin, int32_t depth) override {
        (void)runCoin;
        (void)depth;
    }
    void OnCoinChanged() override {}
    void UpdateRewardButtons() override {}
    void HideBossHp() override {}
    void ShowFirstDeadHelp() override {}
    void PlayMonsterTapHelp(Fighter& attacker) override { (void)attacker; }
    void PlayWarp(Fighter& fighter) override { (void)fighter; }
    void PlaySummonSound(Fighter& summoner) override { (void)summoner; }
    void ShowLoneVictoryToast(const std::string& textKey, const std::string& unitName,
                              const std::string& bossNameKey) override {
        (void)textKey;
        (void)unitName;
        (void)bossNameKey;
    }
};

struct NullDepthProgressParts : DepthProgressParts {
    void AddSeasonalMissionProgress(int32_t category, int32_t added) override {
        (void)category;
        (void)added;
    }
    void PlayStatsUIUpdate(int32_t row) override { (void)row; }
    // As the game's parts: the power-up flow raises the portal when it is set up.
    void PowerUpPortal(int32_t count) override {
        // Find can give null, when no such service is registered; the request is then dropped and
        // the caller is not told. With one present the count goes through unchanged, so
        // PowerUpPortal(3) reaches the flow as 3. A fake that overrides this method cuts that
        // link.
        if (auto* portal = engine::Service<UseCase_PowerUp_Portal>::Find())
            portal->PowerUpPortal(count);
    }
    void BossHpUIShow(int32_t bossIndex, const BigInteger& hp, const BigInteger& maxHp,
                      bool isSecret) override {
        (void)bossIndex;
        (void)hp;
        (void)maxHp;
        (void)isSecret;
    }
    void BossHpUIHide() override {}
    void SetBossBgm(const std::string& bgmKey) override { (void)bgmKey; }
    void OnBossAlert(const StageBossMaster& stageBoss) override { (void)stageBoss; }
};

// Setup discards its PlayerListCallbacks, so no row can be pressed through this list. A fake that
// acts as the player has to store them, as well as the function given to SetOnGachaClick.
struct NullPlayerListUI : IPlayerListUI {
    void UpdateUniqueSoldierDead(int32_t) override {}
    bool isOpen() const override { return false; }
    void Setup(IGameMode*, PlayerListCallbacks) override {}
    void UpdateUI(int32_t, int32_t) override {}
    void UpdateLevelUpUI(int32_t, int32_t, const PlayerParams&, const PlayerParams*) override {}
    void UpdateCanReinforce(int32_t) override {}
    void PlayCostVfx(int32_t) override {}
    void UpdateUniqueRowUI(int32_t, const UniquePlayerParams&) override {}
    void UpdateUniqueCost(int32_t, int32_t, const BigInteger&) override {}
    void SetIconBadge(int32_t, bool, bool) override {}
    void UpdateVisibleIndex() override {}
    bool OnItemOrCurrencyChanged() override { return false; }
    void UpdateGachaButton(bool, const BigInteger&, int32_t, bool, CurrencyType) override {}
    void SetOnGachaClick(std::function<void()>) override {}
};

// Show and isShown are not linked, and the function given to SetCanDrawMore is never asked, so
// this screen puts no limit on draws and starts none.
struct NullGachaUI : IGachaUI {
    void SetCanDrawMore(std::function<bool()>) override {}
    void UpdateUI(int32_t, int32_t, bool, bool, RarityType, GachaCallbacks) override {}
    void UpdateRerollNumText(int32_t) override {}
    void UpdateRedrawButton(RarityType, int32_t) override {}
    // Nothing to release, as UpdateUI above did not keep the GachaCallbacks. A fake that stores
    // them should drop them here, because what they captured may go away first.
    void ClearCallbacks() override {}
    void Show() override {}
    void Hide() override {}
    bool isShown() const override { return false; }
    void OnUpdate() override {}
};

}  // namespace solvane::fakes
