/*
 * Runs the press life cycle of a button and builds tab groups and toggles on its click event. A
 * press enters the button in a process-wide set and shrinks it; the click is honoured only if the
 * button is still in that set. That is how one click cancels other held buttons: it takes them
 * out, so their own clicks find nothing to settle. A per-frame clock handles held presses and
 * shares the pointer and long-tap flags with the pointer handlers. The toggle classes listen
 * through weak references, so a click that outlives its owner does nothing.
 */
#include "ui/MyButton.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/tween/TweenShortcuts.h"

namespace solvane {

namespace {

// Also the length of the plain, non-elastic return in PointerUp.
constexpr float kPressSecs = 0.16f;
constexpr float kElasticReleaseSecs = 0.64f;
constexpr float kPressedScale = 0.95f;

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// The set behind MyButton::processingButtons, in a service slot so that resetting the process
// state between tests empties it.
struct ProcessingButtons {
    std::vector<MyButton*> buttons;
};

// Compares pointers without following them, so a destructor can use it. A button that is not in
// the set leaves it unchanged.
void Remove(std::vector<MyButton*>& set, MyButton* button) {
    set.erase(std::remove(set.begin(), set.end(), button), set.end());
}
bool Contains(const std::vector<MyButton*>& set, const MyButton* button) {
    return std::find(set.begin(), set.end(), button) != set.end();
}

void SetActiveIfDiffers(engine::Component* c, bool active) {
    if (c && c->gameObject()->activeSelf() != active) c->gameObject()->SetActive(active);
}
void SetColour(engine::Graphic* g, engine::Color colour) {
    if (g) g->SetColor(colour);
}

}  // namespace

// An empty service slot means the state was reset or never set up, so the static storage is
// cleared before it is registered again. Without the clear, buttons from before the reset would
// still count as pressed.
std::vector<MyButton*>& MyButton::processingButtons() {
    static ProcessingButtons storage;
    if (!engine::Service<ProcessingButtons>::Find()) {
        storage.buttons.clear();
        engine::Service<ProcessingButtons>::Set(&storage);
    }
    return storage.buttons;
}

MyButton::MyButton() = default;

MyButton::~MyButton() {
    // Looks the slot up directly instead of calling processingButtons(), which would register the
    // set again just to remove from it.
    if (auto* slot = engine::Service<ProcessingButtons>::Find()) Remove(slot->buttons, this);
}

void MyButton::Awake() {
    Selectable::Awake();
    // Zero seconds makes ScaleTo set the scale at once, with no tween.
    ScaleTo(scale, 0, engine::Ease::Unset);
}

void MyButton::OnDestroy() {
    if (auto* slot = engine::Service<ProcessingButtons>::Find()) Remove(slot->buttons, this);
}

// Does not stop a running tween itself; PointerDown and PointerUp kill the old one first, so that
// two tweens do not drive the same transform.
void MyButton::ScaleTo(engine::Vector3 target, float secs, engine::Ease ease) {
    if (secs <= 0) {
        transform()->SetLocalScale(target);
        return;
    }
    tween = engine::TweenTo::LocalScale(transform(), target, secs);
    tween.SetEase(ease);
}

// Replaces any earlier action. Setting hasLongTapEvent switches OnUpdate from repeating the click
// to firing this action, but isLongTap must also be true or the clock never runs.
void MyButton::SetLongTapAction(std::function<void()> action) {
    if (!onLongTap) onLongTap.emplace();
    onLongTap->RemoveAllListeners();
    onLongTap->AddListener(std::move(action));
    hasLongTapEvent = true;
}

void MyButton::SetScale(float x, float y, float z) {
    scale = {x, y, z};
    // A tween left running would carry the transform on to a size based on the old scale.
    if (tween.IsActive()) tween.Kill(false);
    transform()->SetLocalScale(scale);
}

// Changes the cover alone; whether the button is interactable stays as it was.
void MyButton::UpdateEnableUI(bool isEnabled) {
    SetActiveIfDiffers(dark, !isEnabled);
}

// Two clocks in a row: longTapCounter must pass longTapTime before longTapSpeedCounter starts to
// count towards longTapSpeed. With the defaults and frames of 1/60 s, nothing happens until 0.5 s
// is passed; then the third frame reaches 0.05 s, exceeds 0.04 and fires, and the repeat follows
// every three frames.
void MyButton::OnUpdate() {
    if (!isLongTap || !isPointerDown) return;
    longTapCounter += engine::Time::deltaTime();
    if (!(longTapCounter > longTapTime)) return;
    longTapSpeedCounter += engine::Time::deltaTime();
    if (!(longTapSpeedCounter > longTapSpeed)) return;
    longTapSpeedCounter = 0;
    if (!IsInteractable()) return;
    if (hasLongTapEvent) {
        if (onLongTap) onLongTap->Invoke();
        // Makes OnPointerClick ignore the release that ends this hold. Clearing isPointerDown
        // stops the clock, so the action fires once per press.
        isActedLongTapEvent = true;
        isPointerDown = false;
    } else {
        onClick.Invoke();
    }
}

void MyButton::PointerDown() {
    // Both clocks and the acted flag restart here, before the interactable check, so nothing from
    // the last hold leaks into this one.
    longTapSpeedCounter = 0;
    longTapCounter = 0;
    isActedLongTapEvent = false;
    isPointerDown = true;
    if (!IsInteractable()) return;
    auto& set = processingButtons();
    // Keeps each button in the set at most once.
    if (!Contains(set, this)) set.push_back(this);
    if (tween.IsActive()) tween.Kill(false);
    // The target comes from the stored scale, not the current one, so quick repeated presses do
    // not shrink the button further: a scale of 1 goes to 0.95 each time.
    ScaleTo(scale * kPressedScale, kPressSecs, engine::Ease::Unset);
}

// Leaves the processing set and isActedLongTapEvent alone, because OnPointerClick still reads both
// after the release.
void MyButton::PointerUp(bool isOutElastic) {
    isPointerDown = false;
    if (tween.IsActive()) tween.Kill(false);
    if (isOutElastic) {
        ScaleTo(scale, kElasticReleaseSecs, engine::Ease::OutElastic);
    } else {
        ScaleTo(scale, kPressSecs, engine::Ease::Unset);
    }
}

void MyButton::OnPointerDown(engine::PointerEventData& e) {
    if (IsInteractable()) PointerDown();
    Selectable::OnPointerDown(e);
}
void MyButton::OnPointerUp(engine::PointerEventData& e) {
    // A real release bounces back; leaving the button, or being cancelled by another click, uses
    // the short plain return.
    PointerUp(true);
    Selectable::OnPointerUp(e);
}
void MyButton::OnPointerExit(engine::PointerEventData& e) {
    PointerUp(false);
    Selectable::OnPointerExit(e);
}
void MyButton::OnDeselect(engine::BaseEventData& e) {
    isPointerDown = false;
    Selectable::OnDeselect(e);
}
void MyButton::OnDisable() {
    isPointerDown = false;
    Selectable::OnDisable();
}

void MyButton::initBtn() {
    gameObject()->SetActive(false);
}
void MyButton::setBtn() {
    gameObject()->SetActive(true);
}

void MyButton::OnPointerClick(engine::PointerEventData& /*e*/) {
    if (isActedLongTapEvent) return;
    auto& set = processingButtons();
    // Not being in the set means that the press was never accepted or that another button's click
    // cancelled it.
    if (!IsInteractable() || !Contains(set, this)) {
        Remove(set, this);
        return;
    }
    Remove(set, this);
    // Works on a copy, newest press first, because Remove changes the set inside the loop.
    std::vector<MyButton*> others(set.rbegin(), set.rend());
    for (MyButton* other : others) {
        if (simultaneousGroup == SimultaneousGroup::Any) continue;
        // The clicked button's group decides. SkillUse spares other held SkillUse buttons but
        // cancels a QuestLevelUp one; None cancels them all, even others with None; Any cancels
        // none.
        if (simultaneousGroup != SimultaneousGroup::None &&
            simultaneousGroup == other->simultaneousGroup)
            continue;
        other->PointerUp(false);
        Remove(set, other);
    }
    // Runs last, so listeners see a set that is already settled.
    onClick.Invoke();
}

// ---------------------------------------------------------------- MyToggleGroup

void MyToggleGroup::Setup(std::int32_t saveedIndex) {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (!toggles[i]) continue;
        const auto index = static_cast<std::int32_t>(i);
        engine::WeakRef<MyToggleGroup> self = this;
        toggles[i]->onClick.AddListener([self, index] {
            if (auto* group = self.get()) group->OnToggled(index);
        });
    }
    // Zero counts as no saved index: with firstActiveIndex 2, Setup(0) opens 2 and Setup(1) opens
    // 1.
    currentActiveIndex = saveedIndex != 0 ? saveedIndex : firstActiveIndex;
    // The callback runs during Setup too, and before the covers are redrawn, so an index that it
    // changes is the one UpdateUI shows.
    if (onClick) onClick(currentActiveIndex);
    UpdateUI();
}

