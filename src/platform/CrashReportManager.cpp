/*
 * Collects the attributes, the analytics keys and the last log lines into one JSON object and
 * writes it to a file of its own. WriteReport picks a free file name first, since the screenshot
 * shares it, then takes the picture, and writes the JSON last so that it can name the picture or
 * say why there is none. Without a folder nothing is written, and without an analytics service the
 * keys and lines stay empty.
 */
#include "platform/CrashReportManager.h"

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ScreenCapture.h"
#include "platform/AnalyticsManager.h"
#include "platform/SideFile.h"

namespace platform {

void CrashReportManager::Setup() {
    if (isSetup_) return;
    isSetup_ = true;
    SetScreenshotProperties(screenshotQuality, screenshotWidth);
}

void CrashReportManager::SetScreenshotProperties(int quality, int width) {
    screenshotQuality = quality;
    screenshotWidth = width;
}

void CrashReportManager::SetAttribute(const std::string& key, const std::string& value) {
    attributes_[key] = value;
}

std::filesystem::path CrashReportManager::WriteReport(const std::string& kind,
                                                      const std::string& message) {
    if (folder.empty()) return {};
    nlohmann::json report = {{"kind", kind}, {"message", message}};
    report["utcTicks"] = engine::Clock::UtcNowTicks();
    nlohmann::json attributes = nlohmann::json::object();
    for (const auto& [k, v] : attributes_) attributes[k] = v;
    report["attributes"] = std::move(attributes);
    nlohmann::json keys = nlohmann::json::object();
    nlohmann::json lines = nlohmann::json::array();
    if (analytics) {
        for (const auto& [k, v] : analytics->crashReportKeys()) keys[k] = v;
        std::vector<std::string> last;
        for (const AnalyticsManager::Entry& e : analytics->entries())
            if (e.kind == "log") last.push_back(e.value);
        // The sizes are unsigned, so the subtraction needs the comparison first. With 53 log lines
        // and a limit of 50, from is 3 and the oldest three are left out; with 20 lines it is 0
        // and all are kept.
        const std::size_t from = last.size() > kReportLines ? last.size() - kReportLines : 0;
        for (std::size_t i = from; i < last.size(); ++i) lines.push_back(last[i]);
    }
    report["keys"] = std::move(keys);
    report["lines"] = std::move(lines);
    // Reports of one launch are numbered; a later launch's start after the newest of the folder.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path file;
    for (int n = reportCount + 1;; ++n) {
        file = folder / ("crash-" + std::to_string(engine::Clock::UtcNowTicks()) + "-" +
                         std::to_string(n) + ".json");
        // An error from exists() also reads as "not there", which ends the loop; the write below
        // then reports the trouble.
        if (!std::filesystem::exists(file, ec)) break;
    }
    // With a window, the picture it showed beside the report (at most screenshotWidth pixels
    // high); headless the report says why it has none.
    std::filesystem::path picture = file;
    picture.replace_extension(".png");
    std::string why;
    if (engine::ScreenCapture::Capture(picture, screenshotWidth, why)) {
        report["screenshot"] = picture.filename().string();
    } else {
        report["screenshot"] = nullptr;
        report["screenshotMissing"] = why;
        // A failed capture may have left part of a file, which the report would not name.
        std::filesystem::remove(picture, ec);
    }
    try {
        SideFile::Replace(file, report.dump(2) + "\n");
    } catch (const SideFileError& e) {
        engine::Log::WarningF("crash report not written: {}", e.what());
        return {};
    }
    // Counted only after the write, so a failed report uses up no number.
    ++reportCount;
    return file;
}

}  // namespace platform
