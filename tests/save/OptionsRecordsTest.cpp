/*
 * Checks what the options record (ConfigData) and the stock record (ConsumeData) hold after values
 * come in from a file. Most tests take one path: JSON fields go through FromJson, Validate repairs
 * them, and the test reads the repaired field. Validate sizes some lists from the fixture's master
 * tables, so changing a table before a load changes the resulting lengths. The last test uses Save
 * and Load instead, with a second record reading what the first one wrote.
 */
#include <gtest/gtest.h>

#include "RecordTablesFixture.h"
#include "save/ConfigData.h"
#include "save/ConsumeData.h"

using namespace solvane;

class OptionsRecordsTest : public RecordTest {
protected:
    // A record as read from a file with these fields, then validated as the save manager does.
    template <class R>
    std::unique_ptr<R> Loaded(const Json& fields) {
        // No Setup is called here, so the record has its constructed defaults plus the given
        // fields. Validate must return true even when it repaired a value: a levelUpNum of 50
        // becomes 1 and the load still counts as good.
        auto record = std::make_unique<R>();
        record->FromJson(fields);
        EXPECT_TRUE(record->Validate());
        return record;
    }
};

// The result is the distance to the next multiple of levelUpNum, that is levelUpNum - currentLv %
// levelUpNum. With 100 at level 250 that is 100 - 50 = 50. A level already on a multiple gets a
// full step, so 10 at level 10 gives 10, not 0. The value -1 is passed through.
TEST_F(OptionsRecordsTest, LevelUpCountReachesTheNextRoundLevel) {
    struct Case {
        int levelUpNum, currentLv, expected;
    };
    // For the largest int, 2147483647 % 10 is 7 and the answer is 3; adding that step to the level
    // itself would overflow.
    for (const Case& c :
         {Case{1, 0, 1}, Case{1, 57, 1}, Case{10, 0, 10}, Case{10, 3, 7}, Case{10, 10, 10},
          Case{10, 99, 1}, Case{100, 250, 50}, Case{100, 0, 100}, Case{100, 199, 1},
          Case{-1, 42, -1}, Case{10, std::numeric_limits<int>::max(), 3}}) {
        SCOPED_TRACE(::testing::Message() << c.levelUpNum << " from " << c.currentLv);
        ConfigData config;
        // Set directly, without Validate, which would turn -1 into 1 before the -1 case could be
        // tested.
        config.levelUpNum = c.levelUpNum;
        EXPECT_EQ(config.CalcLevelUpNum(c.currentLv), c.expected);
    }
}

TEST_F(OptionsRecordsTest, LoadedOptionsTheCodeDoesNotKnowAreRepaired) {
    struct Case {
        int levelUpNum, expected;
    };
    for (const Case& c :
         {Case{-1, 1}, Case{0, 1}, Case{50, 1}, Case{1, 1}, Case{10, 10}, Case{100, 100}}) {
        SCOPED_TRACE(c.levelUpNum);
        EXPECT_EQ(static_cast<std::int32_t>(
                      Loaded<ConfigData>({{"levelUpNum", c.levelUpNum}})->levelUpNum),
                  c.expected);
    }
    struct Style {
        int loaded, expected;
    };
    // -1 is both a legal style and the fallback for unknown ones.
    for (const Style& s : {Style{2, -1}, Style{-7, -1}, Style{0, 0}, Style{1, 1}, Style{-1, -1}}) {
        SCOPED_TRACE(s.loaded);
        EXPECT_EQ(static_cast<std::int32_t>(
                      Loaded<ConfigData>({{"elieArtStyle", s.loaded}})->elieArtStyle),
                  s.expected);
    }
    struct Speed {
        int loaded;
        GameSpeedType expected;
    };
    for (const Speed& s : {Speed{3, GameSpeedType::Normal}, Speed{2, GameSpeedType::SuperFast},
                           Speed{1, GameSpeedType::Fast}, Speed{9, GameSpeedType::Normal}}) {
        SCOPED_TRACE(s.loaded);
        EXPECT_EQ(Loaded<ConfigData>({{"currentSpeedType", s.loaded}})->currentSpeedType,
                  s.expected);
    }
    EXPECT_EQ(Loaded<ConfigData>({{"graphicsQualityMode", 7}})->graphicsQualityMode,
              GraphicsQualityMode::Middle);
    EXPECT_EQ(Loaded<ConfigData>({{"graphicsQualityMode", 2}})->graphicsQualityMode,
              GraphicsQualityMode::High);
}

