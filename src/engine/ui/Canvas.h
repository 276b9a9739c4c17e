#pragma once
// Canvases hold the UI: each root canvas lays out, positions and collects the graphics of the
// objects below it. Screen-space canvases work in screen pixels (their root rectangle is the
// screen divided by the scale factor, scaled back up by the Transform); a world-space canvas
// sits in the world like any object. A nested canvas with override sorting sorts (and is hit
// tested) on its own; without it, it is part of its parent canvas.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    Canvas() { ui_detail::Bump(); }
    ~Canvas() override { ui_detail::Bump(); }

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) {
        renderMode_ = m;
        ui_detail::Bump();
        MarkTreeChanged();
    }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera) {
        worldCamera_ = camera;
        MarkTreeChanged();
    }
    std::int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(std::int32_t order) {
        sortingOrder_ = order;
        MarkTreeChanged();
    }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) {
        overrideSorting_ = v;
        MarkTreeChanged();
        MarkLayoutDirty();  // which canvas draws which graphics changes
    }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) {
        sortingLayerName_ = std::move(name);
        MarkTreeChanged();
    }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) {
        planeDistance_ = d;
        MarkTreeChanged();
    }

    // No canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Sorts on its own: a root, or nested with override sorting.
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }
    // The factor from canvas units to screen pixels (the canvas scaler's, else the one set).
    float scaleFactor() const;
    void SetScaleFactor(float f) {
        scaleFactor_ = f > 0 ? f : 1.0f;
        ui_detail::Bump();
        MarkTreeChanged();
    }
    // The camera that hit tests use: none for overlay canvases.
    Camera* eventCamera() const;
    // Whether the frame shows this canvas's graphics (for a canvas that sorts on its own): a
    // canvas drawn through a camera (screen-space camera with its camera, world space) is shown
    // only when that camera's culling mask holds the canvas's layer (and a world-space canvas only
    // while its camera is on), so a screen can be moved onto
    // a layer that only one camera draws. Overlay canvases, and camera canvases without a camera
    // (drawn as overlays), are always shown.
    bool IsSeenByItsCamera() const;

    // The graphics this canvas draws, back to front, as of the last update.
    const std::vector<Graphic*>& graphics() const { return graphics_; }

    // For screen-space roots: sizes the root rectangle to the screen and the scale factor.
    void UpdateRootRect();

    // Updates every enabled root canvas whose tree changed since its last update (anything that
    // stamps a Transform in it, see Transform::MarkChanged, or a layout change anywhere): layout
    // when something changed, positions, sizes and meshes. A canvas with nothing changed keeps
    // what its last update left. The frame loop runs it at the end of each frame; hit tests run
    // it first.
    static void ForceUpdateCanvases();
    // Something that affects layout changed; the next update lays out again.
    static void MarkLayoutDirty();
    // Updates when something changed or a frame passed since the last update.
    static void UpdateCanvasesIfStale();
    // Enabled canvases on active objects that sort on their own, topmost first: overlay ones
    // above the others, then by camera depth, sorting layer and sorting order (higher first);
    // equal ones in reverse creation order (the later drawn over the earlier).
    static std::vector<Canvas*> SortedForRaycast();
    // Counts canvas updates (calls of ForceUpdateCanvases).
    static std::uint64_t updateCount();
    static bool layoutDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphic;
    void UpdateTree();
    void MarkTreeChanged();
    // Whether the pass with this number is this root canvas's latest, was confirmed by the latest
    // update and nothing in its tree changed since: the graphics it collected are where it left
    // them.
    bool PassStillCurrent(std::uint64_t pass) const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    WeakRef<Camera> worldCamera_;
    std::int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    std::vector<Graphic*> graphics_;
    // Where the next pass collects the graphics; it then changes places with graphics_.
    std::vector<Graphic*> spareGraphics_;
    std::uint64_t structure_ = 0;
    std::uint64_t rootStamp_ = 0;
    std::uint64_t enabledOrder_ = 0;
    // The number of this canvas's latest pass (unique among all canvases' passes; 0: none yet),
    // the change epoch it read its tree in, and the update that last looked at it.
    std::uint64_t pass_ = 0;
    std::uint64_t seenEpoch_ = 0;
    std::uint64_t checkedUpdate_ = 0;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Sets the scale factor of the canvas on its object from the screen size.
class CanvasScaler : public Behaviour {
public:
    CanvasScaler() { ui_detail::Bump(); }
    ~CanvasScaler() override { ui_detail::Bump(); }

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode m) {
        mode_ = m;
        ui_detail::Bump();
    }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) {
        scaleFactor_ = f > 0 ? f : 1.0f;
        ui_detail::Bump();
    }
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) {
        reference_ = r;
        ui_detail::Bump();
    }
    ScreenMatchMode screenMatchMode() const { return match_; }
    void SetScreenMatchMode(ScreenMatchMode m) {
        match_ = m;
        ui_detail::Bump();
    }
    // 0: match the width, 1: the height, between: a logarithmic blend.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float m) {
        matchWidthOrHeight_ = Mathf::Clamp01(m);
        ui_detail::Bump();
    }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;

protected:
    void OnEnable() override { ui_detail::Bump(); }
    void OnDisable() override { ui_detail::Bump(); }

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 reference_{800, 600};
    ScreenMatchMode match_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0;
    float referencePixelsPerUnit_ = 100;
};

// Alpha, interactivity and hit blocking for an object and everything below it; nested groups
// multiply their alphas and combine their flags, up to a group that ignores its parents.
class CanvasGroup : public Behaviour {
public:
    CanvasGroup() { ui_detail::Bump(); }
    ~CanvasGroup() override { ui_detail::Bump(); }

    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // The combined values of the groups on an object and above it.
    static float EffectiveAlpha(const GameObject* go);
    static bool EffectiveInteractable(const GameObject* go);
    static bool EffectiveBlocksRaycasts(const GameObject* go);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
