// The artifact commands of the developer panel: which rows each source and test picks, that a
// grant goes through the reward path (so it stops at the maximum level), the removals, the
// thousand draws and the closing steps every command ends with.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "debug/DebugCommands.h"
#include "engine/Random.h"
#include "foundation/BigInteger.h"
#include "items/RewardManager.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"
#include "save/SaveManager.h"

namespace solvane {
namespace {

using Route = AcquisitionRouteType;

// The maximum levels given to these rows in SetUp run from 1 to 10, and only 2 is used by more
// than one kind of row, the Legend row and the body parts, so a wrong row in a result can be told
// by its level.
constexpr int32_t NormalRare = 301000001;
constexpr int32_t HardLegend = 301000002;
constexpr int32_t BothGod = 301000003;
constexpr int32_t SecretEvent = 301000004;
constexpr int32_t NormalIllusion = 301000005;
constexpr int32_t Void = 301009999;
constexpr int32_t EventArtifact = 301600001;
constexpr int32_t ShopArtifact = 301100001;
constexpr int32_t FirstPart = 301501000;
// Part ids run without a gap from 301501000 to 301501030; tests add up to 30 to FirstPart, so
// fewer parts would break them.
constexpr int32_t PartCount = 31;

// One builder serves four row types that name these fields alike; the type must be spelled out at
// the call, since no argument reveals it.
template <class Row>
Row ArtifactRow(int32_t rewardId, Route route, RarityType rarity, int32_t maxLevel,
                ArtifactGetViewType view = ArtifactGetViewType::Default) {
    Row row;
    row.key = "af" + std::to_string(rewardId);
    row.rewardId = rewardId;
    row.rewardType = RewardType::Artifact;
    row.routeType = route;
    row.rarityType = rarity;
    row.maxLevel = maxLevel;
    row.viewType = view;
    return row;
}

class DebugArtifactCommands : public RecordTest {
protected:
    // All rows are in place before Load, so whatever it derives from the tables covers them, and
    // the reward manager is set up after that. The context then points at the fixture's own
    // objects, and its two closing hooks just count.
    void SetUp() override {
        RecordTest::SetUp();
        MasterManager& m = master();
        auto& rows = m.artifactTable.rows;
        rows.push_back(ArtifactRow<ArtifactMaster>(NormalRare, Route::Normal, RarityType::Rare, 3));
        rows.push_back(ArtifactRow<ArtifactMaster>(HardLegend, Route::Hard, RarityType::Legend, 2));
        rows.push_back(
            ArtifactRow<ArtifactMaster>(BothGod, Route::NormalOrHard, RarityType::God, 4));
        rows.push_back(ArtifactRow<ArtifactMaster>(SecretEvent, Route::Event, RarityType::Rare, 5,
                                                   ArtifactGetViewType::Secret));
        rows.push_back(
            ArtifactRow<ArtifactMaster>(NormalIllusion, Route::Normal, RarityType::Illusion, 6));
        rows.push_back(ArtifactRow<ArtifactMaster>(Void, Route::Normal, RarityType::Trash, 1));
        for (int32_t i = 0; i < PartCount; ++i)
            rows.push_back(
                ArtifactRow<ArtifactMaster>(FirstPart + i, Route::None, RarityType::Trash, 2));
        m.eventArtifactTable.rows.push_back(
            ArtifactRow<EventArtifactMaster>(EventArtifact, Route::Event, RarityType::Rare, 7));
        m.shopArtifactTable.rows.push_back(
            ArtifactRow<ShopArtifactMaster>(ShopArtifact, Route::None, RarityType::Rare, 8));
        m.gameEventTable.rows[1].shopArtifacts.push_back(ArtifactRow<EventShopArtifactMaster>(
            EventShopArtifactMaster::ToRewardId(0, 1), Route::Event, RarityType::Rare, 9));
        m.gameEventTable.rows[2].shopArtifacts.push_back(ArtifactRow<EventShopArtifactMaster>(
            EventShopArtifactMaster::ToRewardId(0, 2), Route::Event, RarityType::Rare, 10));
        m.Load();
        manager().OnGameStart();
        rewards_.Setup();

        context.master = &m;
        context.play = &play();
        context.addReward = [this](int32_t id, const BigInteger& amount) {
            rewards_.AddReward(id, amount, nullptr);
        };
        context.reflectArtifact = [this] { ++reflects; };
        context.savePlay = [this] { ++saves; };
    }

    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    int Level(int32_t id) { return play().GetSize(id); }
    // Every owned artifact level, by id, leaving out the zero ones.
    std::map<int32_t, int> Levels() {
        std::map<int32_t, int> levels;
        // A level lowered to 0 may leave its entry in the list, so zero entries are skipped to
        // make it look the same as an artifact never owned.
        for (const auto& [id, level] : play().artifacts)
            if (static_cast<int32_t>(level) != 0)
                levels[static_cast<int32_t>(id)] = static_cast<int32_t>(level);
        return levels;
    }
    bool Run(const char* name) { return ExecuteDebugCommand(name, context); }

