#pragma once
// The prize roulette: a column of prize rows with a highlight that runs down it and a stop
// button. The screen only draws the rows and moves the highlight; the roulette flow picks the
// prize table and the prize, drives every step and grants what it lands on.
//
// Scripted play presses "roulette_stop". Unless a player watches the window (no script), the
// screen stops by itself 30 frames after it is shown. Built by the scene row "RouletteUI" on the
// root UI.
#include <functional>
#include <string>
#include <vector>

#include "app/screens/MissionScreens.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class ItemIconUI;
class MyButton;
class RewardBase;

// One prize: its icon, its name with the amount, and the highlight behind it.
class RouletteListUI : public engine::Behaviour {
public:
    engine::Text* itemText = nullptr;
    ItemIconUI* itemIconUI = nullptr;
    engine::Image* whiteBgImg = nullptr;

    void UpdateUI(const RewardBase* reward, const std::string& itemValue);
    void ShowWhiteImg();
    void HideWhiteImg();
    bool highlighted() const;
};

class RouletteUI : public OverlayUI, public IRouletteUI {
public:
    // One step of a blink, each way.
    static constexpr int kBlinkMillisecs = 250;

    ~RouletteUI() override;

    // --- scene data ---
    RouletteListUI* listUI = nullptr;  // the hidden template, kept under listPlace
    engine::Transform* listPlace = nullptr;
    MyButton* stopBtn = nullptr;
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;
    bool answerWhenNobodyCan = true;

    std::vector<engine::WeakRef<RouletteListUI>> list;

    std::string ScreenName() const override { return "RouletteUI"; }

    // --- IRouletteUI ---
    void Setup(std::function<void()> tapRoulette) override;
    void UpdateUI(const std::vector<const RouletteSampleMaster*>& rows,
                  const std::function<BigInteger(const RouletteSampleMaster&)>& calcValue) override;
    void Show() override { OverlayUI::Show(); }
    void Hide() override { OverlayUI::Hide(); }
    void Roulette(int index) override;
    engine::Task<> BlinkAsync(int index) override;

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    RouletteListUI* Row(int index) const;
    UnwatchedAnswer unwatched_;
};

// Builds the screen hidden under `parent` (the root UI) and registers it.
RouletteUI* BuildRouletteUI(engine::Transform* parent);

}  // namespace solvane
