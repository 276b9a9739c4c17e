#pragma once
// A small scene that shows what the window back end draws: a few world sprites (without art they
// are placeholders), a canvas with an image, a button and a Japanese text. The screenshot check
// and the example program draw it.
#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace engine::sdl {

struct DemoScene {
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    Text* text = nullptr;
    int clicks = 0;  // how often the button fired
};

// The button's colour, solid, so a picture of the scene can be checked for it.
inline constexpr Color kDemoButtonColor{0.95f, 0.45f, 0.10f, 1.0f};
inline constexpr const char* kDemoText = "こんにちは、世界";

// Builds the scene into the active scene; the result stays valid while the scene's objects live.
DemoScene& BuildDemoScene();
// Registers the builder as the scene "Demo".
void RegisterDemoScene();

}  // namespace engine::sdl
