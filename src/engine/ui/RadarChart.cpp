/*
 * Keeps a grid of values in one flat array, set after set, and draws each set as a fan of
 * triangles around the rectangle's centre. SetShape resizes the grid and marks the mesh dirty;
 * SetValue only stores, so a new number shows at the next mesh rebuild. The mesh builder reads
 * through value, which has the same bounds check as SetValue.
 */
#include "engine/ui/RadarChart.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kMaxDrawn = 1.5f;
constexpr float kPi = 3.14159265358979f;
}  // namespace

void RadarChart::SetShape(int sets, int corners) {
    sets = std::max(sets, 0);
    corners = std::max(corners, 0);
    // The stride is the corner count, so a new count moves the values: going from 2 sets of 3 to 2
    // sets of 5, set 1 corner 2 moves from index 5 to index 7.
    std::vector<float> values(static_cast<std::size_t>(sets) * static_cast<std::size_t>(corners),
                              0.0f);
    for (int s = 0; s < std::min(sets, sets_); ++s)
        for (int c = 0; c < std::min(corners, corners_); ++c)
            values[static_cast<std::size_t>(s * corners + c)] =
                values_[static_cast<std::size_t>(s * corners_ + c)];
    values_ = std::move(values);
    sets_ = sets;
    corners_ = corners;
    SetVerticesDirty();
}

void RadarChart::SetValue(int set, int corner, float value) {
    if (set < 0 || set >= sets_ || corner < 0 || corner >= corners_) return;
    values_[static_cast<std::size_t>(set * corners_ + corner)] = value;
}

float RadarChart::value(int set, int corner) const {
    if (set < 0 || set >= sets_ || corner < 0 || corner >= corners_) return 0.0f;
    return values_[static_cast<std::size_t>(set * corners_ + corner)];
}

void RadarChart::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    if (!rt || corners_ < 3) return;
    const Rect r = rt->rect();
    const Vector2 centre = r.center();
    const float radius = std::min(r.width, r.height) * 0.5f;
    const Color32 colour = Color32::FromColor(color());
    // Every triangle has its own three vertices: a software rasteriser that merges two
    // triangles sharing an edge into one rectangle would otherwise drop parts of the shape.
    const auto corner = [&](int s, int c) {
        float v = value(s, c);
        // Tested before the clamp, which would let NaN through and draw positive infinity at 1.5;
        // both land on the centre instead.
        if (!std::isfinite(v)) v = 0.0f;
        v = std::clamp(v, 0.0f, kMaxDrawn);
        // With 4 corners, corner 1 gets pi/2 - pi/2 = 0 and points right.
        const float angle =
            kPi * 0.5f - 2.0f * kPi * static_cast<float>(c) / static_cast<float>(corners_);
        const float dx = std::cos(angle), dy = std::sin(angle);
        return UIVertex{Vector3(centre.x + dx * radius * v, centre.y + dy * radius * v, 0), colour,
                        Vector2(0.5f + dx * 0.5f * v, 0.5f + dy * 0.5f * v)};
    };
    const UIVertex middle{Vector3(centre.x, centre.y, 0), colour, Vector2(0.5f, 0.5f)};
    for (int s = 0; s < sets_; ++s) {
        for (int c = 0; c < corners_; ++c) {
            const int base = vh.currentVertCount();
            vh.AddVert(middle);
            vh.AddVert(corner(s, c));
            // The modulo joins the last corner to corner 0 and closes the shape.
            vh.AddVert(corner(s, (c + 1) % corners_));
            vh.AddTriangle(base, base + 1, base + 2);
        }
    }
}

}  // namespace engine
