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

    // The folder holding data/ and assets/ (SOLVANE_ROOT, else the source tree the build came
    // from).
    static const std::filesystem::path& contentRoot();
    static void SetContentRoot(const std::filesystem::path& path);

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
