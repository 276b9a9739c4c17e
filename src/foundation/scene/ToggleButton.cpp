/*
 * Keeps one on/off flag and shows the graphic that matches it. Clicks and SetIsOn both change the
 * flag and then call Refresh, which runs Initialize first if Awake has not done so, so the state
 * may be set before the object wakes.
 */
#include "foundation/scene/ToggleButton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace solvane {

void ToggleButton::Awake() {
    if (!isInit_) Initialize();
}

void ToggleButton::SetIsOn(bool value) {
    isOn_ = value;
    Refresh();
}

void ToggleButton::Initialize() {
    // Set first, because the Refresh below would otherwise call Initialize again without end.
    isInit_ = true;
    button_ = GetComponent<engine::Button>();
    engine::Button* b = button_.get();
    engine::Log::InfoF("ToggleButton Awake {}", b ? b->name() : std::string("(no button)"));
    if (!b) return;
    if (!offGraphic.get()) offGraphic = b->targetGraphic();
    clickToken_ = b->onClick().AddListener([this] { OnClick(); });
    Refresh();
}

void ToggleButton::OnClick() {
    isOn_ = !isOn_;
    Refresh();
    // Raised after Refresh, so listeners already find the new state and graphics.
    onValueChanged.Invoke(isOn_);
}

void ToggleButton::Refresh() {
    if (!isInit_) Initialize();  // Initialize ends with a refresh of its own
    engine::Button* b = button_.get();
    engine::Graphic* on = onGraphic.get();
    engine::Graphic* off = offGraphic.get();
    if (b) b->SetTargetGraphic(isOn_ ? on : off);
    if (on) on->gameObject()->SetActive(isOn_);
    if (off) off->gameObject()->SetActive(!isOn_);
}

}  // namespace solvane
