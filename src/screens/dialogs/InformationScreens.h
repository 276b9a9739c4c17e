#pragma once
// The information screens of the options: the terms, a page per button (the commerce-law page
// only in Japanese), and the credits roll, which scrolls its content at a set speed (five times
// as fast while a finger is down) and, once past its end, closes at the end of a touch. A run
// without a window closes the roll by itself after a few frames; in a window it rolls on.
#include <string>
#include <vector>

#include "app/MainParts.h"
#include "app/screens/InformationScreens.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;

class TermsUI : public OverlayUI, public ITermsUI {
public:
    ~TermsUI() override;

    // --- scene data ---
    std::vector<MyButton*> termsBtns;            // one per page
    std::vector<engine::GameObject*> termsObjs;  // the pages, in the buttons' order
    MyButton* commerce_btn = nullptr;            // the commerce-law page's button
    MyButton* closeBtn = nullptr;

    void Setup() override;
    void Show() override { OverlayUI::Show(); }
    // Shows page i alone.
    void OnClickTermsBtn(int i);

    std::string ScreenName() const override { return "TermsUI"; }

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;
};

class StaffRollUI : public OverlayUI, public IStaffRollUI {
public:
    static constexpr float kTouchSpeedUp = 5;

    ~StaffRollUI() override;

    // --- scene data ---
    engine::Image* background = nullptr;
    engine::RectTransform* content = nullptr;
    float speedY = 60;  // layout units a second; the sign is the direction
    float endY = 0;     // the content position past which the roll has ended

    void SetBackground(bool isOn) override;
    engine::Task<> ShowAsync() override;
    void Show() override { OverlayUI::Show(); }
    IStaffRollUI* InstantiateOn(OverlayStackUI& stack) override;
    engine::GameObject* sceneObject() override { return gameObject(); }
    // One frame of the roll: `touching` a finger is down, `released` the first touch ended.
    void Step(float deltaTime, bool touching, bool released);
    bool finished() const;

    std::string ScreenName() const override { return "StaffRollUI"; }

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;
    void Update() override;

private:
    UnwatchedAnswer timer_;
};

// Builds both hidden under `parent` (the root UI): the terms registered as `ITermsUI`, the roll
// (built from a template, so the hard ending can copy it onto its own stack) returned for the
// root UI to hold. Scene row "InformationScreens".
StaffRollUI* BuildInformationScreens(engine::Transform* parent);

}  // namespace solvane
