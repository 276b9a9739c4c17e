/*
 * Forwards touch and density queries to the engine unchanged, while the storage path is an empty
 * string without any platform call.
 */
#include "foundation/scene/PlatformUtils.h"

#include "engine/input/Screen.h"

namespace solvane {

int TouchUtils::touchCount() {
    return engine::Input::touchCount();
}
engine::Touch TouchUtils::GetTouch(int index) {
    return engine::Input::GetTouch(index);
}
float ScreenUtils::dpi() {
    return engine::Screen::dpi();
}
std::string AndroidUtils::GetInternalStoragePath() {
    return {};
}

}  // namespace solvane
