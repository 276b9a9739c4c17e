// A new unique soldier's abilities and the life-span test.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SoldiersFixture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/UniqueSoldierTemplateTable.h"
#include "save/UniqueSoldierData.h"
#include "soldiers/UniqueAbilityLogic.h"

namespace solvane::testing_soldiers {
namespace {

using Ids = UniqueAbilityLogic::AbilityIds;

class UniqueAbilityLogicTest : public SoldiersTest {
protected:
    // Runs the whole choice on a new soldier and returns its ids as plain integers in the order
    // they were stored. The generator is built from the seed on each call, so a failing seed can
    // be run again by itself.
    std::vector<int32_t> Draw(int masterIndex, const UniqueSoldierTemplate* t, uint64_t seed) {
        UniqueSoldierData soldier(1);
        soldier.SetMaster(Master(masterIndex));
        engine::RandomGenerator random(seed);
        UniqueAbilityLogic::ChooseAndSetAbilities(soldier, Master(masterIndex),
                                                  soldier.acquiredAbilityIds, random, t);
        std::vector<int32_t> ids;
        for (const CryptoInt& id : soldier.acquiredAbilityIds) ids.push_back(id);
        return ids;
    }
};

TEST_F(UniqueAbilityLogicTest, ASoldierGetsItsCountOfDistinctAllowedAbilitiesSorted) {
    // A Legend has 8 abilities of its own, and the total of 2 makes 10: two required, one attack
    // buff, one HP buff and six from the optional rows.
    abilities_.totals[AbilityType::IncreaseUniqueAbility] = 2;
    // Twenty seeds are tried because a forbidden or repeated row could stay unseen in a single
    // draw.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const std::vector<int32_t> legend = Draw(2, nullptr, seed);
        ASSERT_EQ(legend.size(), 10u) << "Legend with two extra abilities, seed " << seed;
        EXPECT_TRUE(std::is_sorted(legend.begin(), legend.end()));
        EXPECT_EQ(std::set<int32_t>(legend.begin(), legend.end()).size(), legend.size());
        // Both required rows, one of each buff group, and none of the rows it may not draw.
        EXPECT_EQ(legend[0], 303000000);
        EXPECT_EQ(legend[1], 303000001);
        // Counts ids whose row offset lies between `from` and `to`, both ends included; the
        // offsets are the append order in the fixture's SetUp.
        auto in = [&](int from, int to) {
            return std::count_if(legend.begin(), legend.end(), [&](int32_t id) {
                return id >= 303000000 + from && id <= 303000000 + to;
            });
        };
        EXPECT_EQ(in(2, 4), 1);
        EXPECT_EQ(in(5, 7), 1);
        EXPECT_EQ(in(28, 31), 0) << "other masters, fighter types, rarities, missing artifact";
    }
    // The bonus does not reach an Illusion: it stays at 10 where adding the total would have made
    // 19.
    abilities_.totals[AbilityType::IncreaseUniqueAbility] = 9;
    EXPECT_EQ(Draw(4, nullptr, 3).size(), 10u) << "an Illusion gets 10 regardless";
}

TEST_F(UniqueAbilityLogicTest, ATemplateListFixesTheAbilitiesAndOptionalOnesFillUp) {
    UniqueSoldierTemplate many;
    // Offsets 8 to 19 are twelve optional rows, more than the 8 a Rare soldier gets, so the list
    // must override the count without being cut.
    for (int i = 8; i < 20; ++i) many.abilityIds.push_back(303000000 + i);
    EXPECT_EQ(Draw(0, &many, 5).size(), 12u) << "12 listed for a soldier of 8: all, no more";
    UniqueSoldierTemplate few;
    // Three of the four ids exist, so an Illusion's 10 leaves seven places to fill. Had 999 taken
    // a place, the result would be one short.
    few.abilityIds = {303000010, 303000011, 303000012, 999};  // the unknown id does not count
    const std::vector<int32_t> ids = Draw(4, &few, 5);
    EXPECT_EQ(ids.size(), 10u) << "3 listed + 7 optional";
    for (int32_t listed : {303000010, 303000011, 303000012})
        EXPECT_NE(std::find(ids.begin(), ids.end(), listed), ids.end());
}

TEST_F(UniqueAbilityLogicTest, AnArtifactConditionHoldsOnlyWithTheArtifact) {
    EXPECT_TRUE(UniqueAbilityLogic::CheckCondition(UniqueAbilityChosenCond::None, 0));
    EXPECT_FALSE(
        UniqueAbilityLogic::CheckCondition(UniqueAbilityChosenCond::HasArtifact, 301000001));
    play().AddArtifact(301000001, 1, 5);
    EXPECT_TRUE(
        UniqueAbilityLogic::CheckCondition(UniqueAbilityChosenCond::HasArtifact, 301000001));
    // A condition value that the check does not know counts as not met, so a row carrying one is
    // not drawn by accident.
    EXPECT_FALSE(UniqueAbilityLogic::CheckCondition(static_cast<UniqueAbilityChosenCond>(7), 0));
}

TEST_F(UniqueAbilityLogicTest, AnEmptyGroupDrawsNothingAndLogs) {
    // Swapping in an empty table leaves no candidates for the group. Asking for 3 must return 0,
    // leave the list untouched and log one error, not one for each missing ability.
    master().uniqueSoldierAbilityTable = UniqueSoldierAbilityTable();
    UniqueSoldierData soldier(1);
    engine::RandomGenerator random(1);
    Ids ids;
    engine::LogCapture log;
    EXPECT_EQ(UniqueAbilityLogic::Choose(3, UniqueAbilityChooseType::Optional, soldier, Master(0),
                                         random, ids),
              0);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(ids.empty());
}

TEST_F(UniqueAbilityLogicTest, AddingByIdTakesOnlyUniqueAbilities) {
    UniqueSoldierData soldier(1);
    Ids ids;
    EXPECT_TRUE(UniqueAbilityLogic::AddAbility(303000009, soldier, 1, ids));
    // The second call takes the level past the row's maximum of 5 whether 9 is added to the first
    // 1 or replaces it, so 5 shows the cap. The id is listed again: ids ends with two entries for
    // one ability, and AddAbility itself does not remove repeats.
    EXPECT_TRUE(UniqueAbilityLogic::AddAbility(303000009, soldier, 9, ids));
    EXPECT_EQ(soldier.GetAbilityLevel(303000009), 5) << "capped at the row's maximum";
    // An id from outside the unique abilities is refused and leaves the list as it was.
    EXPECT_FALSE(UniqueAbilityLogic::AddAbility(301000001, soldier, 1, ids));
    EXPECT_EQ(ids.size(), 2u);
}

TEST_F(UniqueAbilityLogicTest, TheLifeSpanCountsTheLongLifeAbilityAndThePlayersBonus) {
    UniqueSoldierData soldier(1);
    // The limit is 55 + 3 from the ability + 2 from the player's total = 60. Age 59 is still
    // within it, and reaching 60 exactly already counts as over.
    soldier.lifeSpan = 55;
    Ids ids;
    UniqueAbilityLogic::AddAbility(SolvaneConst::LongLifeSpanAbilityId, soldier, 3, ids);
    abilities_.totals[AbilityType::LifeSpanUp] = 2;
    soldier.SetAge(BigInteger(59));
    EXPECT_FALSE(UniqueAbilityLogic::IsLifeSpanOver(soldier));
    soldier.SetAge(BigInteger(60));
    EXPECT_TRUE(UniqueAbilityLogic::IsLifeSpanOver(soldier));
}

}  // namespace
}  // namespace solvane::testing_soldiers
