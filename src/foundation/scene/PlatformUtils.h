#pragma once
// Thin wrappers over the platform: touches, screen density and the app's internal storage.
#include <string>

#include "engine/input/Input.h"

namespace solvane {

class TouchUtils {
public:
    static int touchCount();
    static engine::Touch GetTouch(int index);
};

class ScreenUtils {
public:
    static float dpi();
};

class AndroidUtils {
public:
    // The canonical path of the app's internal files directory on a phone; "" wherever there is
    // no phone runtime to ask (as on the desktop build) or any step fails.
    static std::string GetInternalStoragePath();
};

}  // namespace solvane
