/*
 * Flips an on/off state and keeps a group's toggles exclusive. Set stores the new state first,
 * then lets the group turn the others off, then redraws and calls the listeners. The others go off
 * through the same Set, which finds this toggle already on and so lets them. Toggles join their
 * group while active and leave it when disabled, so inactive ones do not count.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (g && IsActive()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // In a group that must keep one on, the last one on stays on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) {
        Color c = g->tintColor();
        // Only alpha changes, so the graphic keeps its own tint.
        c.a = isOn_ ? 1.0f : 0.0f;
        g->SetTintColor(c);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    for (const auto& w : toggles_)
        if (w.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Entries whose toggle is gone are dropped in passing.
    std::erase_if(toggles_, [t](const WeakRef<Toggle>& w) { return !w || w.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Works on a copy, as a listener called from Set may add or remove toggles and invalidate the
    // iteration.
    const auto toggles = toggles_;
    for (const auto& w : toggles) {
        Toggle* t = w.get();
        if (!t || t == on) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& w : toggles_)
        if (w && w->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& w : toggles_)
        if (w && w->isOn()) out.push_back(w.get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff_;
    // Lifted for the loop, as Set would otherwise turn the last toggle on again.
    allowSwitchOff_ = true;
    const auto toggles = toggles_;
    for (const auto& w : toggles) {
        if (!w) continue;
        if (notify)
            w->SetIsOn(false);
        else
            w->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

}  // namespace engine
