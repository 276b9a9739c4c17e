#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "SaveFolderFixture.h"
#include "engine/Application.h"
#include "platform/SaveSecrets.h"

using platform::SaveSecrets;
using platform::SaveSecretsError;

class SaveSecretsTest : public SaveFolderTest {
protected:
    void TearDown() override {
        SaveSecrets::Reset();
        SaveFolderTest::TearDown();
    }
    std::filesystem::path Write(const std::string& text) {
        const auto p = folder() / "save-settings.json";
        std::ofstream(p, std::ios::trunc) << text;
        return p;
    }
};

TEST_F(SaveSecretsTest, TheDevelopmentConfigIsReadAtFirstUse) {
    // The test programs run with settings of their own; this one reads the source tree's.
    const char* given = std::getenv("SOLVANE_SAVE_CONFIG");
    const std::string own = given ? given : "";
    ::unsetenv("SOLVANE_SAVE_CONFIG");
    struct Restore {
        std::string value;
        ~Restore() {
            if (!value.empty()) ::setenv("SOLVANE_SAVE_CONFIG", value.c_str(), 1);
        }
    } restore{own};
    SaveSecrets::Reset();
    if (!engine::Application::developmentBuild()) {
        // A release build's tests reach the source tree's settings only to refuse them.
        EXPECT_THROW(SaveSecrets::PassPhrase(), SaveSecretsError);
        return;
    }
    EXPECT_EQ(SaveSecrets::PassPhrase().size(), 10u);
    EXPECT_FALSE(SaveSecrets::OldPasswordTables().has_value());
}

// The source tree's settings are marked as the development ones: a release build refuses them
// wherever they are found (a root or a settings variable pointing at a source checkout), with
// the same advice as when it has none; a file of its own is read.
TEST_F(SaveSecretsTest, AReleaseBuildRefusesTheDevelopmentSettings) {
    const auto source = std::filesystem::path(SOLVANE_SOURCE_DIR) / "config" / "save.json";
    EXPECT_NO_THROW(SaveSecrets::LoadFrom(source, true));
    const std::filesystem::path marked =
        Write(R"({"passPhrase": "Abc123xyZ9", "development": true})");
    for (const auto& file : {source, marked}) {
        SCOPED_TRACE(file.string());
        try {
            SaveSecrets::LoadFrom(file, false);
            ADD_FAILURE() << "a release build took the development settings";
        } catch (const SaveSecretsError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("development"), std::string::npos);
            EXPECT_NE(message.find("SOLVANE_SAVE_CONFIG"), std::string::npos);
            EXPECT_EQ(message.find("Abc123xyZ9"), std::string::npos);
        }
    }
    SaveSecrets::LoadFrom(Write(R"({"passPhrase": "Abc123xyZ9", "development": false})"), false);
    EXPECT_EQ(SaveSecrets::PassPhrase(), "Abc123xyZ9");
}

TEST_F(SaveSecretsTest, ReadsPassPhraseAndOptionalOldTables) {
    SaveSecrets::LoadFrom(Write(
        R"({"passPhrase": "Abc123xyZ9", "oldPasswordTables": ["0123456789", "abcdefghij"]})"));
    EXPECT_EQ(SaveSecrets::PassPhrase(), "Abc123xyZ9");
    ASSERT_TRUE(SaveSecrets::OldPasswordTables().has_value());
    EXPECT_EQ((*SaveSecrets::OldPasswordTables())[1], "abcdefghij");
}

TEST_F(SaveSecretsTest, BadConfigsAreRefusedWithoutShowingTheirValues) {
    const char* cases[] = {
        "not json",
        "[]",
        R"({})",
        R"({"passPhrase": "short9"})",
        R"({"passPhrase": "has space!"})",
        R"({"passPhrase": 1234567890})",
        R"({"passPhrase": "Abc123xyZ9", "oldPasswordTables": ["0123456789"]})",
        R"({"passPhrase": "Abc123xyZ9", "oldPasswordTables": ["0123456789", "abc"]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            SaveSecrets::LoadFrom(Write(text));
            ADD_FAILURE() << "accepted";
        } catch (const SaveSecretsError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.find("short9"), std::string::npos);
            EXPECT_EQ(message.find("has space"), std::string::npos);
        }
    }
    EXPECT_THROW(SaveSecrets::LoadFrom(folder() / "missing.json"), SaveSecretsError);
}

// What SOLVANE_SAVE_CONFIG names is the player's; whatever it is, the start goes on or stops with
// the reason, never waits: a pipe nobody writes, a folder, an endless device and a file too large
// to be settings are refused, while a link to a good settings file is followed.
TEST_F(SaveSecretsTest, SettingsThatAreNoRegularFileAreRefusedWithoutWaiting) {
    const auto pipe = folder() / "settings-pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto big = folder() / "big.json";
    std::ofstream(big) << R"({"passPhrase": "Abc123xyZ9", "pad": ")" << std::string(70000, 'x')
                       << "\"}";
    for (const std::filesystem::path& bad :
         {pipe, folder(), std::filesystem::path("/dev/zero"), big}) {
        SCOPED_TRACE(bad.string());
        EXPECT_THROW(SaveSecrets::LoadFrom(bad), SaveSecretsError);
    }
    const auto good = Write(R"({"passPhrase": "Abc123xyZ9"})");
    const auto link = folder() / "settings-link.json";
    std::filesystem::create_symlink(good, link);
    SaveSecrets::LoadFrom(link);
    EXPECT_EQ(SaveSecrets::PassPhrase(), "Abc123xyZ9");
}

// A release build never falls back to the source tree, whose settings are development ones:
// without a settings file of its own it stops with an error naming the setting to give.
TEST_F(SaveSecretsTest, ReleaseBuildReadsNoSettingsFromTheSourceTree) {
    const std::filesystem::path source(SOLVANE_SOURCE_DIR);
    EXPECT_EQ(engine::Application::FindContentRoot(true), source);
    const auto release = engine::Application::FindContentRoot(false);
    EXPECT_NE(release, source);
    EXPECT_EQ(std::filesystem::weakly_canonical(release),
              std::filesystem::weakly_canonical(std::filesystem::read_symlink("/proc/self/exe"))
                  .parent_path());
    try {
        SaveSecrets::LoadFrom(release / "config" / "save.json");
        ADD_FAILURE() << "a release build found settings beside the test program";
    } catch (const SaveSecretsError& e) {
        EXPECT_NE(std::string(e.what()).find("SOLVANE_SAVE_CONFIG"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("passPhrase"), std::string::npos);
    }
}
