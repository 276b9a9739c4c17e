// Recruiting three candidates: the draw is replayed by its seed, the ceiling's first candidate
// and the order shown, the personal parameters and the evaluation score.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "SoldiersFixture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "masterdata/UniqueSoldierTemplateTable.h"
#include "save/FlagType.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierRecruitingData.h"
#include "soldiers/UniqueRecruitLogic.h"

namespace solvane::testing_soldiers {
namespace {

class UniqueRecruitLogicTest : public SoldiersTest {
protected:
    void SetUp() override {
        SoldiersTest::SetUp();
        // With this flag off, a recruitment shows the fixed initial soldiers instead of drawing.
        // The tests of the draw need it on.
        play().flag.SetOn(FlagType::FirstRecruit);
    }
    // Each call seeds a generator of its own, so the candidates depend on the seed, the table and
    // the state of the master and save data, but not on earlier calls.
    UniqueRecruitLogic::Soldiers Recruit(uint64_t seed, RecruitTableRarity table) {
        engine::RandomGenerator random(seed);
        UniqueRecruitLogic::Soldiers list;
        UniqueRecruitLogic::Recruit3Unique(random, table, list);
        return list;
    }
    RarityType RarityOf(const UniqueSoldierData& soldier) {
        return Master(soldier.MasterIndex()).rarity;
    }
};

// Everything a candidate rolled, for comparing two recruitments.
auto Rolled(UniqueSoldierData& s) {
    // Initial and current levels are both kept, since they can differ: an old soldier starts above
    // its initial level.
    std::vector<float> levels;
    for (int i = 0; i < 11; ++i) {
        levels.push_back(s.uniqueStatus.GetInitialLevel(static_cast<BattleStatusType>(i)));
        levels.push_back(s.uniqueStatus.GetCurrentLevel(static_cast<BattleStatusType>(i)));
    }
    std::vector<int32_t> abilities;
    for (const CryptoInt& id : s.acquiredAbilityIds) abilities.push_back(id);
    return std::make_tuple(s.MasterIndex(), s.HumanType(), s.NameIndex(), s.IsImmortal(), levels,
                           abilities, s.Age().Value(), s.lifeSpan, s.personality);
}

TEST_F(UniqueRecruitLogicTest, TheSameSeedGivesTheSameThreeCandidates) {
    // A raised Illusion rate is in force for both recruitments, so the replay is checked with an
    // ability at work too.
    abilities_.totals[AbilityType::IllusionUniqueSoldierUp] = 30;
    for (uint64_t seed : {1u, 77u, 123456u}) {
        auto a = Recruit(seed, RecruitTableRarity::Normal);
        // Sets the pool up again between the two draws, which must not change what the seed gives.
        UniqueRecruitLogic::ForceSetup();
        auto b = Recruit(seed, RecruitTableRarity::Normal);
        ASSERT_EQ(a.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Rolled(a[i]), Rolled(b[i])) << seed;
    }
}

TEST_F(UniqueRecruitLogicTest, TheHighestRarityStandsInTheMiddleAndAtMostOneGod) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        auto list = Recruit(seed, RecruitTableRarity::Normal);
        const int left = ToInt(RarityOf(list[0]));
        const int middle = ToInt(RarityOf(list[1]));
        const int right = ToInt(RarityOf(list[2]));
        // The list is in display order, left, middle, right. Rarities 3, 5 and 2 would have to
        // appear as 3, 5, 2, with the highest in the middle and the second highest on the left.
        EXPECT_GE(middle, left);
        EXPECT_GE(left, right) << "the others keep falling order";
        // Rarity 5 is God. Each comparison counts as 0 or 1, so the sum is the number of gods
        // among the three.
        EXPECT_LE((left == 5) + (middle == 5) + (right == 5), 1) << seed;
    }
}

