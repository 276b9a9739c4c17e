// The entry the game looks up when it loads the window back end as a module.
#include "engine_sdl/WindowFrontEnd.h"

extern "C" __attribute__((visibility("default"))) void solvane_open_window(
    const engine::FrontEndOptions* options, engine::WindowOpening* out) {
    engine::sdl::OpenWindowFrontEnd(*options, *out);
}
