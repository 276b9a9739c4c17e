#pragma once
// The shared reward popup: a header, up to eight reward icons with their amounts (one a call,
// in call order, equal ids not merged) and an optional message line under them. It holds no
// rules: the flows fill it and show it; the player's tap anywhere closes it. Each showing is
// logged ("RewardGetUI: <id> x <amount>, ... / <message>") so headless checks read what a
// flow showed; nobody taps in a run without a window or a script, so there it closes itself
// after a few frames.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/RewardGetUI.h"
#include "foundation/BigInteger.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class ItemIconUI;
class RewardBase;

class RewardGetUI : public OverlayUI, public IRewardGetUI {
public:
    ~RewardGetUI() override;
    static constexpr int kSlots = 8;
    static constexpr const char* kFullLog = "{0}つ以上の報酬を表示できない.";

    // --- scene data ---
    engine::Text* headerTextUI = nullptr;
    std::vector<ItemIconUI*> itemIcons;
    // The sparkle shown while the popup opens (when it plays awake).
    engine::GameObject* particle = nullptr;
    engine::Text* rewardMsgText = nullptr;
    std::string sound = "se/quest-comp";
    bool isPlayAwake = true;

    int32_t currentIndex = 0;
    // What the filled slots show, in order (an id the master data does not know keeps its slot
    // with the amount alone).
    std::vector<std::pair<int32_t, BigInteger>> shownRewards;

    // How many times it was shown.
    int showCount = 0;

    int32_t rewardCount() const { return currentIndex; }

    void ClearUI() override;
    // After ClearUI, which resets the header.
    void SetHeader(const std::string& msg);
    void AddReward(int32_t rewardId, const BigInteger& value) override;
    void AddReward(const RewardBase* master, int32_t rewardId, const BigInteger& value);
    void SetRewardMsg(const std::string& msg) override;
    void Show() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }

    std::string ScreenName() const override { return "RewardGetUI"; }
    engine::Tween PlayShow() override;
    // How many times the particle played (a popup that does not play awake only fades in).
    int particlePlays = 0;

protected:
    void OnHidden() override;
    void OnDestroy() override;

private:
    UnwatchedAnswer timer_;
};

// Builds the popup hidden under `parent` (the root UI; none: unparented and undrawn, still
// closing itself) and registers it (scene row "RewardGetUI").
RewardGetUI* BuildRewardGetUI(engine::Transform* parent);

}  // namespace solvane
