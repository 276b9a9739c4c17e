#include "platform/VendorManagers.h"

#include <algorithm>

#include "engine/Log.h"

namespace platform {

void NotificationManager::Schedule(Scheduled notification) {
    Cancel(notification.id);
    scheduled.push_back(std::move(notification));
}

void NotificationManager::Cancel(std::int32_t id) {
    scheduled.erase(std::remove_if(scheduled.begin(), scheduled.end(),
                                   [id](const Scheduled& s) { return s.id == id; }),
                    scheduled.end());
}

void NotificationManager::Initialize(const std::string& id, const std::string& name,
                                     const std::string& description) {
    channelId = id;
    ++initializeCount;
    engine::Log::InfoF("notifications: channel {} ({}: {})", id, name, description);
}

void NotificationManager::DismissAllDisplayed() {
    ++dismissCount;
}

engine::Task<void> IAPManager::InitializeAsync() {
    ++initializeCount;
    engine::Log::Info("store: catalogue initialised");
    isInitialized = true;
    co_return;
}

engine::Task<void> AdsManager::InitializeAsync() {
    ++initializeCount;
    engine::Log::Info("ads: initialised");
    isInitialized = true;
    co_return;
}

void AttributionManager::Connect(bool forceSandbox) {
    ++connectCount;
    isConnected = true;
    sandbox = forceSandbox;
    engine::Log::InfoF("attribution: started (sandbox {})", forceSandbox);
}

void AttributionManager::RequestTrackingAuthorization() {
    ++trackingRequests;
    engine::Log::Info("attribution: tracking authorization requested");
}

void GameServicesManager::SignIn() {
    ++signInCount;
    isSignedIn = true;
    engine::Log::Info("game services: signed in");
}

}  // namespace platform
