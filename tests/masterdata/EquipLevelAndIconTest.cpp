/*
 * Checks two things master rows derive from other data: the level of an equip row and the icon
 * sprite of a reward row. Levels come either from the run's ItemData or from the registered player
 * records, depending on the reward id. Icons go through the global asset roots, which a fixture
 * points at a temporary folder and puts back afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "FakeRecords.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "masterdata/EquipMaster.h"
#include "masterdata/RewardTables.h"
#include "save/RunParts.h"

namespace fs = std::filesystem;

namespace solvane {
namespace {

// Sets nothing but the reward id, so differences between the cases come from the id and the items
// passed in.
EquipMaster Row(int32_t rewardId) {
    EquipMaster row;
    row.rewardId = rewardId;
    return row;
}

TEST(EquipLevel, ComesFromTheRecordOfTheRewardKind) {
    constexpr int32_t equipment = 300'000'005;
    constexpr int32_t artifact = 301'000'002;
    constexpr int32_t ability = 302'001'003;
    ItemData items;
    items.AddItem(equipment, 3);
    items.AddItem(artifact, 9);  // the run's items never decide an artifact's level

    {
        testing::FakeRecords records;
        // Sizes differ from the run's counts on purpose: equipment is 3 in the run and 7 here, the
        // artifact 9 and 4. The level returned thus shows which source was read.
        records.sizes = {{artifact, 4}, {equipment, 7}};
        records.soldierAbilityLevels = {{ability, 2}};
        const struct {
            const char* name;
            int32_t rewardId;
            const ItemData* item;
            // 0 means a levelled reward that is not owned, -1 one that has no level to report.
            int32_t level;
        } cases[] = {
            {"equipment in the run", equipment, &items, 3},
            {"equipment not in the run", 300'000'006, &items, 0},
            {"equipment without a run", equipment, nullptr, 0},
            {"artifact", artifact, &items, 4},
            {"artifact not owned", 301'000'003, nullptr, 0},
            {"soldier ability", ability, nullptr, 2},
            {"soldier without a record", 302'002'003, &items, -1},
            {"material", 200'000'001, &items, -1},
            {"unique soldier ability", 303'000'001, &items, -1},
        };
        for (const auto& c : cases) EXPECT_EQ(Row(c.rewardId).GetLevel(c.item), c.level) << c.name;
    }
    // No player record registered: nothing is owned and no soldier has a record.
    EXPECT_EQ(Row(artifact).GetLevel(&items), 0);
    // Without records the soldier ability drops from 2 to -1, while equipment below keeps 3
    // because it reads only the run.
    EXPECT_EQ(Row(ability).GetLevel(&items), -1);
    EXPECT_EQ(Row(equipment).GetLevel(&items), 3);
}

// Roots and sprite cache are global state, so every test here must leave them as it found them.
class RewardIcons : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoots_ = engine::Assets::Roots();
        // One folder per process and test: ctest runs the tests of this fixture side by side.
        root_ = fs::temp_directory_path() /
                ("solvane-reward-icons-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        // Needed first, since an output stream does not create missing folders. The picture's text
        // is given its length, 29, because it contains zero bytes and would otherwise end after
        // the 8-byte signature.
        fs::create_directories(root_ / "items/materials");
        // Signature and header chunk of a 32 x 16 PNG picture.
        std::ofstream(root_ / "items/materials/icon-ore.png", std::ios::binary)
            << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x10\x08\x06\0\0\0", 29);
        std::ofstream(root_ / "items/materials/icon-bad.png", std::ios::binary) << "damaged";
        engine::Assets::SetRoots({root_});
        // A sprite cached under the same key would hide the files just written.
        engine::Assets::ClearCache();
    }
    void TearDown() override {
        engine::Assets::SetRoots(oldRoots_);
        engine::Assets::ClearCache();
        fs::remove_all(root_);
    }
    fs::path root_;
    std::vector<fs::path> oldRoots_;
};

TEST_F(RewardIcons, IconSpriteLoadsTheIconKey) {
    MaterialMaster ore;
    ore.key = "ore";
    engine::LogCapture log;
    const engine::SpritePtr icon = ore.iconSprite();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->textureKey(), "items/materials/icon-ore");
    EXPECT_EQ(icon->rect().width, 32);
    EXPECT_EQ(icon->rect().height, 16);
    EXPECT_EQ(log.Lines().size(), 0u);

    // The designer's override is followed like any other key.
    ore.overrideMasterIconKey = "items/materials/icon-ore";
    // No file matches the new key, so a sprite can only come from the override.
    ore.key = "renamed";
    ASSERT_NE(ore.iconSprite(), nullptr);
}

// Rows with an override use the key "ore", which does have a picture; getting none proves that the
// override is not skipped in favour of it.
TEST_F(RewardIcons, IconKeysWithoutASpriteGiveNoneAfterAnError) {
    const struct {
        const char* name;
        std::optional<std::string> overrideIconKey;
        const char* key;
    } cases[] = {
        {"no file", std::nullopt, "gold"},
        {"damaged file", std::nullopt, "bad"},
        {"empty code override", std::string(""), "ore"},
        {"override leaving the asset folders", std::string("../../secret"), "ore"},
    };
    for (const auto& c : cases) {
        MaterialMaster row;
        row.key = c.key;
        row.overrideIconKey = c.overrideIconKey;
        engine::LogCapture log;
        EXPECT_EQ(row.iconSprite(), nullptr) << c.name;
        EXPECT_EQ(log.Errors(), 1) << c.name;
    }
}

}  // namespace
}  // namespace solvane
