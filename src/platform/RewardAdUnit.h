#pragma once
// A rewarded-ad unit over the local test ad: it loads, shows and ends the way a served ad does,
// with the outcome a test (or a scripted run) chose, so every ad flow runs on every machine and
// gives the same result every time. Times are real (unscaled) time: an ad does not play faster
// when the game is sped up.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Task.h"

namespace platform {

enum class AdsStatus : std::int32_t {
    Idle = 0,
    Loading = 1,
    LoadFailed = 2,
    Loaded = 3,
    Showing = 4,
    ShowFailed = 5,
    AdClosed = 6,
};

enum class AdsErrorCode : std::int32_t {
    Success = 0,
    FailedToLoad = 1,
    FailedToShow = 2,
    ClosedNotEarned = 3,
    FailedToLoadTimeout = 4,
    UnknownError = 99,
};

std::string_view ToString(AdsStatus status);
std::string_view ToString(AdsErrorCode code);

// What the next test ad does: plays to its reward; fails to load; never finishes loading in
// time; fails to show; is closed before the reward.
enum class TestAdOutcome { Success, LoadFailure, LoadTimeout, ShowFailure, Cancel };

// "success", "load_failure", "load_timeout", "show_failure", "cancel"; none for another text.
std::optional<TestAdOutcome> ParseTestAdOutcome(std::string_view text);
std::string_view ToString(TestAdOutcome outcome);

// What the window shows while a test ad plays: a full-screen placeholder with an earn and a
// close button. The unit awaits `Play`; true when the player earned the reward.
class TestAdPlaceholder {
public:
    virtual ~TestAdPlaceholder() = default;
    virtual engine::Task<bool> Play() = 0;
};

class RewardAdUnit {
public:
    // How long a test ad takes to load, and how long WaitForReady waits for one.
    static constexpr int kLoadMilliseconds = 200;
    static constexpr int kReadyTimeoutMilliseconds = 7500;
    // The pause between the end of an ad and its result.
    static constexpr int kCloseMilliseconds = 30;
    // A load that is timing out gives up after this long.
    static constexpr int kTimeoutLoadMilliseconds = 30000;

    RewardAdUnit();
    RewardAdUnit(const RewardAdUnit&) = delete;
    RewardAdUnit& operator=(const RewardAdUnit&) = delete;

    bool IsAdsReady() const { return state_->status == AdsStatus::Loaded; }
    AdsStatus currentStatus() const { return state_->status; }

    // Requests a new ad (nothing while one is loading or loaded). A failed load calls
    // `onLoadFailed` with the response id of the failure.
    void RequestAd();
    // Success at once when an ad is loaded; otherwise requests one unless loading and waits while
    // it loads, at most 7.5 s: FailedToLoadTimeout when still loading then, FailedToLoad (status
    // back to Idle) when the load failed or nothing is loaded, else Success.
    engine::Task<AdsErrorCode> WaitForReady();
    // Shows the loaded ad (status Showing) and waits while it shows: FailedToShow when it cannot
    // be shown, else after 30 ms Success when the reward was earned, ClosedNotEarned when not.
    // The status is back to Idle afterwards.
    engine::Task<AdsErrorCode> ShowAsync();

    // The outcome of the ads from now on. An ad loaded under another outcome is dropped, so the
    // next ad behaves as told.
    void SetTestOutcome(TestAdOutcome outcome);
    TestAdOutcome testOutcome() const { return state_->outcome; }

    // Called with the response id of a failed load (the session keeps the last one). Like every
    // other event of the unit it runs on the main thread, in a later frame than the load began.
    std::function<void(const std::string&)> onLoadFailed;
    // The revenue report of a shown ad (micro-units of the currency); it counts as earned.
    std::function<void(std::int64_t, const std::string&)> onPaid;
    // What the test ad reports as its revenue.
    static constexpr std::int64_t kTestRevenueMicros = 1500;
    // The window's placeholder while an ad plays; none: the ad ends at once as the outcome says.
    TestAdPlaceholder* placeholder = nullptr;

    int requestCount = 0;
    int shownCount = 0;

private:
    struct State {
        AdsStatus status = AdsStatus::Idle;
        TestAdOutcome outcome = TestAdOutcome::Success;
        std::uint64_t generation = 0;  // a load of an older generation is stale
        int failures = 0;
        RewardAdUnit* owner = nullptr;  // alive as long as the state is
    };
    // A load under way holds the state weakly: a unit gone meanwhile is not called back.
    static engine::Task<> LoadAsync(std::weak_ptr<State> state, std::uint64_t generation);

    std::shared_ptr<State> state_;
};

// The device's network reachability; the stand-in is a switch (reachable unless turned off).
class NetworkReachability {
public:
    bool reachable = true;
    // The registered switch's state; reachable when none is registered.
    static bool IsReachable();
};

}  // namespace platform