    DebugCommandContext context;
    int reflects = 0;
    int saves = 0;

private:
    RewardManager rewards_;
};

// Built by the same calls as in SetUp, so the expected ids follow any change to the id scheme.
const int32_t EventShop1 = EventShopArtifactMaster::ToRewardId(0, 1);
const int32_t EventShop2 = EventShopArtifactMaster::ToRewardId(0, 2);

TEST_F(DebugArtifactCommands, EachCommandGrantsItsRowsAtTheirMaximumLevel) {
    std::map<int32_t, int> parts;
    for (int32_t i = 0; i < PartCount; ++i) parts[FirstPart + i] = 2;
    std::map<int32_t, int> nonEvent = parts;
    // SecretEvent belongs here in spite of its Event route, because this command takes the whole
    // artifact table and leaves out the separate event table.
    nonEvent.insert({{NormalRare, 3},
                     {HardLegend, 2},
                     {BothGod, 4},
                     {SecretEvent, 5},
                     {NormalIllusion, 6},
                     {Void, 1}});
    std::map<int32_t, int> withoutVoid = nonEvent;
    withoutVoid.erase(Void);
    const struct {
        const char* name;
        std::map<int32_t, int> levels;
    } cases[] = {
        {"GetAllNonEventArtifacts", nonEvent},
        {"GetAllChestArtifactWithoutVoid", withoutVoid},
        {"GetAllNormalArtifacts", {{NormalRare, 3}, {BothGod, 4}, {NormalIllusion, 6}, {Void, 1}}},
        {"GetAllHardArtifacts", {{HardLegend, 2}, {BothGod, 4}}},
        {"MaxArtifacts_Normal3", {{NormalRare, 3}}},
        {"GetAllNormalRareArtifacts", {{NormalRare, 3}}},
        {"GetAllNormalLegendArtifacts", {}},  // the Legend row is on the Hard route only
        {"GetAllNormalIllusionArtifacts", {{NormalIllusion, 6}}},
        {"GetAllNormalGodArtifacts", {{BothGod, 4}}},
        {"GetAllSecretArtifacts", {{SecretEvent, 5}}},
        {"GetAllEventArtifacts", {{EventArtifact, 7}}},
        {"GetAllShopArtifacts", {{ShopArtifact, 8}}},
        {"GetAllEventShopArtifacts", {{EventShop1, 9}, {EventShop2, 10}}},
        {"GetAllDeadBodyParts",
         [] {
             std::map<int32_t, int> one;
             // This command adds a single level instead of filling up, so the parts end at 1
             // although their maximum is 2.
             for (int32_t i = 0; i < PartCount; ++i) one[FirstPart + i] = 1;
             return one;
         }()},
    };
    for (const auto& c : cases) {
        // Starting each command from an empty list lets the map comparison catch extra rows as
        // well as missing ones. The counters restart too, so the single reflect and save below
        // belong to this command.
        play().artifacts.clear();
        reflects = saves = 0;
        EXPECT_TRUE(Run(c.name));
        EXPECT_EQ(Levels(), c.levels) << c.name;
        EXPECT_EQ(reflects, 1) << c.name;
        EXPECT_EQ(saves, 1) << c.name;
    }
}

TEST_F(DebugArtifactCommands, ASecondGrantStopsAtTheMaximumAndTheChestsCanBeEmptiedAgain) {
    // NormalRare starts at 1 of 3, so a full grant on top would overshoot to 4; it must stop at 3.
    play().AddArtifact(NormalRare, 1, 3);
    ASSERT_TRUE(Run("GetAllNormalArtifacts"));
    const auto once = Levels();
    ASSERT_TRUE(Run("GetAllNormalArtifacts"));
    EXPECT_EQ(Levels(), once);
    EXPECT_EQ(Level(NormalRare), 3);

    // Every chest artifact (artifact and event tables) falls to 0; the shop's row stays.
    ASSERT_TRUE(Run("GetAllNonEventArtifacts"));
    ASSERT_TRUE(Run("GetAllEventArtifacts"));
    ASSERT_TRUE(Run("GetAllShopArtifacts"));
    ASSERT_TRUE(Run("Test_ZeroLevelChestArtifact"));
    EXPECT_EQ(Levels(), (std::map<int32_t, int>{{ShopArtifact, 8}}));
}

TEST_F(DebugArtifactCommands, BodyPartsGivenAndTakenBackRestoreTheFormerLevels) {
    // The first and last part start at 1 of 2, which leaves room for one more level. Giving takes
    // them from 1 to 2 and a part not owned from 0 to 1, and taking one level back returns them to
    // 1 and 0. Starting at 2 would lose this symmetry, as the grant would be cut at the maximum.
    play().AddArtifact(FirstPart, 1, 2);
    play().AddArtifact(FirstPart + 30, 1, 2);
    const auto before = Levels();
    ASSERT_TRUE(Run("GetAllDeadBodyParts"));
    EXPECT_EQ(Level(FirstPart), 2);
    EXPECT_EQ(Level(FirstPart + 15), 1);
    ASSERT_TRUE(Run("ResetAllDeadBodyParts"));
    EXPECT_EQ(Levels(), before);
    ASSERT_TRUE(Run("ResetAllDeadBodyParts"));  // never below 0
    // The second removal takes the two seeded parts from 1 to 0, while the others, already at 0,
    // stay there.
    EXPECT_EQ(Levels(), (std::map<int32_t, int>{}));
}

TEST_F(DebugArtifactCommands, AThousandDrawsGrantOnlyTheRowsOfTheirRoute) {
    // A fixed seed keeps the draw the same from run to run, so the result below cannot fail by
    // chance.
    engine::Random::InitState(7);
    ASSERT_TRUE(Run("Test_GetRandom1000HardArtifacts"));
    // 2 of the 37 rows are on the Hard route: about 54 hits, far more than either maximum.
    EXPECT_EQ(Levels(), (std::map<int32_t, int>{{HardLegend, 2}, {BothGod, 4}}));
    // One save for the whole command, not one for each of the thousand draws.
    EXPECT_EQ(saves, 1);

    // Every event draw counts; the one event row reaches its maximum.
    ASSERT_TRUE(Run("Test_GetRandom1000EventArtifacts"));
    EXPECT_EQ(Level(EventArtifact), 7);

    // The same seed draws the same rows.
    auto drawn = [&](uint64_t seed) {
        // Emptied before each seeded run, because levels left over from the last one would count
        // towards the maximum and hide a difference.
        play().artifacts.clear();
        engine::Random::InitState(seed);
        Run("Test_GetRandom1000NormalArtifacts");
        return Levels();
    };
    const auto first = drawn(11);
    EXPECT_EQ(drawn(11), first);
    for (const auto& [id, level] : first) EXPECT_NE(id, HardLegend) << level;

    // An empty source draws nothing and still closes.
    master().eventArtifactTable.rows.clear();
    play().artifacts.clear();
    saves = 0;
    // With no rows there is no valid index to pick, so the command has to skip the draws and go on
    // to its save.
    ASSERT_TRUE(Run("Test_GetRandom1000EventArtifacts"));
    EXPECT_TRUE(Levels().empty());
    EXPECT_EQ(saves, 1);
}

TEST_F(DebugArtifactCommands, TheFullStatusCommandSavesOncePerPartAndAtTheEnd) {
    int rebuilds = 0;
    context.rebuildSoldiers = [&] { ++rebuilds; };
    ASSERT_TRUE(Run("SetMaxStatusWithoutSpecial"));
    // Both hooks run six times for one command, since it is made of smaller grants that close on
    // their own, but the soldiers are rebuilt just once.
    EXPECT_EQ(saves, 6);
    EXPECT_EQ(reflects, 6);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(Level(HardLegend), 2);
    EXPECT_EQ(Level(ShopArtifact), 8);
    EXPECT_EQ(Level(EventShop2), 10);
    EXPECT_EQ(Level(SecretEvent), 0);  // neither Normal nor Hard
    // The event table is left out although the event shop rows above are granted, so the two
    // sources must stay apart.
    EXPECT_EQ(Level(EventArtifact), 0);
}

}  // namespace
}  // namespace solvane
