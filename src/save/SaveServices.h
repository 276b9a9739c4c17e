#pragma once
// The services of higher subsystems that the save layer reports to: the backend's error events
// and the crash reporter's log lines. Those subsystems plug their functions in when they are set
// up; until then (and in tests) a report goes nowhere.
#include <functional>
#include <string>

namespace solvane {

class SaveServices {
public:
    // The backend's error event with the given text.
    static void WriteErrorEvent(const std::string& text) {
        if (writeErrorEvent) writeErrorEvent(text);
    }
    // A line for the crash reporter's log, only when the analytics service is set up.
    static void CrashReportLog(const std::string& line) {
        if (crashReportLog) crashReportLog(line);
    }

    static inline std::function<void(const std::string&)> writeErrorEvent;
    static inline std::function<void(const std::string&)> crashReportLog;
};

}  // namespace solvane
