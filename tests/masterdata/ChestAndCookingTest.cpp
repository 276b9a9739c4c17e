/*
 * Covers the master rows for chests, dishes and new characters: the values they derive from their
 * fields and the rows that loading refuses. Rows come from JSON where the load checks matter and
 * are filled by hand elsewhere. Dishes draw on two outside sources, an item holder passed in for
 * the ingredient check and a lookup that supplies the reward rows.
 */
#include <gtest/gtest.h>

#include <map>

#include "FakeLookup.h"
#include "TableFromJson.h"
#include "growth/LevelLogic.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/CookingTable.h"
#include "masterdata/NewCharacterTable.h"
#include "masterdata/RewardTables.h"

namespace solvane {
namespace {

using testing::FakeLookup;
using testing::TableFromJson;

// The rarity is an index into the list, and alternativeType answers when there is no entry. With
// three entries Legend, index 3, falls back; the fourth entry then serves it. A negative rarity
// falls back too.
TEST(ChestSampleMaster, AlternativeTypeByRarity) {
    ChestSampleMaster chest;
    chest.alternativeType = ChestSampleType::AFNormalChoose;
    EXPECT_EQ(chest.GetAlternativeType(RarityType::Legend), ChestSampleType::AFNormalChoose);
    chest.rarity2alternativeType = {ChestSampleType::AFNormal, ChestSampleType::AFUncommon,
                                    ChestSampleType::AFRare};
    EXPECT_EQ(chest.GetAlternativeType(RarityType::Rare), ChestSampleType::AFRare);
    EXPECT_EQ(chest.GetAlternativeType(RarityType::Legend), ChestSampleType::AFNormalChoose);
    chest.rarity2alternativeType.push_back(ChestSampleType::AFEpic);
    EXPECT_EQ(chest.GetAlternativeType(RarityType::Legend), ChestSampleType::AFEpic);
    EXPECT_EQ(chest.GetAlternativeType(static_cast<RarityType>(-1)),
              ChestSampleType::AFNormalChoose);
}

TEST(ChestSampleMaster, IconOtherIdsAndChoice) {
    ChestSampleMaster chest;
    chest.key = "chest_a";
    chest.iconKey = "gold";
    EXPECT_EQ(chest.baseIconKey(), "items/chests/gold");
    // The row's own iconKey field hides the reward icon key; the reward one still resolves.
    EXPECT_EQ(chest.RewardBase::iconKey(), "items/chests/gold");
    chest.otherIds = {100000000, 102000000};
    EXPECT_TRUE(chest.ContainsOtherId(102000000));
    EXPECT_FALSE(chest.ContainsOtherId(101000000));
    EXPECT_FALSE(chest.IsChooseChest());
    chest.groupType = ChestGroupType::AFChoose;
    EXPECT_TRUE(chest.IsChooseChest());
}

// Type and id are separate arguments so that a row can be built whose parts disagree.
std::string ChestRow(int type, int rewardId) {
    return R"({"key":"c)" + std::to_string(type) + R"(","rewardId":)" + std::to_string(rewardId) +
           R"(,"rewardType":600,"type":)" + std::to_string(type) + "}";
}

// Position, type and id must agree: row n has type n and id 600000000 + n, so a type leads
// straight to its row. A kind without a row throws out_of_range.
TEST(ChestSampleTable, RowsSitAtTheirKind) {
    auto table = TableFromJson<ChestSampleTable>(R"({"rows":[)" + ChestRow(0, 600000000) + "," +
                                                 ChestRow(1, 600000001) + "," +
                                                 ChestRow(2, 600000002) + "]}");
    EXPECT_EQ(table.Get(ChestSampleType::Uncommon).key, "c1");
    EXPECT_THROW(table.Get(ChestSampleType::None), std::out_of_range);
    EXPECT_THROW(table.Get(ChestSampleType::AFRare), std::out_of_range);

    ChestSampleMaster stranger;
    stranger.type = ChestSampleType::AFGod;
    // Answered from the row's type, not by searching: AFGod gives 6 although the table has three
    // rows.
    EXPECT_EQ(table.IndexOf(stranger), 6);
    EXPECT_EQ(table.LastIndexOf(table[2]), 2);

    struct Case {
        std::string rows;
        std::string where;
    };
    // In turn: type 1 is missing, so type 2 sits at row 1; the first row is not type 0; the id
    // ends in 7 where 1 is due.
    const Case bad[] = {
        {ChestRow(0, 600000000) + "," + ChestRow(2, 600000002), "row 1"},
        {ChestRow(1, 600000001), "row 0"},
        {ChestRow(0, 600000000) + "," + ChestRow(1, 600000007), "row 1"},
    };
    for (const Case& c : bad) {
        try {
            TableFromJson<ChestSampleTable>(R"({"rows":[)" + c.rows + "]}");
            // Records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << c.rows;
        } catch (const MasterDataError& e) {
            EXPECT_NE(std::string(e.what()).find("ChestSampleTable"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

// Offers GetSize alone, which is enough for the ingredient check; an absent id counts as 0 held.
struct FakeItems {
    std::map<int32_t, int64_t> sizes;
    int64_t GetSize(int32_t rewardId) const {
        auto it = sizes.find(rewardId);
        return it == sizes.end() ? 0 : it->second;
    }
};

CookingMaster Dish(std::vector<int32_t> ids, std::vector<int32_t> values, int cost = 100) {
    CookingMaster d;
    d.index = 0;
    d.rewardId = 501000001;
    d.costIds = std::move(ids);
    d.costValues = std::move(values);
    d.cost = cost;
    return d;
}

// A slot with id -1 is skipped whatever its value, so the 99 in {3, 99} does not matter. Holding
// exactly the amount is enough, and when both slots are filled both must be met.
TEST(CookingMaster, IngredientCheckSkipsEmptySlots) {
    FakeItems items;
    items.sizes = {{201000001, 3}, {201000002, 1}};
    struct Case {
        std::vector<int32_t> ids;
        std::vector<int32_t> values;
        bool ok;
    };
    const Case cases[] = {
        {{-1, -1}, {5, 5}, true},
        {{201000001, -1}, {3, 99}, true},
        {{201000001, -1}, {4, 0}, false},
        {{201000001, 201000002}, {3, 1}, true},
        {{201000001, 201000002}, {3, 2}, false},
        {{-1, 201000002}, {0, 2}, false},
        {{201000009, -1}, {1, 0}, false},  // nothing held of an unknown ingredient
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dish(c.ids, c.values).IsSatisfiedCost(items), c.ok)
            << c.ids[0] << "," << c.ids[1];
    }
}

// Price takes the times cooked so far, so 2 means level 3 and gives 144, which is 100 * 1.2 * 1.2,
// while 0 gives the base 100. Holding exactly the price is enough and 0.001 less is refused.
TEST(CookingMaster, PriceRisesWithEveryCookingOfTheRun) {
    const CookingMaster dish = Dish({-1, -1}, {0, 0}, 100);
    // Cooked twice already: level 3 of the cost formula.
    const double third = LevelLogic::CalcCostSimple(100, 3).Value();
    EXPECT_DOUBLE_EQ(dish.Price(2).Value(), third);
    EXPECT_NEAR(third, 144.0, 1e-4);
    EXPECT_DOUBLE_EQ(dish.Price(0).Value(), 100.0);
    EXPECT_TRUE(dish.IsSatisfiedCurrency(BigInteger(third), 2));
    EXPECT_FALSE(dish.IsSatisfiedCurrency(BigInteger(third - 0.001), 2));
    EXPECT_TRUE(dish.IsSatisfiedCurrency(BigInteger(100.0), 0));
}

TEST(CookingMaster, RewardAndIngredientRowsAreLookedUpAndKept) {
    FakeLookup lookup;
    MaterialMaster dishReward, salt;
    dishReward.rewardId = 501000001;
    salt.rewardId = 201000001;
    lookup.rewards = {{501000001, &dishReward}, {201000001, &salt}};

    CookingTable table;
    table.rows = {Dish({201000001, -1}, {1, 0})};
    table.Setup();
    EXPECT_EQ(table[0].costs()[0], &salt);
    EXPECT_EQ(table[0].costs()[1], nullptr);
    EXPECT_EQ(table[0].reward(), &dishReward);
    // Emptying the lookup shows that the second answer comes from the pointer kept in the row;
    // dishReward itself is still alive, so that pointer remains valid.
    lookup.rewards.clear();
    EXPECT_EQ(table[0].reward(), &dishReward);  // kept once found
    EXPECT_EQ(table.Find(0), &table[0]);
    EXPECT_EQ(table.Find(1), nullptr);
}

TEST(CookingTable, EveryDishNamesTwoSlots) {
    auto table = TableFromJson<CookingTable>(
        R"({"rows":[{"index":0,"costIds":[-1,-1],"costValues":[0,0]}]})");
    EXPECT_EQ(table.Count(), 1);
    try {
        // The second dish has one id and one value. Loading must throw and name row 1, so the
        // error counts rows from 0.
        TableFromJson<CookingTable>(
            R"({"rows":[{"index":0,"costIds":[-1,-1],"costValues":[0,0]},{"index":1,"costIds":[201000001],"costValues":[1]}]})");
        FAIL() << "a dish with one slot must not load";
    } catch (const MasterDataError& e) {
        EXPECT_NE(std::string(e.what()).find("row 1"), std::string::npos) << e.what();
    }
}

TEST(NewCharacterTable, CharacterIndexAndFind) {
    NewCharacterTable table;
    NewCharacterMaster row;
    row.key = "new-mage";
    row.rewardId = 405000003;
    table.Add(row);
    // The index is what follows kind 405 in the id: 405000003 gives 3.
    EXPECT_EQ(table.Find("new-mage")->CharacterIndex(), 3);
    EXPECT_EQ(table.Find("new-archer"), nullptr);
}

}  // namespace
}  // namespace solvane
