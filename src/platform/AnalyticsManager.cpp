#include "platform/AnalyticsManager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Log.h"
#include "platform/SideFile.h"

namespace platform {

void AnalyticsManager::Setup(std::function<void(const std::string&)> onDeepLink) {
    if (state_ == State::InSetup || state_ == State::Setup) return;
    state_ = State::InSetup;
    onDeepLink_ = std::move(onDeepLink);
    state_ = State::Setup;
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
    LogEvent("reach_depth", {{"km", std::to_string(km)}});
}

void AnalyticsManager::LogAttributionEvent(const std::string& eventToken) {
    Append({"attribution", eventToken, ""});
}

void AnalyticsManager::ReceiveDeepLink(const std::string& link) {
    if (state_ == State::Setup && onDeepLink_) onDeepLink_(link);
}

void AnalyticsManager::Append(Entry entry) {
    if (!file.empty()) {
        const nlohmann::json line = {
            {"kind", entry.kind}, {"name", entry.name}, {"value", entry.value}};
        try {
            SideFile::Append(file, line.dump() + '\n');
        } catch (const SideFileError& e) {
            if (!appendFailed_) engine::Log::WarningF("analytics: {}", e.what());
            appendFailed_ = true;
        }
    }
    entries_.push_back(std::move(entry));
}

}  // namespace platform
