// The labyrinth modes over the shipped events 0 (labyrinth) and 1 (boss labyrinth): validation,
// the event's own tables, the boss level and its clear count, the results, tickets and locks.
#include <stdexcept>

#include "EventModesFixture.h"
#include "battle/DungeonArea.h"
#include "battle/Fighter.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "modes/EventModeSeams.h"
#include "modes/LabyrinthGameMode.h"
#include "modes/NormalGameMode.h"
#include "modes/RebirthRewards.h"
#include "save/CachedData.h"
#include "save/GameEventData.h"

namespace solvane::testing_modes {
namespace {

class LabyrinthModeTest : public EventModesTest {
protected:
    CachedData& cached() { return manager().Get<CachedData>(SaveRecordSlot::cache); }
};

TEST_F(LabyrinthModeTest, AnEventOutsideTheTableIsRefused) {
    for (int id : {-1, 3, 99}) {
        engine::LogCapture log;
        LabyrinthGameMode mode(&root_, id);
        EXPECT_FALSE(mode.CheckValidation()) << id;
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, "不正な eventId です: " + std::to_string(id));
    }
}

TEST_F(LabyrinthModeTest, TheLabyrinthLoadsItsEventsOwnDungeon) {
    abilities.values[AbilityType::ReturnCoinUp] = 50;
    auto mode = Loaded<LabyrinthGameMode>(0);
    EXPECT_EQ(mode->type(), GameModeType::Labyrinth);
    EXPECT_EQ(mode->EventId(), 0);
    ASSERT_NE(mode->stageTable(), nullptr);
    EXPECT_EQ(mode->stageTable()->Count(), 3);
    EXPECT_EQ(mode->maxDepth(), 90);
    EXPECT_EQ(mode->mainGoalTable().Count(), 3);
    EXPECT_FALSE(mode->monsterTuner.chooseMonsterCreators(0).empty());
    EXPECT_DOUBLE_EQ(mode->one()->stats.coin.Value(), 100.0 * 150 / 100);
    EXPECT_EQ(static_cast<int>(cached().currentEventId), 0);
    EXPECT_EQ(mode->oneEvent, mode->one());
    EXPECT_TRUE(mode->CanResume());
    EXPECT_TRUE(mode->AutoPortalUpgrade());
}

TEST_F(LabyrinthModeTest, AMissingEventTableStopsTheStart) {
    LabyrinthGameMode mode(&root_, 0);
    ASSERT_TRUE(mode.CheckValidation());
    mode.eventMaster.eventId = 7;  // a row whose assets were never shipped
    try {
        mode.OnDataLoad(&root_, false);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "イベント用の StageTable が存在しません: 7-event-StageTable");
    }
}

TEST_F(LabyrinthModeTest, BossLevelAndRewardsFollowTheClearCount) {
    struct Case {
        int stored, maxClears;
        int level;
        const char* suffix;
        double clearedGems;
        int normalChests;
    } cases[] = {
        {0, 10, 0, "", 100000, 30},
        {2, 10, 10, " LV.3", 140000, 30},
        {10, 10, 50, " LV.11", 30000, 10},
        // The level stops at 48 clears; the row compares the stored count with the maximum.
        {60, 50, 240, " LV.49", 30000, 10},
        // Without a maximum every clear pays the full reward.
        {60, -1, 240, " LV.49", 100000 + 20000 * 48, 30},
    };
    for (const Case& c : cases) {
        event(1).clearCount = c.stored;
        master_.gameEventTable.rows[1].maxClearCount = c.maxClears;
        auto mode = Loaded<LabyrinthBossGameMode>(1);
        EXPECT_EQ(mode->currentLevel, c.level) << c.stored;
        EXPECT_EQ(mode->initialLevel, c.level) << c.stored;
        EXPECT_EQ(mode->one()->dungeon.Depth(), 29);
        if (c.stored == 0) {
            EXPECT_EQ(mode->InitialMonsterAtk(), mode->eventMaster.initialMonsterAtk);
            EXPECT_EQ(mode->InitialBossHp(), mode->eventMaster.initialMonsterHp);
        }
        const auto [chests, gems] = mode->CalculateReturnChestNumbers(0, true);
        EXPECT_EQ(gems.Value(), c.clearedGems) << c.stored << "/" << c.maxClears;
        EXPECT_EQ(chests.at(static_cast<std::size_t>(ChestSampleType::AFNormalEvent1)),
                  c.normalChests)
            << c.stored << "/" << c.maxClears;
        EXPECT_EQ(mode->GetBossName(MonsterFighter(nullptr)), std::string() + c.suffix);
    }
    auto lost = Loaded<LabyrinthBossGameMode>(1);
    const auto [chests, gems] = lost->CalculateReturnChestNumbers(0, false);
    EXPECT_EQ(gems.Value(), 1000.0);
    EXPECT_EQ(chests.at(static_cast<std::size_t>(ChestSampleType::AFNormalEvent1)), 1);
}

