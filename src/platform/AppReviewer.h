#pragma once
// The platform's in-app review flow. No store is reached from here: the flow answers what its
// setting says, so both outcomes of a rating request run on every machine and give the same
// result every time. By default the device has no review service: the flow fails and the caller
// opens the store page.
#include "engine/Task.h"

namespace platform {

class AppReviewer {
public:
    // Whether the next review flows report success.
    static void SetSucceeds(bool succeeds);
    static bool Succeeds();
    // Asks the platform to show its review prompt; completes with whether it worked.
    static engine::Task<bool> RequestReviewIfCan();
    // The review flow: requested, then launched; a failure of either is logged and gives false.
    static engine::Task<bool> ShowReviewAsync();
};

}  // namespace platform
