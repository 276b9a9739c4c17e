/*
 * Gives each derived test a temporary folder under a random name, points the application's
 * persistent data path at it and resets the save code's static settings. A fixture that overrides
 * SetUp or TearDown has to call these versions too, or its tests run without the folder or leave
 * it behind.
 */
#pragma once
// A fresh, empty save folder per test, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/Application.h"
#include "platform/SaveFile.h"

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("solvane-platform-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_);
        platform::SaveFile::SetTestHook(nullptr);
        platform::SaveFile::SetSyncOptions({});
    }
    void TearDown() override {
        platform::SaveFile::SetTestHook(nullptr);
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the teardown.
        std::filesystem::remove_all(folder_, ec);
    }
    const std::filesystem::path& folder() const { return folder_; }

    static platform::SaveSettings Aes(std::string path,
                                      std::string password = "pass-word-of-test") {
        return {std::move(path), platform::EncryptionType::AES, std::move(password)};
    }
    static platform::SaveSettings Plain(std::string path) {
        return {std::move(path), platform::EncryptionType::None, ""};
    }

private:
    std::filesystem::path folder_;
};
