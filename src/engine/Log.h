#pragma once
// The engine log: info, warning and error lines, a global level, a message event, output to the
// console and to a log file. Texts are UTF-8.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/Event.h"

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// Lines below the level are dropped. Info < Warning < Error.
enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Assertion(std::string_view message);
    static void Exception(std::string_view message, std::string_view stack = {});

    template <class... A>
    static void InfoF(fmt::format_string<A...> f, A&&... a) {
        Info(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void WarningF(fmt::format_string<A...> f, A&&... a) {
        Warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void ErrorF(fmt::format_string<A...> f, A&&... a) {
        Error(fmt::format(f, std::forward<A>(a)...));
    }

    static void Write(LogType type, std::string_view message, std::string_view stack = {});

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static void SetConsole(bool enabled);
    // Appends every line to the file; an empty path closes it.
    static void SetFile(const std::filesystem::path& path);

    // (text, stack text, kind) of every line written, whatever the console and file settings.
    static Event<const std::string&, const std::string&, LogType>& MessageReceived();
};

// Records every log line while alive; tests use it to count errors and warnings.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    int Count(LogType type) const;
    int Errors() const { return Count(LogType::Error) + Count(LogType::Exception); }
    int Warnings() const { return Count(LogType::Warning); }
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    EventToken token_;
    bool silenced_;
    bool wasConsole_;
};

}  // namespace engine
