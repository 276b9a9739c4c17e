/*
 * Checks the stage rows: what a return at some depth pays in gems and chests, how bosses are
 * looked up, how a stage index is packed with a game mode, which monster spawners a boss fight
 * gets and which JSON the loader refuses. The return tests share a fixture that registers a fake
 * ability manager and seeds engine::Random before each test, because the chest draws depend on
 * both. They fill StageTable rows by hand and read back chest counts, indexed by ChestSampleType,
 * together with the gems. Load tests go through TableFromJson and look for the place of the error
 * in the MasterDataError text.
 */
#include <gtest/gtest.h>

#include <map>

#include "TableFromJson.h"
#include "battle/GameTime.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Mgr.h"
#include "foundation/WAM.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterTables.h"
#include "masterdata/MasterText.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/StageTable.h"

namespace solvane {
namespace {

using testing::TableFromJson;

// Reads the map at each call, so a test can change an ability between two returns. A type with no
// entry counts as 0.
class FakeAbilities : public AbilityManager {
public:
    std::map<AbilityType, int64_t> values;
    int64_t Get(AbilityType type) const override {
        auto it = values.find(type);
        return it == values.end() ? 0 : it->second;
    }
};

class StageTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Mgr::SetAbility(&abilities_);
        // A fixed seed gives the statistical tests the same draws on every run, so their
        // tolerances cannot fail by chance.
        engine::Random::InitState(12345);
    }
    // Mgr was given the address of a fixture member, which is destroyed after the test, so the
    // pointer has to be withdrawn here.
    void TearDown() override { Mgr::SetAbility(nullptr); }

    // Weights and types are parallel lists: entry i of the one belongs to entry i of the other.
    static StageMaster Stage(int index, int first, int end, int gemPerDepth, int bonus, int chests,
                             std::vector<float> weights, std::vector<ChestSampleType> types) {
        StageMaster s;
        s.index = index;
        s.first = first;
        s.end = end;
        s.gemPerDepth = gemPerDepth;
        s.gemBonusOnReturn = bonus;
        s.chestSizeR = chests;
        s.chestWeightsR = std::move(weights);
        s.chestTypesR = std::move(types);
        return s;
    }

    static int Count(const std::vector<int32_t>& counts, ChestSampleType type) {
        // The enum value is the index. None is -1 and turns into a huge index, so asking for its
        // count throws instead of reading outside the vector.
        return counts.at(static_cast<std::size_t>(type));
    }

    FakeAbilities abilities_;
};

TEST_F(StageTableTest, ReturnGemsAndChestsByDepth) {
    StageTable table;
    // With a single weight each draw has a certain outcome, so the counts can be compared exactly.
    table.rows = {Stage(0, 0, 10, 2, 100, 1, {1}, {ChestSampleType::Normal}),
                  Stage(1, 10, 30, 5, 200, 2, {1}, {ChestSampleType::Uncommon})};
    struct Case {
        int depth;
        int64_t gems;
        int normal;
        int uncommon;
    };
    // Gems are paid per depth within a stage, while the bonus and the chests come only when its
    // end is reached. Depth 29 gives 120 + 95 = 215; one step further passes stage 1 and gives 120
    // + 100 + 200 = 420 and its two chests.
    const Case cases[] = {
        {0, 0, 0, 0},
        {7, 14, 0, 0},             // inside stage 0: no bonus, no chests
        {10, 2 * 10 + 100, 1, 0},  // exactly at the end: stage 0 passed, span 0 of stage 1
        {29, 120 + 5 * 19, 1, 0},
        {30, 120 + 5 * 20 + 200, 1, 2},  // the last stage passed
        {50, 120 + 5 * 40 + 200, 1, 2},  // past the last stage it keeps counting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        auto [counts, gems] = table.CalculateReturnChestNumbers(nullptr, c.depth);
        EXPECT_EQ(gems.Value(), static_cast<double>(c.gems));
        // The vector has a slot for each index from 0 to 79, whether or not a chest was drawn; the
        // load test at the end refuses kind 80.
        EXPECT_EQ(counts.size(), 80u);
        EXPECT_EQ(Count(counts, ChestSampleType::Normal), c.normal);
        EXPECT_EQ(Count(counts, ChestSampleType::Uncommon), c.uncommon);
    }

    StageTable empty;
    auto [counts, gems] = empty.CalculateReturnChestNumbers(nullptr, 100);
    EXPECT_EQ(gems.Value(), 0.0);
    // Without stages the vector still has its full size, so callers can index it without a check.
    EXPECT_EQ(counts, std::vector<int32_t>(80, 0));
}

