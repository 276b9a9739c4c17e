#pragma once
// The gift box: one row per gift with its receive button, or the empty view. It holds no rules;
// the receive button calls back with the gift and its row, and the flow removes the row once the
// gift was granted.
#include <functional>
#include <vector>

#include "server/Gifts.h"

namespace solvane {

// One row of the gift box, as the box made it.
class IGiftRowUI {
public:
    virtual ~IGiftRowUI() = default;
};

class IGiftBoxUI {
public:
    virtual ~IGiftBoxUI() = default;
    // The receive button's callback of every row.
    virtual void SetOnRecieve(std::function<void(const SolvaneGift&, IGiftRowUI*)> callback) = 0;
    // One row per gift, in order; none: the empty view.
    virtual void UpdateUI(const std::vector<SolvaneGift>& gifts) = 0;
    virtual void Show() = 0;
    // Removes the row; the empty view when none is left.
    virtual void CheckRestGift(IGiftRowUI* row) = 0;
};

}  // namespace solvane
