// The unique soldiers' level formulas: what a status point and an inheritance item add, the
// curve shapes, the rank gauge, the status texts and the years a run adds.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "save/OnePlayData.h"
#include "soldiers/UniqueLevelLogic.h"

namespace solvane {
namespace {

using S = BattleStatusType;

TEST(UniqueLevelLogicTest, OneStatusPointGainsLessWithHeightAndTraining) {
    struct Case {
        float initial, current, gain;
    };
    // The rows with equal initial and current levels show the effect of height alone: 0.1176 at 70
    // but 0.04071 at 90. The pair at 69.9 and 70 pins a step, where the gain drops from 0.01304 to
    // 0.00735 within a tenth of a level.
    const Case cases[] = {
        {0, 0, 1.0f},          {0, 10, 0.3846f},       {20, 50, 0.03367f},
        {70, 70, 0.1176f},     {90, 90, 0.04071f},     {30, 69.9f, 0.01304f},
        {30, 70, 0.00735f},    {50, 20, 1.0f / 1.69f},  // below the initial level: full decay
        {0, 99.9f, 4.003e-5f},
    };
    // The tolerance is a share of the expected gain, so the tiny 4.003e-5 is held as strictly as
    // the 1.0.
    for (const Case& c : cases)
        EXPECT_NEAR(UniqueLevelLogic::CalcBasicStatusLevelUp(S::Hp, c.initial, c.current), c.gain,
                    c.gain * 2e-3f)
            << c.initial << " / " << c.current;
    EXPECT_EQ(UniqueLevelLogic::CalcBasicStatusCost(S::Atk, 50), 1);
    // At the height of the whole range the floor of the decay keeps the gain positive.
    EXPECT_GT(UniqueLevelLogic::CalcBasicStatusLevelUp(S::Hp, 0, 99.9f), 0.0f);
    // An absurdly low initial level makes the trained distance huge, and the gain must still not
    // reach zero.
    EXPECT_GT(UniqueLevelLogic::CalcBasicStatusLevelUp(S::Hp, -1e9f, 99.9f), 0.0f);
}

TEST(UniqueLevelLogicTest, AnInheritanceItemGrowsFromTheInitialLevelAlone) {
    // The trained level does not enter: inheritance 10 above an initial 20 is the gain at 30
    // for a soldier who started at 20.
    EXPECT_FLOAT_EQ(UniqueLevelLogic::CalcBasicStatusLevelUpByInheritance(S::Hp, 20, 10),
                    UniqueLevelLogic::CalcBasicStatusLevelUp(S::Hp, 20, 30));
    // With no inheritance yet the gain is the one at the initial level itself, 1 / 8.5 = 0.1176,
    // as in the table of the test above.
    EXPECT_FLOAT_EQ(UniqueLevelLogic::CalcBasicStatusLevelUpByInheritance(S::Hp, 70, 0),
                    1.0f / 8.5f);
}

TEST(UniqueLevelLogicTest, CurveShapesAndTheRankGauge) {
    EXPECT_FLOAT_EQ(UniqueLevelLogic::CalcExponentFunc(12, 2, 1, 3), 6.0f);
    EXPECT_FLOAT_EQ(UniqueLevelLogic::CalcExponentFunc2(85, 2, 1, 3, 80, 5, 1, 1), 5.0f);
    // 99.9 is the top of the level range, so the line must arrive exactly at its end value.
    EXPECT_FLOAT_EQ(UniqueLevelLogic::CalcLinearFunc(99.9f, 1, 11), 11.0f);
    // This line has a bend at 80: level 40 is half way there, giving 10 x 40 / 80 = 5, and from 80
    // on it climbs from 10 to 20 at level 99.9.
    EXPECT_FLOAT_EQ(UniqueLevelLogic::CalcLinearFunc2(40, 0, 10, 80, 20), 5.0f);
    EXPECT_FLOAT_EQ(UniqueLevelLogic::CalcLinearFunc2(99.9f, 0, 10, 80, 20), 20.0f);
    // A rank spans ten levels, so 99.9 has filled 9.9 of the last ten. At exactly 10.0 a new rank
    // has just begun and the gauge is empty.
    EXPECT_NEAR(UniqueLevelLogic::GetEvaluationStatusRankFillRatio(99.9f), 0.99f, 1e-4);
    EXPECT_FLOAT_EQ(UniqueLevelLogic::GetEvaluationStatusRankFillRatio(10.0f), 0.0f);
    EXPECT_EQ(UniqueLevelLogic::EvaluationStatusRank(10.0f), EvalRankType::F);
    EXPECT_EQ(UniqueLevelLogic::EvaluationStatusRank(9.999f), EvalRankType::G);
    EXPECT_EQ(UniqueLevelLogic::EvaluationStatusRank(99.9f), EvalRankType::SSS);
}

TEST(UniqueLevelLogicTest, StatusTextsWithoutLocalization) {
    EXPECT_EQ(UniqueLevelLogic::GetStatusString(S::GrowSpeed, BigInteger(250)), "EXP +250%");
    EXPECT_EQ(UniqueLevelLogic::GetStatusString(S::Hp, BigInteger(1234)),
              BigInteger(1234).ToReadableString());
    EXPECT_EQ(UniqueLevelLogic::GetStatusString(S::None, BigInteger(1)), "");
    // The statuses are numbered 0 to 10, so 11 is the first value outside them and must give an
    // empty text.
    EXPECT_EQ(UniqueLevelLogic::GetStatusString(static_cast<S>(11), BigInteger(1)), "");
}

// The shipped status texts, in English and Japanese: speeds read to two decimals, ranges to
// three at most, weight to two at most.
TEST(UniqueLevelLogicTest, StatusTextsKeepTheirFiguresShort) {
    auto* localObject = engine::GameObject::Create("Local");
    // The object stays inactive until the tables are assigned, so both its activation and Setup
    // find them in place.
    localObject->SetActive(false);
    auto* local = localObject->AddComponent<LocalizationManager>();
    const auto units = LocalizationTable::Load("localization/Units");
    ASSERT_NE(units, nullptr);
    local->tables = {units};
    localObject->SetActive(true);
    local->Setup();
    Mgr::SetLocal(local);
    struct Case {
        S type;
        double value;
        const char* en;
        const char* ja;
    };
    // Speeds keep two decimals even for whole values, so 7 reads 7.00, while the range 1.2 gets no
    // zeros added.
    const Case cases[] = {
        {S::WalkSpd, 0.162559315562248, "0.16/s", "0.16/秒"},
        {S::WalkSpd, 0.05, "0.05/s", "0.05/秒"},
        {S::WalkSpd, 0.82, "0.82/s", "0.82/秒"},
        {S::AttackSpd, 7, "7.00 s", "7.00秒"},
        {S::AttackSpd, 0.3456, "0.35 s", "0.35秒"},
        {S::AttackRange, 1.23456, "1.235 m", "1.235m"},
        {S::KnockBack, 1.2, "1.2 m", "1.2m"},
        {S::Weight, 212.3456, "212.35 kg", "212.35kg"},
    };
    // Both languages run on the same manager, so switching the language must take effect without
    // another Setup.
    for (const char* lang : {"en", "ja"}) {
        local->SetLanguage(lang);
        for (const Case& c : cases)
            EXPECT_EQ(UniqueLevelLogic::GetStatusString(c.type, BigInteger(c.value)),
                      std::string(lang) == "en" ? c.en : c.ja)
                << static_cast<int>(c.type) << " " << c.value << " " << lang;
    }
    // The global pointer is cleared before the object is destroyed, so it never points at a dead
    // manager and later tests run without localization again.
    Mgr::SetLocal(nullptr);
    engine::Object::DestroyImmediate(localObject);
}

TEST(UniqueLevelLogicTest, ARunAgesBySomeDepthAndTime) {
    struct Case {
        int depth;
        int64_t millis;
        int32_t years;
    };
    // A run adds 2 years at least. Depth adds 7 years per 1000, rounded down, so 143 gives 1.001
    // and 1143 gives 8.001, and 8 is its limit. Time adds a year per full five hours (18000000
    // ms), also up to 8: 299 minutes add nothing, and 40 hours at depth 1143 make 2 + 8 + 8 = 18.
    const Case cases[] = {
        {0, 0, 2},
        {142, 0, 2},
        {143, 0, 3},
        {1142, 0, 9},
        {1143, 0, 10},
        {50000, 0, 10},
        {0, 18000000, 3},
        {0, 17940000, 2},
        {1143, 144000000, 18},
        {0, 1000000000000, 10},
    };
    for (const Case& c : cases) {
        OnePlayData one;
        one.dungeon.SetInitialDepth(c.depth);
        one.statistics.playMilisec = c.millis;
        EXPECT_EQ(UniqueLevelLogic::CalcAging(one), c.years) << c.depth << " / " << c.millis;
    }
    struct Wave {
        int32_t wave, years;
    };
    // Each full 15 waves add a year to the base of 2, up to 10: wave 149 gives 2 + 9 = 11 and wave
    // 150 gives 12. A negative wave counts as none.
    for (const Wave& w : {Wave{0, 2}, Wave{14, 2}, Wave{15, 3}, Wave{29, 3}, Wave{30, 4},
                          Wave{149, 11}, Wave{150, 12}, Wave{100000, 12}, Wave{-40, 2}}) {
        OneDefendPlayData defend;
        defend.wave = w.wave;
        EXPECT_EQ(UniqueLevelLogic::CalcDefenderModeAging(defend), w.years) << w.wave;
    }
}

}  // namespace
}  // namespace solvane
