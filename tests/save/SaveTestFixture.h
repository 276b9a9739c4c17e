/*
 * Gives each save test its own folder under the system's temporary directory and points the
 * engine's data path, the pass phrase and the global save manager at it. The manager is built and
 * registered but not started, so a test calls OnGameStart itself. Restart swaps only the manager;
 * files, secrets, sync options and test hook carry over, which lets a test change them between two
 * starts.
 */
#pragma once
// A fresh save folder, test secrets and a registered save manager per test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"
#include "save/SaveManager.h"

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("solvane-save-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_);
        platform::SaveSecrets::Set("TestPhr4se", std::nullopt);
        platform::SaveFile::SetTestHook(nullptr);
        platform::SaveFile::SetSyncOptions({false, false});  // the tests do not pull the power
        manager_ = std::make_unique<solvane::SaveManager>();
        solvane::Mgr::SetSave(manager_.get());
    }
    void TearDown() override {
        // The hook from CountWrites captures this fixture, so it must be gone before the fixture
        // is destroyed.
        platform::SaveFile::SetTestHook(nullptr);
        platform::SaveFile::SetSyncOptions({});
        solvane::Mgr::SetSave(nullptr);
        manager_.reset();
        std::error_code ec;
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        std::filesystem::remove_all(folder_, ec);
    }

    solvane::SaveManager& manager() { return *manager_; }
    // A new manager, as at the next start of the app.
    solvane::SaveManager& Restart() {
        solvane::Mgr::SetSave(nullptr);
        // The new manager is constructed before the assignment destroys the old one, so both exist
        // briefly. References taken from manager() earlier dangle afterwards.
        manager_ = std::make_unique<solvane::SaveManager>();
        solvane::Mgr::SetSave(manager_.get());
        return *manager_;
    }

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path PathOf(const std::string& name) const { return folder_ / name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

    std::string Read(const std::string& name) const {
        // A missing file reads as an empty string, the same as an empty one; use Exists to tell
        // them apart.
        std::ifstream in(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes can be read back
        // once Write returns.
        std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Every file of the folder with its bytes.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(folder_))
            files[e.path().filename().string()] = Read(e.path().filename().string());
        return files;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder_))
            names.push_back(e.path().filename().string());
        // Directory iteration has no specified order; sorting makes the list repeatable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Counts finished writes per file name from now on.
    std::map<std::string, int>& CountWrites() {
        writes_.clear();
        platform::SaveFile::SetTestHook(
            [this](platform::SaveFileStage stage, const std::string& name) {
                if (stage == platform::SaveFileStage::AfterRename) ++writes_[name];
            });
        // The reference stays live: after two finished writes of user.es3 its entry reads 2,
        // without another call.
        return writes_;
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<solvane::SaveManager> manager_;
    std::map<std::string, int> writes_;
};
