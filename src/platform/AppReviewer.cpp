#include "platform/AppReviewer.h"

#include "engine/Log.h"

namespace platform {

namespace {

bool& SucceedsSetting() {
    static bool succeeds = true;
    return succeeds;
}

}  // namespace

void AppReviewer::SetSucceeds(bool succeeds) {
    SucceedsSetting() = succeeds;
}

bool AppReviewer::Succeeds() {
    return SucceedsSetting();
}

engine::Task<bool> AppReviewer::RequestReviewIfCan() {
    const bool succeeds = Succeeds();
    engine::Log::InfoF("AppReviewer: the review prompt {}", succeeds ? "worked" : "failed");
    co_return succeeds;
}

}  // namespace platform
