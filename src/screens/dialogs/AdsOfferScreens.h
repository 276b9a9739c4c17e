#pragma once
// The three dialogs that offer a rewarded ad for a benefit: the shared popup that shortens a
// cool-down, revives a fallen soldier or retries after the hero's death; a tapped lane
// treasure's take-or-multiply offer; and the coins earned while away. Each only shows what its
// caller decided (AdsOfferLayout.h holds the rules), starts the ad through a callback and
// reports the choice.
//
// Nobody may be there to answer (a run without a window, or a script that does not press):
// then each takes the default a few frames after it opened, as before these screens existed:
// the popup declines, the treasure and the offline coins are taken without an ad. A script
// presses "retry_ads" / "retry_decline", "treasure_ads" / "treasure_ok" and
// "logout_reward_ads" / "logout_reward_ok".
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/screens/AdsPopupUI.h"
#include "app/screens/ReturnBonusScreens.h"
#include "app/screens/TreasureScreens.h"
#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "foundation/TimeSpan.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class AdsButton;
class IGameMode;
class MyButton;
class TimeBarUI;

// What the ad dialogs share: the ad icon, the magic-key icon and its count.
class AdsUIBase : public OverlayUI {
public:
    engine::GameObject* movieIconObj = nullptr;
    engine::GameObject* magicKeyObj = nullptr;
    engine::Text* magicKeyText = nullptr;

    // Ads removed and no cool-down: neither icon. Otherwise the key with its count while the
    // player holds one, else the ad icon.
    void SwitchAdsOrMagickKeyObj(bool isCoolTime);
};

class AdsPopupUI : public OverlayUI, public IAdsPopupUI {
public:
    ~AdsPopupUI() override;
    // --- scene data ---
    engine::GameObject* skillIconObj = nullptr;
    engine::Image* skillIcon = nullptr;
    engine::Image* otherIcon = nullptr;
    engine::Text* msgText = nullptr;
    engine::Text* adsBtnText = nullptr;
    engine::Text* noText = nullptr;
    AdsButton* adsButton = nullptr;
    MyButton* noBtn = nullptr;
    TimeBarUI* timeBarUI = nullptr;

    int32_t index = 0;
    IGameMode* currentMode = nullptr;
    // While an ad plays nothing answers for the player.
    std::function<bool()> isWatching;

    std::string ScreenName() const override { return "AdsPopupUI"; }
    void Setup(std::function<engine::Task<>(int32_t)> playAds, IGameMode* mode) override;
    void UpdateUI(int32_t offerIndex, const std::string& iconKey, const std::string& message,
                  int64_t elapsedMs, int64_t coolTimeMs, AdsType type) override;
    void UpdateAdsButtonText(const std::string& text) override;
    void UpdateTimeLeft(int64_t elapsedMs, int64_t coolTimeMs) override;
    // The same, only while the popup is about that skill.
    void UpdateTimeLeftForSkill(int64_t elapsedMs, int64_t coolTimeMs, int32_t skillIndex);
    void SetReady() override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }
    // The player takes the ad; the popup stays until the caller's ad flow closes it.
    void OnClickYes();
    void OnCllickNo();

protected:
    void OnHidden() override;
    void OnDestroy() override;

private:
    std::function<engine::Task<>(int32_t)> playAds_;
    UnwatchedAnswer answer_;
};

class AdsTreasureUI : public OverlayUI, public IAdsTreasureUI {
public:
    ~AdsTreasureUI() override;
    // --- scene data ---
    engine::Text* headerText = nullptr;
    engine::Text* descText = nullptr;
    engine::Image* treasureImg = nullptr;
    MyButton* okBtn = nullptr;
    engine::Text* okText = nullptr;
    AdsButton* adsButton = nullptr;

    std::string ScreenName() const override { return "AdsTreasureUI"; }
    void Setup(std::function<void()> onPlayAds, std::function<void()> onTake) override;
    void UpdateUI(RarityType rarity, CurrencyType currency, int32_t rewardId, double rewardValue,
                  double adsRate) override;
    void Show() override;
    void Hide() override;

protected:
    void OnHidden() override;
    void OnDestroy() override;

private:
    std::function<void()> playAds_;
    std::function<void()> getReward_;
    UnwatchedAnswer answer_;
};

class LogoutRewardUI : public AdsUIBase, public ILogoutRewardUI {
public:
    ~LogoutRewardUI() override;
    static constexpr int kCoinPiles = 6;
    // --- scene data ---
    std::array<engine::GameObject*, kCoinPiles> coinIcons{};
    engine::Image* slider = nullptr;
    engine::Text* maxTotalHour = nullptr;
    engine::Text* rewardMsgText = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* okText = nullptr;
    MyButton* okButton = nullptr;
    AdsButton* adsButton = nullptr;

    std::string ScreenName() const override { return "LogoutRewardUI"; }
    void Setup(std::function<engine::Task<>(BigInteger)> adAction,
               std::function<void(BigInteger)> receiveAction) override;
    void UpdateUI(TimeSpan logoutSpan, const BigInteger& coin, const BigInteger& adCoin,
                  int32_t multiplier, int32_t maxTotalSeconds) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }
    // The banner of a new stage is shown by the HUD, which the offer waits behind.
    bool IsStageDispShown() const override;

protected:
    void OnHidden() override;
    void OnDestroy() override;

private:
    std::function<engine::Task<>(BigInteger)> playAds_;
    std::function<void(BigInteger)> getReturnBonus_;
    UnwatchedAnswer answer_;
};

// Build each dialog hidden under `parent` (the root UI; none: unparented and undrawn, still
// answering) and register it (scene rows "AdsPopupUI", "AdsTreasureUI", "LogoutRewardUI").
AdsPopupUI* BuildAdsPopupUI(engine::Transform* parent);
AdsTreasureUI* BuildAdsTreasureUI(engine::Transform* parent);
LogoutRewardUI* BuildLogoutRewardUI(engine::Transform* parent);

}  // namespace solvane
