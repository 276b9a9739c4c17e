/*
 * Moves a content rectangle within a view by changing its anchored position. Drag and wheel events
 * place the content at once, while Step, run each late update, applies spring and inertia,
 * measures the drag's speed and reports a changed position. Both rest on CalculateOffset, which
 * tells how far the content must go back to cover the view. Edges are compared in the view's local
 * space.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/Time.h"

namespace engine {
namespace {

// Shortens a pull past the edge so that it resists more the further it goes and never reaches the
// size of the view. With a view of 100, a pull of 20 gives about 9.9 and a pull of 100 about 35.5.
// The sign of the pull is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Moves a value towards its target like a damped spring, keeping the speed in velocity between
// calls. A larger smoothTime makes it slower.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step has gone past the target from either side; the value then lands on it and
    // the speed drops to zero instead of swinging back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return rectTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* v = viewRect();
    if (!v) return {};
    const Rect r = v->rect();
    return Bounds{r.min(), r.max()};
}

// Takes the content's corners through world space into the view's local space, so that scale or
// rotation between the two is accounted for, and returns the box around them.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* c = content_.get();
    const RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 mn(INFINITY, INFINITY), mx(-INFINITY, -INFINITY);
    for (const Vector3& w : corners) {
        const Vector3 p = v->transform()->InverseTransformPoint(w);
        mn = Vector2::Min(mn, Vector2(p.x, p.y));
        mx = Vector2::Max(mx, Vector2(p.x, p.y));
    }
    // Content smaller than the view behaves as if it filled it, placed by its pivot.
    const Bounds view = ViewBounds();
    const Vector2 pivot = c->pivot();
    // With a view of 0..100 and content of 0..40, the missing 60 is shared out by the pivot: pivot
    // 0 gives 0..100, pivot 0.5 gives -30..70. Afterwards the box is at least as large as the view
    // on both axes, which the offset and position calculations count on.
    for (int a = 0; a < 2; ++a) {
        const float size = mx[a] - mn[a], viewSize = view.max[a] - view.min[a];
        if (size < viewSize) {
            const float diff = viewSize - size;
            mn[a] -= diff * pivot[a];
            mx[a] += diff * (1 - pivot[a]);
        }
    }
    return Bounds{mn, mx};
}

// Returns the correction for content moved by delta, zero while it still covers the view. With a
// view of 0..100 and content of 0..300, a delta of 20 leaves a gap at the left and gives -20; a
// delta of -250 puts the right edge at 50 and gives +50. The small tolerance ignores rounding
// noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    if (horizontal_) {
        content.min.x += delta.x;
        content.max.x += delta.x;
        const float maxOffset = view.max.x - content.max.x, minOffset = view.min.x - content.min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        content.min.y += delta.y;
        content.max.y += delta.y;
        const float maxOffset = view.max.y - content.max.y, minOffset = view.min.y - content.min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// With a view of 0..100 and content of -50..250, 50 of the 200 hidden units lie before the view,
// so the result is 0.25. Content pulled past an edge gives values outside 0..1.
float ScrollRect::NormalizedPosition(int axis) const {
    const Bounds view = ViewBounds(), content = ContentBounds();
    const float contentSize = content.size()[axis], viewSize = view.size()[axis];
    // Nothing is hidden, so dividing would be by zero or close to it; the answer is just one end
    // or the other.
    if (contentSize <= viewSize || std::fabs(contentSize - viewSize) < 1e-4f)
        return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    return (view.min[axis] - content.min[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// The inverse of NormalizedPosition: it finds where the content's lower edge has to be and shifts
// the anchored position by the difference. The value is not limited to 0..1, and the axis need not
// be enabled for scrolling.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Bounds view = ViewBounds(), content = ContentBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    const float contentMin = view.min[axis] - value * hidden;
    Vector2 ap = c->anchoredPosition();
    const float target = ap[axis] + contentMin - content.min[axis];
    if (std::fabs(ap[axis] - target) > 0.01f) {
        RectTransform::SetAxis(ap, axis, target);
        c->SetAnchoredPosition(ap);
        // Left-over speed would carry the content away from the position just set.
        RectTransform::SetAxis(velocity_, axis, 0);
    }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position != now) c->SetAnchoredPosition(position);
}

// Remembers where pointer and content were, the pointer in the view's local space. OnDrag measures
// from these two, so dragging_ is set only once both are known.
void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActive() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), e.position, nullptr,
                                                                  local))
        return;
    pointerStart_ = local;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !IsActive() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), e.position, nullptr,
                                                                  local))
        return;
    // Worked out from the start of the drag rather than from the last event, so errors do not add
    // up and the content stays under the pointer.
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Puts the content exactly at the edge; in elastic mode the lines below then give back part of
    // the pull. An offset of -20 in a view of 100 leaves the content about 9.9 past the edge.
    position += offset;
    if (movement_ == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !content_) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // a wheel turned up moves the content down
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel can
    // scroll a vertical list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->anchoredPosition() + delta * sensitivity_;
    if (movement_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

void ScrollRect::LateUpdate() {
    // Unscaled time keeps the scrolling independent of the game's time scale.
    Step(Time::unscaledDeltaTime());
}

// The order matters: the content is moved first, then its speed is measured, then listeners hear
// of the position, and last the position is stored for the next step.
void ScrollRect::Step(float dt) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 offset = CalculateOffset(Vector2());
    if (!dragging_ && dt > 0 && (offset != Vector2() || velocity_ != Vector2())) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            if (movement_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = v;
                // A wheel event since the last step makes the spring three times slower, so that
                // it does not fight the wheel.
                const float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
                RectTransform::SetAxis(
                    position, axis,
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt));
                if (std::fabs(speed) < 1) speed = 0;
                v = speed;
            } else if (inertia_) {
                // The rate is what remains of the speed after one second, whatever the frame rate:
                // at 0.135 a speed of 1000 falls to 135. Below 1 it counts as stopped, since the
                // decay alone would never reach zero.
                v *= std::pow(deceleration_, dt);
                if (std::fabs(v) < 1) v = 0;
                RectTransform::SetAxis(position, axis, position[axis] + v * dt);
            } else {
                v = 0;
            }
        }
        if (movement_ == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the measured speed so that one uneven frame does not decide the throw: a
        // step of 0.02 s takes a fifth of the new value, one of 0.1 s or more takes all of it.
        // Inertia goes on from this when the drag ends.
        velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, dt * 10);
    }
    const Vector2 n = normalizedPosition();
    if (n != lastNormalized_) {
        lastNormalized_ = n;
        onValueChanged_.Invoke(n);
    }
    // Stored after the listeners ran, so a move made by one of them is not taken for drag speed in
    // the next step.
    prevPosition_ = c->anchoredPosition();
    scrolling_ = false;
}

}  // namespace engine
