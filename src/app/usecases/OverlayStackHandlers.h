#pragma once
// A menu's two handlers on the scene's overlay stack (an overlay added, an overlay hidden),
// detached again by Detach or with the holder. The stack is held weakly: it goes with its scene,
// and a stack already gone has nothing left to detach from. The rules live with the player's
// actions (src/actions/UseCase_HandleMenu.cpp).
#include <cstdint>
#include <functional>

#include "engine/Object.h"

namespace solvane {

class OverlayUI;
class OverlayStackUI;

class OverlayStackHandlers {
public:
    using Handler = std::function<void(OverlayUI*, OverlayStackUI*)>;

    OverlayStackHandlers() = default;
    OverlayStackHandlers(const OverlayStackHandlers&) = delete;
    OverlayStackHandlers& operator=(const OverlayStackHandlers&) = delete;
    ~OverlayStackHandlers() { Detach(); }

    // Attaches both to the stack; no stack (a scene without the overlay UI) attaches nothing.
    void Attach(OverlayStackUI* stack, Handler onAdded, Handler onHidden);
    void Detach();

private:
    engine::WeakRef<OverlayStackUI> stack_;
    std::uint64_t addedToken_ = 0;
    std::uint64_t hiddenToken_ = 0;
};

}  // namespace solvane
