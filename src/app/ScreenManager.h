#pragma once
// The screen service: the drawing resolution (never above the device's own size, keeping its
// aspect ratio), the tablet test, screen lengths in world units and the screen edges in the
// world.
#include <cstdint>

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

namespace solvane {

class IWorldCamera;

class ScreenManager {
public:
    // The device's size, read when first used and again at the first SetResolution.
    static inline int originalScreenWidth = 0;
    static inline int originalScreenHeight = 0;
    static inline float originalAspectRatio = 0;
    // Back to the state of a fresh process (tests).
    static void ResetDeviceSize();

    bool IsTablet();
    static bool CheckTablet();
    // The world camera gets the canvas (the world camera's part is the presentation's).
    void Setup(IWorldCamera* worldCamera);
    void SetResolution(int requestedWidth, int requestedHeight);
    static float ToWorldUnit(float screenPos, float cameraSize);
    bool isOutOfScreen(float worldX) const;
    bool isOutOfScreen(float worldX, float width) const;
    void LogLeftAndRight() const;

    bool _isTablet = false;
    bool isCheckedTablet = false;
    engine::Canvas* canvas = nullptr;
    // Markers of the left and right screen edges in the world.
    engine::Transform* left = nullptr;
    engine::Transform* right = nullptr;
    int width = 720;
    int height = 1280;
    bool isHeightScale = true;
    bool fullscreen = false;
    bool isResolutionSet = false;
    IWorldCamera* worldCamera = nullptr;
};

}  // namespace solvane