TEST_F(UniqueRecruitLogicTest, TheCeilingsFirstCandidateIsIllusionOrGod) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        auto list = Recruit(seed, RecruitTableRarity::Ceiling);
        // After sorting the first candidate's high rarity stands in the middle.
        EXPECT_GE(ToInt(RarityOf(list[1])), 4) << seed;
    }
    engine::RandomGenerator unused(1);
    EXPECT_EQ(UniqueRecruitLogic::ChooseTableRarity(unused, 0, 49), RecruitTableRarity::Normal);
    EXPECT_EQ(UniqueRecruitLogic::ChooseTableRarity(unused, 15, 50), RecruitTableRarity::Ceiling);
    play().flag.SetOn(FlagType::FirstZovovoStory);
    // The arguments are the ones that gave Ceiling just above, so once the flag is set the story
    // table takes precedence over the ceiling.
    EXPECT_EQ(UniqueRecruitLogic::ChooseTableRarity(unused, 15, 50),
              RecruitTableRarity::StorySophia);
}

TEST_F(UniqueRecruitLogicTest, EmployedGodsLeaveThePoolAndTheirWeight) {
    auto& recruiting =
        manager().Get<UniqueSoldierRecruitingData>(SaveRecordSlot::uniqueSoldierRecruiting);
    // Masters 6 and 7 are the only gods in the data, so marking both as employed empties that
    // rarity.
    recruiting.masterIndex2HasCharacter.insert_or_assign(CryptoInt(6), true);
    recruiting.masterIndex2HasCharacter.insert_or_assign(CryptoInt(7), true);
    // The weights are worked out at setup, so it must run again after the save data has changed.
    UniqueRecruitLogic::ForceSetup();
    EXPECT_EQ(UniqueRecruitLogic::GetRarityWeights()[5], 0.0f);
    // The ceiling table is the harder check, as its first candidate has to be Illusion or God:
    // with no god left it must always fall to Illusion.
    for (uint64_t seed = 1; seed <= 100; ++seed)
        for (auto& s : Recruit(seed, RecruitTableRarity::Ceiling))
            EXPECT_NE(RarityOf(s), RarityType::God);
}

TEST_F(UniqueRecruitLogicTest, RatesFollowTheWeights) {
    // Two masters a rarity: Rare 0.82 / 0.9539 / 2.
    EXPECT_NEAR(UniqueRecruitLogic::GetRateByRarity(RarityType::Rare), 0.8596f / 2, 1e-4);
    // The rate is only about 0.0014, so the tolerance is ten times finer than for Rare; 1e-4 would
    // let an error of 7 percent pass.
    EXPECT_NEAR(UniqueRecruitLogic::GetRateByRarity(RarityType::God), 0.00283f / 2, 1e-5);
}

TEST_F(UniqueRecruitLogicTest, TemplateAgeAndLifeSpanAndTheOtherParameters) {
    UniqueSoldierTemplate t;
    t.masterIndex = 0;
    t.humanType = RecruitHumanType::OldSoldier;
    t.Age = 20;
    // -1 leaves the life span open, so it is rolled, from 35 to 59 here, while the age of 20 is
    // taken as given.
    t.LifeSpan = -1;
    t.initialStatusLevels.assign(11, 0.0f);
    // Index 1 is Atk, the status checked below.
    t.initialStatusLevels[1] = 50.0f;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(Master(0));
        engine::RandomGenerator random(seed);
        UniqueRecruitLogic::ChooseSoldierParameters(random, soldier, &t);
        EXPECT_EQ(soldier.Age().Value(), 20);
        EXPECT_GE(soldier.lifeSpan, 35);
        EXPECT_LE(soldier.lifeSpan, 59);
        EXPECT_FLOAT_EQ(soldier.uniqueStatus.GetCurrentLevel(BattleStatusType::Atk), 53.0f)
            << "an old soldier starts 3 above its initial level";
        EXPECT_FALSE(soldier.IsImmortal());
        // Even name indices are the male names, and the indices begin at 100.
        EXPECT_EQ(soldier.NameIndex() % 2, 0) << "a male master gets a male name";
        EXPECT_GE(soldier.NameIndex(), 100);
        EXPECT_NE(soldier.personality, PersonalityType::None);
        EXPECT_EQ(soldier.soldierData.LevelLimitIndex(), 2);
    }
    UniqueSoldierData immortal(-1);
    immortal.SetMaster(Master(4));
    engine::RandomGenerator random(3);
    // Without a template the age is rolled. For this immortal master it lies from 1000 up to 1999.
    UniqueRecruitLogic::ChooseSoldierParameters(random, immortal, nullptr);
    EXPECT_TRUE(immortal.IsImmortal());
    EXPECT_GE(immortal.Age().Value(), 1000);
    EXPECT_LT(immortal.Age().Value(), 2000);
}

