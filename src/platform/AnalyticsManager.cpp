/*
 * Turns log lines, crash-report keys and events into Entry records that all pass through Append,
 * which writes one JSON line to the file, when one is set, and then keeps the entry in memory.
 * Setup has to succeed before log lines, keys and deep links have any effect, while events are
 * recorded in every state. The last value of each key is held apart from the entries, so a
 * repeated value adds no entry.
 */
#include "platform/AnalyticsManager.h"

#include <ctime>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/SideFile.h"

namespace platform {
namespace {

// "2026/12/31 13:08:34" of local-clock ticks.
std::string LocalTimeText(std::int64_t localTicks) {
    const std::time_t seconds = static_cast<std::time_t>(
        (localTicks - engine::Clock::UnixEpochTicks) / engine::Clock::TicksPerSecond);
    std::tm parts{};
    // The ticks are already shifted to local time, so gmtime_r only splits them into fields;
    // localtime_r would add the zone's offset a second time.
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

void AnalyticsManager::Setup(std::function<void(const std::string&)> onDeepLink) {
    if (state_ == State::InSetup || state_ == State::Setup) return;
    state_ = State::InSetup;
    if (!file.empty()) {
        // The service's dependency: the folder of its file takes an entry.
        std::error_code ec;
        // The error code is not read: the append below decides whether the file can be used.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        try {
            SideFile::Append(file, "");
        } catch (const SideFileError& e) {
            engine::Log::ErrorF("analytics: the dependency check failed: {}", e.what());
            state_ = State::Failed;
            return;
        }
    }
    onDeepLink_ = std::move(onDeepLink);
    // The state has to change before the key is set, because SetCrashReportKey drops its input in
    // any other state.
    state_ = State::Setup;
    const std::int64_t local = engine::Clock::LocalNowTicks();
    SetCrashReportKey("AppBootTime", LocalTimeText(local));
}

void AnalyticsManager::AddCrashReportLog(const std::string& message, bool shouldShowDebugLog) {
    if (state_ != State::Setup) return;
    std::string line = "Tarvo: " + message;
    if (shouldShowDebugLog) engine::Log::Info(line);
    Append({"log", "", std::move(line)});
}

void AnalyticsManager::SetCrashReportKey(const std::string& key, const std::string& value,
                                         bool shouldShowDebugLog) {
    if (state_ != State::Setup) return;
    auto found = lastKeys_.find(key);
    if (found != lastKeys_.end() && found->second == value) return;
    lastKeys_[key] = value;
    if (shouldShowDebugLog) engine::Log::InfoF("SetCrashReportKey {}: {}", key, value);
    Append({"key", key, value});
}

void AnalyticsManager::LogEvent(const std::string& name,
                                const std::map<std::string, std::string>& parameters) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [k, v] : parameters) params[k] = v;
    Append({"event", name, params.dump()});
}

void AnalyticsManager::LogReachDepthEvent(std::int64_t km) {
    if (debugLog) engine::Log::InfoF("LogReachDepthEvent:{}", km);
    LogEvent("reach_depth", {{"km", std::to_string(km)}});
}

void AnalyticsManager::LogFirstAdsViewed() {
    if (debugLog) engine::Log::Info("LogFirstAdsViewed");
    LogEvent("first_ads_viewed", {});
}

void AnalyticsManager::LogAttributionEvent(const std::string& eventToken,
                                           const nlohmann::json& details) {
    // The default details are a JSON null, whose dump would be the text "null"; the entry gets an
    // empty value instead.
    Append({"attribution", eventToken, details.is_null() ? std::string() : details.dump()});
}

void AnalyticsManager::ReceiveDeepLink(const std::string& link) {
    if (state_ == State::Setup && onDeepLink_) onDeepLink_(link);
}

void AnalyticsManager::Append(Entry entry) {
    if (!file.empty()) {
        const nlohmann::json line = {
            {"kind", entry.kind}, {"name", entry.name}, {"value", entry.value}};
        try {
            // dump() without an indent escapes line breaks inside the strings, so an entry stays
            // on one line.
            SideFile::Append(file, line.dump() + '\n');
        } catch (const SideFileError& e) {
            if (!appendFailed_) engine::Log::WarningF("analytics: {}", e.what());
            appendFailed_ = true;
        }
    }
    // Reached after a failed write too, so the list in memory still holds what the file lacks.
    entries_.push_back(std::move(entry));
}

}  // namespace platform
