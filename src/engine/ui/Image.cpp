/*
 * Turns a picture's settings into vertices. DrawingRect gives the area, shrunk when the aspect is
 * kept, and OnPopulateMesh covers it with one quad, a shortened quad for a linear fill or a
 * triangle fan for a radial one. Texture coordinates come from a point's place in that area, so a
 * partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    // Layout is marked too, because the preferred size comes from the sprite.
    SetAllDirty();
}
void Image::SetType(Type t) {
    type_ = t;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image causes no rebuild.
    const float a = Mathf::Clamp01(amount);
    if (a == fillAmount_) return;
    fillAmount_ = a;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    // OnPopulateMesh uses the origin as an index into tables of four entries, so it must stay
    // within 0..3.
    fillOrigin_ = std::clamp(origin, 0, 3);
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool v) {
    fillClockwise_ = v;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool v) {
    preserveAspect_ = v;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    // The anchors are brought together first, so that the size delta is the whole size and not an
    // addition to the span between them.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->rect().size());
}

Rect Image::DrawingRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    // Both heights are divisors below, so without positive ones the whole rectangle is used.
    if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0 || r.height <= 0) return r;
    const float spriteRatio = sprite_->rect().width / sprite_->rect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rt->pivot();
    // The spare space is split by the pivot. In a 200x100 rectangle with pivot 0.5, a 4:1 sprite
    // gets height 50 and moves up 25, while a square one gets width 100 and moves right 50.
    if (spriteRatio > rectRatio) {  // wider: full width, less height
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = DrawingRect();
    const Color32 c = Color32::FromColor(color());
    auto quad = [&](float x0, float y0, float x1, float y1) {
        const float u0 = r.width != 0 ? (x0 - r.x) / r.width : 0,
                    u1 = r.width != 0 ? (x1 - r.x) / r.width : 1;
        const float v0 = r.height != 0 ? (y0 - r.y) / r.height : 0,
                    v1 = r.height != 0 ? (y1 - r.y) / r.height : 1;
        const UIVertex q[4] = {{Vector3(x0, y0, 0), c, Vector2(u0, v0)},
                               {Vector3(x0, y1, 0), c, Vector2(u0, v1)},
                               {Vector3(x1, y1, 0), c, Vector2(u1, v1)},
                               {Vector3(x1, y0, 0), c, Vector2(u1, v0)}};
        vh.AddUIVertexQuad(q);
    };
    if (type_ != Type::Filled || fillAmount_ >= 1) {
        quad(r.xMin(), r.yMin(), r.xMax(), r.yMax());
        return;
    }
    if (fillAmount_ <= 0) return;
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            // With width 200 and amount 0.25 the strip is 50 wide; from the right its u runs from
            // 0.75 to 1.
            const float w = r.width * fillAmount_;
            if (fillOrigin_ == 1)
                quad(r.xMax() - w, r.yMin(), r.xMax(), r.yMax());
            else
                quad(r.xMin(), r.yMin(), r.xMin() + w, r.yMax());
            return;
        }
        case FillMethod::Vertical: {
            const float h = r.height * fillAmount_;
            if (fillOrigin_ == 1)
                quad(r.xMin(), r.yMax() - h, r.xMax(), r.yMax());
            else
                quad(r.xMin(), r.yMin(), r.xMax(), r.yMin() + h);
            return;
        }
        default:
            break;
    }
    // Radial fills: a fan of triangles from the centre (Radial360), an edge's middle
    // (Radial180) or a corner (Radial90), sweeping the filled part of the turn.
    const float sweepTotal = fillMethod_ == FillMethod::Radial360   ? 360.0f
                             : fillMethod_ == FillMethod::Radial180 ? 180.0f
                                                                    : 90.0f;
    const Vector2 centre = r.center();
    Vector2 pivot = centre;
    float startAngle = 0;  // degrees, counter-clockwise from +x
    if (fillMethod_ == FillMethod::Radial360) {
        static constexpr float kStart[4] = {270, 0, 90, 180};
        startAngle = kStart[fillOrigin_];
    } else if (fillMethod_ == FillMethod::Radial180) {
        static constexpr float kStart[4] = {0, 90, 180, 270};
        const Vector2 edges[4] = {
            {centre.x, r.yMin()}, {r.xMin(), centre.y}, {centre.x, r.yMax()}, {r.xMax(), centre.y}};
        pivot = edges[fillOrigin_];
        // Clockwise fills begin at the other end of the half turn: for origin 0 they run from 180
        // down to 0 instead of from 0 up to 180.
        startAngle = kStart[fillOrigin_] + (fillClockwise_ ? 180.0f : 0.0f);
    } else {
        const Vector2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        // Each start angle points along a side from its corner, so the quarter turn stays over the
        // rectangle. From the bottom left it covers 0 to 90, or 90 down to 0 when clockwise.
        static constexpr float kStart[4] = {0, 270, 180, 90};
        pivot = corners[fillOrigin_];
        startAngle = kStart[fillOrigin_] + (fillClockwise_ ? 90.0f : 0.0f);
    }
    const float sweep = sweepTotal * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
    // Slices span at most 10 degrees: a quarter of Radial360 is 90 degrees in 9 slices, and a tiny
    // fill still gets one.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 10.0f)));
    // The diagonal is the longest distance within the rectangle, so it is a sufficient upper limit
    // for a ray.
    const float reach = r.size().magnitude();
    // A point on the ray from the pivot at an angle, clipped to the rectangle.
    auto edgePoint = [&](float deg) {
        const float rad = deg * Mathf::Deg2Rad;
        const Vector2 dir(std::cos(rad), std::sin(rad));
        float t = reach;
        // The nearest side ahead wins, and the thresholds avoid dividing by almost zero for rays
        // parallel to a side. From the centre of a 200x100 rectangle, a 45 degree ray stops at the
        // top, 50 right and 50 up.
        if (dir.x > 1e-6f) t = std::min(t, (r.xMax() - pivot.x) / dir.x);
        if (dir.x < -1e-6f) t = std::min(t, (r.xMin() - pivot.x) / dir.x);
        if (dir.y > 1e-6f) t = std::min(t, (r.yMax() - pivot.y) / dir.y);
        if (dir.y < -1e-6f) t = std::min(t, (r.yMin() - pivot.y) / dir.y);
        return pivot + dir * std::max(0.0f, t);
    };
    auto vert = [&](Vector2 p) {
        const float u = r.width != 0 ? (p.x - r.x) / r.width : 0,
                    v = r.height != 0 ? (p.y - r.y) / r.height : 0;
        return UIVertex{Vector3(p.x, p.y, 0), c, Vector2(u, v)};
    };
    const int start = vh.currentVertCount();
    vh.AddVert(vert(pivot));
    for (int i = 0; i <= steps; ++i)
        vh.AddVert(vert(
            edgePoint(startAngle + sweep * static_cast<float>(i) / static_cast<float>(steps))));
    // The rim has one vertex more than there are slices, so i + 2 stays in range: 9 slices use the
    // pivot plus 10 rim vertices.
    for (int i = 0; i < steps; ++i) vh.AddTriangle(start, start + 1 + i, start + 2 + i);
}

}  // namespace engine
