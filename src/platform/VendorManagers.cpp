#include "platform/VendorManagers.h"

#include <algorithm>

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

engine::Task<void> AdsManager::InitializeAsync() {
    isInitialized = true;
    co_return;
}

engine::Task<bool> AdsManager::ShowRewardedAsync(std::int32_t adsType) {
    ++shownCount;
    lastAdsType = adsType;
    co_return nextResult;
}

}  // namespace platform
