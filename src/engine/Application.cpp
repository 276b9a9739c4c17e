/*
 * Answers what the game asks about its surroundings on Linux: folders, system texts, the quit
 * request and opening web pages. One AppState holds the two folders and the quit flag for the
 * whole program. Each folder is worked out on the first request and then kept, so a setter or an
 * environment variable has to be in place before that. The system texts are read afresh on each
 * call.
 */
#include "engine/Application.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <cstdlib>
#include <optional>

#include "engine/Log.h"

// Handed to the opener below, so that it inherits the display settings it needs.
extern char** environ;

namespace engine {
namespace {

struct AppState {
    std::optional<std::filesystem::path> dataPath;
    std::optional<std::filesystem::path> contentRoot;
    bool quit = false;
};

// Created on first use, so it is ready even for calls made during static initialisation.
AppState& State() {
    static AppState s;
    return s;
}

// An environment variable that is set but empty counts as unset and the next choice is tried.
std::filesystem::path DefaultDataPath() {
    if (const char* env = std::getenv("SOLVANE_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "solvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "solvane";
    return std::filesystem::current_path() / "savedata";
}

}  // namespace

const std::filesystem::path& Application::persistentDataPath() {
    auto& s = State();
    // Going through the setter also creates the folder. It writes to the same state, so s sees the
    // new path.
    if (!s.dataPath) SetPersistentDataPath(DefaultDataPath());
    return *s.dataPath;
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
    // With an error code a failure does not throw. The path is stored all the same, so creation is
    // not tried again on the next request.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) Log::ErrorF("cannot create the data folder {}: {}", path.string(), ec.message());
    State().dataPath = path;
}

const std::filesystem::path& Application::contentRoot() {
    auto& s = State();
    if (!s.contentRoot) {
        if (const char* env = std::getenv("SOLVANE_ROOT"); env && *env)
            s.contentRoot = std::filesystem::path(env);
        else
            s.contentRoot = FindContentRoot(developmentBuild());
    }
    return *s.contentRoot;
}

std::filesystem::path Application::FindContentRoot(bool isDevelopmentBuild) {
    if (isDevelopmentBuild) return std::filesystem::path(SOLVANE_SOURCE_DIR);
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable program link the working folder stands in.
    if (ec || program.empty()) return std::filesystem::current_path(ec);
    return program.parent_path();
}

bool Application::developmentBuild() {
#if defined(SOLVANE_DEVELOPMENT_BUILD) && SOLVANE_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

// Assets::Roots derives its folders from this one only once, so a call after the first asset
// lookup does not move them.
void Application::SetContentRoot(const std::filesystem::path& path) {
    State().contentRoot = path;
}

std::string Application::version() {
    return SOLVANE_APP_VERSION;
}
std::string Application::platform() {
    return "Linux";
}

std::string Application::deviceModel() {
    utsname u{};
    if (uname(&u) != 0) return "unknown";
    return u.machine;
}

std::string Application::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

std::string Application::systemLanguage() {
    // In the order POSIX gives them: LC_ALL overrides the others and LANG is the fallback.
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* v : vars) {
        const char* value = std::getenv(v);
        if (!value || !*value) continue;
        std::string s(value);
        if (s == "C" || s == "POSIX") return "en";
        // For "ja_JP.UTF-8" the cut is at 2 and gives "ja"; with no separator the whole value is
        // kept.
        auto cut = s.find_first_of("_.@");
        return s.substr(0, cut);
    }
    return "en";
}

// Only records the request; whoever polls quitRequested has to act on it.
void Application::Quit() {
    State().quit = true;
}
bool Application::quitRequested() {
    return State().quit;
}
void Application::ResetQuit() {
    State().quit = false;
}

bool Application::OpenURL(const std::string& url) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (url.rfind("https://", 0) != 0) {
        Log::WarningF("OpenURL refused a page that is not https: {}", url);
        return false;
    }
    for (char c : url) {
        // Where char is signed, bytes of 0x80 and above are negative and would count as control
        // characters without the cast.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            Log::Warning("OpenURL refused a page address with control characters");
            return false;
        }
    }
    if (std::getenv("SOLVANE_TEST") ||
        (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))) {
        Log::InfoF("OpenURL: {}", url);
        return true;
    }
    // The address is one argument of the opener; no shell ever sees it.
    pid_t pid = 0;
    // The argument list wants writable text, hence the local array and the copy of the address.
    char opener[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {opener, arg.data(), nullptr};
    // Searches PATH for the program and returns an error number directly instead of setting errno.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::InfoF("OpenURL (no opener): {}", url);
        return true;
    }
    return true;
}

}  // namespace engine
