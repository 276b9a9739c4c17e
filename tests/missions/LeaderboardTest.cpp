// The achievement reports: every level from the stored one is queued while the previous target
// is met, one report is on its way at a time, a completed level is stored once, a refused one is
// dropped and queued again by the next event; boss kills, rebirths and artifacts report their
// categories; the debug switch stops new reports. The game services keep what they accepted in
// their file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/usecases/UseCase_ViewLeaderboard.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/types/EnumInfo.h"
#include "modes/IGameMode.h"
#include "modes/RebirthRewards.h"
#include "platform/VendorManagers.h"
#include "run/RunFlowSeams.h"
#include "save/CachedData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"
#include "save/SessionData.h"

namespace solvane {
namespace leaderboard_test {

using Category = AchievementCategory;

// A mode whose type can be switched between calls. Its statistic is 77.9 for every category, so a
// report of 77 shows that the value was cut and not rounded.
class BoardMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    GameModeType type() const override { return kind; }
    double GetStatisticsValue(OnePlayStatsCategory) const override { return 77.9; }
    GameModeType kind = GameModeType::Normal;
};

// Runs the reports against a services manager that answers over frames and writes to a file in the
// test folder. The tests read three places: the queue in the use case, the level in the cache
// record and the accepted values in that file.
class LeaderboardTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        int id = 0;
        // Ten categories with three targets each give thirty rows. A level is the position of its
        // target, so for every category level 1 is 10, level 2 is 50 and level 3 is 100.
        for (Category category :
             {Category::NormalDepth, Category::HardDepth, Category::FirstAFGet,
              Category::FirstAFGet_Legend, Category::FirstAFGet_Illusion, Category::FirstAFGet_God,
              Category::AFCount, Category::CompleteDeadParts, Category::DefeatDemonLord,
              Category::ReunionElie})
            for (int32_t target : {10, 50, 100}) {
                AchievementMaster row;
                row.achievementId = ++id;
                row.category = category;
                row.value = target;
                // The access id joins category and target, as in "NormalDepth.50", so the services
                // file shows which level was reported.
                row.accessId = EnumName(category) + "." + std::to_string(target);
                master().achievementTable.rows.push_back(row);
            }
        for (auto [category, access] :
             {std::pair{LeaderboardCategory::NormalDepth, "board.normal"},
              std::pair{LeaderboardCategory::ArtifactCount, "board.artifacts"}}) {
            LeaderboardMaster row;
            row.category = category;
            row.accessId = access;
            master().leaderboardTable.rows.push_back(row);
        }
        // One artifact for each of the three first-get rarities, and a Rare one whose index gives
        // the id 301501000.
        for (auto [index, rarity] :
             {std::pair{1, RarityType::Legend}, std::pair{2, RarityType::Illusion},
              std::pair{3, RarityType::God}, std::pair{501000, RarityType::Rare}}) {
            ArtifactMaster row;
            row.rewardId = 301000000 + index;
            row.rarityType = rarity;
            master().artifactTable.rows.push_back(row);
        }
        master().Load();
        manager().OnGameStart();
        services_.file = folder() / "game-services.json";
        Mgr::SetGameServices(&services_);
        board().Setup(&root_);
        // The sign-in is answered over frames, so two are stepped before the check. Without it the
        // tests below would find an empty queue, as nothing is queued while signed out.
        board().Login();
        Send(2);
        EXPECT_TRUE(SessionData::Current().isSocialLogin);
    }
    void TearDown() override {
        // The service slot holds the address of a member of this fixture, so it is cleared before
        // that member is destroyed.
        engine::Service<platform::GameServicesManager>::Clear(&services_);
        RecordTest::TearDown();
    }
    UseCase_ViewLeaderboard& board() { return useCases_.viewLeaderboard; }
    CachedData& cache() { return manager().Get<CachedData>(SaveRecordSlot::cache); }
    // The queued (category, level, progress) triples.
    std::vector<std::tuple<Category, int32_t, long>> Queued() {
        // Progress is a floating percentage and is rounded so that it can be compared exactly: 30
        // of 50 becomes 60.
        std::vector<std::tuple<Category, int32_t, long>> out;
        for (const auto& r : board().achievementReports)
            out.emplace_back(r.master->category, r.level, std::lround(r.Progress()));
        return out;
    }
    std::vector<Category> QueuedCategories() {
        std::vector<Category> out;
        // Only neighbours are merged, so the several levels of one category count once, but a
        // category that came back later in the queue would be listed again.
        for (const auto& r : board().achievementReports)
            if (out.empty() || out.back() != r.master->category) out.push_back(r.master->category);
        return out;
    }
    // Frames with the per-frame driver, until the queue is sent.
    void Send(int frames = 20) {
        // Step lets a pending answer arrive, then OnUpdate may send the next report. As only one
        // report is on its way at a time, a long queue needs more frames than a short one.
        for (int i = 0; i < frames; ++i) {
            engine::Runtime::Step(1.0f / 60.0f);
            board().OnUpdate();
        }
    }

    platform::GameServicesManager services_;
    Main root_;
    UseCases useCases_;
};

