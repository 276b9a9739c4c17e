#include "platform/VendorManagers.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/JsonDepth.h"
#include "engine/Log.h"
#include "platform/AnalyticsManager.h"

namespace platform {

std::optional<NotificationManager::Scheduled> NotificationManager::CreateNotification() {
    if (failCreate) return std::nullopt;
    return Scheduled{};
}

void NotificationManager::Schedule(Scheduled notification) {
    if (notification.deliveryTicks == 0)
        notification.deliveryTicks =
            engine::Clock::LocalNowTicks() +
            static_cast<std::int64_t>(notification.fireInSeconds *
                                      static_cast<double>(engine::Clock::TicksPerSecond));
    scheduled.erase(std::remove_if(scheduled.begin(), scheduled.end(),
                                   [&](const Scheduled& s) { return s.id == notification.id; }),
                    scheduled.end());
    scheduled.push_back(std::move(notification));
    Store();
}

void NotificationManager::Cancel(std::int32_t id) {
    const auto before = scheduled.size();
    scheduled.erase(std::remove_if(scheduled.begin(), scheduled.end(),
                                   [id](const Scheduled& s) { return s.id == id; }),
                    scheduled.end());
    if (scheduled.size() != before) Store();
}

const NotificationManager::Scheduled* NotificationManager::Find(std::int32_t id) const {
    for (const Scheduled& s : scheduled)
        if (s.id == id) return &s;
    return nullptr;
}

void NotificationManager::Store() const {
    if (file.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const Scheduled& s : scheduled)
        list.push_back(
            {{"id", s.id}, {"title", s.title}, {"body", s.text}, {"due", s.deliveryTicks}});
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << nlohmann::json{{"notifications", list}}.dump(2) << "\n";
    if (!out) engine::Log::WarningF("notifications: cannot write {}", file.string());
}

void NotificationManager::Load() {
    scheduled.clear();
    if (file.empty()) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        const std::optional<nlohmann::json> parsed = engine::ParseJsonWithinDepth(text, 8);
        if (!parsed) throw std::runtime_error("not a schedule");
        const nlohmann::json& doc = *parsed;
        for (const nlohmann::json& e : doc.at("notifications")) {
            Scheduled s;
            s.id = e.at("id").get<std::int32_t>();
            s.title = e.at("title").get<std::string>();
            s.text = e.at("body").get<std::string>();
            s.deliveryTicks = e.at("due").get<std::int64_t>();
            scheduled.push_back(std::move(s));
        }
    } catch (const std::exception& e) {
        scheduled.clear();
        engine::Log::WarningF("notifications: {} is damaged ({}); starting empty", file.string(),
                              e.what());
    }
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

void AttributionManager::FireEvent(const std::string& eventToken) {
    firedEvents.push_back(eventToken);
    if (analytics) analytics->LogAttributionEvent(eventToken);
}

void GameServicesManager::SignIn() {
    ++signInCount;
    isSignedIn = true;
    engine::Log::Info("game services: signed in");
}

}  // namespace platform
