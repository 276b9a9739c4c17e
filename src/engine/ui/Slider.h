/*
 * Declares a control whose value, range and rounding setters all end in the private Set, which
 * clamps the value and decides whether listeners hear of it. SetDirection and the rect setters
 * only redraw. Pointer events reach the same path through UpdateDrag.
 */
#pragma once
// A value between a minimum and a maximum (whole numbers when asked), shown by a fill and a
// handle, set by dragging along its direction or from code with or without notifying.
#include "engine/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool v);
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    UIEvent<float>& onValueChanged() { return onValueChanged_; }
    RectTransform* fillRect() const { return fill_.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // Without the threshold a drag follows the pointer from its first small movement.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    // Doubles as the vector component index: 0 for x, 1 for y.
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    // True when the minimum sits at the right or the top, so a normalized 0.25 is drawn at 0.75.
    bool reverse() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    UIEvent<float> onValueChanged_;
    // Weak, as the slider does not own them; get() is tested before each use.
    WeakRef<RectTransform> fill_, handle_;
};

}  // namespace engine
