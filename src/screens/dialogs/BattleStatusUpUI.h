#pragma once
// The short banner over the soldier screens when a unique soldier's basic status rises (an
// inheritance item or a reinforcement): the status icon, the old and the new value and a sound.
// It hides itself 1.8 seconds after the last rise; a rise while it is shown updates it and starts
// the count again, so a burst of rises keeps it up with the latest values.
#include "app/screens/RosterScreens.h"
#include "ui/OverlayUI.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class BattleStatusUpUI : public OverlayUI, public IBattleStatusUpUI {
public:
    static constexpr float kShowSeconds = 1.8f;
    static constexpr float kFrameHeight = 120;
    static constexpr float kFrameShownHeight = 180;

    // --- scene data ---
    engine::Image* iconImage = nullptr;
    engine::Text* prevValueText = nullptr;
    engine::Text* nextValueText = nullptr;
    engine::RectTransform* frameImage = nullptr;
    engine::CanvasGroup* _contentCanvasGroup = nullptr;
    engine::RectTransform* overlay = nullptr;

    engine::Sequence _sequence;
    float showingTime = 0;

    std::string ScreenName() const override { return "BattleStatusUpUI"; }
    void ShowAndPlay(BattleStatusType type, double oldValue, double newValue) override;
    engine::Tween PlayShow() override;
    engine::Tween PlayHide() override;

protected:
    void Update() override;
};

// Builds the banner hidden under `parent` (the root UI; without one it is made undrawn) and
// registers it (scene row "BattleStatusUpUI").
BattleStatusUpUI* BuildBattleStatusUpUI(engine::Transform* parent);

}  // namespace solvane
