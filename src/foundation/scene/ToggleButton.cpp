#include "foundation/scene/ToggleButton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace solvane {

void ToggleButton::Awake() {
    if (!isInit) Initialize();
}

void ToggleButton::SetIsOn(bool value) {
    _isOn = value;
    Refresh();
}

void ToggleButton::Initialize() {
    isInit = true;
    button_ = GetComponent<engine::Button>();
    engine::Button* b = button_.get();
    engine::Log::InfoF("ToggleButton Awake {}", b ? b->name() : std::string("(no button)"));
    if (!b) return;
    if (!offGraphic.get()) offGraphic = b->targetGraphic();
    clickToken_ = b->onClick().AddListener([this] { OnClick(); });
    Refresh();
}

void ToggleButton::OnClick() {
    _isOn = !_isOn;
    Refresh();
    onValueChanged.Invoke(_isOn);
}

void ToggleButton::Refresh() {
    if (!isInit) Initialize();  // Initialize ends with a refresh of its own
    engine::Button* b = button_.get();
    engine::Graphic* on = onGraphic.get();
    engine::Graphic* off = offGraphic.get();
    if (b) b->SetTargetGraphic(_isOn ? on : off);
    if (on) on->gameObject()->SetActive(_isOn);
    if (off) off->gameObject()->SetActive(!_isOn);
}

}  // namespace solvane
