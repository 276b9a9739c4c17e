#pragma once
// The build's save-file secrets, read once from a config file outside the code: the pass phrase
// the current save password is made from and, only where old files must still be read, the two
// tables the old password is combined from. The file is SOLVANE_SAVE_CONFIG when that variable is
// set, otherwise config/save.json under the content root (the source tree only in a development
// build, see engine::Application::FindContentRoot). The source tree's file is marked
// `"development": true`; a release build refuses it wherever it is found (SOLVANE_ROOT or
// SOLVANE_SAVE_CONFIG pointing at a source checkout), so its saves never use the development
// pass phrase. Nothing here is ever logged.
#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

class SaveSecrets {
public:
    using OldTables = std::array<std::string, 2>;

    // SaveSecretsError when the config file is missing or malformed.
    static const std::string& PassPhrase();
    // Absent when the build reads no files of earlier releases.
    static const std::optional<OldTables>& OldPasswordTables();
    // The key the test store signs its receipts with and the backend checks them by
    // ("storeReceiptKey", 64 hexadecimal digits,
    // the same as the hosted backend's --receipt-key-file); empty when the build has none: its
    // receipts are then unsigned and never granted.
    static const std::string& StoreReceiptKey();
    static void SetStoreReceiptKey(std::string key);

    // Reads the given file now (replacing what was read before), by the rules of this build or
    // of the kind of build given.
    static void LoadFrom(const std::filesystem::path& file);
    static void LoadFrom(const std::filesystem::path& file, bool developmentBuild);
    static std::filesystem::path DefaultConfigPath();
    // Tests: set the secrets without a file.
    static void Set(std::string passPhrase, std::optional<OldTables> oldTables);
    static void Reset();
};

class SaveSecretsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
