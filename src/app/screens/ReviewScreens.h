#pragma once
// The rating screens a store-rating request shows: the rating itself and, after a low rating,
// the feedback screen with its inquiry button.
#include <cstdint>

#include "engine/Task.h"

namespace solvane {

class IAppReviewUI {
public:
    virtual ~IAppReviewUI() = default;
    // Opens with five stars selected; completes with the submitted rating (1 to 5), or -1 when
    // the player chose "later".
    virtual engine::Task<int32_t> RequestAndShowAsync() = 0;
};

class IBadAppReviewResultUI {
public:
    virtual ~IBadAppReviewResultUI() = default;
    // Completes when the player closes it.
    virtual engine::Task<> ShowAsync() = 0;
};

}  // namespace solvane