TEST_F(StageTableTest, NoneEntryIsDrawnButGivesNoChest) {
    StageTable table;
    table.rows = {
        Stage(0, 0, 10, 0, 0, 200, {1, 1}, {ChestSampleType::None, ChestSampleType::AFNormal})};
    auto [counts, gems] = table.CalculateReturnChestNumbers(nullptr, 10);
    const int afNormal = Count(counts, ChestSampleType::AFNormal);
    // 200 draws at even odds give about 100 chests with a standard deviation near 7, so the bounds
    // leave plenty of room.
    EXPECT_GT(afNormal, 50);
    EXPECT_LT(afNormal, 150);
    int total = 0;
    for (int n : counts) total += n;
    // Draws of None must not turn up under another kind: the sum over all slots is the AFNormal
    // count alone.
    EXPECT_EQ(total, afNormal);
}

TEST_F(StageTableTest, RareChestAbilityRaisesOnlyTheRareWeights) {
    // Weight 2 for the rare chest, 3 for the other: at ability 0 the rare share is 2/5; at 50 the
    // rare weight becomes 3 and its share 3/6.
    StageTable table;
    table.rows = {
        Stage(0, 0, 10, 0, 0, 20000, {2, 3}, {ChestSampleType::AFRare, ChestSampleType::AFNormal})};
    struct Case {
        int64_t ability;
        double share;
    };
    // The rare weight is multiplied by 1 + ability / 100. At 100 it goes from 2 to 4, and the
    // share is 4 / (4 + 3).
    for (const Case& c : {Case{0, 0.4}, Case{50, 0.5}, Case{100, 4.0 / 7.0}}) {
        SCOPED_TRACE(c.ability);
        abilities_.values[AbilityType::ReturnAF_RareUp] = c.ability;
        auto [counts, gems] = table.CalculateReturnChestNumbers(nullptr, 10);
        // With 20000 draws the standard deviation of the share is about 0.0035, so 0.015 is wide
        // enough for noise and still well below the gap between neighbouring cases.
        EXPECT_NEAR(Count(counts, ChestSampleType::AFRare) / 20000.0, c.share, 0.015);
        EXPECT_EQ(Count(counts, ChestSampleType::AFRare) + Count(counts, ChestSampleType::AFNormal),
                  20000);
    }
    // The raise has to work on a copy of the weights. If it changed the row, each further return
    // would raise the already raised value.
    EXPECT_EQ(table.rows[0].chestWeightsR, (std::vector<float>{2, 3}));
}

TEST_F(StageTableTest, RareChestDrawsMatchAChooserOverTheRaisedWeights) {
    // With the ability at 50 the rare weight 2 becomes 3: the return draws exactly what a chooser
    // over {3, 3, 1} draws from the same random sequence.
    StageTable table;
    table.rows = {
        Stage(0, 0, 10, 0, 0, 64, {2, 3, 1},
              {ChestSampleType::AFRare, ChestSampleType::AFNormal, ChestSampleType::AFUncommon})};
    abilities_.values[AbilityType::ReturnAF_RareUp] = 50;
    // Both sides start from the same seed right before drawing. An extra random number taken
    // anywhere in the return, or a different order of weights, would shift the sequence and break
    // the exact counts below.
    engine::Random::InitState(99);
    auto [counts, gems] = table.CalculateReturnChestNumbers(nullptr, 10);

    engine::Random::InitState(99);
    const WAM expected({3.0f, 3.0f, 1.0f});
    int drawn[3] = {0, 0, 0};
    for (int i = 0; i < 64; ++i) drawn[expected.SelectOne()] += 1;
    EXPECT_EQ(Count(counts, ChestSampleType::AFRare), drawn[0]);
    EXPECT_EQ(Count(counts, ChestSampleType::AFNormal), drawn[1]);
    EXPECT_EQ(Count(counts, ChestSampleType::AFUncommon), drawn[2]);
}

