#pragma once
// The lifetime statistics screen (PlayStatsUI), opened from the HUD's statistics button. The
// depth flow refreshes a row when it stores a new maximum; with no screen registered nothing is
// refreshed.
#include <cstdint>

namespace solvane {

class IPlayStatsUI {
public:
    virtual ~IPlayStatsUI() = default;
    // Refills the row of a statistics category (a PlayStatsCategory value); a category without a
    // row changes nothing.
    virtual void UpdateRow(int32_t category) = 0;
    virtual void Show() = 0;
};

}  // namespace solvane
