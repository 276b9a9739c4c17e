#pragma once
// The popup for long reward lists: a header, up to twenty reward icons, the close hint and,
// for a burial, the bar's experience gauge filling level by level. Chest openings show it
// plainly. While the gauge runs the input is locked, so the player closes it only afterwards.
// Each showing is logged as before ("RewardGetMultipleUI: <header> / <id> x <n>, ...", or one
// "RewardGetMultipleUI: reward <id> x<n>" a reward and "... bar experience E + A"); nobody taps
// in a run without a window, or a script (which presses "reward_multiple_close"), so there it
// closes itself after a few frames and the gauge is not waited for.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/RewardGetMultipleScreen.h"
#include "foundation/BigInteger.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class FillLevelBarUI;
class ItemIconUI;

class RewardGetMultipleUI : public OverlayUI, public IRewardGetMultipleUI {
public:
    ~RewardGetMultipleUI() override;
    static constexpr int kSlots = 20;
    static constexpr float kTapOrSecs = 1.2f;

    // --- scene data ---
    engine::Text* headerTextUI = nullptr;
    engine::Text* footerTextUI = nullptr;
    std::vector<ItemIconUI*> itemIcons;
    engine::GameObject* particle = nullptr;
    std::string sound = "se/quest-comp";
    FillLevelBarUI* fillLevelBarUI = nullptr;
    bool isPlayAwake = true;

    int32_t currentIndex = 0;
    std::vector<std::pair<int32_t, BigInteger>> shownRewards;
    int particlePlays = 0;

    void ClearUI() override;
    void SetHeader(const std::string& msg) override;
    void AddReward(int32_t rewardId, const BigInteger& value) override;
    engine::Task<> ShowAsync() override;
    engine::Task<> ShowAndLevelUpBarAnimationAsync(int32_t curExp, int32_t addExp) override;

    std::string ScreenName() const override { return "RewardGetMultipleUI"; }
    engine::Tween PlayShow() override;

protected:
    void OnHidden() override;
    void OnDestroy() override;

private:
    // Shows the popup with the close offered to a script and the unwatched close started.
    void ShowClosable();
    UnwatchedAnswer timer_;
};

// Builds the popup hidden under `parent` (none: unparented and undrawn, still closing itself)
// and registers it (scene row "RewardGetMultipleUI").
RewardGetMultipleUI* BuildRewardGetMultipleUI(engine::Transform* parent);

}  // namespace solvane
