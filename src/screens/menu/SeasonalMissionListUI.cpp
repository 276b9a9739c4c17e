/*
 * Draws the season pass in three layers: the tab with its header texts, the track that creates and
 * stacks the steps, and each step with its two reward icons. Setup runs down these layers and
 * builds everything in a neutral state; purchase status and total progress are then pushed down
 * the same path. The tab remembers the last value of each push and ignores a repeat, and Setup
 * clears that memory because the steps are new. The current step must be applied before the total
 * progress, since the step's own bar is computed from it.
 */
#include "screens/menu/SeasonalMissionListUI.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/TimeSpan.h"
#include "masterdata/types/RarityType.h"
#include "missions/SeasonalMissionConst.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

// The icon grows to 1.08 in half a second and shrinks back in another half, so one full beat lasts
// a second.
constexpr float kSeasonPulseScale = 1.08f;
constexpr float kSeasonPulseSecs = 0.5f;

void SetSeasonShown(engine::GameObject* go, bool shown) {
    hud::SetActiveIfDiffers(go, shown);
}

// Assigns only a changed text, so a clock refreshed more often than once a second does not set the
// same words again.
void SetSeasonText(engine::Text* text, std::string_view value) {
    if (text && text->text() != value) text->AssignText(value);
}

std::string SeasonTwoDigits(int64_t v) {
    char buffer[8];
    // The remainder keeps the number to two digits, so it fits the buffer: 7 gives "07" and 24
    // gives "24".
    std::snprintf(buffer, sizeof buffer, "%02d", static_cast<int>(v % 100));
    return buffer;
}

// The reward of one lane on an icon: not tappable as an item, not greyed, stars shown, the frame
// of the step's view type; a tap calls back with the lane.
void SetupSeasonLane(SeasonalMissionItemIconControl* control, int32_t rewardId, int32_t value,
                     SeasonMissionRewardViewType viewType, std::function<void()> onTap) {
    if (!control || !control->itemIcon) return;
    ItemIconUI* icon = control->itemIcon;
    icon->Setup(rewardId, value, false, false, false,
                SeasonalMissionUtils::RewardType2Rarity(viewType));
    if (icon->myButton) {
        // The same icon may be set up again, so old listeners go first. An empty onTap leaves the
        // button with none.
        icon->myButton->onClick.RemoveAllListeners();
        if (onTap) icon->myButton->onClick.AddListener(std::move(onTap));
    }
}

}  // namespace

// --- one icon ------------------------------------------------------------------------------

void SeasonalMissionItemIconControl::SetLockBadgeVisibility(bool visible) {
    SetSeasonShown(lockImage, visible);
}

void SeasonalMissionItemIconControl::SetReceivedBadgeVisibility(bool visible) {
    SetSeasonShown(receivedMarkImage, visible);
}

// May be called with the same value again and again: a running pulse is left alone, so repeated
// progress updates do not make it jump back to its start.
void SeasonalMissionItemIconControl::SetIconReceivableActivity(bool activity) {
    SetSeasonShown(backLightObject, activity);
    engine::Transform* target = itemIcon ? itemIcon->transform() : nullptr;
    if (!target) return;
    if (activity) {
        if (pulse_.IsPlaying()) return;
        pulse_.Kill();
        // The pulse swings between the scale it starts from and 1.08, so it has to start from
        // exactly 1.
        target->SetLocalScale({1, 1, 1});
        // A loop count of -1 repeats without end, so the pulse stops only when it is killed.
        pulse_ = engine::TweenTo::LocalScale(target, kSeasonPulseScale, kSeasonPulseSecs)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo);
        return;
    }
    // The pulse can be stopped anywhere between 1 and 1.08, so the scale is put back by hand.
    pulse_.Kill();
    target->SetLocalScale({1, 1, 1});
}

void SeasonalMissionItemIconControl::OnDestroy() {
    // The endless pulse works on the icon's transform and must not outlive this control.
    pulse_.Kill();
}

// --- one step ------------------------------------------------------------------------------

