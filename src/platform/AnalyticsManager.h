#pragma once
// The analytics and crash-report service, as a local stand-in: named events, crash-report log
// lines and custom keys are kept in memory (for the debug tools and tests) and appended to a
// JSON-lines file in the app folder ("analytics.jsonl"), one object per entry. Nothing leaves
// the device.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class AnalyticsManager {
public:
    enum class State : std::int32_t { NotSetup = 0, InSetup = 1, Setup = 2, Failed = 3 };

    struct Entry {
        std::string kind;  // "log", "key", "event"
        std::string name;  // the key or event name; empty for a log line
        std::string value;
    };

    // Starts the service (a call while set up or setting up returns at once; one after a failure
    // tries again); received deep links go to the handler. The dependency check (the file's
    // folder takes the file) completes on the main thread: Failed, with an error logged, when
    // it does not; otherwise Setup and the key "AppBootTime" is set to the local time.
    void Setup(std::function<void(const std::string&)> onDeepLink = {});
    State state() const { return state_; }
    bool IsSetupCompleted() const { return state_ == State::Setup; }

    // A crash-report log line with the prefix "Tarvo: ", once the service is ready; also written
    // to the debug log when asked.
    void AddCrashReportLog(const std::string& message, bool shouldShowDebugLog = false);
    // A crash-report custom key: ignored until the service is ready, kept only when the value
    // differs from the last one kept for that key.
    void SetCrashReportKey(const std::string& key, const std::string& value,
                           bool shouldShowDebugLog = false);
    // A named event with its parameters.
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters);
    // "reach_depth" with "km": sent after each story boss defeat, whatever the state.
    void LogReachDepthEvent(std::int64_t km);
    // "first_ads_viewed": sent after the first ads really watched, whatever the state.
    void LogFirstAdsViewed();
    // The crash-report keys as last sent.
    const std::map<std::string, std::string>& crashReportKeys() const { return lastKeys_; }
    // The developer log lines of the events (the debug record's flag).
    bool debugLog = false;
    // An attribution event by its token (the attribution stand-in writes here).
    void LogAttributionEvent(const std::string& eventToken, const nlohmann::json& details = {});
    // A deep link arriving (the platform's hook; tests).
    void ReceiveDeepLink(const std::string& link);

    const std::vector<Entry>& entries() const { return entries_; }
    // The file the entries go to; empty keeps them in memory only. It is appended to as a side
    // file of the save folder (platform/SideFile.h): never through a link, a pipe or a second
    // name of another file.
    std::filesystem::path file;

private:
    void Append(Entry entry);

    State state_ = State::NotSetup;
    std::function<void(const std::string&)> onDeepLink_;
    std::map<std::string, std::string> lastKeys_;
    std::vector<Entry> entries_;
    // A failed append is logged once, not at every entry.
    bool appendFailed_ = false;
};

}  // namespace platform
