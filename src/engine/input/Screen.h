#pragma once
// The screen the game draws on: size in pixels, density, the safe area (the part not covered by
// notches and rounded corners) and the resolution the game asks for. The back end reports the
// device's values; tests set them.
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // Dots per inch; 0 when the device does not say.
    static float dpi();
    static Rect safeArea();
    static bool fullScreen();

    // Asks for a drawing resolution; sizes below 1 pixel are refused with an error log.
    static void SetResolution(int width, int height, bool fullscreen);

    // For the back end and tests: the device's values. The safe area follows the size until one
    // is set explicitly.
    static void SetDeviceSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    // Raised after the size changed (width, height).
    static Event<int, int>& sizeChanged();
    // Back to the defaults (720 x 1280, 320 dpi, full screen, safe area = screen).
    static void Reset();
};

}  // namespace engine
