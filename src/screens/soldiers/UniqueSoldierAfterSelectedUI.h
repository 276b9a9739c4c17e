#pragma once
// The welcome after an employment: the new soldier's standing picture, name, title and stars come
// in with a short animation and the soldier says a first-meeting line. A tap during the animation
// shows its end at once; a tap after it closes the screen, which ends the recruit flow's wait.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/BarScreens.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;
class RarityStarUI;

class UniqueSoldierAfterSelectedUI : public OverlayUI, public IUniqueSoldierAfterSelectedUI {
public:
    // How far the name block rises into its place, and how long the name and the message take.
    static constexpr float kNameRise = 150;
    static constexpr float kFadeSeconds = 0.5f;
    // Where the refined stars start and how far the outer ones rise.
    static constexpr float kStarBaseX = -170;
    static constexpr float kStarOffsetY = -5;

    // --- scene data ---
    engine::Text* msgText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* nickNameText = nullptr;
    RarityStarUI* starUI = nullptr;
    engine::GameObject* closeTextObj = nullptr;
    engine::Transform* characterPlace = nullptr;
    engine::CanvasGroup* msgCg = nullptr;
    engine::CanvasGroup* nameCg = nullptr;
    MyButton* tapButton = nullptr;
    // Texts and their keys, resolved each time the screen is shown.
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;
    // Where the first-meeting line is drawn from; none: the presentation's generator.
    engine::RandomGenerator* random = nullptr;

    // --- state ---
    engine::Tween nametween;
    engine::Sequence startween;
    engine::Tween msgtween;
    bool isAnimation = false;

    std::string ScreenName() const override { return "UniqueSoldierAfterSelectedUI"; }
    using OverlayUI::Setup;  // the overlay stack it shows on

    // Shows the screen, fills it with the soldier and completes once it is hidden again.
    engine::Task<> ShowAsync(const UniqueSoldierData& soldier) override;
    void UpdateUI(const UniqueSoldierData& soldier);
    void SkipAnimationOrHide();

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void KillAnimations();
    void EndAnimation();
    void OfferScriptButtons(bool shown);
    float nameBaseY_ = 0;
    bool nameBaseKnown_ = false;
    UnwatchedAnswer timer_;
};

// Builds the welcome screen hidden under `parent` (the root UI; the scene row
// "UniqueSoldierAfterSelectedUI") and registers it.
UniqueSoldierAfterSelectedUI* BuildUniqueSoldierAfterSelectedUI(engine::Transform* parent);

}  // namespace solvane
