#pragma once
// The announcement that the bar rose in level: the level change, the rewards of the new levels as
// icons, and a message line for each lodging expansion and each newly opened party slot. Built
// like the reward popup; it shows and closes, nothing more. Nobody may be there to close it (a
// run without a window, or a script that does not press "bar_level_up_close"): then it closes
// by itself a few frames after it opened.
#include <string>
#include <vector>

#include "app/screens/RosterScreens.h"
#include "foundation/BigInteger.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class ItemIconUI;
class MyButton;
class RewardBase;

class BarLevelUpUI : public OverlayUI, public IBarLevelUpUI {
public:
    static constexpr int kSlots = 6;

    // --- scene data ---
    engine::Text* headerTextUI = nullptr;
    std::vector<ItemIconUI*> itemIcons;
    engine::ParticleSystem* particle = nullptr;
    engine::Text* LevelUpText = nullptr;
    engine::Text* rewardMsgText = nullptr;
    std::string sound = "se/lvup";
    MyButton* closeButton = nullptr;
    engine::Text* closeText = nullptr;
    bool isPlayAwake = true;

    int currentIndex = 0;
    int rewardCount() const { return currentIndex; }

    std::string ScreenName() const override { return "BarLevelUpUI"; }
    void ClearUI() override;
    void SetHeader(const std::string& msg);
    void SetLevel(int32_t oldLevel, int32_t newLevel) override;
    void AddReward(int32_t rewardId, const BigInteger& value) override;
    void AddReward(const RewardBase* master, const BigInteger& value);
    engine::Task<> ShowAsync() override;
    engine::Tween PlayShow() override;

protected:
    void OnHidden() override;
    void OnDestroy() override;

private:
    void AppendLine(const std::string& line);
    UnwatchedAnswer answer_;
};

// Builds the popup hidden under `parent` (the root UI; without one it is made undrawn) and
// registers it (scene row "BarLevelUpUI").
BarLevelUpUI* BuildBarLevelUpUI(engine::Transform* parent);

}  // namespace solvane
