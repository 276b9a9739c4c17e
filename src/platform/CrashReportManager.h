#pragma once
// The error reporter: a fatal error or a task failure nobody awaited writes one JSON report
// into its folder (the save folder's "crash-reports"), holding the analytics service's custom
// keys, its last log lines and the reporter's attributes ("backendPlayerId" once the backend
// player is known), and, with a window, a screenshot beside it (the report names its file;
// headless it says there is none). Nothing else of the player goes into a report.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace platform {

class AnalyticsManager;

class CrashReportManager {
public:
    static constexpr const char* kBackendPlayerIdKey = "backendPlayerId";
    // The log lines a report keeps, newest last.
    static constexpr std::size_t kReportLines = 50;

    // Once per life of the manager; the game subscribes its save-loaded step beside it.
    void Setup();
    bool isSetup() const { return isSetup_; }
    void Teardown() { isSetup_ = false; }

    // The screenshot settings (quality, largest height in pixels) of a report made with a window.
    // The picture is a PNG, which is lossless: the quality is kept for a lossy writer.
    void SetScreenshotProperties(int quality, int width);
    int screenshotQuality = 20;
    int screenshotWidth = 720;

    // Tags every later report.
    void SetAttribute(const std::string& key, const std::string& value);
    const std::map<std::string, std::string>& attributes() const { return attributes_; }

    // Writes one report; its file, or empty when it could not be written (logged).
    std::filesystem::path WriteReport(const std::string& kind, const std::string& message);

    std::filesystem::path folder;
    AnalyticsManager* analytics = nullptr;
    int reportCount = 0;

private:
    bool isSetup_ = false;
    std::map<std::string, std::string> attributes_;
};

}  // namespace platform