TEST_F(LeaderboardTest, LevelsAreQueuedFromTheStoredOneWhileThePreviousTargetIsMet) {
    // With nothing stored and a value of 30, level 1 is full at 100, its target of 10 is met, and
    // level 2 follows at 30 / 50 = 60. The target of 50 is not met, so level 3 stays out. With
    // level 3 stored there is no row left, whatever the value.
    struct Case {
        int stored;
        int32_t value;
        std::vector<std::tuple<Category, int32_t, long>> queued;
    };
    const Category n = Category::NormalDepth;
    for (const Case& c :
         {Case{0, 30, {{n, 1, 100}, {n, 2, 60}}}, Case{1, 120, {{n, 2, 100}, {n, 3, 100}}},
          Case{0, 5, {{n, 1, 50}}}, Case{3, 500, {}}}) {
        SCOPED_TRACE(c.value);
        board().achievementReports.clear();
        cache().SetAchievementLevel(n, c.stored);
        board().UpdateAchievementProgress(n, c.value);
        EXPECT_EQ(Queued(), c.queued);
    }
    // The last case left level 3 stored, so the level is set back to 1 to make levels 2 and 3 go
    // out and be stored in turn.
    cache().SetAchievementLevel(n, 1);
    board().achievementReports.clear();
    board().UpdateAchievementProgress(n, 120);
    Send();
    EXPECT_EQ(cache().GetAchievementLevel(n), 3);
    EXPECT_TRUE(board().IsAchievementCompleted(n));
    EXPECT_FALSE(board().IsAchievementCompleted(Category::HardDepth));
    const auto stored = services_.Read()["achievements"];
    EXPECT_EQ(stored.value("NormalDepth.50", 0.0), 100.0);
    EXPECT_EQ(stored.value("NormalDepth.100", 0.0), 100.0);
}

TEST_F(LeaderboardTest, OneReportAtATimeAndARefusedOneIsDroppedUntilTheNextEvent) {
    const Category n = Category::NormalDepth;
    // A value of 10 queues level 1 at 100 and level 2 at 20, so two calls make four reports.
    board().UpdateAchievementProgress(n, 10);
    board().UpdateAchievementProgress(n, 10);
    ASSERT_EQ(board().achievementReports.size(), 4u) << "the same value twice: queued twice";
    // No frame is stepped between the two updates, so no answer can arrive and the second one must
    // leave the queue alone.
    board().OnUpdate();
    board().OnUpdate();
    EXPECT_TRUE(board().isReporting);
    EXPECT_EQ(board().achievementReports.size(), 3u) << "the second waits for the first answer";
    Send();
    EXPECT_EQ(cache().GetAchievementLevel(n), 1) << "the second success changes nothing";
    EXPECT_TRUE(board().achievementReports.empty());

    // A value of 50 queues level 2 at 100 and level 3 at 50. Both are refused and leave the queue,
    // and the stored level stays 1, which is what lets the next event build the same reports
    // again.
    services_.refuseReports = true;
    board().UpdateAchievementProgress(n, 50);
    Send();
    EXPECT_EQ(cache().GetAchievementLevel(n), 1) << "refused: dropped";
    EXPECT_TRUE(board().achievementReports.empty());
    EXPECT_FALSE(board().isReporting);
    services_.refuseReports = false;
    board().UpdateAchievementProgress(n, 50);
    Send();
    EXPECT_EQ(cache().GetAchievementLevel(n), 2) << "queued again by the next event";
}

