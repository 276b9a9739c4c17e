/*
 * Recolours UI meshes by each vertex's position along a direction given in degrees. Both effects
 * read the triangle stream, project the vertices on that direction, measure the range and write
 * the coloured stream back. DirectionalGradation blends the existing colours toward one colour,
 * while RainbowUIEffect replaces them with hues from a cached list of band edges. The colour
 * helpers convert between hue and RGB and blend single channels.
 */
#include "foundation/scene/MeshEffects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "foundation/Format.h"

namespace solvane {

namespace mesh_colors {

engine::Color HueToColor(float h) {
    h = h - std::floor(h);  // 1 is the same red as 0
    const float scaled = h * 6.0f;
    // The remainder covers a tiny negative hue that rounds up to 1 after the wrap: scaled is then
    // 6, which becomes sector 0. As a plain example, hue 0.5 gives scaled 3, sector 3, f 0 and q
    // 1, so cyan.
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    const float q = 1.0f - f;
    switch (sector) {
        case 0:
            return {1, f, 0, 1};
        case 1:
            return {q, 1, 0, 1};
        case 2:
            return {0, 1, f, 1};
        case 3:
            return {0, q, 1, 1};
        case 4:
            return {f, 0, 1, 1};
        default:
            return {1, 0, q, 1};
    }
}

float Hue(engine::Color c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float d = max - min;
    // Greys have no hue and count as 0; this also keeps d from being a zero divisor.
    if (d <= 0) return 0;
    float h;
    if (max == c.r)
        h = (c.g - c.b) / d;
    else if (max == c.g)
        h = 2.0f + (c.b - c.r) / d;
    else
        h = 4.0f + (c.r - c.g) / d;
    h /= 6.0f;
    // Reds that lean to blue come out negative. For (1, 0, 0.5) the hue is -0.5 / 6 = -0.083,
    // which wraps to 0.917.
    if (h < 0) h += 1.0f;
    return h;
}

engine::Color32 Blend(engine::Color32 a, engine::Color32 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    auto ch = [t](std::uint8_t x, std::uint8_t y) {
        const float v = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
        // The cast drops the fraction, so halfway from 0 to 255 gives 127. Alpha is blended by the
        // same rule.
        return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

}  // namespace mesh_colors

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The range starts inside out, so the first vertex measured sets both ends.
struct Extent {
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();
};

float Projection(const engine::UIVertex& v, float cosA, float sinA) {
    // The dot product with a unit vector gives the signed distance along the direction: angle 0
    // measures along x, angle 90 along y.
    return v.position.x * cosA + v.position.y * sinA;
}

Extent Measure(const std::vector<engine::UIVertex>& list, float cosA, float sinA) {
    Extent e;
    for (const auto& v : list) {
        const float p = Projection(v, cosA, sinA);
        if (p < e.min) e.min = p;
        if (p > e.max) e.max = p;
    }
    return e;
}

}  // namespace

std::shared_ptr<std::vector<engine::UIVertex>> UIVerticesPool::Get() {
    // The pool holds the list weakly: callers whose use overlaps share one list, and it is freed
    // when the last of them lets go.
    if (auto list = verticesBuffer.lock()) return list;
    auto list = std::make_shared<std::vector<engine::UIVertex>>();
    verticesBuffer = list;
    return list;
}

void DirectionalGradation::ModifyMesh(engine::VertexHelper& vh) {
    std::vector<engine::UIVertex> list;
    vh.GetUIVertexStream(list);
    if (list.empty()) return;
    const float theta = angle * kDegToRad;
    const float cosA = std::cos(theta), sinA = std::sin(theta);
    const Extent e = Measure(list, cosA, sinA);
    // When all vertices project to the same point there is no range to divide by, so the mesh is
    // left untouched.
    if (e.min == e.max) return;
    for (auto& v : list) {
        // The lowest vertex gets 0 and keeps its colour, the highest gets 1 and takes the full
        // effect colour. In a range of 100 to 300, a vertex at 150 gets 0.25.
        const float t = (Projection(v, cosA, sinA) - e.min) / (e.max - e.min);
        v.color = mesh_colors::Blend(v.color, color, t);
    }
    // The stream is a copy of the mesh, so the old triangles must go before the coloured ones are
    // added.
    vh.Clear();
    vh.AddUIVertexTriangleStream(list);
}

const std::vector<engine::Color>& RainbowUIEffect::colors() {
    // The list counts as current when its length fits the band count and its first colour has the
    // starting hue. With at least one band, testing the length first also keeps colors_[0] from
    // being read in an empty list.
    const bool fresh = colors_.size() == static_cast<std::size_t>(bands()) + 1 &&
                       mesh_colors::Hue(colors_[0]) == startHue;
    if (!fresh) createColor();
    return colors_;
}

void RainbowUIEffect::createColor() {
    const std::int32_t n = bands();
    const float base = startHue - std::floor(startHue);
    const float step = 1.0f / static_cast<float>(n);
    // n bands have n + 1 edges, and the last edge returns to the starting hue. With 4 bands and a
    // start of 0.5, the hues are 0.5, 0.75, 1, 0.25 and 0.5. The step divides by n, so there must
    // be at least one band.
    colors_.assign(static_cast<std::size_t>(n) + 1, engine::Color());
    for (std::int32_t i = 0; i <= n; ++i) {
        float h = base + step * static_cast<float>(i);
        if (h > 1) h -= 1;
        colors_[static_cast<std::size_t>(i)] = mesh_colors::HueToColor(h);
    }
}

std::int32_t RainbowUIEffect::getIndex(float dot, const std::vector<float>& fx) {
    for (std::size_t i = 0; i + 1 < fx.size(); ++i)
        if (dot <= fx[i + 1]) return static_cast<std::int32_t>(i);
    engine::Log::Error("Error: dot: " + ToText(dot));
    return 0;
}

void RainbowUIEffect::ModifyMesh(engine::VertexHelper& vh) {
    // The local shared pointer keeps the pooled list alive until this method returns.
    const std::shared_ptr<std::vector<engine::UIVertex>> shared = UIVerticesPool::Get();
    std::vector<engine::UIVertex>& list = *shared;
    vh.GetUIVertexStream(list);
    if (list.empty()) return;
    const float theta = angle * kDegToRad;
    const float cosA = std::cos(theta), sinA = std::sin(theta);
    const Extent e = Measure(list, cosA, sinA);
    if (e.min == e.max) return;
    const std::int32_t n = bands();
    std::vector<float> fx(static_cast<std::size_t>(n) + 1);
    // Edges are distances from the lowest vertex, not raw projections: a range of 200 with 4 bands
    // gives 0, 50, 100, 150 and 200.
    for (std::int32_t i = 0; i <= n; ++i)
        fx[static_cast<std::size_t>(i)] =
            (e.max - e.min) * static_cast<float>(i) / static_cast<float>(n);
    const std::vector<engine::Color>& c = colors();
    for (auto& v : list) {
        const float d = Projection(v, cosA, sinA) - e.min;
        const auto i = static_cast<std::size_t>(getIndex(d, fx));
        const float span = fx[i + 1] - fx[i];
        // This is the position within the band: with those edges, 75 falls in band 1 and gives (75
        // - 50) / 50 = 0.5. A band of zero width uses its lower colour.
        float t = span != 0 ? (d - fx[i]) / span : 0.0f;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        // The vertex's own colour is discarded, alpha included, and the hue colours are opaque.
        v.color = mesh_colors::Blend(engine::Color32::FromColor(c[i]),
                                     engine::Color32::FromColor(c[i + 1]), t);
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(list);
}

}  // namespace solvane
