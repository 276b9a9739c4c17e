#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "foundation/GenericUtils.h"

namespace solvane {
namespace {

class CanvasPositionTest : public ::testing::Test {};

TEST_F(CanvasPositionTest, WorldPointRelativeToTheCanvasCentre) {
    engine::Screen::SetDeviceSize(720, 1280);
    auto* camGo = engine::GameObject::Create("camera");
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5);  // 10 world units high, 5.625 wide
    auto* canvasGo = engine::GameObject::Create("canvas");
    canvasGo->AddComponent<engine::RectTransform>();
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->UpdateRootRect();
    const engine::Rect r = canvasGo->GetComponent<engine::RectTransform>()->rect();
    ASSERT_GT(r.width, 0);

    const auto centre = GenericUtils::ToCanvasPosition({0, 0, 0}, *camera, *canvas);
    EXPECT_NEAR(centre.x, 0, 1e-3f);
    EXPECT_NEAR(centre.y, 0, 1e-3f);
    // The top edge of the camera's view is half the canvas height above the centre.
    const auto top = GenericUtils::ToCanvasPosition({0, 5, 0}, *camera, *canvas);
    EXPECT_NEAR(top.y, r.height / 2, 1e-2f);
    const auto right =
        GenericUtils::ToCanvasPosition({camera->aspect() * 5 / 2, 0, 0}, *camera, *canvas);
    EXPECT_NEAR(right.x, r.width / 4, 1e-2f);

    // Without a rectangle the canvas has no size: every point is its centre.
    auto* bare = engine::GameObject::Create("bare")->AddComponent<engine::Canvas>();
    const auto p = GenericUtils::ToCanvasPosition({3, 3, 0}, *camera, *bare);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

}  // namespace
}  // namespace solvane