void SeasonalMissionRewardElementUI::Setup(const OneSeasonalMissionViewData::Reward& data,
                                           OnClick onClickRewardIconAction) {
    // Keeps a copy, because the later status and progress calls read the conditions and received
    // flags from it.
    rewardData = data;
    // Makes the tap handler of one lane, telling the receiver which lane was tapped and on which
    // step. Without a callback it returns an empty function, which SetupSeasonLane takes as "no
    // listener".
    const auto tap = [this, onClickRewardIconAction](bool isNormal) -> std::function<void()> {
        if (!onClickRewardIconAction) return {};
        return [this, onClickRewardIconAction, isNormal] {
            onClickRewardIconAction(ActionContext{isNormal, this});
        };
    };
    SetupSeasonLane(normalRewardIcon, data.normalRewardId, data.normalValue, data.normalViewType,
                    tap(true));
    if (normalRewardIcon) {
        // The free lane needs no pass, so its lock is always off. The premium lane's badges wait
        // for ApplyPurchasedStatus.
        normalRewardIcon->SetLockBadgeVisibility(false);
        normalRewardIcon->SetReceivedBadgeVisibility(data.isReceivedNormalReward);
    }
    SetupSeasonLane(premiumRewardIcon, data.premiumRewardId, data.premiumValue,
                    data.premiumViewType, tap(false));
    // The step looks unreached until ApplyTotalProgress says otherwise.
    SetupStepIcon(false);
}

void SeasonalMissionRewardElementUI::ApplyPurchasedStatus(bool isPurchasedPremiumPass) {
    if (!premiumRewardIcon) return;
    premiumRewardIcon->SetLockBadgeVisibility(!isPurchasedPremiumPass);
    premiumRewardIcon->SetReceivedBadgeVisibility(rewardData.isReceivedPremiumReward);
}

void SeasonalMissionRewardElementUI::ApplyTotalProgress(int32_t totalProgress) {
    // Reaching the condition exactly is enough: with a total condition of 30, a progress of 29 is
    // not reached and 30 is.
    const bool notReached = totalProgress < rewardData.totalConditionValue;
    reached_ = !notReached;
    // Both icons are greyed until the step is reached, whether or not the reward was received.
    for (SeasonalMissionItemIconControl* control : {normalRewardIcon, premiumRewardIcon})
        if (control && control->itemIcon) control->itemIcon->SetDisableUI(notReached);
    if (normalRewardIcon)
        normalRewardIcon->SetIconReceivableActivity(!notReached &&
                                                    !rewardData.isReceivedNormalReward);
    if (premiumRewardIcon)
        premiumRewardIcon->SetIconReceivableActivity(!notReached &&
                                                     !rewardData.isReceivedPremiumReward);
    SetupStepIcon(!notReached);
}

float SeasonalMissionRewardElementUI::Height() const {
    const auto* rect = GetComponent<engine::RectTransform>();
    return rect ? rect->rect().height : 0.0f;
}

float SeasonalMissionRewardElementUI::GetHeightForProgress() const {
    // Goes by the step number, not by the place in the list. With a height of 100, step 1 counts
    // 50 and the others 100.
    return rewardData.step == 1 ? Height() / 2 : Height();
}

// Sets the flag in this step's own copy first, even when the icon is missing, so a later
// ApplyTotalProgress does not start the pulse again. The track's rewardDatas keep the flags they
// had at Setup.
void SeasonalMissionRewardElementUI::HandleReceivedReward(bool isNormalReward) {
    (isNormalReward ? rewardData.isReceivedNormalReward : rewardData.isReceivedPremiumReward) =
        true;
    SeasonalMissionItemIconControl* control = isNormalReward ? normalRewardIcon : premiumRewardIcon;
    if (!control) return;
    control->SetLockBadgeVisibility(false);
    control->SetReceivedBadgeVisibility(true);
    if (control->itemIcon) control->itemIcon->SetDisableUI(false);
    control->SetIconReceivableActivity(false);
}

void SeasonalMissionRewardElementUI::SetupStepIcon(bool isReachedStep) {
    if (stepIcon) {
        const engine::SpritePtr& sprite = isReachedStep ? reachStepSprite : nonReachStepSprite;
        if (stepIcon->sprite() != sprite) stepIcon->SetSprite(sprite);
    }
    SetSeasonText(stepText, std::to_string(rewardData.step));
}

// --- the track -----------------------------------------------------------------------------

void SeasonalMissionRewardContent::CleanUp() {
    // Destroys the step objects and sets the heights back to zero, as Setup adds to them from
    // there.
    for (SeasonalMissionRewardElementUI* element : elementUIs)
        if (element) engine::Object::Destroy(element->gameObject());
    elementUIs.clear();
    rewardDatas.clear();
    sumElementsHeight = 0;
    sumAdjustsHeight = 0;
}

