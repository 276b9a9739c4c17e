#pragma once
// Maps SDL events to the engine: mouse and touches (SDL finger ids to small engine finger ids),
// keys (Escape is the back key), typed text and the IME's compose text, window focus and
// minimising (the application's focus and pause callbacks), and quitting.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>

namespace engine::sdl {

class SdlInput {
public:
    // Handles one event; the renderer converts window points to its logical area.
    void Handle(const SDL_Event& event, SDL_Renderer* renderer);

    // The text the IME is composing (not committed yet); empty when none.
    const std::string& compositionText() const { return composition_; }
    int activeFingers() const { return static_cast<int>(fingers_.size()); }

private:
    std::int32_t FingerId(SDL_FingerID id, bool allocate);

    std::map<SDL_FingerID, std::int32_t> fingers_;
    std::string composition_;
};

}  // namespace engine::sdl
