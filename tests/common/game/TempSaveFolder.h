#pragma once
// A fresh, empty save folder for one test: the app's data folder points into it, records are
// sealed with the tests' pass phrase and written without the flush to disk (the tests do not
// pull the power). Destroying it puts those settings back and removes the folder; let the save
// manager go first, since it may still write there.
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "engine/Application.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"

namespace solvane::testing {

class TempSaveFolder {
public:
    // The folder is named after `prefix` and two random numbers, so parallel tests never share.
    explicit TempSaveFolder(const std::string& prefix) {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                (prefix + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
        engine::Application::SetPersistentDataPath(path_);
        platform::SaveSecrets::Set("TestPhr4se", std::nullopt);
        platform::SaveFile::SetSyncOptions({false, false});
    }
    ~TempSaveFolder() {
        platform::SaveFile::SetSyncOptions({});
        platform::SaveSecrets::Reset();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        // The embedded backend's folder beside it, when a main scene made one.
        std::filesystem::remove_all(path_.string() + "-backend", ec);
    }
    TempSaveFolder(const TempSaveFolder&) = delete;
    TempSaveFolder& operator=(const TempSaveFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace solvane::testing
