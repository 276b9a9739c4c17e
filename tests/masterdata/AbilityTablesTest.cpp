/*
 * Checks two tables that answer from an index over their rows, one keyed by a pair of defender and
 * attack attributes, the other by ability type. Rows are either set by hand and indexed by Setup,
 * or loaded from JSON, which leaves the table ready to answer. Rows that break a rule are refused
 * during loading with MasterDataError.
 */
#include <gtest/gtest.h>

#include "TableFromJson.h"
#include "masterdata/AbilityTypeMasterTable.h"
#include "masterdata/AttributionMatrix.h"

namespace solvane {
namespace {

using testing::TableFromJson;

// Get returns 80 for the pair listed with 50 and then 80, a stored 0 stays 0, and swapping the two
// attributes makes a different pair that falls back to 1.
TEST(AttributionMatrix, MissingPairIsOneAndLaterRowsWin) {
    AttributionMatrix matrix;
    matrix.rows = {{AttrType::Undead, AttrType::Holy, 50},
                   {AttrType::Slime, AttrType::Fire, 20},
                   {AttrType::Undead, AttrType::Holy, 80},
                   {AttrType::Armor, AttrType::Physics, 0}};
    matrix.Setup();
    struct Case {
        AttrType defender;
        AttrType attack;
        int32_t value;
    };
    for (const Case& c :
         {Case{AttrType::Undead, AttrType::Holy, 80}, Case{AttrType::Slime, AttrType::Fire, 20},
          Case{AttrType::Armor, AttrType::Physics, 0}, Case{AttrType::Holy, AttrType::Undead, 1},
          Case{AttrType::None, AttrType::None, 1}}) {
        EXPECT_EQ(matrix.Get(c.defender, c.attack), c.value)
            << EnumName(c.defender) << "/" << EnumName(c.attack);
    }
    // Find scans the rows and keeps the first.
    EXPECT_EQ(matrix.Find(AttrType::Undead, AttrType::Holy)->value, 50);
    EXPECT_EQ(matrix.Find(AttrType::Holy, AttrType::Undead), nullptr);
}

TEST(AttributionMatrix, LoadedMatrixAnswersAtOnce) {
    auto matrix = TableFromJson<AttributionMatrix>(
        R"({"rows":[{"defenderAttr":4,"attackAttr":24,"value":100}]})");
    EXPECT_EQ(matrix.Get(AttrType::Undead, AttrType::Holy), 100);
}

TEST(AbilityTypeMasterTable, IndexedByTypeAndDuplicatesRefused) {
    auto table = TableFromJson<AbilityTypeMasterTable>(
        R"({"rows":[{"key":39,"categoryType":1,"filterType":0},{"key":205,"categoryType":0,"filterType":3},{"key":4242,"categoryType":99,"filterType":5}]})");
    ASSERT_NE(table.Get(AbilityType::ReturnAF_RareUp), nullptr);
    EXPECT_EQ(table.Get(AbilityType::ReturnAF_RareUp)->filterType, AbilityFilterType::Treasure);
    // 99 is accepted as Others, unlike the 50 further down, which matches no category.
    EXPECT_EQ(table.Get(static_cast<AbilityType>(4242))->categoryType, AbilityCategoryType::Others);
    EXPECT_EQ(table.Get(AbilityType::AttrAtkUp), nullptr);
    EXPECT_TRUE(table.ContainsKey(AbilityType::PlayerEliteUp));
    EXPECT_TRUE(table.ContainsValue(table[0]));
    EXPECT_EQ(table.Keys().size(), 3u);

    AbilityTypeMasterTable copy = table;
    // The address check shows that a copied table answers from its own rows and not from those of
    // the source.
    EXPECT_EQ(copy.Get(AbilityType::PlayerEliteUp), &copy[0]);

    EXPECT_THROW(TableFromJson<AbilityTypeMasterTable>(R"({"rows":[{"key":39},{"key":39}]})"),
                 MasterDataError);
    // An unknown category is a data fault of the file.
    EXPECT_THROW(
        TableFromJson<AbilityTypeMasterTable>(R"({"rows":[{"key":39,"categoryType":50}]})"),
        MasterDataError);
}

}  // namespace
}  // namespace solvane
