#pragma once
// The platform's review service, as a stand-in answered by a setting: whether the device's
// review flow runs (a registered switch; none: it does not, and the caller opens the store page).
#include "engine/Service.h"

namespace platform {

class ReviewPrompt {
public:
    bool available = false;
    // The registered switch's answer; false when none is registered.
    static bool Answer() {
        const ReviewPrompt* prompt = engine::Service<ReviewPrompt>::Find();
        return prompt && prompt->available;
    }
};

}  // namespace platform
