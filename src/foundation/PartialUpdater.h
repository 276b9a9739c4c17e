#pragma once
// Spreads per-frame work over several frames: each update moves a window of item indexes
// forward, and the caller (PartialUpdater) or the updater itself (ActionPartialUpdater) handles
// the items in it.
#include <cstdint>
#include <functional>

namespace solvane {

class PartialUpdater {
public:
    // Throws std::invalid_argument for a delta below 1.
    PartialUpdater(std::int32_t total, std::int32_t delta);

    std::int32_t total() const { return total_; }
    std::int32_t delta() const { return delta_; }
    // The current window: firstIndex up to, not including, lastIndex.
    std::int32_t firstIndex() const { return firstIndex_; }
    std::int32_t lastIndex() const { return lastIndex_; }

    // Wraps lastIndex around instead of stopping at total.
    bool cyclicLastIndex = false;

    // Moves the window on; with no items it stays empty.
    void OnUpdate();

private:
    std::int32_t total_;
    std::int32_t delta_;
    std::int32_t firstIndex_ = 0;
    std::int32_t lastIndex_ = 0;
};

class ActionPartialUpdater {
public:
    // Throws std::invalid_argument for a delta below 1.
    ActionPartialUpdater(std::function<void(std::int32_t)> onUpdate, std::int32_t total,
                         std::int32_t delta);

    std::int32_t total() const { return total_; }
    std::int32_t delta() const { return delta_; }
    std::int32_t firstIndex() const { return firstIndex_; }
    std::int32_t lastIndex() const { return lastIndex_; }

    // Moves the window on (wrapping around) and calls the action for each index in it.
    void OnUpdate();

private:
    std::function<void(std::int32_t)> onUpdate_;
    std::int32_t total_;
    std::int32_t delta_;
    std::int32_t firstIndex_ = 0;
    std::int32_t lastIndex_ = 0;
};

}  // namespace solvane
