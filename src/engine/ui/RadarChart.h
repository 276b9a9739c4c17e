#pragma once
// A radar chart: one or more sets of values, one value per corner, drawn as filled shapes over
// the rectangle. A value of 1 reaches the edge of the largest circle the rectangle holds, 0 the
// centre; corner 0 points up and the others follow clockwise. The chart draws its colour; turn
// it through its transform. Values are stored at once and drawn after Redraw (or any other
// change that dirties the mesh), so a caller can write every corner and redraw once.
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class RadarChart : public Graphic {
public:
    // Keeps the values that fit the new shape; new ones start at 0. Negative counts become 0.
    void SetShape(int sets, int corners);
    int setCount() const { return sets_; }
    int cornerCount() const { return corners_; }
    // How many values the chart holds (sets × corners).
    int valueCount() const { return sets_ * corners_; }
    // Out of range: ignored (a read gives 0). Values are drawn clamped to 0..1.5 so a damaged
    // value cannot stretch the shape across the screen.
    void SetValue(int set, int corner, float value);
    float value(int set, int corner) const;
    // Makes the chart re-read its values at the next draw.
    void Redraw() { SetVerticesDirty(); }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    int sets_ = 0;
    int corners_ = 0;
    std::vector<float> values_;
};

}  // namespace engine
