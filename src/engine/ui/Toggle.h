#pragma once
// An on / off control: a click flips it; in a group, turning one on turns the others off (and
// the last one cannot be turned off unless the group allows it). Its graphic shows when on.
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // Calls the value-changed listeners when the state changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    UIEvent<bool>& onValueChanged() { return onValueChanged_; }
    // The checkmark: shown (alpha 1) when on, hidden (alpha 0) when off.
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    UIEvent<bool> onValueChanged_;
    WeakRef<Graphic> graphic_;
    WeakRef<ToggleGroup> group_;
};

class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns the others off.
    void NotifyToggleOn(Toggle* t, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

private:
    std::vector<WeakRef<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
