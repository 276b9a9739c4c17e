/*
 * Builds small sample tables by hand, or from inline JSON, and pins how their look-ups choose
 * rows. A look-up that can match many rows returns a list of row pointers, empty when nothing
 * matches, while a single-row look-up returns the first match in row order, or null. The weight
 * tables are checked for order and for refusing a value of the wrong type.
 */
#include <gtest/gtest.h>

#include "TableFromJson.h"
#include "masterdata/SampleTables.h"

namespace solvane {
namespace {

using testing::TableFromJson;

TEST(SampleTables, ListFindersReturnFreshListsAndFirstFindersTheFirstMatch) {
    EpicSampleTable epic;
    epic.rows = {{ChestSampleType::AFEpic, 1, 1},
                 {ChestSampleType::AFGod, 2, 1},
                 {ChestSampleType::AFEpic, 3, 2}};
    auto list = epic.Find(ChestSampleType::AFEpic);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->rewardId, 3);
    // Clearing the returned list must leave the table alone, so the next call still finds both
    // AFEpic rows.
    list.clear();
    EXPECT_EQ(epic.Find(ChestSampleType::AFEpic).size(), 2u);
    EXPECT_TRUE(epic.Find(ChestSampleType::Normal).empty());

    RouletteSampleTable roulette;
    roulette.rows = {{RouletteSampleType::Gold, 4, 10, 1, 1},
                     {RouletteSampleType::Normal, 4, 11, 1, 1},
                     {RouletteSampleType::Normal, 5, 12, 1, 1}};
    // Id 4 is on two rows; the Gold one comes first, so the reward is 10, not 11.
    EXPECT_EQ(roulette.Find(4)->rewardId, 10);
    EXPECT_EQ(roulette.Find(6), nullptr);
    EXPECT_EQ(roulette.Find(RouletteSampleType::Normal).size(), 2u);
    EXPECT_TRUE(roulette.Find(RouletteSampleType::Silver).empty());

    RedrawGachaSampleTable redraw;
    redraw.rows = {{RarityType::Rare, 3}, {RarityType::Rare, 4}};
    EXPECT_EQ(redraw.Find(RarityType::Rare)->weight, 3);
    EXPECT_EQ(redraw.Find(RarityType::God), nullptr);

    RouletteRaritySampleTable tiers;
    tiers.rows = {{RouletteSampleType::Bronze, 7}};
    EXPECT_EQ(tiers.Find(RouletteSampleType::Bronze)->weight, 7);
    EXPECT_EQ(tiers.Find(RouletteSampleType::Gold), nullptr);

    LimitedPackSampleTable packs;
    packs.rows = {{1001, LimitedPackType::Small, 1},
                  {1002, LimitedPackType::Large, 1},
                  {1003, LimitedPackType::Small, 2}};
    EXPECT_EQ(packs.Find(1002)->limitedPackType, LimitedPackType::Large);
    EXPECT_EQ(packs.Find(LimitedPackType::Small).size(), 2u);
    EXPECT_EQ(packs.rows[1].ToString(), "shopId: 1002, limitedPackType: Large");
}

TEST(AdsTreasureTable, RarityWeightsInRowOrder) {
    AdsTreasureTable table;
    EXPECT_TRUE(table.GetRarityWeights().empty());
    table.rows.resize(3);
    table.rows[0].weights = 5;
    table.rows[1].weights = 0;
    table.rows[2].weights = 1.5f;
    table.rows[2].rarityType = RarityType::Legend;
    // A zero weight keeps its place, so position i in the result still stands for row i.
    EXPECT_EQ(table.GetRarityWeights(), (std::vector<float>{5, 0, 1.5f}));
    // The result points into the table's own rows, so resizing them afterwards would leave it
    // dangling.
    EXPECT_EQ(table.Find(RarityType::Legend), &table[2]);
    EXPECT_EQ(table.Find(RarityType::God), nullptr);
}

TEST(DrawGachaRarityTable, HoldsOneWeightArray) {
    auto table = TableFromJson<DrawGachaRarityTable>(R"({"weights":[70,25,5]})");
    EXPECT_EQ(table.weights, (std::vector<float>{70, 25, 5}));
    // One string among the numbers fails the whole load instead of being skipped.
    EXPECT_THROW(TableFromJson<DrawGachaRarityTable>(R"({"weights":[70,"x"]})"), MasterDataError);
}

}  // namespace
}  // namespace solvane