void MyToggleGroup::OnToggled(std::int32_t i) {
    currentActiveIndex = i;
    if (onClick) onClick(i);
    UpdateUI();
}

void MyToggleGroup::SetActiveToggleWithoutCallback(std::int32_t i) {
    currentActiveIndex = i;
    UpdateUI();
}

// An index outside the list matches no toggle and leaves all of them dark.
void MyToggleGroup::UpdateUI() {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i])
            SetActiveIfDiffers(toggles[i]->dark,
                               static_cast<std::int32_t>(i) != currentActiveIndex);
    }
}

MyButton* MyToggleGroup::GetToggle(std::int32_t index) const {
    // The sign is tested before the cast, which would turn -1 into a huge value. The entry
    // returned can itself be null.
    if (index < 0 || static_cast<std::size_t>(index) >= toggles.size()) return nullptr;
    return toggles[static_cast<std::size_t>(index)];
}

// ---------------------------------------------------------------- toggle buttons

void MyToggleButton::Setup(std::function<void(bool)> callback, bool on) {
    OnClickCallBack = std::move(callback);
    if (button) {
        // Keeps a second Setup from flipping twice per click, but also drops listeners that others
        // put on this button.
        button->onClick.RemoveAllListeners();
        engine::WeakRef<MyToggleButton> self = this;
        button->onClick.AddListener([self] {
            if (auto* t = self.get()) t->ChangeOnOff();
        });
    }
    UpdateToggle(on);
}
// Sets state and look without calling OnClickCallBack; only ChangeOnOff reports.
void MyToggleButton::UpdateToggle(bool on) {
    isOn = on;
    if (on)
        ChangeOn();
    else
        ChangeOff();
}
void MyToggleButton::ChangeOn() {
    SetColour(onImg, kWhite);
    SetColour(onText, kWhite);
    SetColour(offImg, kGrey);
    SetColour(offText, kGrey);
}
void MyToggleButton::ChangeOff() {
    SetColour(onImg, kGrey);
    SetColour(onText, kGrey);
    SetColour(offImg, kWhite);
    SetColour(offText, kWhite);
}
void MyToggleButton::ChangeOnOff() {
    if (isOn)
        ChangeOff();
    else
        ChangeOn();
    // Flipped before the callback, so code that reads isOn there sees the new state.
    isOn = !isOn;
    if (OnClickCallBack) OnClickCallBack(isOn);
}

