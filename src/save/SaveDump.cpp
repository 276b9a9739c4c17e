/*
 * Turns a save file into readable JSON by decoding its bytes with one candidate setting after
 * another until one succeeds.
 */
#include "save/SaveDump.h"

#include "engine/Application.h"
#include "platform/SaveFile.h"
#include "save/SavePasswords.h"

namespace solvane {

using platform::EncryptionType;
using platform::SaveFile;

std::string SaveDump::Dump(const std::filesystem::path& folder, const std::string& key) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        throw platform::SaveFileError("no save folder " + folder.string());
    // Changes the data path for the whole process and does not put it back; the file calls below
    // take bare names, so it comes first.
    engine::Application::SetPersistentDataPath(folder);
    // "user" becomes "user.es3", while "user.es3.bac" already contains the extension and stays as
    // given.
    const std::string file = key.find(".es3") == std::string::npos ? key + ".es3" : key;
    if (!SaveFile::FileExists(file))
        throw platform::SaveFileError("no file " + file + " in " + folder.string());
    const std::string bytes = SaveFile::LoadRawBytes(file);

    std::vector<platform::SaveSettings> ways{{file, EncryptionType::AES, SavePasswords::Current()}};
    if (auto old = SavePasswords::Old()) ways.push_back({file, EncryptionType::AES, *old});
    ways.push_back({file, EncryptionType::None, ""});
    std::string failures;
    for (const auto& settings : ways) {
        try {
            return SaveFile::Decode(bytes, settings).dump(2);
        } catch (const platform::SaveFileError& e) {
            // Only a SaveFileError moves on to the next way; its text is kept so the final error
            // lists every attempt.
            failures += std::string("\n  ") + e.what();
        }
    }
    throw platform::SaveFileError(file + " cannot be read:" + failures);
}

}  // namespace solvane
