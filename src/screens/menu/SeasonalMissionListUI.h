#pragma once
// The season pass tab of the missions screen: the season's name, the time left, the progress
// condition, the total progress, the current step with its own bar, the premium pass button and
// a vertical track of steps, each with a free and a premium reward icon. A bar behind the track
// fills up to the player's progress, starting in the middle of the first step. The tab holds no
// rules: the mission use case builds it from the season's view data, pushes progress, step and
// purchase status, and answers the taps.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/world/Sprite.h"
#include "foundation/DateTime.h"
#include "missions/OneSeasonalMissionViewData.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class ItemIconUI;
class MyButton;
class SeasonalMissionRewardElementUI;

// One reward icon of a step with its lock badge, received mark, back light and the looping
// pulse that runs while the reward can be received.
class SeasonalMissionItemIconControl : public engine::Behaviour {
public:
    ItemIconUI* itemIcon = nullptr;
    engine::GameObject* lockImage = nullptr;
    engine::GameObject* receivedMarkImage = nullptr;
    engine::GameObject* backLightObject = nullptr;

    ItemIconUI* ItemIcon() const { return itemIcon; }
    void SetLockBadgeVisibility(bool visible);
    void SetReceivedBadgeVisibility(bool visible);
    // Plays the pulse and shows the back light; without, the pulse is put back to its start.
    void SetIconReceivableActivity(bool activity);
    bool IsReceivableAnimationPlaying() const { return pulse_.IsPlaying(); }

protected:
    void OnDestroy() override;

private:
    engine::Tween pulse_;
};

class SeasonalMissionRewardElementUI : public engine::Behaviour {
public:
    struct ActionContext {
        bool IsNormalReward = true;
        SeasonalMissionRewardElementUI* UI = nullptr;
    };
    using OnClick = std::function<void(const ActionContext&)>;

    SeasonalMissionItemIconControl* premiumRewardIcon = nullptr;
    SeasonalMissionItemIconControl* normalRewardIcon = nullptr;
    engine::SpritePtr reachStepSprite = nullptr;
    engine::SpritePtr nonReachStepSprite = nullptr;
    engine::Image* stepIcon = nullptr;
    engine::Text* stepText = nullptr;
    OneSeasonalMissionViewData::Reward rewardData;

    const OneSeasonalMissionViewData::Reward& RewardData() const { return rewardData; }
    void Setup(const OneSeasonalMissionViewData::Reward& data, OnClick onClickRewardIconAction);
    void ApplyPurchasedStatus(bool isPurchasedPremiumPass);
    void ApplyTotalProgress(int32_t totalProgress);
    // The step's height; the first step counts half (the bar starts in its middle).
    float GetHeightForProgress() const;
    float Height() const;
    void HandleReceivedReward(bool isNormalReward);
    void SetupStepIcon(bool isReachedStep);
    bool reached() const { return reached_; }

private:
    bool reached_ = false;
};

class SeasonalMissionRewardContent : public engine::Behaviour {
public:
    // Builds one step under `parent`; the scene data sets it.
    std::function<SeasonalMissionRewardElementUI*(engine::Transform* parent)> stepTemplate;
    engine::Transform* content = nullptr;
    // The track's layout: insets above and below the steps and the spacing.
    float topInset = 10;
    float bottomInset = 10;
    float spacing = 4;
    engine::Image* progressBarBackImage = nullptr;
    engine::Image* progressBarFillImage = nullptr;

    std::vector<SeasonalMissionRewardElementUI*> elementUIs;
    std::vector<OneSeasonalMissionViewData::Reward> rewardDatas;
    float sumElementsHeight = 0;
    float sumAdjustsHeight = 0;

    void Setup(const std::vector<OneSeasonalMissionViewData::Reward>& datas,
               const SeasonalMissionRewardElementUI::OnClick& onClickRewardIconAction);
    void ApplyPurchasedStatus(bool isPurchasedPremiumPass);
    void ApplyTotalProgress(int32_t totalProgress);
    void CleanUp();
    float sumHeight() const { return sumElementsHeight + sumAdjustsHeight; }
    SeasonalMissionRewardElementUI* ElementOfStep(int32_t step) const;
};

class SeasonalMissionListUI : public engine::Behaviour {
public:
    SeasonalMissionRewardContent* content = nullptr;
    engine::Text* seasonNameText = nullptr;
    engine::Text* periodOfTimeText = nullptr;
    engine::Text* conditionNameText = nullptr;
    engine::Text* totalProgressKeyText = nullptr;
    engine::Text* totalProgressValueText = nullptr;
    engine::Text* currentStepNumText = nullptr;
    engine::Text* currentStepProgressText = nullptr;
    engine::Image* currentStepBarFillImage = nullptr;
    engine::Image* purchaseStatusImage = nullptr;
    engine::SpritePtr purchaseStatusSprite_nonPurchase = nullptr;
    engine::SpritePtr purchaseStatusSprite_purchased = nullptr;
    MyButton* purchaseButton = nullptr;
    engine::Text* purchaseButtonText = nullptr;
    engine::Text* purchasePriceText = nullptr;

    const OneSeasonalMissionViewData* currentViewData = nullptr;
    std::optional<OneSeasonalMissionViewData::Reward> currentStepData;
    std::optional<bool> isPurchasedPremiumPassCache;
    int32_t lastCheckedTotalProgress = -1;

    void Setup(const OneSeasonalMissionViewData& viewData,
               SeasonalMissionRewardElementUI::OnClick onClickRewardIconAction,
               std::function<void()> onClickPassPurchaseButton);
    void UpdateRemainingTime(DateTime now);
    void ApplyPurchaseStatus(bool isPurchasedPremiumPassStatus);
    void ApplyCurrentStep(int32_t step);
    void ApplyTotalProgress(int32_t totalProgress);
    void UpdatePurchaseButtonPriceText(const std::string& text);
    void UpdatePurchaseButtonDesign(bool isPuchased, const std::string& text);
    void CleanUpCache();

    // The time-left line: the long form (days and "hh:mm:ss") above one whole day, else the
    // short form; a season already over reads as no time left.
    static std::string RemainingTimeText(DateTime end, DateTime now);
};

}  // namespace solvane
