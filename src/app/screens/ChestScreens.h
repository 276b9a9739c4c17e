#pragma once
// What a chest opening shows: the material chest screen, the artifact chest screen, the epic
// reveal, the choice of three, the key dialog, the multiple-draw screen of the secret-boss chests
// and the multiple-reward popup. Each screen that ends with a choice answers one
// `ChooseBtnResult`; its buttons (OK, next, exit, the ad) are bound to one `AdsOrOkChooseFlow`
// (ui/AdsOrOkChooseFlow.h) per wait. With a screen missing the opening goes on as if OK was
// pressed at once (a headless test without a scene).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/RewardGetMultipleScreen.h"
#include "engine/Task.h"
#include "foundation/BigInteger.h"

namespace solvane {

class Main;
class RewardBase;
class RewardSampler;

// The answer of a choice screen. On the chest screens Ok0 is OK and Ok1 the next chest.
enum class ChooseBtnResult : int32_t {
    None = -1,
    Ok0 = 0,
    Ok1 = 1,
    Ok2 = 2,
    Ok3 = 3,
    Ok4 = 4,
    Ok5 = 5,
    Exit = 50,
    PlayAds = 98,
    PlayAdsUsingMagicKey = 99,
};

inline const char* ChooseBtnResultName(ChooseBtnResult result) {
    switch (result) {
        case ChooseBtnResult::None:
            return "None";
        case ChooseBtnResult::Ok0:
            return "Ok0";
        case ChooseBtnResult::Ok1:
            return "Ok1";
        case ChooseBtnResult::Ok2:
            return "Ok2";
        case ChooseBtnResult::Ok3:
            return "Ok3";
        case ChooseBtnResult::Ok4:
            return "Ok4";
        case ChooseBtnResult::Ok5:
            return "Ok5";
        case ChooseBtnResult::Exit:
            return "Exit";
        case ChooseBtnResult::PlayAds:
            return "PlayAds";
        case ChooseBtnResult::PlayAdsUsingMagicKey:
            return "PlayAdsUsingMagicKey";
    }
    return "?";
}

// The material chest screen (ChestUI): one row per material drawn, an ad for one more, next.
class IChestUI {
public:
    virtual ~IChestUI() = default;
    virtual void Setup() = 0;
    virtual void ClearUI() = 0;
    virtual void SetEachChestIcon(const std::string& iconKey) = 0;
    virtual void AdjustmentHeader() = 0;
    // One result row: the amount gained and the amount now held.
    virtual void AddLog(const RewardBase& reward, const BigInteger& amount,
                        const BigInteger& held) = 0;
    virtual void ActiveAdsButton() = 0;
    virtual void InActiveAdsButton() = 0;
    // The next button and its long-tap hint.
    virtual void SetNextBtn(bool show, bool showLongTapHint) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Ok0 (OK), Ok1 (next), PlayAds / PlayAdsUsingMagicKey (the add-material ad).
    virtual engine::Task<ChooseBtnResult> WaitForInputAsync(Main* main) = 0;
};

// The artifact chest screen (ArtifactChestUI): one artifact with OK, next and the redraw ad.
class IArtifactChestUI {
public:
    virtual ~IArtifactChestUI() = default;
    virtual void Setup() = 0;
    virtual void SetEachChestIcon(const std::string& iconKey) = 0;
    virtual void AdjustmentHeader() = 0;
    virtual void UpdateUI(int32_t rewardId, bool isRedraw, bool hasNext) = 0;
    // The redraws left; the ad button is disabled at 0.
    virtual void UpdateRedrawNumText(int32_t redrawNum) = 0;
    virtual void SetNextBtn(bool show, bool showLongTapHint) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Ok0 (OK), Ok1 (next), PlayAds / PlayAdsUsingMagicKey (the redraw ad).
    virtual engine::Task<ChooseBtnResult> WaitForInputAsync(Main* main) = 0;
};

// The reveal of an Illusion or God artifact (EpicUI): OK only.
class IEpicUI {
public:
    virtual ~IEpicUI() = default;
    virtual void SetEachChestIcon(const std::string& iconKey) = 0;
    virtual void AdjustmentHeader() = 0;
    virtual void UpdateUI(int32_t rewardId, bool isRedraw, bool hasNext) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual engine::Task<ChooseBtnResult> WaitForInputAsync(int32_t rewardId, Main* main) = 0;
};

// The choice of three (ChooseArtifactChestUI): one tapped candidate, or all after its ad.
class IChooseArtifactChestUI {
public:
    struct Choice {
        bool continueOpening = false;  // the continue toggle
        std::vector<int32_t> chosen;
    };
    virtual ~IChooseArtifactChestUI() = default;
    virtual void SetChestIcon(const std::string& iconKey) = 0;
    virtual engine::Task<Choice> WaitForChoose(std::vector<int32_t> candidates, Main* main) = 0;
};

// The key dialog of a locked chest (LockedChestUI): Ok0 uses a key, Exit tries to break it.
class ILockedChestUI {
public:
    virtual ~ILockedChestUI() = default;
    virtual void UpdateUI(int32_t chestType) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual engine::Task<ChooseBtnResult> WaitForInputAsync(Main* main) = 0;
};

// The multiple-draw screen of the secret-boss chests (SecretBossRewardUI). The player draws one
// reward at a time (OnNext) or lets the rest draw by themselves (OnSkip).
class ISecretBossRewardUI {
public:
    virtual ~ISecretBossRewardUI() = default;
    virtual void Setup(Main* main) = 0;
    virtual void SetCallbacks(std::function<void()> onNext, std::function<void()> onSkip) = 0;
    virtual void UpdateUI(RewardSampler& sampler) = 0;
    virtual void StartDrawFlow() = 0;
    virtual void Show() = 0;
    // A null reward is a draw that gave nothing.
    virtual void PlayAddArtifact(const RewardBase* reward) = 0;
    virtual void SkipPlayAddArtifact(const RewardBase* reward) = 0;
    virtual void PlayLastArtifact(const RewardBase* reward) = 0;
    virtual bool IsShowing() const = 0;
};

}  // namespace solvane
