#pragma once
// Local stand-ins of the vendor services the registry holds beside analytics: store purchases,
// local notifications, rewarded ads and attribution. They keep what the game asks of them so the
// flows built on them run on every machine; the features that use them complete them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "platform/RewardAdUnit.h"

namespace platform {

// The store-purchase service.
class IAPManager {
public:
    // Loads the product catalogue; the stand-in logs it and is ready at once.
    engine::Task<void> InitializeAsync();
    bool isInitialized = false;
    int initializeCount = 0;
};

// The local-notification service (one channel). The stand-in keeps the schedule the device
// would hold: one entry per id (a new one replaces the old), with its delivery time on the
// device's local clock (engine::Clock ticks), written to `file` after every change and read back
// by Load, so a later launch (or a test) sees what was scheduled.
class NotificationManager {
public:
    struct Scheduled {
        std::int32_t id = 0;
        std::string title;
        std::string text;
        // Seconds from now; used when no delivery time is given.
        double fireInSeconds = 0;
        // The delivery time as local-clock ticks; 0: now + fireInSeconds.
        std::int64_t deliveryTicks = 0;
    };
    // A new notification to fill in and schedule; none when the service cannot make one
    // (`failCreate`, which tests set).
    std::optional<Scheduled> CreateNotification();
    void Schedule(Scheduled notification);
    void Cancel(std::int32_t id);
    const Scheduled* Find(std::int32_t id) const;
    // The app goes to the background / comes to the foreground.
    void OnBackground() { ++backgroundCount; }
    void OnForeground() { ++foregroundCount; }

    // Creates the one channel notifications are posted on.
    void Initialize(const std::string& channelId, const std::string& name,
                    const std::string& description);
    // Takes every notification on display off the screen.
    void DismissAllDisplayed();

    // Reads the schedule from `file`; a missing file is an empty schedule, a damaged one is
    // logged and replaced by an empty one.
    void Load();

    std::vector<Scheduled> scheduled;
    // Where the schedule is kept; empty: in memory only.
    std::filesystem::path file;
    bool failCreate = false;
    std::string channelId;
    int initializeCount = 0;
    int dismissCount = 0;
    int backgroundCount = 0;
    int foregroundCount = 0;

private:
    void Store() const;
};

// The rewarded-ads service.
class AdsManager {
public:
    // Initialises the service; the stand-in is ready at once.
    engine::Task<void> InitializeAsync();
    int initializeCount = 0;
    bool isInitialized = false;
    // The general rewarded ad unit every ad flow plays through (the local test ad).
    RewardAdUnit generalRewardAdUnit;
};

class AnalyticsManager;

// The attribution service. Its events go to the analytics stand-in's file when one is given.
class AttributionManager {
public:
    // The event tokens of the depth milestones (settings of the build).
    static constexpr const char* EventToken_depth_300 = "dp300m";
    static constexpr const char* EventToken_depth_600 = "dp600m";

    // Sends one event by its token.
    void FireEvent(const std::string& eventToken);
    std::vector<std::string> firedEvents;
    AnalyticsManager* analytics = nullptr;

    // Starts the service with the app token (the token itself is never logged).
    void Connect(bool forceSandbox);
    void RequestTrackingAuthorization();
    bool isConnected = false;
    bool sandbox = false;
    int connectCount = 0;
    int trackingRequests = 0;
};

// The platform's game services (achievements and leaderboards).
class GameServicesManager {
public:
    void SignIn();
    bool isSignedIn = false;
    int signInCount = 0;
};

}  // namespace platform