TEST_F(LabyrinthModeTest, ResultsPayTheEventGems) {
    auto labyrinth = Loaded<LabyrinthGameMode>(0);
    // Depth 0 earns no gems, yet the entry is there.
    RebirthRewards none = labyrinth->CalculateResultRewards(0, false);
    EXPECT_NE(none.rewardIds.find(105000000), none.rewardIds.end());
    EXPECT_EQ(none.rewardIds[105000000].Value(), 0.0);
    EXPECT_FALSE(none.modeClear);

    const double plain = labyrinth->CalculateResultRewards(40, false).rewardIds[105000000].Value();
    EXPECT_GT(plain, 0.0);
    labyrinth->one()->stats.isShowReturnGemAds = true;
    EXPECT_DOUBLE_EQ(labyrinth->CalculateResultRewards(40, false).rewardIds[105000000].Value(),
                     plain * static_cast<double>(1.2f));

    auto boss = Loaded<LabyrinthBossGameMode>(1);
    boss->one()->stats.isShowReturnGemAds = true;
    RebirthRewards lost = boss->CalculateResultRewards(29, false);
    EXPECT_EQ(lost.rewardIds[105000001].Value(), 1000.0);
    boss->one()->dungeon.defeatBossIndex = 0;
    RebirthRewards cleared = boss->CalculateResultRewards(29, false);
    EXPECT_TRUE(cleared.modeClear);
    EXPECT_EQ(cleared.rewardIds[105000001].Value(), 100000.0);
    EXPECT_EQ(cleared.rewardIds[600000000 + 21].Value(), 1.0);
}

TEST_F(LabyrinthModeTest, FinishingUsesATicketAndClearsTheCachedEvent) {
    struct Case {
        int before, after, timerAfter;
    } cases[] = {{3, 2, 0}, {2, 1, 5000}, {0, 0, 5000}};
    for (const Case& c : cases) {
        auto mode = Loaded<LabyrinthGameMode>(0);
        event(0).ticket = c.before;
        event(0).gemElapsedMillisecs = 5000;
        mode->OnFinish(&root_);
        EXPECT_EQ(static_cast<int>(event(0).ticket), c.after) << c.before;
        EXPECT_EQ(static_cast<int>(event(0).gemElapsedMillisecs), c.timerAfter) << c.before;
        EXPECT_EQ(static_cast<int>(cached().currentEventId), -1);
        EXPECT_EQ(mode->modeStatus(), GameModeStatus::Finished);
    }
}

TEST_F(LabyrinthModeTest, FirstDefeatsAndFooterLocks) {
    auto labyrinth = Loaded<LabyrinthGameMode>(0);
    // "First defeat" means the boss's first defeat is still to come.
    EXPECT_TRUE(labyrinth->IsFirstDefeat(1));
    EXPECT_TRUE(labyrinth->SetFirstDefeat(1));
    EXPECT_FALSE(labyrinth->IsFirstDefeat(1));
    const auto before = Snapshot();
    EXPECT_FALSE(labyrinth->SetFirstDefeat(1));
    EXPECT_EQ(Snapshot(), before);  // nothing saved

    auto boss = Loaded<LabyrinthBossGameMode>(1);
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(labyrinth->IsFooterMenuBtnLocked(i), i == 6) << i;
        EXPECT_EQ(boss->IsFooterMenuBtnLocked(i), i >= 4 && i <= 6) << i;
    }
}

