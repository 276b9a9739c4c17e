/*
 * Both updaters step a window of item indexes through a fixed total, resuming where the last
 * update ended. One only publishes the window for its caller to read; the other also runs a
 * callback on the indexes. A total of zero or less leaves the window at its initial 0, 0.
 */
#include "foundation/PartialUpdater.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace solvane {

namespace {
void CheckDelta(std::int32_t delta) {
    if (delta < 1)
        throw std::invalid_argument("delta must be greater than 0. Actual: " +
                                    std::to_string(delta));
}
}  // namespace

PartialUpdater::PartialUpdater(std::int32_t total, std::int32_t delta)
    : total_(total), delta_(delta) {
    CheckDelta(delta);
}

void PartialUpdater::OnUpdate() {
    if (total_ <= 0) return;  // nothing to walk; the modulo below needs an item
    // The modulo restarts the walk after the end. Total 10 and delta 4 give 0-4, 4-8, 8-10, then
    // 0-4 again; with cyclicLastIndex the third window is 8-2 and the next starts at 2.
    firstIndex_ = lastIndex_ % total_;
    // In 64 bits: firstIndex + delta may pass the 32-bit range for a huge delta.
    const std::int64_t end = static_cast<std::int64_t>(firstIndex_) + delta_;
    lastIndex_ = cyclicLastIndex ? static_cast<std::int32_t>(end % total_)
                                 : static_cast<std::int32_t>(std::min<std::int64_t>(end, total_));
}

ActionPartialUpdater::ActionPartialUpdater(std::function<void(std::int32_t)> onUpdate,
                                           std::int32_t total, std::int32_t delta)
    : onUpdate_(std::move(onUpdate)), total_(total), delta_(delta) {
    CheckDelta(delta);
}

void ActionPartialUpdater::OnUpdate() {
    if (total_ <= 0) return;
    const std::int32_t i = lastIndex_;
    firstIndex_ = i;
    const std::int32_t last =
        static_cast<std::int32_t>((static_cast<std::int64_t>(i) + delta_) % total_);
    // The window is stored before the callbacks run, so an action that reads it or throws finds it
    // already moved.
    lastIndex_ = last;
    if (!onUpdate_) return;
    if (i < last) {
        for (std::int32_t k = i; k < last; ++k) onUpdate_(k);
    } else if (i > last) {
        // The window wrapped: total 10, delta 4 and start 8 call 8, 9, 0, 1.
        for (std::int32_t k = i; k < total_; ++k) onUpdate_(k);
        for (std::int32_t k = 0; k < last; ++k) onUpdate_(k);
    }
}

}  // namespace solvane
