/*
 * Runs a simulated rewarded ad as a small state machine whose status lives in a State that a load
 * holds weakly and a wait keeps alive. RequestAd starts a load in the background, WaitForReady
 * polls the status once a frame until the load ends or time runs out, and ShowAsync plays a loaded
 * ad and returns the status to Idle. The chosen test outcome decides which step fails; changing it
 * drops an ad that is loaded or loading.
 */
#include "platform/RewardAdUnit.h"

#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/Time.h"

namespace platform {

std::string_view ToString(AdsStatus status) {
    switch (status) {
        case AdsStatus::Idle:
            return "Idle";
        case AdsStatus::Loading:
            return "Loading";
        case AdsStatus::LoadFailed:
            return "LoadFailed";
        case AdsStatus::Loaded:
            return "Loaded";
        case AdsStatus::Showing:
            return "Showing";
        case AdsStatus::ShowFailed:
            return "ShowFailed";
        case AdsStatus::AdClosed:
            return "AdClosed";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "Unknown";
}

std::string_view ToString(AdsErrorCode code) {
    switch (code) {
        case AdsErrorCode::Success:
            return "Success";
        case AdsErrorCode::FailedToLoad:
            return "FailedToLoad";
        case AdsErrorCode::FailedToShow:
            return "FailedToShow";
        case AdsErrorCode::ClosedNotEarned:
            return "ClosedNotEarned";
        case AdsErrorCode::FailedToLoadTimeout:
            return "FailedToLoadTimeout";
        case AdsErrorCode::UnknownError:
            return "UnknownError";
    }
    return "UnknownError";
}

namespace {

struct OutcomeName {
    TestAdOutcome outcome;
    std::string_view name;
};
// One table serves parsing and printing, so the two cannot drift apart. The match is exact:
// "Success" is not recognised.
constexpr OutcomeName kOutcomeNames[] = {
    {TestAdOutcome::Success, "success"},
    {TestAdOutcome::LoadFailure, "load_failure"},
    {TestAdOutcome::LoadTimeout, "load_timeout"},
    {TestAdOutcome::ShowFailure, "show_failure"},
    {TestAdOutcome::Cancel, "cancel"},
};

}  // namespace

std::optional<TestAdOutcome> ParseTestAdOutcome(std::string_view text) {
    for (const OutcomeName& n : kOutcomeNames)
        if (n.name == text) return n.outcome;
    return std::nullopt;
}

std::string_view ToString(TestAdOutcome outcome) {
    for (const OutcomeName& n : kOutcomeNames)
        if (n.outcome == outcome) return n.name;
    // An outcome without a row in the table prints as "success", so a new enum value needs a row
    // too.
    return "success";
}

RewardAdUnit::RewardAdUnit() : state_(std::make_shared<State>()) {
    state_->owner = this;
}

void RewardAdUnit::RequestAd() {
    if (state_->status == AdsStatus::Loading || state_->status == AdsStatus::Loaded) return;
    ++requestCount;
    // Set before the task starts, so a second request in the same frame is ignored.
    state_->status = AdsStatus::Loading;
    LoadAsync(state_, state_->generation).Forget();
}

engine::Task<> RewardAdUnit::LoadAsync(std::weak_ptr<State> weak, std::uint64_t generation) {
    TestAdOutcome outcome;
    {
        // The strong reference ends with this block, so a pending delay does not keep the state
        // alive.
        auto state = weak.lock();
        if (!state) co_return;
        outcome = state->outcome;
    }
    const int ms =
        outcome == TestAdOutcome::LoadTimeout ? kTimeoutLoadMilliseconds : kLoadMilliseconds;
    co_await engine::Tasks::Delay(ms, engine::DelayType::Unscaled);
    auto state = weak.lock();
    // The status alone is not enough: after a change of outcome and a new request it is Loading
    // again while the old load still sleeps. The old one carries generation 0, the state has 1,
    // and only the new load goes on.
    if (!state || state->generation != generation || state->status != AdsStatus::Loading) co_return;
    if (outcome == TestAdOutcome::LoadFailure || outcome == TestAdOutcome::LoadTimeout) {
        state->status = AdsStatus::LoadFailed;
        const std::string responseId = "test-ad-load-failure-" + std::to_string(++state->failures);
        if (state->owner && state->owner->onLoadFailed) state->owner->onLoadFailed(responseId);
    } else {
        state->status = AdsStatus::Loaded;
    }
}

engine::Task<AdsErrorCode> RewardAdUnit::WaitForReady() {
    if (state_->status == AdsStatus::Loaded) co_return AdsErrorCode::Success;
    if (state_->status != AdsStatus::Loading) RequestAd();
    // The unit may be destroyed while this waits: keep the state.
    std::shared_ptr<State> state = state_;
    // 7500 / 1000.0 gives 7.5 s. A normal load of 200 ms ends well within it; one that times out
    // takes 30 s, so the wait gives up first.
    const double deadline =
        engine::Time::unscaledTimeAsDouble() + kReadyTimeoutMilliseconds / 1000.0;
    while (state->status == AdsStatus::Loading && engine::Time::unscaledTimeAsDouble() < deadline)
        co_await engine::Tasks::DelayFrame(1);
    // The status stays Loading here, so a later wait joins the same load instead of requesting
    // another.
    if (state->status == AdsStatus::Loading) co_return AdsErrorCode::FailedToLoadTimeout;
    if (state->status != AdsStatus::Loaded) {
        // Also reached when a change of outcome dropped the load during the wait.
        state->status = AdsStatus::Idle;
        co_return AdsErrorCode::FailedToLoad;
    }
    co_return AdsErrorCode::Success;
}

engine::Task<AdsErrorCode> RewardAdUnit::ShowAsync() {
    std::shared_ptr<State> state = state_;
    if (state->status != AdsStatus::Loaded || state->outcome == TestAdOutcome::ShowFailure) {
        // A show failure uses up the loaded ad; with nothing loaded the status is left as it is.
        if (state->status == AdsStatus::Loaded) state->status = AdsStatus::Idle;
        co_return AdsErrorCode::FailedToShow;
    }
    ++shownCount;
    state->status = AdsStatus::Showing;
    // The outcome decides only without a placeholder; with one, the player's choice replaces it,
    // even for Cancel.
    bool earned = state->outcome != TestAdOutcome::Cancel;
    if (placeholder) earned = co_await placeholder->Play();
    // A watched ad reports its revenue before it closes.
    if (earned && onPaid) onPaid(kTestRevenueMicros, "USD");
    state->status = AdsStatus::AdClosed;
    co_await engine::Tasks::Delay(kCloseMilliseconds, engine::DelayType::Unscaled);
    state->status = AdsStatus::Idle;
    co_return earned ? AdsErrorCode::Success : AdsErrorCode::ClosedNotEarned;
}

void RewardAdUnit::SetTestOutcome(TestAdOutcome outcome) {
    // Setting the same outcome again keeps an ad that is already loaded.
    if (state_->outcome == outcome) return;
    state_->outcome = outcome;
    // An ad loaded or loading under the old outcome is dropped.
    if (state_->status == AdsStatus::Loaded || state_->status == AdsStatus::Loading ||
        state_->status == AdsStatus::LoadFailed) {
        state_->status = AdsStatus::Idle;
        ++state_->generation;
    }
    engine::Log::InfoF("ads: the test ad now ends with {}", ToString(outcome));
}

bool NetworkReachability::IsReachable() {
    const NetworkReachability* r = engine::Service<NetworkReachability>::Find();
    return !r || r->reachable;
}

}  // namespace platform
