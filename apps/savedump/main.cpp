// savedump: prints a save file's document as JSON.
//   savedump [--config SETTINGS.json] FOLDER KEY
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/SaveSecrets.h"
#include "save/SaveDump.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string config;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A `--config` with nothing after it is kept as a positional argument. When the option is
        // repeated, the last file wins.
        if (args[i] == "--config" && i + 1 < args.size())
            config = args[++i];
        else
            positional.push_back(args[i]);
    }
    if (positional.size() != 2) {
        std::fprintf(stderr,
                     "usage: savedump [--config SETTINGS.json] FOLDER KEY\n"
                     "  KEY is a record key (user) or a file name (user.es3.bac)\n");
        return 2;
    }
    // Standard output carries the JSON document, so console logging goes off before anything is
    // loaded or dumped.
    engine::Log::SetConsole(false);
    try {
        // The settings come before the dump, which reads the save. An exception from either step
        // becomes one message and exit code 1.
        if (!config.empty()) platform::SaveSecrets::LoadFrom(config);
        std::printf("%s\n", solvane::SaveDump::Dump(positional[0], positional[1]).c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "savedump: %s\n", e.what());
        return 1;
    }
    return 0;
}
