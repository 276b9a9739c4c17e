#pragma once
// The developer panel's cheat commands: one static table, in the order the command row lists
// them, and the lookup the row's button runs.
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace solvane {

class PlayData;
class OnePlayData;

// What a command reaches; the panel fills it from the save and the current mode. A missing
// record makes the commands that need it do nothing.
struct DebugCommandContext {
    PlayData* play = nullptr;
    OnePlayData* one = nullptr;
    // Writes the play record (no backup).
    std::function<void()> savePlay;
};

struct DebugCommand {
    std::string_view directoryPath;  // the category; the row lists commands flat, never by it
    std::string_view name;
    // Null for a command whose owner is not part of this build yet: it is listed, and running it
    // only logs its name.
    void (*operation)(DebugCommandContext&) = nullptr;
};

// Every command, in declaration order.
std::span<const DebugCommand> DebugCommands();
// The names, in the same order: the command row's options.
std::vector<std::string> DebugCommandNames();
// Logs "ExecuteCommand: " + name and runs the command of exactly that name, if there is one.
// True when an operation ran.
bool ExecuteDebugCommand(std::string_view name, DebugCommandContext& context);

}  // namespace solvane
