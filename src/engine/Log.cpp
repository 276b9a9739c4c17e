/*
 * Log lines are filtered by a global level, written to the console and an optional file, then
 * raised as an event. Every shorthand goes through Log::Write, and the settings, the open file and
 * the event live in one shared LogState. LogCapture is a listener on that event which can mute the
 * console for its lifetime and put the former setting back.
 */
#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    bool console = true;
    std::ofstream file;
    Event<const std::string&, const std::string&, LogType> received;
    std::mutex mutex;
};

// A function-local static is built on first use, so logging works even from another file's static
// initialiser.
LogState& State() {
    static LogState state;
    return state;
}

LogLevel LevelOf(LogType type) {
    switch (type) {
        case LogType::Log:
            return LogLevel::Info;
        case LogType::Warning:
            return LogLevel::Warning;
        // Error, Assert and Exception share the Error level, so a level of Error still lets these
        // three through.
        default:
            return LogLevel::Error;
    }
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Error:
            return "[error] ";
        case LogType::Assert:
            return "[assert] ";
        case LogType::Warning:
            return "[warning] ";
        case LogType::Exception:
            return "[exception] ";
        case LogType::Log:
            return "[info] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogType type, std::string_view message, std::string_view stack) {
    auto& s = State();
    // A dropped line skips the event too, so a LogCapture does not see it. With the level at None
    // (3) nothing passes, as LevelOf gives at most Error (2).
    if (static_cast<int>(LevelOf(type)) < static_cast<int>(s.level)) return;
    std::string text(message);
    std::string stackText(stack);
    {
        // The lock covers only the output, keeping lines from different threads whole. It is
        // released before the event is raised: std::mutex is not recursive, so a handler that logs
        // again would otherwise deadlock.
        std::lock_guard lock(s.mutex);
        if (s.console) {
            std::FILE* out = type == LogType::Log ? stdout : stderr;
            std::fputs(Prefix(type), out);
            std::fwrite(text.data(), 1, text.size(), out);
            std::fputc('\n', out);
            if (!stackText.empty()) {
                std::fwrite(stackText.data(), 1, stackText.size(), out);
                std::fputc('\n', out);
            }
        }
        if (s.file.is_open()) {
            s.file << Prefix(type) << text << '\n';
            if (!stackText.empty()) s.file << stackText << '\n';
            // Flushed after each line so that what was logged before a crash has left the stream's
            // buffer.
            s.file.flush();
        }
    }
    s.received.Invoke(text, stackText, type);
}

void Log::Info(std::string_view m) {
    Write(LogType::Log, m);
}
void Log::Warning(std::string_view m) {
    Write(LogType::Warning, m);
}
void Log::Error(std::string_view m) {
    Write(LogType::Error, m);
}
void Log::Assertion(std::string_view m) {
    Write(LogType::Assert, m);
}
void Log::Exception(std::string_view m, std::string_view stack) {
    Write(LogType::Exception, m, stack);
}

void Log::SetLevel(LogLevel level) {
    State().level = level;
}
LogLevel Log::Level() {
    return State().level;
}
void Log::SetConsole(bool enabled) {
    State().console = enabled;
}

void Log::SetFile(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so an empty path simply ends file logging.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return;
    // The error code keeps a failed directory creation from throwing; if the open then fails,
    // is_open() stays false and Write skips the file.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    s.file.open(path, std::ios::out | std::ios::app | std::ios::binary);
}

Event<const std::string&, const std::string&, LogType>& Log::MessageReceived() {
    return State().received;
}

// The console setting is read before it is silenced, so the destructor can restore it. Captures
// nest: an inner one made under a silencing outer one remembers false and leaves the console off
// when it ends.
LogCapture::LogCapture(bool silenceConsole)
    : silenced_(silenceConsole), wasConsole_(State().console) {
    token_ = Log::MessageReceived().Subscribe(
        [this](const std::string& text, const std::string&, LogType type) {
            lines_.push_back({type, text});
        });
    if (silenced_) Log::SetConsole(false);
}

LogCapture::~LogCapture() {
    // The handler holds `this`, so it must be unsubscribed before the lines are destroyed.
    Log::MessageReceived().Unsubscribe(token_);
    if (silenced_) Log::SetConsole(wasConsole_);
}

int LogCapture::Count(LogType type) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.type == type) ++n;
    return n;
}

// Matches a substring of a line's text; the prefix and the stack text are not searched.
bool LogCapture::Contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
