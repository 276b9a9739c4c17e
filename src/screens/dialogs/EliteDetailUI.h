#pragma once
// A soldier kind beside its elite variant, shown when the player taps the icon of an elite-up
// ability: both stand idle, the right one as the elite. OK closes it.
#include <memory>

#include "app/screens/ItemDetailScreens.h"
#include "ui/OverlayUI.h"

namespace engine {
class Transform;
}  // namespace engine

namespace solvane {

class CharaFlipAnimation;
class MyButton;
class PlayerViewUI;

class EliteDetailUI : public OverlayUI, public IEliteDetailUI {
public:
    // --- scene data ---
    PlayerViewUI* playerViewUI1 = nullptr;
    PlayerViewUI* playerViewUI2 = nullptr;
    MyButton* okBtn = nullptr;

    ~EliteDetailUI() override;
    std::string ScreenName() const override { return "EliteDetailUI"; }
    // Nothing for a row that is not a soldier ability.
    void UpdateUI(const RewardBase& rewardBase) override;
    void UpdateUI(const RewardBase* rewardBase);
    void Show() override { OverlayUI::Show(); }
    // The kind the views show (-1 before the first soldier ability).
    int shownIndex = -1;

    std::unique_ptr<CharaFlipAnimation> animation1;
    std::unique_ptr<CharaFlipAnimation> animation2;

protected:
    void OnDestroy() override;
};

// Builds the popup hidden under `parent` (the root UI; without one it is made undrawn) and
// registers it (scene row "EliteDetailUI").
EliteDetailUI* BuildEliteDetailUI(engine::Transform* parent);

}  // namespace solvane
