/*
 * Holds one process-wide record of screen values behind static accessors. The record and the event
 * are function-local statics, built on first use, so static initialisation order does not matter.
 * Both size setters refuse sizes below 1 and then go through Resize, which stores the new size
 * before it raises the event.
 */
#include "engine/input/Screen.h"

#include <optional>

#include "engine/Log.h"

namespace engine {
namespace {

struct State {
    int width = 720;
    int height = 1280;
    float dpi = 320;
    bool fullScreen = true;
    std::optional<Rect> safeArea;
};

State& S() {
    static State state;
    return state;
}

Event<int, int>& SizeEvent() {
    static Event<int, int> event;
    return event;
}

void Resize(int w, int h) {
    auto& s = S();
    if (s.width == w && s.height == h) return;
    s.width = w;
    s.height = h;
    SizeEvent().Invoke(w, h);
}

}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}
bool Screen::fullScreen() {
    return S().fullScreen;
}

Rect Screen::safeArea() {
    const auto& s = S();
    return s.safeArea ? *s.safeArea
                      : Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetResolution(int w, int h, bool fullscreen) {
    if (w < 1 || h < 1) {
        Log::ErrorF("Screen.SetResolution: {} x {} is not a valid resolution", w, h);
        return;
    }
    // Stored before Resize so that listeners already see the new flag; changing the flag alone
    // raises no event.
    S().fullScreen = fullscreen;
    Resize(w, h);
}

void Screen::SetDeviceSize(int w, int h) {
    if (w < 1 || h < 1) {
        Log::ErrorF("Screen: {} x {} is not a valid screen size", w, h);
        return;
    }
    Resize(w, h);
}

void Screen::SetDpi(float dpi) {
    // NaN fails the comparison too, so it is stored as 0.
    S().dpi = dpi >= 0 ? dpi : 0;
}
void Screen::SetSafeArea(Rect area) {
    S().safeArea = area;
}
Event<int, int>& Screen::sizeChanged() {
    return SizeEvent();
}
void Screen::Reset() {
    // Puts the defaults back without raising the event, and its subscribers stay attached.
    S() = State{};
}

}  // namespace engine
