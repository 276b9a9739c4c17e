#pragma once
#include <cstdint>
#include <memory>

namespace solvane {

class PlayerView;

// How long a pooled view has served its current fighter: bumped whenever the view is rented or
// returned, and gone with the view, so a hold taken on one rent can tell it no longer holds it.
struct ViewServiceLife {
    std::uint64_t serial = 0;
};

// A hold on a pooled soldier's view for as long as it serves the fighter it served when the hold
// was taken: a screen that points at a fighter on the lane keeps one instead of the view, since
// the pool hands the same view to another fighter once this one leaves the lane, and the view
// itself goes with its world.
class PlayerViewHandle {
public:
    PlayerViewHandle() = default;
    // None, or a view that is not rented, gives an empty hold.
    explicit PlayerViewHandle(PlayerView* view);
    // The view while it still serves the same rent; none once it went back to its pool, was
    // rented again or was destroyed.
    PlayerView* get() const;
    explicit operator bool() const { return get() != nullptr; }

private:
    PlayerView* view_ = nullptr;
    std::weak_ptr<const ViewServiceLife> life_;
    std::uint64_t serial_ = 0;
};

}  // namespace solvane