TEST_F(StageTableTest, WithoutAbilityManagerTheReturnIsAClearError) {
    // Undoes the registration made by SetUp. Depth 20 lies past the end of the stage, so the
    // return gets as far as rolling chests.
    Mgr::SetAbility(nullptr);
    StageTable table;
    table.rows = {Stage(0, 0, 10, 1, 0, 1, {1}, {ChestSampleType::Normal})};
    EXPECT_THROW(table.CalculateReturnChestNumbers(nullptr, 20), std::logic_error);
}

StageBossMaster Boss(const std::string& key, const std::string& bgm) {
    StageBossMaster b;
    b.bossKey = key;
    b.bossBgmKey = bgm;
    return b;
}

TEST(StageMaster, BossLookUps) {
    StageMaster stage;
    stage.bosses = {Boss("orc", "bgm-orc"), Boss("orc-secret", "bgm-secret")};
    EXPECT_TRUE(stage.HasBoss());
    EXPECT_TRUE(stage.HasSecretBoss());
    EXPECT_EQ(stage.GetDefaultBossKey(), "orc");
    EXPECT_EQ(stage.GetBoss(1).bossKey, "orc-secret");
    // An index outside the list, or an unknown key, falls back to the first boss. Callers
    // therefore cannot tell a miss from a real hit on the default boss.
    EXPECT_EQ(stage.GetBoss(5).bossKey, "orc");
    EXPECT_EQ(stage.GetBoss(-1).bossKey, "orc");
    EXPECT_EQ(stage.FindBossMaster("orc-secret").bossKey, "orc-secret");
    EXPECT_EQ(stage.FindBossMaster("dragon").bossKey, "orc");
    // The music lookup is stricter than GetBoss: -1 means the default boss, but an index past the
    // end throws.
    EXPECT_EQ(stage.GetBossBgmKey(-1), "bgm-orc");
    EXPECT_EQ(stage.GetBossBgmKey(1), "bgm-secret");
    EXPECT_THROW(stage.GetBossBgmKey(2), std::out_of_range);

    StageMaster bossless;
    EXPECT_FALSE(bossless.HasBoss());
    // The fallback needs at least one boss; with an empty list there is nothing to fall back to.
    EXPECT_THROW(bossless.GetDefaultBossMaster(), std::out_of_range);
}

TEST(StageMaster, IntervalsAndTitleStart) {
    StageMaster first;
    first.index = 0;
    first.first = 0;
    first.end = 10;
    StageMaster second;
    second.index = 1;
    second.first = 10;
    second.end = 20;
    // Intervals include their first depth and exclude their end, so 10.0 belongs to the second
    // stage only and neighbouring stages never share a depth.
    EXPECT_TRUE(first.isInInterval(0.0f));
    EXPECT_TRUE(first.isInInterval(9.99f));
    EXPECT_FALSE(first.isInInterval(10.0f));
    EXPECT_TRUE(second.isInInterval(10.0f));
    EXPECT_EQ(first.StageFirstX(), 0);
    // Stage 0 starts at its own first depth, while the second stage starts 3 past its first depth
    // of 10.
    EXPECT_EQ(second.StageFirstX(), 13);
}

