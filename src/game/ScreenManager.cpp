/*
 * Tracks the device's screen size, sets the render resolution from it and answers questions about
 * positions on screen. The original size is read before the resolution is first changed, and later
 * calls scale from it. The edge tests depend on the left and right markers being set.
 */
#include "app/ScreenManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/input/Screen.h"
#include "foundation/FloatToInt.h"

namespace solvane {

namespace {
void ReadDeviceSize() {
    ScreenManager::originalScreenWidth = engine::Screen::width();
    ScreenManager::originalScreenHeight = engine::Screen::height();
}
}  // namespace

void ScreenManager::ResetDeviceSize() {
    originalScreenWidth = 0;
    originalScreenHeight = 0;
    originalAspectRatio = 0;
}

bool ScreenManager::CheckTablet() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The limit is on height over width: 1536 by 2048 gives 1.33, a tablet, while 1080 by 1920
    // gives 1.78, not one. A zero width is ruled out before the division.
    return w > 0 && h / w < 1.7f;
}

bool ScreenManager::IsTablet() {
    // Measured once and remembered, so a later change of resolution does not alter the answer.
    if (!isCheckedTablet) {
        _isTablet = CheckTablet();
        isCheckedTablet = true;
    }
    return _isTablet;
}

void ScreenManager::Setup(IWorldCamera* camera) {
    worldCamera = camera;
}

void ScreenManager::SetResolution(int requestedWidth, int requestedHeight) {
    // Also reads the size again after ResetDeviceSize has zeroed it.
    if (originalScreenWidth == 0) ReadDeviceSize();
    if (!isResolutionSet) {
        isResolutionSet = true;
        ReadDeviceSize();
        originalAspectRatio =
            static_cast<float>(originalScreenHeight) / static_cast<float>(originalScreenWidth);
    }
    int actualWidth = requestedWidth;
    int actualHeight = requestedHeight;
    // Only the requested width counts here; the height follows the device's proportions. A 1080 by
    // 2400 device asked for width 540 gets scale 0.5 and 540 by 1200. The cap at 1 keeps a larger
    // request at device size.
    if (isHeightScale) {
        const float scale = std::min(
            static_cast<float>(requestedWidth) / static_cast<float>(originalScreenWidth), 1.0f);
        actualWidth = TruncateToInt(static_cast<float>(originalScreenWidth) * scale);
        actualHeight = TruncateToInt(static_cast<float>(originalScreenHeight) * scale);
    }
    engine::Screen::SetResolution(actualWidth, actualHeight, fullscreen);
    engine::Log::InfoF("SetResolution. width: {}, height: {}, actualWidth: {}, actualHeight:{}",
                       requestedWidth, requestedHeight, actualWidth, actualHeight);
}

float ScreenManager::ToWorldUnit(float screenPos, float cameraSize) {
    // cameraSize is half the visible height in world units. With size 5 and a height of 1000
    // pixels, 100 pixels make 1 unit.
    return screenPos * cameraSize * 2.0f / static_cast<float>(engine::Screen::height());
}

bool ScreenManager::isOutOfScreen(float worldX) const {
    // Without both markers nothing counts as off screen.
    if (!left || !right) return false;
    return worldX < left->position().x || worldX > right->position().x;
}

bool ScreenManager::isOutOfScreen(float worldX, float w) const {
    if (!left || !right) return false;
    // worldX is the centre, and the object is out only when its whole width has passed an edge.
    // With the left edge at -3 and w of 2, -3.5 is still in and -4.5 is out.
    return worldX + w / 2.0f < left->position().x || worldX - w / 2.0f > right->position().x;
}

void ScreenManager::LogLeftAndRight() const {
    engine::Log::InfoF("({}, {})", left ? left->position().x : 0.0f,
                       right ? right->position().x : 0.0f);
}

}  // namespace solvane