TEST_F(UniqueRecruitLogicTest, AShortLivedMastersAgeIsTheMiddleOfItsBounds) {
    // Such a short life pushes the upper age bound below the lower one. No age can be drawn from
    // crossed bounds, so the middle is taken: (18 + 12) / 2 = 15.
    master().uniquePlayerTable.rows[0].lifeSpanMax = 30;
    UniqueSoldierData soldier(-1);
    soldier.SetMaster(Master(0));
    engine::RandomGenerator random(1);
    UniqueRecruitLogic::ChooseAge(random, soldier, RecruitHumanType::Normal, nullptr);
    EXPECT_EQ(soldier.Age().Value(), 15) << "min 18, max 12";
}

TEST_F(UniqueRecruitLogicTest, ANameThatCannotBeFoundEndsTheRedrawWithAnError) {
    // With only male names left, a search for a female one can never succeed, so the redraw has to
    // stop by itself.
    for (auto& name : master().uniqueNameTable.rows) name.sexType = SexType::Male;
    engine::RandomGenerator random(1);
    // The capture must exist before the call, so that the error is counted.
    engine::LogCapture log;
    const int32_t name = UniqueRecruitLogic::ChooseNameIndexBySex(random, SexType::Female);
    // Even then the caller gets an index from the name range, not a marker for failure.
    EXPECT_GE(name, 100);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(UniqueRecruitLogicTest, TheFirstRecruitmentShowsTheInitialSoldiers) {
    play().flag.SetOff(FlagType::FirstRecruit);
    auto& initial = master().uniqueSoldierTemplateTable.initialSoldiers;
    initial.resize(3);
    initial[0].masterIndex = 1;
    initial[1].masterIndex = 6;
    initial[2].masterIndex = 3;
    // The ceiling table is passed on purpose: the initial soldiers must appear all the same. They
    // go through the usual ordering, so 1, 6, 3 is shown as 3, 6, 1 with the god in the middle.
    auto list = Recruit(9, RecruitTableRarity::Ceiling);
    EXPECT_EQ(list[0].MasterIndex(), 3);
    EXPECT_EQ(list[1].MasterIndex(), 6);
    EXPECT_EQ(list[2].MasterIndex(), 1);
}

TEST_F(UniqueRecruitLogicTest, TheEvaluationAddsStatusesRarityImmortalityAndAbilities) {
    UniqueSoldierData soldier(-1);
    soldier.SetMaster(Master(3));  // Legend
    for (int i = 0; i < 11; ++i)
        soldier.uniqueStatus.SetLevel(static_cast<BattleStatusType>(i), 50.0f);
    auto [rank, score] = UniqueRecruitLogic::EvaluateUniqueStatus(soldier);
    // Equal levels make the weighted mean 50 whatever the weights are. Taking off 10 and adding 8
    // for Legend gives 48, which lies in the forties and so ranks C.
    EXPECT_FLOAT_EQ(score, 50.0f - 10.0f + 8.0f);
    EXPECT_EQ(rank, EvalRankType::C);
    soldier.SetIsImmortal(true);
    soldier.SetHumanType(RecruitHumanType::Genius);
    soldier.acquiredAbilityIds = {CryptoInt(303000000), CryptoInt(303000001)};
    soldier.uniqueStatus.SetLevel(BattleStatusType::Hp, 90.0f);
    std::tie(rank, score) = UniqueRecruitLogic::EvaluateUniqueStatus(soldier);
    // Hp weighs 1.5 of 10.25 in all, and the other statuses share 8.75. The mean part is 581.5 /
    // 10.25 = 56.73, and with 20 added the score is about 76.73, in the seventies and so rank S.
    EXPECT_NEAR(score, (50.0f * 8.75f + 1.5f * 90.0f + 9.0f) / 10.25f - 10 + 8 + 10 + 10 + 2, 1e-4);
    EXPECT_EQ(rank, EvalRankType::S);
}

}  // namespace
}  // namespace solvane::testing_soldiers