TEST_F(OptionsRecordsTest, TableSizedListsGrowToTheTablesAndNeverShrink) {
    // Four player kinds and four skills in the fixture.
    auto fresh = Loaded<ConfigData>(Json::object());
    EXPECT_EQ(fresh->CharacterLocked(), std::vector<bool>(4, false));
    EXPECT_EQ(fresh->isAutoSkill, std::vector<bool>(4, false));
    EXPECT_EQ(static_cast<float>(fresh->volumeBgm), 0.5f);
    EXPECT_TRUE(fresh->autoLogin);
    EXPECT_FALSE(fresh->offCameraScroll);

    auto older = Loaded<ConfigData>(
        {{"characterLocked", {true}}, {"isAutoSkill", {true, false, true, true, true, true}}});
    EXPECT_EQ(older->CharacterLocked(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(older->isAutoSkill.size(), 6u);  // a longer list from a later table is kept

    auto consume = Loaded<ConsumeData>({{"potionLeftMillisecs", {1500}}});
    ASSERT_EQ(consume->potionLeftMillisecs.size(), 1u);  // the fixture has no potion rows
    // Validate reads the table at load time, so the rows must exist before the second load. The
    // same one-entry list then grows to three, with 1500 kept and the new entries 0.
    master().potionTable.rows.resize(3);
    auto grown = Loaded<ConsumeData>({{"potionLeftMillisecs", {1500}}, {"immortalPotion", 2}});
    ASSERT_EQ(grown->potionLeftMillisecs.size(), 3u);
    EXPECT_EQ(static_cast<std::int32_t>(grown->potionLeftMillisecs[0]), 1500);
    EXPECT_EQ(static_cast<std::int32_t>(grown->potionLeftMillisecs[2]), 0);
    EXPECT_EQ(static_cast<std::int32_t>(grown->immortalPotion), 2);
}

TEST_F(OptionsRecordsTest, CharacterLocksAnswerOnlyInsideTheList) {
    auto config = Loaded<ConfigData>(Json::object());
    // The return value says whether the lock changed, so a repeated call and an index outside the
    // list both give false.
    EXPECT_TRUE(config->SetCharacterLocked(2, true));
    EXPECT_FALSE(config->SetCharacterLocked(2, true));  // already so
    EXPECT_TRUE(config->IsCharacterLocked(2));
    for (int outside : {-1, 4, 1000}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(config->SetCharacterLocked(outside, true));
        EXPECT_FALSE(config->IsCharacterLocked(outside));
    }
    EXPECT_EQ(config->CharacterLocked().size(), 4u);
}

TEST_F(OptionsRecordsTest, OptionsAndStocksRoundTripThroughTheirFiles) {
    ConfigData config;
    config.Setup();
    // Validate sizes the lists to the tables, so the entries written below (lock 3 and auto skill
    // 1) exist by then.
    config.Validate();
    config.lang = "ko";
    config.volumeSe = 0.25f;
    config.levelUpNum = 100;
    config.elieArtStyle = 1;
    config.currentSpeedType = GameSpeedType::Fast;
    config.graphicsQualityMode = GraphicsQualityMode::Low;
    config.showFlash = false;
    config.SetCharacterLocked(3, true);
    config.isAutoSkill[1] = true;
    config.Save(false);

    ConfigData read;
    read.Setup();
    read.Load(true);
    read.Validate();
    EXPECT_EQ(read.lang, "ko");
    EXPECT_EQ(static_cast<float>(read.volumeSe), 0.25f);
    EXPECT_EQ(static_cast<std::int32_t>(read.levelUpNum), 100);
    EXPECT_EQ(static_cast<std::int32_t>(read.elieArtStyle), 1);
    EXPECT_EQ(read.currentSpeedType, GameSpeedType::Fast);
    EXPECT_EQ(read.graphicsQualityMode, GraphicsQualityMode::Low);
    EXPECT_FALSE(read.showFlash);
    EXPECT_TRUE(read.IsCharacterLocked(3));
    EXPECT_TRUE(read.isAutoSkill[1]);

    ConsumeData consume;
    consume.Setup();
    consume.inheritanceItem[CryptoInt(5000001)] = 4;
    consume.rewardId2endTime[CryptoInt(7)] = DateTime(2026, 1, 1);
    consume.immortalPotion = 3;
    consume.Save(false);
    ConsumeData back;
    back.Setup();
    back.Load(true);
    EXPECT_EQ(static_cast<std::int32_t>(back.inheritanceItem[CryptoInt(5000001)]), 4);
    EXPECT_EQ(back.rewardId2endTime[CryptoInt(7)], DateTime(2026, 1, 1));
    EXPECT_EQ(static_cast<std::int32_t>(back.immortalPotion), 3);
}
