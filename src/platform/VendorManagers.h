#pragma once
// Local stand-ins of the vendor services the registry holds beside analytics: store purchases,
// local notifications, rewarded ads and attribution. They keep what the game asks of them so the
// flows built on them run on every machine; the features that use them complete them.
#include <cstdint>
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

// The local-notification service (one channel).
class NotificationManager {
public:
    struct Scheduled {
        std::int32_t id = 0;
        std::string title;
        std::string text;
        double fireInSeconds = 0;
    };
    void Schedule(Scheduled notification);
    void Cancel(std::int32_t id);
    // The app goes to the background / comes to the foreground.
    void OnBackground() { ++backgroundCount; }
    void OnForeground() { ++foregroundCount; }

    // Creates the one channel notifications are posted on.
    void Initialize(const std::string& channelId, const std::string& name,
                    const std::string& description);
    // Takes every notification on display off the screen.
    void DismissAllDisplayed();

    std::vector<Scheduled> scheduled;
    std::string channelId;
    int initializeCount = 0;
    int dismissCount = 0;
    int backgroundCount = 0;
    int foregroundCount = 0;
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

// The attribution service.
class AttributionManager {
public:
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
