#pragma once
// The one root UI object of the main scene: it holds every HUD element and the overlay stack,
// sets up the pieces that need the main object, tells the place-bound groups what a new place
// shows, and drives the stage-name banner every frame. Screens that are not built stay null and
// are skipped.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/MainParts.h"
#include "app/screens/BattleScreens.h"
#include "app/screens/ModeScreens.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/scene/SceneSingleton.h"
#include "modes/EventModeSeams.h"
#include "run/RunFlowSeams.h"
#include "ui/BattleBanners.h"
#include "ui/CurrencyUI.h"
#include "ui/FillBars.h"
#include "ui/HpBars.h"
#include "ui/HudHelpers.h"
#include "ui/MainHud.h"
#include "ui/OverlayUI.h"
#include "ui/TarvoUI.h"
#include "ui/WorldView.h"

namespace solvane {

class IPlace;
class LoginBonusUI;
class RecommendDailyPackBtn;
class StageBossMaster;
class World;

// The base of a mode's HUD group: the start-up and the modes show and hide it as a whole.
class ModeUI : public TarvoUIGroup {
public:
    void Show();
    void Hide();
};

// The HUD of the normal, hard and labyrinth modes.
class NormalModeUI : public ModeUI {
public:
    UpperBtnUI* upperBtns = nullptr;
    CurrencyUI* currencyUI = nullptr;
    // The mode's own currencies: their canvas (part of the root's until a flow gives it a
    // sorting order of its own) and its rectangle.
    engine::Canvas* currencyCanvas = nullptr;
    engine::RectTransform* currencyArea = nullptr;
    CurrencyUI* headerGemUI = nullptr;
    CurrencyUI* headerDiaUI = nullptr;
    CurrencyUI* headerEmeraldUI = nullptr;
    DepthDisplayUI* depthDisplay = nullptr;
    TimeAttackUI* timeAttackUI = nullptr;
    RewardBtnUI* rewardBtnUI = nullptr;
    TalkBtn* talkBtn = nullptr;
    ItemLeftTimeUI* itemLeftTimeUI = nullptr;
    RecommendDailyPackBtn* recommendDailyPackBtn = nullptr;
};

// The defence's wave display: the wave now, and the countdown line to the next one (hidden
// while a wave runs). Its two formats are taken once, when it is built.
class DefendWaveUI : public engine::Behaviour {
public:
    engine::Text* waveText = nullptr;
    engine::Text* nextWaveText = nullptr;

    // Reads "defend-wave" and "defend-wave-next" in the launch's language.
    void TakeFormats();
    void SetNextWave(int32_t nextWave);
    void UpdateNextWave(float leftSecs);

private:
    std::string waveFormat_;
    std::string nextWaveFormat_;
};

// The defence HUD's group of the root UI: the food and medal headers the mode refreshes as its
// currencies change, the wave display, and the notices of a wave passed (by the mode's effect
// index: a hard wave, a good one, a clean one). It is the mode's IDefendModeUI while it lives.
class DefendModeUI : public ModeUI, public IDefendModeUI {
public:
    CurrencyUI* foodUI = nullptr;
    CurrencyUI* medalUI = nullptr;
    DefendWaveUI* waveUI = nullptr;
    std::vector<IPerfectVfx*> passWaveEffects;