void MyImageToggleButton::Setup(std::function<void(bool)> callback, bool on) {
    OnClickCallBack = std::move(callback);
    if (button) {
        button->onClick.RemoveAllListeners();
        engine::WeakRef<MyImageToggleButton> self = this;
        button->onClick.AddListener([self] {
            if (auto* t = self.get()) t->ChangeOnOff();
        });
    }
    UpdateToggle(on);
}
// As in MyToggleButton, this sets the state silently.
void MyImageToggleButton::UpdateToggle(bool on) {
    isOn = on;
    if (on)
        ChangeOn();
    else
        ChangeOff();
}
void MyImageToggleButton::ChangeOn() {
    SetActiveIfDiffers(onImg, true);
    SetActiveIfDiffers(offImg, false);
}
void MyImageToggleButton::ChangeOff() {
    SetActiveIfDiffers(onImg, false);
    SetActiveIfDiffers(offImg, true);
}
// ChangeOn and ChangeOff touch only the images, so isOn has to be flipped here.
void MyImageToggleButton::ChangeOnOff() {
    if (isOn)
        ChangeOff();
    else
        ChangeOn();
    isOn = !isOn;
    if (OnClickCallBack) OnClickCallBack(isOn);
}

void MyOnceToggleButton::Setup(std::function<void(std::int32_t)> callback, std::int32_t no) {
    OnClickCallBack = std::move(callback);
    currentNo = no;
    for (std::size_t i = 0; i < button.size(); ++i) {
        if (!button[i]) continue;
        const auto index = static_cast<std::int32_t>(i);
        engine::WeakRef<MyOnceToggleButton> self = this;
        button[i]->onClick.RemoveAllListeners();
        button[i]->onClick.AddListener([self, index] {
            if (auto* t = self.get()) t->ChangeToggle(index);
        });
    }
    // Lights the starting entry and also calls the callback with it, before any click.
    ChangeToggle(no);
}
// Greys everything, then lights one entry. Images and texts are checked against their own lengths,
// as the lists may differ; an index of -1 lights nothing but still reaches the callback.
void MyOnceToggleButton::ChangeToggle(std::int32_t index) {
    for (auto* img : btnImgs) SetColour(img, kGrey);
    for (auto* text : btnText) SetColour(text, kGrey);
    const auto i = static_cast<std::size_t>(index);
    if (index >= 0 && i < btnImgs.size()) SetColour(btnImgs[i], kWhite);
    if (index >= 0 && i < btnText.size()) SetColour(btnText[i], kWhite);
    if (OnClickCallBack) OnClickCallBack(index);
}

MyButton* MakeImageButton(engine::GameObject* go) {
    auto* image = go->GetComponent<engine::Image>();
    if (image) image->SetRaycastTarget(true);
    auto* button = go->AddComponent<MyButton>();
    button->SetTargetGraphic(image);
    return button;
}

// Invokes onClick directly, so the scale animation and the processing set play no part.
void PressIfShown(MyButton* button) {
    if (button && button->IsInteractable() && button->gameObject()->activeInHierarchy())
        button->onClick.Invoke();
}

}  // namespace solvane
