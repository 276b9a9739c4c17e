// The chests a fallen monster drops: stage chests per area, repeat material chests, boss chests
// and the event bonus chests. Draws go through the shared seeded source.
#include "ModesFixture.h"
#include "engine/Random.h"
#include "masterdata/StageTable.h"
#include "modes/ChestDrops.h"

namespace solvane::testing_modes {
namespace {

class ChestDropsTest : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        engine::Random::InitState(7);
        stage.chestWeights = {1.0f};
        stage.chestTypes = {ChestSampleType::Uncommon};
        boss.firstBossChestType = ChestSampleType::FirstAF;
        boss.bossChestWeights = {1.0f};
        boss.bossChestTypes = {ChestSampleType::AFRare};
    }
    ChestDropSubject Monster(int area) {
        ChestDropSubject s;
        s.hasArea = true;
        s.areaIndex = area;
        s.stage = &stage;
        return s;
    }
    ChestDropSubject Boss(int area, bool first) {
        ChestDropSubject s = Monster(area);
        s.isBoss = true;
        s.boss = &boss;
        s.firstDefeat = first;
        return s;
    }
    DroppedChests Kill(const ChestDropSubject& s) {
        return ChestDrops::CheckDropChest(s, run->dungeon);
    }

    StageMaster stage;
    StageBossMaster boss;
};

TEST_F(ChestDropsTest, OneStageChestPerAreaReachedThenNothingWithoutRepeatAbility) {
    // A run that starts at area 1 catches up with one stage chest per kill: two of them.
    ASSERT_EQ(run->dungeon.maxDropChestAreaIndex, -1);
    for (int kill = 0; kill < 2; ++kill) {
        DroppedChests got = Kill(Monster(1));
        ASSERT_TRUE(got) << kill;
        EXPECT_EQ(*got, std::vector<ChestSampleType>{ChestSampleType::Uncommon});
    }
    EXPECT_EQ(run->dungeon.maxDropChestAreaIndex, 1);
    // RepetitionMaterial 0: no value at all, not an empty list.
    for (int kill = 0; kill < 20; ++kill) EXPECT_FALSE(Kill(Monster(1)));
    EXPECT_TRUE(Kill(Monster(2)));

    // An empty slot of the stage table is returned and does not count as a drop.
    stage.chestTypes = {ChestSampleType::None};
    DroppedChests empty = Kill(Monster(3));
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, std::vector<ChestSampleType>{ChestSampleType::None});
    EXPECT_EQ(run->dungeon.maxDropChestAreaIndex, 2);

    ChestDropSubject lost = Monster(5);
    lost.hasArea = false;
    EXPECT_FALSE(Kill(lost));
}

TEST_F(ChestDropsTest, RepeatChestsGrowMoreLikelyAndAreSureFromTheSeventh) {
    run->dungeon.maxDropChestAreaIndex = 4;
    abilities_.values[AbilityType::RepetitionMaterial] = 150;
    // Six repeat chests behind: the chance is 1.5^6 x 10, above 100, so every kill drops one.
    run->dungeon.addedMaterialChestSize = 6;
    for (int kill = 0; kill < 30; ++kill) {
        DroppedChests got = Kill(Monster(4));
        ASSERT_TRUE(got) << kill;
        EXPECT_EQ(*got, std::vector<ChestSampleType>{ChestSampleType::Normal});
    }
    EXPECT_EQ(run->dungeon.addedMaterialChestSize, 36);

    // From the start the first one is a 10 % chance: some kills in a hundred drop, most do not.
    run->dungeon.addedMaterialChestSize = 0;
    abilities_.values[AbilityType::RepetitionMaterial] = 100;
    int drops = 0;
    for (int kill = 0; kill < 200; ++kill) drops += Kill(Monster(4)) ? 1 : 0;
    EXPECT_GT(drops, 5);
    EXPECT_LT(drops, 45);
}

TEST_F(ChestDropsTest, BossChests) {
    // A first defeat with the 300 km event ability at 100 in area 100: the first-defeat chest
    // and one sampled boss chest.
    abilities_.values[AbilityType::AdditionalDropBossChest_300km] = 100;
    DroppedChests first = Kill(Boss(100, true));
    ASSERT_TRUE(first);
    EXPECT_EQ(*first,
              (std::vector<ChestSampleType>{ChestSampleType::FirstAF, ChestSampleType::AFRare}));
    // Below area 100 the 300 km bonus does not apply.
    EXPECT_EQ(Kill(Boss(99, true))->size(), 1u);

    // Later defeats sample the table; the two extra-copy abilities repeat the sampled kind.
    abilities_.values[AbilityType::AdditionalDropBossChest_300km] = 0;
    abilities_.values[AbilityType::AdditionalDropBossChest] = 100;
    abilities_.values[AbilityType::AdditionalDropBossChest2] = 100;
    abilities_.values[AbilityType::AdditionalDropBossChest_900km] = 100;
    DroppedChests later = Kill(Boss(300, false));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->size(), 4u);
}

TEST_F(ChestDropsTest, EpicTreasureUpRaisesOnlyAnEpicThirdEntry) {
    abilities_.values[AbilityType::EpicTreasureUp] = 1000000;
    boss.bossChestWeights = {1.0f, 0.0f, 1.0f};
    auto thirds = [&](ChestSampleType third) {
        boss.bossChestTypes = {ChestSampleType::AFNormal, ChestSampleType::AFUncommon, third};
        int n = 0;
        for (int i = 0; i < 200; ++i) n += ChestDrops::SampleBossDropChestType(boss) == third;
        return n;
    };
    EXPECT_GT(thirds(ChestSampleType::AFEpic), 195);
    const int rare = thirds(ChestSampleType::AFRare);
    EXPECT_GT(rare, 60);
    EXPECT_LT(rare, 140);
}

}  // namespace
}  // namespace solvane::testing_modes
