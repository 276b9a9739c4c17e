#pragma once
// Compares the installed app version with the one the backend's title data asks for; a required
// update blocks the game behind the update popup for good. Also answers whether the app is at
// least a given version (title-data rows with a minimum version). The rules live with the
// player's actions (src/actions).
#include <array>
#include <optional>
#include <string>

#include "engine/Task.h"

namespace solvane {

class Main;

// A version number major.minor[.build[.revision]]; a missing part is lower than any present one.
struct AppVersion {
    std::array<int, 4> parts{-1, -1, -1, -1};
    // None for a text that is not such a number.
    static std::optional<AppVersion> Parse(const std::string& text);
    // -1, 0 or 1.
    int CompareTo(const AppVersion& other) const;
};

class UseCase_CheckAppVersion {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    engine::Task<> CheckAppVersionAsync();
    // True when the installed version is `version` or newer; false when either does not parse.
    bool CheckAppVersion(const std::string& version) const;
    // The update popup with a text and the store button (development builds only).
    void DebugPopUp(const std::string& text);
    bool isChecking() const { return isChecking_; }
    // Set once a required update has blocked the game.
    bool isBlocked() const { return blocked_; }

    Main* main = nullptr;

private:
    bool isChecking_ = false;
    bool blocked_ = false;
};

}  // namespace solvane
