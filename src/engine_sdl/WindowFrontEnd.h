#pragma once
// The window back end as a front end: the window with its input and drawing, and the sound
// while the game is played (a screenshot run stays silent).
#include "engine/FrontEnd.h"

namespace engine::sdl {

// Opens a window for the options (the engine's WindowOpener).
void OpenWindowFrontEnd(const FrontEndOptions& options, WindowOpening& out);

}  // namespace engine::sdl
