// The radar chart control: its values by set and corner, and the filled shape it draws.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/RadarChart.h"
#include "engine_ui/UiFixture.h"

namespace {

using engine::RadarChart;

// Puts each chart on a canvas of its own, so a test gives only the size of the rectangle. That
// size sets the scale of the drawing, as the radius is half the smaller side.
class RadarChartTest : public uitest::UiTest {
protected:
    RadarChart* MakeChart(engine::Vector2 size = {200, 100}) {
        engine::Canvas* canvas = MakeCanvas("Canvas");
        return MakeRect("Chart", canvas, size)->gameObject()->AddComponent<RadarChart>();
    }
};

TEST_F(RadarChartTest, ValuesKeepTheirPlaceWhenTheShapeChangesAndOutOfRangeIsIgnored) {
    RadarChart* chart = MakeChart();
    chart->SetShape(2, 3);
    EXPECT_EQ(chart->valueCount(), 6);
    chart->SetValue(0, 1, 0.5f);
    chart->SetValue(1, 2, 0.75f);
    chart->SetValue(2, 0, 9.0f);
    // One past the last corner. With three corners a set, 0 x 3 + 3 would be the flat position of
    // set 1, corner 0, so the corner has its own range.
    chart->SetValue(0, 3, 9.0f);
    chart->SetValue(-1, 0, 9.0f);
    EXPECT_FLOAT_EQ(chart->value(2, 0), 0.0f);
    // Values follow their set and corner, not a flat position: with three corners (1, 2) is the
    // sixth value, with five it is the eighth.
    chart->SetShape(2, 5);
    EXPECT_FLOAT_EQ(chart->value(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(chart->value(1, 2), 0.75f);
    EXPECT_FLOAT_EQ(chart->value(1, 4), 0.0f) << "new corners start at 0";
    chart->SetShape(-1, 4);
    EXPECT_EQ(chart->valueCount(), 0);
}

TEST_F(RadarChartTest, TheShapeIsAFanFromTheCentreWithCornerZeroUpAndClockwise) {
    RadarChart* chart = MakeChart({200, 100});  // radius 50: the smaller side
    chart->SetShape(1, 4);
    chart->SetValue(0, 0, 1.0f);
    chart->SetValue(0, 1, 0.5f);
    chart->SetValue(0, 2, std::numeric_limits<float>::quiet_NaN());
    chart->SetValue(0, 3, 40.0f);
    chart->Redraw();
    // One triangle a corner: the centre, the corner, the next corner.
    const engine::VertexHelper& mesh = chart->mesh();
    ASSERT_EQ(mesh.vertices().size(), 12u);
    EXPECT_EQ(mesh.indices().size(), 12u);
    const auto at = [&](std::size_t i) { return mesh.vertices()[i].position; };
    const engine::Vector3 centre = at(0);
    // Vertices are not shared between triangles: t * 3 is the centre, + 1 is corner t and + 2 the
    // next corner. The % 4 joins the last triangle back to corner 0.
    for (std::size_t t = 0; t < 4; ++t) {
        EXPECT_EQ(at(t * 3).x, centre.x) << t;
        EXPECT_EQ(at(t * 3 + 2).x, at((t + 1) % 4 * 3 + 1).x) << "triangles meet at " << t;
        EXPECT_EQ(at(t * 3 + 2).y, at((t + 1) % 4 * 3 + 1).y) << "triangles meet at " << t;
    }
    EXPECT_NEAR(at(1).x - centre.x, 0, 1e-3f);
    EXPECT_NEAR(at(1).y - centre.y, 50, 1e-3f) << "corner 0 up, value 1 at the edge";
    EXPECT_NEAR(at(4).x - centre.x, 25, 1e-3f) << "corner 1 to the right";
    EXPECT_NEAR(at(7).y - centre.y, 0, 1e-3f) << "a damaged value draws at the centre";
    // Corner 3 points left, and 40 is cut to 1.5, so it lies 1.5 x 50 = 75 out, beyond the radius.
    EXPECT_NEAR(at(10).x - centre.x, -75, 1e-3f) << "clamped to 1.5";

    // Under three corners there is no shape; a value change draws after Redraw.
    chart->SetShape(1, 2);
    chart->Redraw();
    EXPECT_TRUE(chart->mesh().vertices().empty());
}

TEST_F(RadarChartTest, EverySetIsItsOwnShapeInTheChartsColour) {
    RadarChart* chart = MakeChart();
    chart->SetShape(2, 3);
    chart->SetColor({1, 0, 0, 1});
    const engine::VertexHelper& mesh = chart->mesh();
    // Two sets of three corners, with three vertices a corner, make 18.
    EXPECT_EQ(mesh.vertices().size(), 18u);
    EXPECT_EQ(mesh.indices().size(), 18u);
    for (const engine::UIVertex& v : mesh.vertices()) {
        // The float channel 1 becomes 255 in the vertex's colour.
        EXPECT_EQ(v.color.r, 255);
        EXPECT_EQ(v.color.g, 0);
    }
}

}  // namespace
