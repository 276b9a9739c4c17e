#pragma once
// When the game cannot start: a boot-failure window replaces the game, with the error text, the
// player's backend id and a button to contact support. When the error names the user or the play
// save file, that file's content is dumped to a local file in the app folder that the window
// names, for support to ask for; it never goes into a log or an address.
#include <exception>
#include <filesystem>
#include <string>

#include "engine/Template.h"

namespace solvane {

class Main;

// Who hears that the game could not start, beside the player who sees the boot-failure window:
// the executable's run, which reports the reason on standard error and exits non-zero
// (`engine::Service<StartFailureListener>`; none: only the window and the log tell).
class StartFailureListener {
public:
    virtual ~StartFailureListener() = default;
    virtual void OnStartFailed(const std::string& reason) = 0;
};

class UseCase_HandleFatalError {
public:
    // The dump file, in the app folder.
    static constexpr const char* kDumpFileName = "boot-failure-savedata.txt";

    void OnStartGameFailed(const std::exception& exception);
    void HandleFatalError(const std::string& errorMessage, const std::string& stackTrace);

    // The boot-failure canvas (its root carries a BootFailureUI).
    engine::Template BootFailureCanvasObj;
    Main* main = nullptr;

    // What the last failure showed (the debug tools and tests read it).
    std::string lastMessage;
    std::string lastIdLine;
};

}  // namespace solvane