TEST(StageMaster, StageAbilityIndexRoundTrip) {
    StageMaster stage;
    stage.index = 7;
    // The mode takes the millions and the stage index the rest: Hard is 2, so stage 7 becomes 2 *
    // 1000000 + 7.
    EXPECT_EQ(stage.ToStageAbilityIndex(GameModeType::Hard), 2000007);

    struct Case {
        int32_t target;
        GameModeType mode;
        int32_t stageIndex;
        bool ok;
    };
    // Normal has mode number 0, so a bare 7 is a valid index. The 9 in 9000007 matches no mode:
    // the parse reports failure, yet both outputs are still written, with None and 7.
    for (const Case& c :
         {Case{2000007, GameModeType::Hard, 7, true}, Case{7, GameModeType::Normal, 7, true},
          Case{4000012, GameModeType::LabyrinthBoss, 12, true},
          Case{9000007, GameModeType::None, 7, false}}) {
        SCOPED_TRACE(c.target);
        GameModeType mode = GameModeType::Normal;
        // Starts from a value that no case expects, so an output left unwritten would show.
        int32_t stageIndex = -5;
        EXPECT_EQ(StageMaster::TryParseStageAbilityIndex(c.target, mode, stageIndex), c.ok);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(stageIndex, c.stageIndex);
    }
}

TEST(StageBossMaster, SpecialMonstersAndChestCopies) {
    StageBossMaster boss;
    EXPECT_FALSE(boss.HasSpecialMonster());
    // An empty key at the front makes the answer false even though a real key follows it.
    boss.monsterKeys = {"", "slime"};
    EXPECT_FALSE(boss.HasSpecialMonster());
    boss.monsterKeys = {"slime"};
    EXPECT_TRUE(boss.HasSpecialMonster());
    EXPECT_FALSE(boss.IsLimited());
    EXPECT_TRUE(LimitedStageBossMaster().IsLimited());

    boss.bossChestWeights = {1, 2};
    // The caller gets its own copy, so changing weights for one fight leaves the master row as
    // loaded.
    auto weights = boss.ToBossChestWeights();
    weights[0] = 9;
    EXPECT_EQ(boss.bossChestWeights[0], 1);
}

MonsterParamMaster Monster(const std::string& key) {
    MonsterParamMaster m;
    m.key = key;
    return m;
}

TEST(StageBossMaster, BossFightSpawners) {
    MonsterParamTable monsters;
    monsters.rows = {Monster("slime"), Monster("bat")};
    // The rows were put in by hand, so the cache is built by hand as well, before any lookup by
    // key.
    monsters.CreateCache();
    GameTime::SetTime(100.0f);
    engine::Random::InitState(7);

    StageBossMaster boss;
    // The empty key and the unknown "ghost" are dropped without an error; the two known monsters
    // remain in list order.
    boss.monsterKeys = {"slime", "", "ghost", "bat"};
    boss.monsterCreationSecs = 4;
    auto creators = boss.CreateMonsterCreator(monsters);
    ASSERT_EQ(creators.size(), 2u);
    EXPECT_EQ(creators[0].paramMaster->key, "slime");
    EXPECT_EQ(creators[1].paramMaster->key, "bat");
    // A setting of 4 seconds gives both spawners a fixed interval of 2, since minimum and maximum
    // are equal. The first spawn falls at a random moment within one second of the current time,
    // 100.
    for (const auto& c : creators) {
        EXPECT_EQ(c.minCreationTime, 2.0f);
        EXPECT_EQ(c.maxCreationTime, 2.0f);
        EXPECT_GE(c.nextCreationTime, 100.0f);
        EXPECT_LT(c.nextCreationTime, 101.0f);
        EXPECT_EQ(c.ChooseVariation(), FighterVariationType::None);
    }

    // Zero means no fixed pace: the interval then ranges from 0.5 to 3 seconds.
    boss.monsterCreationSecs = 0;
    creators = boss.CreateMonsterCreator(monsters);
    ASSERT_EQ(creators.size(), 2u);
    EXPECT_EQ(creators[0].minCreationTime, 0.5f);
    EXPECT_EQ(creators[0].maxCreationTime, 3.0f);

    boss.monsterKeys = {"ghost"};
    EXPECT_TRUE(boss.CreateMonsterCreator(monsters).empty());

    // Without arguments the boss reads the loaded monster table.
    boss.monsterKeys = {"bat"};
    // Has to come before SetMonsterTable: it expects an empty list, not a failure, while "bat"
    // cannot be found in a registered table.
    EXPECT_TRUE(boss.CreateMonsterCreator().empty());
    MasterTables::SetMonsterTable(&monsters);
    EXPECT_EQ(boss.CreateMonsterCreator().size(), 1u);
}

