#pragma once
// What the game asks of the application: its folders, version and platform texts, quitting and
// opening web pages.
#include <filesystem>
#include <string>

namespace engine {

class Application {
public:
    // The per-user folder for save files. Set by the --data-dir option or the SOLVANE_DATA_DIR
    // environment variable; otherwise $XDG_DATA_HOME/solvane or ~/.local/share/solvane.
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // The folder holding data/, assets/ and config/: SOLVANE_ROOT, else FindContentRoot.
    static const std::filesystem::path& contentRoot();
    static void SetContentRoot(const std::filesystem::path& path);
    // Without SOLVANE_ROOT: a development build uses the source tree it came from; a release
    // build the folder of its program, never the source tree (whose settings are development
    // ones).
    static std::filesystem::path FindContentRoot(bool developmentBuild);

    // A development build (the CMake option SOLVANE_DEVELOPMENT_BUILD, on unless the build type
    // is a release one): only it reads settings from its source tree and honours the
    // development switches of its settings.
    static bool developmentBuild();

    static std::string version();
    static std::string platform();
    static std::string deviceModel();
    static std::string operatingSystem();
    // Two-letter code of the system language ("ja", "en", ...), from LANG / LC_ALL.
    static std::string systemLanguage();

    static void Quit();
    static bool quitRequested();
    static void ResetQuit();

    // Opens an https page with the desktop's opener (no shell); anything else is refused and
    // logged. Returns whether the page was handed over.
    static bool OpenURL(const std::string& url);
};

}  // namespace engine
