/*
 * Turns each SDL event into calls on Input, Runtime or Application. Handle switches on the event
 * type, and positions are flipped on the way from SDL's top-left origin to the engine's
 * bottom-left one. Two pieces of state last between events: fingers_, which ties an SDL finger to
 * a small engine id from its down event to its up event, and composition_, the text an IME is
 * still composing. Events must arrive in SDL's order, since a finger that was never seen going
 * down is ignored.
 */
#include "engine_sdl/SdlInput.h"

#include <set>

#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine::sdl {
namespace {

// Window pixels (origin top left) to screen pixels (origin bottom left) of the logical area.
Vector2 ToScreen(SDL_Renderer* renderer, float x, float y) {
    // Without a renderer the window position is used unscaled, and only y is flipped: on a screen
    // 720 high, y 100 becomes 620.
    float lx = x, ly = y;
    if (renderer)
        SDL_RenderWindowToLogical(renderer, static_cast<int>(x), static_cast<int>(y), &lx, &ly);
    return Vector2(lx, static_cast<float>(Screen::height()) - ly);
}

// Mouse event coordinates are already logical when the renderer has a logical size.
Vector2 MouseToScreen(int x, int y) {
    return Vector2(static_cast<float>(x), static_cast<float>(Screen::height() - y));
}

int EngineButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            // Handle drops buttons mapped to -1, such as the side buttons.
            return -1;
    }
}

KeyCode EngineKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        // Android's back button arrives as SDLK_AC_BACK and so acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        default:
            return KeyCode::None;
    }
}

}  // namespace

std::int32_t SdlInput::FingerId(SDL_FingerID id, bool allocate) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    // Only a down event allocates; motion or an up from an unknown finger gets -1, and Handle
    // drops it.
    if (!allocate) return -1;
    // The lowest id not in use, as phones number their touches.
    std::set<std::int32_t> used;
    for (const auto& [sdlId, engineId] : fingers_) used.insert(engineId);
    // With fingers 0, 1 and 2 down, lifting 1 leaves 0 and 2 in use, so the next touch gets 1
    // while the others keep their ids.
    std::int32_t next = 0;
    while (used.count(next)) ++next;
    fingers_[id] = next;
    return next;
}

void SdlInput::Handle(const SDL_Event& e, SDL_Renderer* renderer) {
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a touch reports itself
            Input::InjectMousePosition(MouseToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int b = EngineButton(e.button.button);
            if (b < 0) break;
            // The position goes in before the button, so a press is seen where it happened even if
            // no motion event came first.
            Input::InjectMousePosition(MouseToScreen(e.button.x, e.button.y));
            Input::InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL:
            Input::InjectScroll(
                Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so 0.25 across an 800-pixel
            // window is 200. The screen size stands in when the event's window is not found.
            int w = Screen::width(), h = Screen::height();
            if (SDL_Window* window = SDL_GetWindowFromID(e.tfinger.windowID))
                SDL_GetWindowSize(window, &w, &h);
            const Vector2 pos = ToScreen(renderer, e.tfinger.x * static_cast<float>(w),
                                         e.tfinger.y * static_cast<float>(h));
            const std::int32_t id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
            Input::InjectTouch(id, pos, phase);
            // The id is freed only after the Ended touch has been injected, which still needs it;
            // from then on a new finger can take it.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = EngineKey(e.key.keysym.sym);
            const bool down = e.type == SDL_KEYDOWN;
            // Editing keys type into a focused field, repeats included.
            if (down && SDL_IsTextInputActive()) {
                // SDL sends no text event for these two keys, so a text field would otherwise not
                // see them. The key press itself is still injected below.
                if (key == KeyCode::Backspace) Input::InjectText("\b");
                if (key == KeyCode::Return) Input::InjectText("\n");
            }
            // Auto-repeat is dropped here, so holding a key gives one press until its release.
            if (key == KeyCode::None || (down && e.key.repeat)) break;
            Input::InjectKey(key, down);
            break;
        }
        case SDL_TEXTINPUT:
            // The composition is emptied before the committed text goes in, so the same characters
            // are not held both as composing and as typed text.
            composition_.clear();
            Input::InjectComposition({});
            Input::InjectText(e.text.text);
            break;
        case SDL_TEXTEDITING:
            composition_ = e.edit.text;
            Input::InjectComposition(composition_);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Runtime::SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Runtime::SetFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    Runtime::SetPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                // A window can be maximised without having been minimised, so SetPause(false) may
                // come with no pause before it.
                case SDL_WINDOWEVENT_MAXIMIZED:
                    Runtime::SetPause(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                default:
                    break;
            }
            break;
        // Mobile systems report leaving and returning to the app with these two events.
        case SDL_APP_WILLENTERBACKGROUND:
            Runtime::SetPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Runtime::SetPause(false);
            break;
        default:
            break;
    }
}

}  // namespace engine::sdl