    void Setup(const CurrencyMaster* medal) override;
    void SetShown(bool shown) override;
    void ShowFood(const BigInteger& amount) override;
    void ShowMedal(const BigInteger& amount) override;
    void SetWaveShown(bool shown) override;
    void SetNextWave(int32_t wave) override;
    void UpdateNextWave(float leftSecs) override;
    // An index without a notice plays nothing.
    void PlayPassWaveEffect(int32_t index, int32_t medals, int32_t wave) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The talk screens the root UI holds (built by the story subsystem's row of the scene builder):
// their one set-up by the main object, the screen stories play on, and dropping their portraits.
class ITalkScreens {
public:
    virtual ~ITalkScreens() = default;
    virtual void Setup(Main* main) = 0;
    virtual TalkUIBase* talkUI() = 0;
    virtual void DestroyAllTalkCharaViews() = 0;
    virtual void DestroyAllBarTalkCharaViews() = 0;
};

// It is also the battle's HUD seam while it lives (unless another is set).
class HudRoot : public SceneSingleton<HudRoot>,
                public SolvaneUI,
                public BattleHud,
                public DepthProgressParts {
public:
    HudRoot() { dontDestroy = false; }

    // How often the boss bar came up in this process (the headless run's figures print it).
    static inline long bossBarShows = 0;

    // The login's restore offer and its failure message. A player at the window answers the
    // shared question and message dialogs; with nobody to press (headless, or a script playing)
    // the question answers no (an offer counts as declined) unless a script accepted the next
    // one (`accept-restore`), and the message is only logged, so those runs never wait on them.
    static inline bool acceptNextConfirm = false;
    engine::Task<bool> ConfirmAsync(std::string title, std::string message, std::string okText,
                                    std::string cancelText) override;
    engine::Task<> ShowMessageAsync(std::string title, std::string message) override;

    // --- HUD ---
    UpperUI* upper = nullptr;
    IndicatorUI* indicator = nullptr;
    MainGoalUI* mainGoalUI = nullptr;
    WinUI* winUI = nullptr;
    StageDispUI* stageDispUI = nullptr;
    ICautionUI* cautionUI = nullptr;
    // The back key's quit question (none: the back key with nothing open does nothing).
    ModalScreen* quitUI = nullptr;
    // The player-name dialog (none: a name request returns at once).
    INameInputUI* nameInput = nullptr;
    // The credits roll (none: the credits and the ending roll nothing).
    IStaffRollUI* staffRoll = nullptr;
    // The first launch's questions (none: the illustrated style, the notice passed).
    ISelectArtStyleUI* selectArtStyle = nullptr;
    IPrivacyPolicyUI* privacyPolicy = nullptr;
    SecretCautionUI* secretCautionUI = nullptr;
    // The daily login bonus screen (no flow opens it yet).
    LoginBonusUI* loginBonusUI = nullptr;
    CurrencyUI* headerCoinUI = nullptr;
    HudSkillPanel* skillPanel = nullptr;
    TalkBtn* talkBtn = nullptr;
    BossHpUI* bossHpUI = nullptr;
    OverlayStackUI* overlayStackUI = nullptr;
    // --- currency area and mode groups ---
    TarvoUIBase* currencyUI = nullptr;
    DefendModeUI* defendUI = nullptr;
    NormalModeUI* normalUI = nullptr;
    std::vector<TarvoUIGroup*> tarvoUiGroups;
    // --- world-space pieces the HUD owns ---
    WorldGetCoinAndExpView* getCoinAndExpView = nullptr;
    SoldierInstUI* soldierInstUI = nullptr;
    // The finger that taps the first monster attacking, made under the world-space canvas.
    engine::Template monsterTapHelpTemplate;
    engine::WeakRef<engine::Transform> monsterTapHelpParent;
    // The swipe hint, played when a camera indicator brings the view back to the lead.
    CameraMoveHelp* cameraMoveHelp = nullptr;
    // The talk screen and the bar's talk screen (none until their row built them).
    ITalkScreens* talkScreens = nullptr;

    engine::Canvas* canvas();
    engine::RectTransform* rectTransform();
    TimeAttackUI* timeAttackUI() const { return normalUI ? normalUI->timeAttackUI : nullptr; }
    UpperBtnUI* upperBtns() const { return normalUI ? normalUI->upperBtns : nullptr; }
    RewardBtnUI* rewardBtnUI() const { return normalUI ? normalUI->rewardBtnUI : nullptr; }
    CurrencyUI* headerGemUI() const { return normalUI ? normalUI->headerGemUI : nullptr; }
    CurrencyUI* headerDiaUI() const { return normalUI ? normalUI->headerDiaUI : nullptr; }
    CurrencyUI* headerEmeraldUI() const { return normalUI ? normalUI->headerEmeraldUI : nullptr; }

    void OnPlaceChanged(IPlace& place, World* world);
    // The secret warning for a boss whose index is not 0, the ordinary one otherwise.
    ICautionUI* GetCautionUI(const StageBossMaster* boss) const;

    // --- the main scene's calls ---
    void Setup(Main* main) override;
    Main* main() const { return main_; }
    void SetupTalkScreens(Main* main) override {
        if (talkScreens) talkScreens->Setup(main);
    }
    TalkUIBase* talkUI() override { return talkScreens ? talkScreens->talkUI() : nullptr; }
    ModalScreen* applicationQuitUI() override { return quitUI; }
    INameInputUI* nameInputUI() override { return nameInput; }
    IStaffRollUI* staffRollUI() override { return staffRoll; }
    ISelectArtStyleUI* selectArtStyleUI() override { return selectArtStyle; }
    ModalScreen* privacyPolicyUI() override { return privacyPolicy; }
    void DestroyAllTalkCharaViews() override {
        if (talkScreens) talkScreens->DestroyAllTalkCharaViews();
    }
    void DestroyAllBarTalkCharaViews() override {
        if (talkScreens) talkScreens->DestroyAllBarTalkCharaViews();
    }
    void ShowTalkBadge() override;
    void OnUpdate() override;
    void OnIndicatorLowUpdate() override;
    void LockStageDisp() override;
    bool IsStageDispLocked() const override;
    void SetStageDispLock(bool locked) override;
    // The full loading cover (it goes with the scene it covers).
    void ShowLoading() override;
    void ShowDefendHud(bool defend) override;
    void UpdateHeaderCurrencies(const BigInteger& coin, const BigInteger& gem,
                                const BigInteger& dia, const BigInteger& emerald) override;
    void UpdateHeaderCurrency(CurrencyType type, const BigInteger& amount) override;
    void SetupRewardButtons(std::array<std::function<void()>, 5> actions) override;
    void SetupIndicator(Main* main) override;
    void SetStageDispGameMode(IGameMode* mode) override;
    void CheckAllStageDisp() override;
    void HideAllOverlays() override;
    IFastBtn* fastBtn() override;
    // Both reach the registered main menu (none: nothing to do).
    void ResetMenuScrollRectPositions() override;
    void UpdateFooterUnlock() override;

    // --- the battle's HUD calls ---
    void OnKillShown(const BigInteger& runCoin, int32_t depth) override;
    void UpdateRewardButtons() override;
    void HideBossHp() override;
    void ShowFirstDeadHelp() override;
    // Not drawn by this HUD: the rising numbers, the warp and summon effects and
    // the lone-victory toast.
    void PlayCoinGetAnim(MonsterFighter& monster, const BigInteger& coin) override {
        (void)monster;
        (void)coin;
    }
    void PlayExpGetAnim(MonsterFighter& monster, int64_t exp, bool aboveCoin) override {
        (void)monster;
        (void)exp;
        (void)aboveCoin;
    }
    void OnCoinChanged() override {}
    void PlayMonsterTapHelp(Fighter& attacker) override;
    void PlayWarp(Fighter& fighter) override { (void)fighter; }
    void PlaySummonSound(Fighter& summoner) override { (void)summoner; }
    void ShowLoneVictoryToast(const std::string& textKey, const std::string& unitName,
                              const std::string& bossNameKey) override {
        (void)textKey;
        (void)unitName;
        (void)bossNameKey;
    }

    // --- what a depth record hands on: each part to its owner ---
    void AddSeasonalMissionProgress(int32_t category, int32_t added) override;
    // The statistics screen's row of that category, when the screen is there.
    void PlayStatsUIUpdate(int32_t row) override;
    void PowerUpPortal(int32_t count) override;
    void BossHpUIShow(int32_t bossIndex, const BigInteger& hp, const BigInteger& maxHp,
                      bool isSecret) override;
    void BossHpUIHide() override;
    // The boss music and the alert's story come with the boss presentation; until then the bar
    // and the warning banner announce the boss.
    void SetBossBgm(const std::string& bgmKey) override { (void)bgmKey; }
    void OnBossAlert(const StageBossMaster& stageBoss) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Main* main_ = nullptr;
    engine::WeakRef<engine::Canvas> canvas_;
    engine::WeakRef<engine::RectTransform> rect_;
};

// A boss defeat as the HUD shows it: the win banner (waited out), the stage banner's lock and
// the main-goal line, on the root UI of the scene. The music, the boss-defeat story and the time
// attack's end come with their own parts (none here: the defeat goes on without them).
class HudBossDefeatParts : public BossDefeatParts {
public:
    engine::Task<> ShowWinAsync(int32_t monsterIndex, int32_t depth, bool isSecret) override;
    void LockStageDisp(bool locked) override;
    void StartBgmPlayer1(float duration) override { (void)duration; }
    void BgmFollowCamera() override {}
    void CheckNewGoal(IGameMode& mode) override;
    std::string ChooseBossDefeatStory(int32_t bossIndex) override {
        (void)bossIndex;
        return {};
    }
    engine::Task<> PlayStoryAsync(std::string storyKey) override {
        (void)storyKey;
        co_return;
    }
    engine::Task<> EndTimeAttackAsync() override;
};

}  // namespace solvane
