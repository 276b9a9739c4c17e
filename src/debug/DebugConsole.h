#pragma once
// The developer console of development builds: an overlay with the tail of the log and an input
// line. A line is "NAME ARG..."; NAME is any registered command, dotted names such as
// "Object.Operation" included, and its handler gets the arguments split at blanks.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace solvane {

class DebugConsole {
public:
    using Handler = std::function<void(const std::vector<std::string>& args)>;

    // The console of the process (made on first use).
    static DebugConsole& Instance();

    // Adds or replaces a command; `usage` is shown by an error about its arguments.
    void Register(std::string name, std::string usage, Handler handler);
    bool IsRegistered(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Runs a typed line; false (and an error line logged) when it names no command. A blank line
    // does nothing.
    bool Execute(std::string_view line);

    // Starts keeping the log's tail, builds the overlay once and opens it.
    void Init();
    void Close();
    bool IsOpen() const;
    // The kept lines, oldest first, at most `kTailLines`.
    const std::deque<std::string>& tail() const { return tail_; }
    static constexpr std::size_t kTailLines = 40;

    // Words of a line: split at blanks, empty words dropped.
    static std::vector<std::string> Split(std::string_view line);

    ~DebugConsole();

private:
    struct Command {
        std::string usage;
        Handler handler;
    };
    void Keep(const std::string& line);
    void Build();
    void Refresh();

    std::map<std::string, Command, std::less<>> commands_;
    std::deque<std::string> tail_;
    bool listening_ = false;
    engine::EventToken logToken_{};
    // The overlay goes with the engine's objects (a reset of the engine drops it).
    engine::WeakRef<engine::GameObject> root_;
    engine::WeakRef<engine::Text> tailText_;
    engine::WeakRef<engine::InputField> input_;
};

}  // namespace solvane
