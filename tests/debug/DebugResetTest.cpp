// The panel's reset of all data: the files of the save folder go, those of its sub-folders stay,
// the run record is let go and the scene is built again, so the start that follows is a first
// launch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "debug/DebugActions.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "save/OnePlayData.h"
#include "save/RecordTablesFixture.h"
#include "save/SaveManager.h"

namespace solvane {
namespace {

class DebugResetTest : public RecordTest {};

TEST_F(DebugResetTest, TheSaveFolderIsEmptiedButItsSubFoldersKeptAndTheSceneBuiltAgain) {
    manager().OnGameStart();
    auto run = std::make_unique<OnePlayData>();
    run->Validate();
    manager().RegisterOnePlayData(run.get());
    int builds = 0;
    engine::SceneManager::RegisterScene("DebugResetScene", [&] { ++builds; });
    engine::SceneManager::LoadScene("DebugResetScene");
    engine::Runtime::Step(1.0f / 60.0f);
    ASSERT_EQ(builds, 1);

    std::ofstream(PathOf("extra.json")) << "{}";
    std::filesystem::create_directories(PathOf("screens"));
    std::ofstream(PathOf("screens/kept.png")) << "png";
    ASSERT_FALSE(std::filesystem::is_empty(folder()));

    ResetAllDebugData();
    engine::Runtime::Step(1.0f / 60.0f);
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        EXPECT_TRUE(entry.is_directory()) << entry.path();
    EXPECT_TRUE(Exists("screens/kept.png"));
    EXPECT_FALSE(manager().HasOneData());
    EXPECT_EQ(builds, 2);
}

}  // namespace
}  // namespace solvane
