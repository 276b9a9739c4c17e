/*
 * Turns pointer positions and assigned values into one stored value, and that value into anchors
 * for the fill and the handle. A press or drag goes through UpdateDrag to a position from 0 to 1,
 * then SetNormalizedValue, then Set, where the value is clamped, stored, drawn and announced in
 * that order. Changes of range or rounding also pass through Set, so the stored value is brought
 * into the new range.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

float Slider::ClampValue(float v) const {
    // The bounds may be given in either order; sorting them here lets a slider run from 10 down to
    // 0.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    if (whole_) v = std::nearbyint(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    if (v == value_) {
        // Redrawn even though the value stands, since a bound may have moved: at value 5 with
        // minimum 0, raising the maximum from 10 to 20 takes the fill from 0.5 to 0.25.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (min_ == max_) return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(min_ + (max_ - min_) * Mathf::Clamp01(v));
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* f = fill_.get()) {
        Vector2 lo = f->anchorMin(), hi = f->anchorMax();
        RectTransform::SetAxis(lo, a, reverse() ? 1 - n : 0);
        RectTransform::SetAxis(hi, a, reverse() ? 1 : n);
        f->SetAnchorMin(lo);
        f->SetAnchorMax(hi);
    }
    if (RectTransform* h = handle_.get()) {
        Vector2 lo = h->anchorMin(), hi = h->anchorMax();
        const float at = reverse() ? 1 - n : n;
        RectTransform::SetAxis(lo, a, at);
        RectTransform::SetAxis(hi, a, at);
        h->SetAnchorMin(lo);
        h->SetAnchorMax(hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The track: the handle's or the fill's parent, else the slider itself.
    RectTransform* track = nullptr;
    if (RectTransform* h = handle_.get()) track = h->parentRect();
    if (!track)
        if (RectTransform* f = fill_.get()) track = f->parentRect();
    if (!track) track = rectTransform();
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, e.position, nullptr,
                                                                  local))
        return;
    const Rect r = track->rect();
    const int a = axis();
    const float size = a == 0 ? r.width : r.height;
    if (size <= 0) return;
    // The rect's edge is subtracted because local coordinates need not start at it: edge -50, size
    // 100 and local -25 give 0.25, or 0.75 when reversed.
    float n = Mathf::Clamp01(((a == 0 ? local.x : local.y) - (a == 0 ? r.x : r.y)) / size);
    if (reverse()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsActive() && IsInteractable() && e.button == PointerButton::Left) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActive() && IsInteractable() && e.button == PointerButton::Left) UpdateDrag(e);
}

}  // namespace engine
