/*
 * Answers a review request from one process-wide flag that starts as false: RequestReviewIfCan
 * awaits ShowReviewAsync, which reads the flag when it runs, logs the outcome and returns it.
 */
#include "platform/AppReviewer.h"

#include "engine/Log.h"

namespace platform {

namespace {

bool& SucceedsSetting() {
    // A static inside the function gives the setter and the flow the same value.
    static bool succeeds = false;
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
    auto show = ShowReviewAsync();
    co_return co_await show;
}

engine::Task<bool> AppReviewer::ShowReviewAsync() {
    engine::Log::Info("Android.ShowReviewAsync");
    const bool succeeds = Succeeds();
    engine::Log::InfoF("AppReviewer: the review prompt {}", succeeds ? "worked" : "failed");
    if (!succeeds) {
        engine::Log::Error("ShowReviewAsync Fails: ReviewServiceUnavailable");
        co_return false;
    }
    engine::Log::Info("<color=green>レビューリクエスト完了</color>");
    co_return true;
}

}  // namespace platform
