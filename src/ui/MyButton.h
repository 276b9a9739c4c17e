#pragma once
// The button of every screen: a press-and-release scale animation, a dark cover for the
// disabled look that does not block clicks, a long tap that repeats the click or fires its own
// action, and one-pressed-button-at-a-time unless the buttons share a simultaneous group.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace solvane {

class BadgeSwitcher;

class MyButton : public engine::Selectable, public engine::IPointerClickHandler {
public:
    enum class SimultaneousGroup : std::int32_t {
        None = 0,
        SkillUse = 1,
        QuestLevelUp = 2,
        PlayerLevelUp = 3,
        PowerupLevelUp = 4,
        PlayerGachaButton = 5,
        Any = 9999,
    };

    MyButton();
    ~MyButton() override;

    engine::Image* dark = nullptr;
    engine::Tween tween;
    engine::Vector3 scale{1, 1, 1};
    SimultaneousGroup simultaneousGroup = SimultaneousGroup::None;
    bool isLongTap = false;
    bool hasLongTapEvent = false;
    bool isActedLongTapEvent = false;
    bool isPointerDown = false;
    float longTapCounter = 0;
    float longTapTime = 0.5f;
    float longTapSpeedCounter = 0;
    float longTapSpeed = 0.04f;
    engine::UIEvent<> onClick;
    std::optional<engine::UIEvent<>> onLongTap;

    // Every button whose press was accepted and whose click is not settled yet (process-wide).
    static std::vector<MyButton*>& processingButtons();

    void IsLongTap(bool value) { isLongTap = value; }
    void SetLongTapAction(std::function<void()> action);
    void SetScale(float x, float y, float z);
    void UpdateEnableUI(bool isEnabled);
    // The long-tap clock; the owning screen calls it once per frame while shown.
    void OnUpdate();
    void PointerDown();
    void PointerUp(bool isOutElastic);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnDeselect(engine::BaseEventData& e) override;
    virtual void initBtn();
    virtual void setBtn();
    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ScaleTo(engine::Vector3 target, float secs, engine::Ease ease);
};

// A row of tabs with one active index; inactive tabs show their dark cover.
class MyToggleGroup : public engine::Behaviour {
public:
    std::int32_t firstActiveIndex = 0;
    std::vector<MyButton*> toggles;
    std::function<void(std::int32_t)> onClick;
    std::int32_t currentActiveIndex = 0;

    void Setup(std::int32_t saveedIndex = 0);
    void OnToggled(std::int32_t i);
    void SetActiveToggleWithoutCallback(std::int32_t i);
    void UpdateUI();
    MyButton* GetToggle(std::int32_t index) const;
    std::int32_t CurrentActiveIndex() const { return currentActiveIndex; }
};

// One button flipping between an on and an off look.
class MyToggleButton : public engine::Behaviour {
public:
    MyButton* button = nullptr;
    engine::Image* onImg = nullptr;
    engine::Text* onText = nullptr;
    engine::Image* offImg = nullptr;
    engine::Text* offText = nullptr;
    bool isOn = false;
    std::function<void(bool)> OnClickCallBack;

    void Setup(std::function<void(bool)> callback, bool on);
    void UpdateToggle(bool on);
    void ChangeOn();
    void ChangeOff();
    void ChangeOnOff();
};

// The same with two images switched on and off.
class MyImageToggleButton : public engine::Behaviour {
public:
    MyButton* button = nullptr;
    engine::Image* onImg = nullptr;
    engine::Image* offImg = nullptr;
    bool isOn = false;
    std::function<void(bool)> OnClickCallBack;

    void Setup(std::function<void(bool)> callback, bool on);
    void UpdateToggle(bool on);
    void ChangeOn();
    void ChangeOff();
    void ChangeOnOff();
};

// A row of buttons of which exactly one is lit.
class MyOnceToggleButton : public engine::Behaviour {
public:
    std::vector<MyButton*> button;
    std::vector<engine::Image*> btnImgs;
    std::vector<engine::Text*> btnText;
    std::int32_t currentNo = 0;
    std::function<void(std::int32_t)> OnClickCallBack;

    void Setup(std::function<void(std::int32_t)> callback, std::int32_t no);
    void ChangeToggle(std::int32_t index);
};

// Makes the object a button whose own image takes the touches and shows the press.
MyButton* MakeImageButton(engine::GameObject* go);
// Presses a button as a finger would: only one that is shown and pressable answers.
void PressIfShown(MyButton* button);

}  // namespace solvane
