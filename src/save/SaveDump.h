#pragma once
// Developer view of a save file: its document as indented JSON text.
#include <filesystem>
#include <string>

namespace solvane {

class SaveDump {
public:
    // `key` is a record key ("user" reads user.es3) or a file name of the folder ("user.es3.bac").
    // Tries the current password, the old one when configured, then plain text.
    // platform::SaveFileError when no way reads the file.
    static std::string Dump(const std::filesystem::path& folder, const std::string& key);
};

}  // namespace solvane