TEST(StageTable, GetOutsideTheRowsIsNone) {
    StageTable table;
    table.rows.resize(2);
    // Get answers null outside the rows, while the index operator throws; use Get where a missing
    // stage is a normal case.
    EXPECT_NE(table.Get(1), nullptr);
    EXPECT_EQ(table.Get(2), nullptr);
    EXPECT_EQ(table.Get(-1), nullptr);
    EXPECT_THROW(table[2], std::out_of_range);
}

TEST(StageTable, StagesOutOfPlaceAreReportedAtLoad) {
    struct Case {
        std::string rows;
        std::string where;
    };
    // In order: a first row that does not have index 0, an index that skips 1, a stage whose first
    // and end are equal and so covers no depth, and a stage that starts at 5 although the one
    // before ends at 10.
    const Case bad[] = {
        {R"({"index":1,"first":0,"end":10})", "row 0"},
        {R"({"index":0,"first":0,"end":10},{"index":2,"first":10,"end":20})", "row 1"},
        {R"({"index":0,"first":10,"end":10})", "row 0"},
        {R"({"index":0,"first":0,"end":10},{"index":1,"first":5,"end":20})", "row 1"},
    };
    for (const Case& c : bad) {
        try {
            TableFromJson<StageTable>(R"({"rows":[)" + c.rows + "]}");
            ADD_FAILURE() << c.rows;
        } catch (const MasterDataError& e) {
            EXPECT_NE(std::string(e.what()).find("StageTable"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
    // Gaps between stages are the designers' choice.
    EXPECT_EQ(TableFromJson<StageTable>(
                  R"({"rows":[{"index":0,"first":0,"end":10},{"index":1,"first":12,"end":20}]})")
                  .Count(),
              2);
}

TEST(StageTable, LoadsNestedMonstersAndBosses) {
    // Enum fields are stored as numbers: -1 loads as None and 8 as FirstAF. The checks go one
    // level down, into the monsters and bosses of the row.
    auto table = TableFromJson<StageTable>(R"({"rows":[{
        "index":0,"bossIndex":0,"first":0,"end":30,"chestTypesR":[-1,4],"chestWeightsR":[1,2],
        "monsters":[{"stageIndex":0,"monsterKey":"slime","weight":1,"variationProbs":[8,1,1]}],
        "bosses":[{"stageIndex":0,"bossKey":"orc","firstBossChestType":8,"monsterKeys":["slime"]}]}]})");
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table[0].chestTypesR[0], ChestSampleType::None);
    EXPECT_EQ(table[0].monsters.at(0).variationProbs.size(), 3u);
    EXPECT_EQ(table[0].GetDefaultBossMaster().firstBossChestType, ChestSampleType::FirstAF);

    try {
        TableFromJson<StageTable>(
            R"({"rows":[{"index":0,"bosses":[{"bossKey":"orc","firstBossChestType":80}]}]})",
            "StageTable.json");
        FAIL() << "an unknown chest kind must not load";
    } catch (const MasterDataError& e) {
        // The path has to lead through the nested list to the field itself; naming only the stage
        // row would not be enough.
        EXPECT_NE(std::string(e.what()).find("bosses[0].firstBossChestType"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace solvane
