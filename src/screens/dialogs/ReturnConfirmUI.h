#pragma once
// The confirmation of a voluntary return to town: what the return pays as a strip of icons (the
// chests joined into one), the ad and first-return bonus lines, the ad button that raises the
// payout, and the return and close buttons. It shows and calls back; what a return pays and what
// the ad does belong to the return flow.
//
// Nobody may be there to answer (a run without a window, or a script that does not press): then
// the screen closes by itself a few frames after it opened, as a player taking no return would.
// A script presses "return_confirm", "return_ads" and "return_close".
#include <functional>
#include <string>

#include "app/screens/RunEndScreens.h"
#include "engine/Task.h"
#include "screens/dialogs/ReturnConfirmContent.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class AdsButton;
class HorizontalRewardsUI;
class MyButton;

class ReturnConfirmUI : public OverlayUI, public IReturnConfirmUI {
public:
    static constexpr int kRewardSlots = 5;

    // --- scene data ---
    AdsButton* adsButton = nullptr;
    HorizontalRewardsUI* horizontalRewardsUI = nullptr;
    engine::Text* firstBonusTextUI = nullptr;
    MyButton* okButton = nullptr;
    MyButton* closeButton = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* okText = nullptr;
    engine::Text* closeText = nullptr;

    std::function<void()> onOk;
    std::function<engine::Task<>()> playAds;
    // What the last UpdateUI showed.
    ReturnConfirmContent content;

    std::string ScreenName() const override { return "ReturnConfirmUI"; }
    void Setup(std::function<void()> onOkAction,
               std::function<engine::Task<>()> playAdsAction) override;
    void UpdateUI(const RebirthRewards& rebirthRewards, bool isAds, bool isFirstReturn) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }
    void OnOkPressed();
    void OnPlayAdsPressed();

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    UnwatchedAnswer answer_;
};

// Builds the screen hidden under `parent` (the root UI; without one it is made undrawn, so the
// flows behave the same headless) and registers it (scene row "ReturnConfirmUI").
ReturnConfirmUI* BuildReturnConfirmUI(engine::Transform* parent);

}  // namespace solvane
