#pragma once
// The platform's in-app review flow. No store is reached from here: the flow answers what its
// setting says (it succeeds unless set otherwise), so both outcomes of a rating request run on
// every machine and give the same result every time.
#include "engine/Task.h"

namespace platform {

class AppReviewer {
public:
    // Whether the next review flows report success.
    static void SetSucceeds(bool succeeds);
    static bool Succeeds();
    // Asks the platform to show its review prompt; completes with whether it worked.
    static engine::Task<bool> RequestReviewIfCan();
};

}  // namespace platform