void SeasonalMissionRewardContent::Setup(
    const std::vector<OneSeasonalMissionViewData::Reward>& datas,
    const SeasonalMissionRewardElementUI::OnClick& onClickRewardIconAction) {
    // Starting from an empty track lets Setup be called again for another season without leaving
    // old steps behind.
    CleanUp();
    engine::Transform* parent = content ? content : transform();
    for (const OneSeasonalMissionViewData::Reward& data : datas) {
        SeasonalMissionRewardElementUI* element = stepTemplate ? stepTemplate(parent) : nullptr;
        // A step that could not be built is left out of both lists and of the height, so
        // elementUIs and rewardDatas keep matching indices.
        if (!element) continue;
        element->Setup(data, onClickRewardIconAction);
        // The steps stand one under the other below the top inset.
        if (auto* rect = element->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(
                {rect->anchoredPosition().x, -(topInset + sumElementsHeight +
                                               static_cast<float>(elementUIs.size()) * spacing)});
        // Added only after placing, because the offset above counts the steps before this one.
        // With steps 100 high, an inset of 10 and a spacing of 4, they stand at -10, -114 and
        // -218.
        elementUIs.push_back(element);
        rewardDatas.push_back(data);
        sumElementsHeight += element->Height();
    }
    sumAdjustsHeight = topInset + bottomInset + spacing;
    // Both bars get the height that ApplyTotalProgress divides by, so its fill fraction fits them.
    for (engine::Image* image : {progressBarBackImage, progressBarFillImage}) {
        auto* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
        if (rect) rect->SetSizeDelta({rect->sizeDelta().x, sumHeight()});
    }
    if (auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetSizeDelta({rect->sizeDelta().x, sumHeight()});
}

void SeasonalMissionRewardContent::ApplyPurchasedStatus(bool isPurchasedPremiumPass) {
    for (SeasonalMissionRewardElementUI* element : elementUIs)
        if (element) element->ApplyPurchasedStatus(isPurchasedPremiumPass);
}

// Spends the progress step by step and adds up the height it covers. With needs of 10 and 20,
// steps 100 high and a progress of 20, step 1 is full and adds 50, step 2 is half full and adds
// 50. The bar is then filled to 100 of the whole track height.
void SeasonalMissionRewardContent::ApplyTotalProgress(int32_t totalProgress) {
    int64_t remaining = totalProgress;
    float filled = 0;
    bool allFull = true;
    for (SeasonalMissionRewardElementUI* element : elementUIs) {
        if (!element) continue;
        element->ApplyTotalProgress(totalProgress);
        const int32_t need = element->rewardData.oneConditionValue;
        float ratio = 1;
        // After the step in progress `remaining` goes below zero, and the clamp below turns that
        // into 0 for the later steps. A need of 0 must not be divided by.
        if (remaining < need)
            ratio = need > 0 ? static_cast<float>(remaining) / static_cast<float>(need) : 0.0f;
        ratio = std::clamp(ratio, 0.0f, 1.0f);
        filled += ratio * element->GetHeightForProgress();
        allFull = allFull && ratio >= 1;
        remaining -= need;
    }
    if (!progressBarFillImage) return;
    const float total = sumHeight();
    // The steps' shares add up to less than the track height, since step 1 counts half and the
    // insets are not included. A finished track is therefore set to 1 directly.
    progressBarFillImage->SetFillAmount(allFull ? 1.0f : (total > 0 ? filled / total : 0.0f));
}

// Searches by step number and gives null when the track has no such step.
SeasonalMissionRewardElementUI* SeasonalMissionRewardContent::ElementOfStep(int32_t step) const {
    for (SeasonalMissionRewardElementUI* element : elementUIs)
        if (element && element->rewardData.step == step) return element;
    return nullptr;
}

// --- the tab -------------------------------------------------------------------------------

void SeasonalMissionListUI::CleanUpCache() {
    // The empty optionals and -1 stand for "nothing applied yet", so the first push after Setup
    // gets through, even a progress of 0 or a status of false.
    isPurchasedPremiumPassCache.reset();
    currentStepData.reset();
    lastCheckedTotalProgress = -1;
}

void SeasonalMissionListUI::Setup(const OneSeasonalMissionViewData& viewData,
                                  SeasonalMissionRewardElementUI::OnClick onClickRewardIconAction,
                                  std::function<void()> onClickPassPurchaseButton) {
    CleanUpCache();
    // Only the address is kept, and UpdateRemainingTime reads the end date through it, so the
    // caller's view data must stay alive as long as the tab uses it.
    currentViewData = &viewData;
    hud::SetText(seasonNameText, viewData.seasonNameLocalization.GetLocalize());
    hud::SetText(conditionNameText, viewData.progressNameText);
    hud::SetText(totalProgressKeyText, viewData.totalProgressNameText);
    if (content) content->Setup(viewData.rewards, onClickRewardIconAction);
    if (purchaseButton) {
        purchaseButton->onClick.RemoveAllListeners();
        if (onClickPassPurchaseButton)
            purchaseButton->onClick.AddListener(std::move(onClickPassPurchaseButton));
    }
}

std::string SeasonalMissionListUI::RemainingTimeText(DateTime end, DateTime now) {
    // An end date in the past gives a negative span, which is held at 0 and reads 00:00:00.
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>((end - now).TotalSeconds()));
    // The hours are passed in because the long form shows the hours left within the day and the
    // short form all of them.
    const auto clock = [left](int64_t hours) {
        return SeasonTwoDigits(hours) + ":" + SeasonTwoDigits(left / 60 % 60) + ":" +
               SeasonTwoDigits(left % 60);
    };
    // For example, 90061 seconds are 1 day and 01:01:01, while 86399 seconds read 23:59:59 in the
    // short form.
    if (left > 86400)
        return hud::LocalizedFormat(SeasonalMissionConst::LocalizeKey::ListUI_RemainingTime_Long,
                                    {left / 86400, clock(left / 3600 % 24)});
    // Exactly one day left reads 24:00:00, not a clock run out.
    return hud::LocalizedFormat(SeasonalMissionConst::LocalizeKey::ListUI_RemainingTime_Short,
                                {clock(left / 3600)});
}

void SeasonalMissionListUI::UpdateRemainingTime(DateTime now) {
    if (!currentViewData) return;
    SetSeasonText(periodOfTimeText, RemainingTimeText(currentViewData->endDateTime, now));
}

void SeasonalMissionListUI::ApplyPurchaseStatus(bool isPurchasedPremiumPassStatus) {
    // An empty cache equals neither true nor false, so the first call after Setup always goes on.
    if (isPurchasedPremiumPassCache == isPurchasedPremiumPassStatus) return;
    if (purchaseStatusImage)
        purchaseStatusImage->SetSprite(isPurchasedPremiumPassStatus
                                           ? purchaseStatusSprite_purchased
                                           : purchaseStatusSprite_nonPurchase);
    isPurchasedPremiumPassCache = isPurchasedPremiumPassStatus;
    if (content) content->ApplyPurchasedStatus(isPurchasedPremiumPassStatus);
}

// Looks the step up among the track's data, so the track must be set up first. A step that is not
// found leaves no current step: the number text stays as it was, and ApplyTotalProgress leaves the
// step's bar and text alone.
void SeasonalMissionListUI::ApplyCurrentStep(int32_t step) {
    if (currentStepData && currentStepData->step == step) return;
    currentStepData.reset();
    if (content)
        for (const OneSeasonalMissionViewData::Reward& reward : content->rewardDatas)
            if (reward.step == step) {
                currentStepData = reward;
                break;
            }
    if (currentStepData) hud::SetText(currentStepNumText, std::to_string(currentStepData->step));
}

void SeasonalMissionListUI::ApplyTotalProgress(int32_t totalProgress) {
    // An unchanged total returns here even if the step has changed since, so a new step has to be
    // applied before the new total.
    if (totalProgress == lastCheckedTotalProgress) return;
    lastCheckedTotalProgress = totalProgress;
    hud::SetText(totalProgressValueText, std::to_string(totalProgress));
    if (content) content->ApplyTotalProgress(totalProgress);
    if (!currentStepData) return;
    const int32_t need = currentStepData->oneConditionValue;
    // Progress inside the current step: with a need of 20, a total condition of 30 and a progress
    // of 25, it is 20 + 25 - 30 = 15. The text reads "15 / 20" and the bar fills to 0.75. The sum
    // is done in 64 bits so that large values do not overflow.
    const int64_t within = static_cast<int64_t>(need) + totalProgress -
                           static_cast<int64_t>(currentStepData->totalConditionValue);
    if (currentStepBarFillImage)
        currentStepBarFillImage->SetFillAmount(
            need > 0 ? std::clamp(static_cast<float>(within) / static_cast<float>(need), 0.0f, 1.0f)
                     : 0.0f);
    hud::SetText(currentStepProgressText, std::to_string(within) + " / " + std::to_string(need));
}

void SeasonalMissionListUI::UpdatePurchaseButtonPriceText(const std::string& text) {
    hud::SetText(purchasePriceText, text);
}

void SeasonalMissionListUI::UpdatePurchaseButtonDesign(bool isPuchased, const std::string& text) {
    // Once the pass is bought the button can no longer be pressed; its wording comes from the
    // caller.
    if (purchaseButton) purchaseButton->SetInteractable(!isPuchased);
    hud::SetText(purchaseButtonText, text);
}

}  // namespace solvane
