#pragma once
// The bar's screen: its canvas, bound to the main camera when the bar is set up, and the white
// cover the recruiting flow fades the screen through. The cover is hidden, fading, or fully
// shown; while it is on screen it takes every touch, so nothing under it can be pressed
// mid-recruit.
#include "app/Bar.h"
#include "app/screens/BarScreens.h"
#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class Image;
class Transform;
}  // namespace engine

namespace solvane {

class BarScreenUI : public engine::Behaviour, public BarUI, public IBarWhiteCover {
public:
    // The canvas's place among the screens: over the bar's menu and its overlays, under the
    // toasts.
    static constexpr int kSortingOrder = 85;

    // --- scene data ---
    engine::Image* whiteOutImage = nullptr;
    engine::Canvas* canvas = nullptr;

    // --- BarUI ---
    void BindCanvasCamera(engine::Camera* camera) override;
    engine::GameObject* screenObject() override { return gameObject(); }

    // --- IBarWhiteCover ---
    // Shows the cover catching touches and fades it in; ends after `seconds` of scaled time.
    engine::Task<> WhiteOutAsync(float seconds) override;
    // Fades the cover out; after `seconds` of scaled time it lets touches through again.
    engine::Task<> WhiteInAsync(float seconds) override;
    void HideWhite() override;

protected:
    void OnDestroy() override;

private:
    void Fade(float alpha, float seconds);
    engine::Tween fade_;
};

// Builds the bar's screen under `parent` (the bar's object) from its layout table and makes it
// the bar's white cover.
BarScreenUI* BuildBarScreenUI(engine::Transform* parent);

}  // namespace solvane
