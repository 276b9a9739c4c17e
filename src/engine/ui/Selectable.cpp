/*
 * Keeps the pointer, selection and interactable flags of a control and turns them into a tint.
 * Event handlers and setters change their flag and then call Evaluate, which derives the state
 * afresh, so no state is stored that could disagree with the flags. Button adds a click that goes
 * through the same interactable check.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    if (!v) {
        // Dropping the press means that a control enabled again does not come back as pressed.
        // Pointer-inside is kept, so it can return straight to highlighted.
        isPointerDown_ = false;
        if (EventSystem* es = EventSystem::current();
            es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    Evaluate();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectiveInteractable(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    Evaluate();
}
void Selectable::SetTransition(Transition t) {
    transition_ = t;
    Evaluate();
}
void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    Evaluate();
}

// The order of the checks is the priority. A selected control under the pointer shows as
// highlighted, and one held down while the pointer has moved off it shows as selected, or normal
// without selection.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    if (hasSelection_) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::Evaluate() {
    Graphic* g = targetGraphic_.get();
    // Without a graphic, or with tinting off, the state still exists but nothing is drawn from it.
    if (!g || transition_ != Transition::ColorTint) return;
    Color c = colors_.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            c = colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
    }
    g->SetTintColor(c * colors_.colorMultiplier);
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    // Set even when the control is not interactable; the state stays disabled then, as that is
    // checked first.
    isPointerDown_ = true;
    Evaluate();
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    isPointerDown_ = false;
    Evaluate();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    Evaluate();
}
void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    Evaluate();
}
void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    Evaluate();
}
void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    Evaluate();
}

// Clears the flags so that the control does not return with a stale hover or press; OnEnable
// evaluates again from there. The normal colour is set directly, as Evaluate could pick the
// disabled one.
void Selectable::OnDisable() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint)
        g->SetTintColor(colors_.normalColor);
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

// Checks for itself whether the button is active and interactable, so a call from code is refused
// under the same conditions as a pointer click.
void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace engine
