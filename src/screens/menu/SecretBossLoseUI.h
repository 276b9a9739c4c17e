#pragma once
// The popup of a lost secret boss fight: the boss, a retry by watching a rewarded ad (once per
// fight), a give-up button and, when a defence stone was spent in the run, the consolation chest.
// The fight's flow shows it and waits for the player's choice; unanswered (nobody at the window)
// it gives up a moment later, so a run nobody watches goes on.
#include <cstdint>
#include <string>

#include "app/screens/BattleScreens.h"
#include "engine/Task.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class AdsButton;
class ItemIconUI;
class Main;
class MonsterViewUI;
class MyButton;

class SecretBossLoseUI : public OverlayUI, public SecretBossParts {
public:
    using State = SecretBossLoseChoice;
    // The x of the give-up button beside the ad button; alone it is centred.
    static constexpr float kGiveUpBesideAdsX = -123.3f;

    engine::Text* propDefeatRateTextUI = nullptr;
    engine::Text* bossNameText = nullptr;
    MonsterViewUI* monsterViewUI = nullptr;
    AdsButton* adsButton = nullptr;
    MyButton* giveUpButton = nullptr;
    engine::RectTransform* giveUpRect = nullptr;
    engine::GameObject* alternativeRewardObj = nullptr;
    ItemIconUI* alternativeRewardIcon = nullptr;
    Main* main = nullptr;
    State current = State::None;

    ~SecretBossLoseUI() override;
    std::string ScreenName() const override { return "SecretBossLoseUI"; }

    void Setup(Main* owner) { main = owner; }
    void UpdateUI(const std::string& bossKey, bool canRetry, int32_t failedRewardId,
                  int32_t retryTime);
    void OnGiveUpClicked();
    void OnPlayAdsClicked();
    engine::Task<> OnPlayAdsClickedAsync();
    // Completes once the player gave up or watched the ad, with that choice.
    engine::Task<State> WaitForSelect();
    bool watchingAds() const { return watchingAds_; }

    // --- SecretBossParts: the loss popup. The fight's timer, toasts and music are not this
    // screen's; here they change nothing. ---
    void ShowTimer(int32_t, int32_t) override {}
    void HideTimer() override {}
    void SetPowerUpRowVisible(int32_t, bool) override {}
    void SetOddPostProcessing(bool) override {}
    engine::Task<SecretBossLoseChoice> ShowLoseAsync(std::string bossKey, bool canRetry,
                                                     int32_t failedRewardId,
                                                     int32_t retryMinutes) override;
    void ShowMiddleToast(const std::string&, const std::string&, float) override {}
    void UpdateShowHeldRowUI(int32_t) override {}
    void SetBossBgm(const std::string&, bool) override {}

protected:
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    bool watchingAds_ = false;
    UnwatchedAnswer unwatched_;
};

// Builds the popup hidden under `parent` (the root UI; the scene row "SecretBossLoseUI") and
// registers it as the fight's loss popup.
SecretBossLoseUI* BuildSecretBossLoseUI(engine::Transform* parent);

}  // namespace solvane
