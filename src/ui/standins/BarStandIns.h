#pragma once
// The stand-in of the bar's recruit still until the real one exists; and the bar place with its
// figures (real soldier views). The still is one row of the main scene
// (ui/standins/StandInSlot.h); the bar itself is the "Bar" row (BuildBar).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Bar.h"
#include "app/screens/BarScreens.h"
#include "app/screens/WorldCamera.h"
#include "engine/Behaviour.h"
#include "engine/world/Camera.h"
#include "save/UniqueSoldierData.h"

namespace solvane {

class Main;

// Logs the stages and souls it was given and ends at once.
class StandInRecruitPresentation : public IRecruitPresentation {
public:
    engine::Task<> PlayAsync(const std::array<const UniqueRecruitVfxMaster*, 3>& stages,
                             const std::array<int32_t, 3>& soulRanks) override;
};

// The bar's camera: a fixed orthographic camera over the bar's figures, far from the lane so it
// never shows the world's sprites, and switched on and off with the bar (the place change
// switches the world's camera off meanwhile; the canvases are drawn over both). Touches on the
// figures are cast through it.
class BarCamera : public engine::Behaviour, public IWorldCamera {
public:
    void SetCamera(engine::Camera* cam) { camera_ = cam; }
    void Setup(Main* main) override { (void)main; }
    void OnUpdate() override {}
    void OnMaxDepthPlayerUpdated(CharaViewBase& view) override { (void)view; }
    engine::Transform* cameraTransform() const override;
    float GetOrthoSize() const override;
    engine::Tween DOOrthoSize(float endValue, float duration) override;
    engine::Camera* camera() const override { return camera_.get(); }
    IDraggableCamera* draggableCamera() const override { return nullptr; }
    void SetCameraEnabled(bool enabled) override;
    const CharaViewBase* currentTarget() const override { return nullptr; }
    void FocusForce(CharaViewBase& view) override { (void)view; }
    void FocusPortal(float x) override { (void)x; }
    bool RaycastTouch(engine::Vector2 screen, engine::RaycastHit2D& hit,
                      std::int32_t layerMask) const override;

private:
    engine::WeakRef<engine::Camera> camera_;
};

// The bar place: its object "Bar" (hidden until entered) with the place, its use cases (the bar
// menu and the taps), its screen, its camera and its figures (the party slots of the unlock
// table "bar_slot0".."bar_slot8", "bartender", "zovovo", each tagged and layered "Player" with a
// collider, so a touch or a script's `tap NAME` reaches it; the hero's character view on
// "commander"); handed to the place root, so Main keeps it as its bar.
void BuildBar(Main* main);

}  // namespace solvane