TEST_F(LeaderboardTest, BossKillsRebirthsAndTheDebugSwitch) {
    BoardMode mode;
    // The calls go through the registered interface and not through board(), so the test also
    // shows that Setup has put the use case into that slot.
    auto* seam = engine::Service<UseCase_ViewLeaderboard_Achievement>::Find();
    ASSERT_NE(seam, nullptr) << "the battle's boss kill reaches the achievements";
    struct Case {
        GameModeType kind;
        std::vector<Category> reported;
    };
    for (const Case& c :
         {Case{GameModeType::Hard, {Category::HardDepth}},
          Case{GameModeType::Normal, {Category::NormalDepth}}, Case{GameModeType::Labyrinth, {}}}) {
        board().achievementReports.clear();
        mode.kind = c.kind;
        seam->UpdateAchievementOnBossDefeat(mode, 3);
        EXPECT_EQ(QueuedCategories(), c.reported) << EnumName(c.kind);
        // The labyrinth case leaves the queue empty, and back() on an empty queue would be
        // undefined.
        if (!c.reported.empty()) {
            EXPECT_EQ(board().achievementReports.back().value, 120);
        }
    }

    // A labyrinth rebirth: only the story milestones.
    board().achievementReports.clear();
    PlayData& play = manager().Get<PlayData>(SaveRecordSlot::play);
    // The story milestones depend on these saved flags and not on the mode, so they are reported
    // for both rebirths below.
    play.flag.SetOn(FlagType::Stage10Clear);
    play.flag.SetOn(FlagType::ReUnionElie);
    mode.kind = GameModeType::Labyrinth;
    RebirthRewards rewards;
    board().UpdateAchievementOnReturn(mode, rewards);
    EXPECT_EQ(QueuedCategories(),
              (std::vector<Category>{Category::DefeatDemonLord, Category::ReunionElie}));
    board().achievementReports.clear();
    mode.kind = GameModeType::Normal;
    // The milestones appear again because their earlier reports were cleared unsent and no level
    // was stored for them.
    board().UpdateAchievementOnReturn(mode, rewards);
    EXPECT_EQ(QueuedCategories(),
              (std::vector<Category>{Category::DefeatDemonLord, Category::ReunionElie,
                                     Category::NormalDepth}));
    EXPECT_EQ(board().achievementReports.back().value, 77) << "the statistic truncated";
    Send();
    EXPECT_EQ(services_.Read()["leaderboards"].value("board.normal", 0.0), 77.0);

    // The debug switch: nothing new is queued or sent; what is queued still goes.
    board().UpdateAchievementProgress(Category::HardDepth, 10);
    SessionData::Current().debugStopRanking = true;
    board().UpdateAchievementProgress(Category::FirstAFGet, 10);
    board().UpdateLeaderboardScore(LeaderboardCategory::ArtifactCount, 9);
    EXPECT_EQ(QueuedCategories(), std::vector<Category>{Category::HardDepth});
    Send();
    EXPECT_EQ(cache().GetAchievementLevel(Category::HardDepth), 1);
    // No artifact score was sent earlier in this test, so the key must be missing altogether.
    EXPECT_FALSE(services_.Read()["leaderboards"].contains("board.artifacts"));

    // Signed out: nothing is queued.
    SessionData::Current().debugStopRanking = false;
    // The debug switch is turned off first, so the missing sign-in is the only thing left that can
    // keep the queue empty.
    SessionData::Current().isSocialLogin = false;
    board().UpdateAchievementProgress(Category::FirstAFGet, 10);
    EXPECT_TRUE(board().achievementReports.empty());
}

TEST_F(LeaderboardTest, ArtifactsReportByRarityUntilTheThreeFirstsAreComplete) {
    PlayData& play = manager().Get<PlayData>(SaveRecordSlot::play);
    // Two copies of each of the four artifacts make the score of 8 checked below. Counting the
    // entry without a row would make it 9.
    for (int32_t index : {1, 2, 3, 501000}) play.artifacts[CryptoInt(301000000 + index)] = 2;
    play.artifacts[CryptoInt(301000000 + 9)] = 1;  // no row: not counted
    board().OnArtifactObtained();
    EXPECT_EQ(QueuedCategories(),
              (std::vector<Category>{Category::FirstAFGet_Legend, Category::FirstAFGet_Illusion,
                                     Category::FirstAFGet_God, Category::FirstAFGet,
                                     Category::AFCount, Category::CompleteDeadParts}));
    // Six categories with several levels each need more frames than the default of 20. The queue
    // must be empty before the next call, as the second check reads all of it.
    Send(40);
    EXPECT_EQ(services_.Read()["leaderboards"].value("board.artifacts", 0.0), 8.0);

    // Level 3 is the last row of each category, so the three rarity categories are complete and
    // are skipped, while the general ones are still reported.
    for (Category first :
         {Category::FirstAFGet_Legend, Category::FirstAFGet_Illusion, Category::FirstAFGet_God})
        cache().SetAchievementLevel(first, 3);
    board().OnArtifactObtained();
    EXPECT_EQ(QueuedCategories(), (std::vector<Category>{Category::FirstAFGet, Category::AFCount,
                                                         Category::CompleteDeadParts}));
}

TEST_F(LeaderboardTest, APlatformScreenOpensOnlyAfterASignIn) {
    board().UpdateAchievementProgress(Category::NormalDepth, 10);
    Send();
    // SetUp has already signed in, so this shows that opening the screen asks for a sign-in again
    // and that a refusal also takes back the earlier state.
    services_.signInAnswer = false;
    board().ShowAchievementsUI();
    Send(3);
    EXPECT_FALSE(SessionData::Current().isSocialLogin);
    EXPECT_TRUE(services_.shownLines.empty());
    services_.signInAnswer = true;
    board().OnClickAchievement();
    Send(3);
    EXPECT_TRUE(SessionData::Current().isSocialLogin);
    // The screen lists what the services accepted: a depth of 10 fills the first target and is 10
    // / 50 = 20 percent of the second. The target of 100 was never reported and has no line.
    EXPECT_EQ(services_.shownLines,
              (std::vector<std::string>{"Achievements", "NormalDepth.10: 100.0",
                                        "NormalDepth.50: 20.0"}));
}

}  // namespace leaderboard_test
}  // namespace solvane
