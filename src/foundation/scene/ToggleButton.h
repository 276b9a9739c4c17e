#pragma once
// A button with two graphics, one shown while on and one while off; a click flips the state and
// raises onValueChanged, while writing isOn from code raises nothing.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace solvane {

class ToggleButton : public engine::Behaviour {
public:
    bool isOn() const { return isOn_; }
    // Sets the state and refreshes the graphics, without raising onValueChanged.
    void SetIsOn(bool value);

    engine::WeakRef<engine::Graphic> onGraphic;
    // The button's target graphic when left unset.
    engine::WeakRef<engine::Graphic> offGraphic;
    engine::UIEvent<bool> onValueChanged;

    engine::Button* button() const { return button_.get(); }

protected:
    void Awake() override;

private:
    void Initialize();
    void Refresh();
    void OnClick();

    bool isOn_ = false;
    engine::WeakRef<engine::Button> button_;
    bool isInit_ = false;
    engine::EventToken clickToken_{};
};

}  // namespace solvane
