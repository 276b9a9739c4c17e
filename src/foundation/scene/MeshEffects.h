#pragma once
// Two mesh modifiers that recolour a UI element's vertices whenever its mesh is rebuilt: a
// gradation toward one colour along a direction, and a rainbow of evenly spaced hues along a
// direction. Both read only the vertices' x and y and write only their colours.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace solvane {

// Lends the rainbow effect one vertex list shared by every rebuild, held weakly so that memory
// can take it back between rebuilds.
class UIVerticesPool {
public:
    static std::shared_ptr<std::vector<engine::UIVertex>> Get();

private:
    static inline std::weak_ptr<std::vector<engine::UIVertex>> verticesBuffer;
};

class DirectionalGradation : public engine::BaseMeshEffect {
public:
    // Blended in toward the far end; exactly this colour (alpha included) there.
    engine::Color32 color{255, 255, 255, 255};
    // Degrees, counter-clockwise from the element's x axis (0 to 360).
    float angle = 0;

    void ModifyMesh(engine::VertexHelper& vh) override;
};

class RainbowUIEffect : public engine::BaseMeshEffect {
public:
    // The hue of the first band (0 red, 1/3 green, 2/3 blue); only its fractional part counts.
    float startHue = 0;
    float angle = 0;
    // The number of bands (1 to 128; fewer than 1 counts as 1).
    std::int32_t dividingLength = 6;

    void ModifyMesh(engine::VertexHelper& vh) override;
    // The band boundary colours, rebuilt when the band count or the start hue changed.
    const std::vector<engine::Color>& colors();
    void createColor();
    // The band of a distance along the direction; a point on a boundary belongs to the band
    // below it.
    static std::int32_t getIndex(float dot, const std::vector<float>& boundaries);

private:
    std::int32_t bands() const { return dividingLength < 1 ? 1 : dividingLength; }
    std::vector<engine::Color> colors_;
};

// Colour rules of the effects.
namespace mesh_colors {
// Fully saturated, full value, opaque.
engine::Color HueToColor(float h);
// The hue (0 to 1) of a colour.
float Hue(engine::Color c);
// t clamped to [0, 1]; each channel computed in float and truncated to 8 bits.
engine::Color32 Blend(engine::Color32 a, engine::Color32 b, float t);
}  // namespace mesh_colors

}  // namespace solvane