TEST_F(LabyrinthModeTest, TheBossLevelRisesOncePerTenSecondsOfScaledTime) {
    engine::Time::Reset();
    auto mode = Loaded<LabyrinthBossGameMode>(1);
    DungeonManager dungeon;
    mode->SetupDungeon(dungeon);
    ASSERT_EQ(dungeon.AreasCount(), 10);
    EXPECT_EQ(dungeon.Find(9), mode->enemyDungeon);
    EXPECT_EQ(dungeon.Find(3), nullptr);  // the empty entries are skipped
    mode->one()->dungeon.maxDropChestAreaIndex = 9;

    auto frames = [&](int n, double dt) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(dt);
            mode->OnUpdate();
        }
    };
    frames(599, 1.0 / 60);  // just under 10 s
    EXPECT_EQ(mode->currentLevel, 0);
    frames(2, 1.0 / 60);
    EXPECT_EQ(mode->currentLevel, 1);
    EXPECT_EQ(static_cast<int>(mode->one()->dungeon.maxDropChestAreaIndex), -1);
    EXPECT_FALSE(mode->enemyDungeon->monsters.empty());
    // A long pause gains one level, the next comes ten seconds later.
    frames(1, 60.0);
    EXPECT_EQ(mode->currentLevel, 2);
    frames(1, 0.5);
    EXPECT_EQ(mode->currentLevel, 2);
    // Doubled game speed halves the real interval.
    engine::Time::SetTimeScale(2.0f);
    frames(301, 1.0 / 60);
    EXPECT_EQ(mode->currentLevel, 3);
    engine::Time::Reset();
}

TEST_F(LabyrinthModeTest, AModeReplacedWithoutFinishingLeavesNoRunRecordBehind) {
    // A mode change reloads the scene and drops the old mode unfinished; the save set must not
    // keep pointing at its freed run record.
    {
        NormalGameMode normal(&root_);
        abilities.SetCurrentMode(&normal);
        normal.OnDataLoad(&root_, false);
        EXPECT_EQ(manager().one(), normal.one());
    }
    EXPECT_FALSE(manager().HasOneData());
    {
        auto labyrinth = Loaded<LabyrinthGameMode>(0);
        EXPECT_EQ(manager().one(), labyrinth->one());
    }
    EXPECT_FALSE(manager().HasOneData());
}

// The labyrinth's run resumes at the next launch, so the save set holds it like the normal run:
// the saves of depth and kills and the periodic save reach its file, and a finished run is saved
// no more. The boss labyrinth starts again every launch and keeps no file.
TEST_F(LabyrinthModeTest, AResumableLabyrinthRunIsSavedThroughTheSaveSet) {
    {
        auto labyrinth = Loaded<LabyrinthGameMode>(0);
        ASSERT_TRUE(labyrinth->CanResume());
        labyrinth->one()->dungeon.SetInitialDepth(17);
        EXPECT_TRUE(manager().SaveIfCan(SaveDataType::One, false));
    }
    auto resumed = Loaded<LabyrinthGameMode>(0);
    EXPECT_EQ(resumed->one()->dungeon.Depth(), 17);
    const std::string file = resumed->one()->FilePath();
    resumed->OnFinish(&root_);
    EXPECT_FALSE(manager().HasOneData());
    EXPECT_FALSE(manager().SaveIfCan(SaveDataType::One, false));
    EXPECT_FALSE(platform::SaveFile::FileExists(file));
    resumed.reset();

    auto boss = Loaded<LabyrinthBossGameMode>(1);
    EXPECT_FALSE(boss->CanResume());
    EXPECT_FALSE(manager().HasOneData());
}

}  // namespace
}  // namespace solvane::testing_modes
