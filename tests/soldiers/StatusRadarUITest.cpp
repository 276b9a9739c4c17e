// The status radar: corner values from the statuses' total levels, animation from the drawn
// shape, the multiple-range row of single-target soldiers, the fill colour by rank and the
// empty form.
#include <gtest/gtest.h>

#include <string>

#include "SoldiersFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RadarChart.h"
#include "save/UniqueSoldierData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/StatusRadarUI.h"
#include "ui/DetailIcons.h"

namespace solvane::testing_soldiers {
namespace {

class StatusRadarUITest : public SoldiersTest {
protected:
    // Tween state is shared by the whole process, so it is reset here and again in TearDown to
    // keep one test's animations out of the next. A failed assertion here skips the test body,
    // which may therefore use radar_ and its chart without checking them.
    void SetUp() override {
        SoldiersTest::SetUp();
        engine::Tweens::Reset();
        root_ = engine::GameObject::Create("RadarHost");
        radar_ = BuildStatusRadarUI(root_->transform());
        ASSERT_NE(radar_, nullptr);
        ASSERT_NE(radar_->chartController, nullptr);
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(root_);
        engine::Tweens::Reset();
        SoldiersTest::TearDown();
    }
    // Advances the tweens in fixed steps of a sixtieth of a second instead of one large step. Half
    // a frame is added before truncating so float error cannot lose a frame: 0.4 s gives 24 steps
    // and 0.15 s gives 9.
    static void Step(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) engine::Tweens::Update(1.0f / 60, 1.0f / 60);
    }
    // Sets all eleven statuses to one level, so corners and ranks that depend on the level alone
    // come out equal and a test can compare one against another.
    UniqueSoldierData Soldier(int master, float level) {
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(Master(master));
        for (int i = 0; i < 11; ++i)
            soldier.uniqueStatus.SetLevel(static_cast<BattleStatusType>(i), level);
        return soldier;
    }
    float Corner(int i) const { return radar_->chartController->value(0, i); }

    engine::GameObject* root_ = nullptr;
    StatusRadarUI* radar_ = nullptr;
};

TEST_F(StatusRadarUITest, CornersAreTheTotalLevelsOverAHundredAboveTheCentreRing) {
    engine::RadarChart& chart = *radar_->chartController;
    EXPECT_EQ(chart.setCount(), 1);
    EXPECT_EQ(chart.cornerCount(), 10);
    // The angle reads back as a positive value, so a turn of -54 degrees shows as 306.
    EXPECT_NEAR(chart.transform()->localEulerAngles().z, 360.0f - 54.0f, 1e-3f)
        << "turned -54 degrees";

    // A corner is level / 100 + 0.2, the 0.2 being the centre ring: level 35 gives 0.35 + 0.2 =
    // 0.55, and level 0 still draws at 0.2.
    const struct {
        float level;
        float corner;
    } cases[] = {{0, 0.2f}, {80, 1.0f}, {35, 0.55f}};
    for (const auto& c : cases) {
        UniqueSoldierData soldier = Soldier(0, c.level);
        radar_->UpdateUI(soldier);
        Step(StatusRadarUI::kAnimSeconds + 0.05f);
        for (int i = 0; i < 10; ++i) {
            EXPECT_NEAR(Corner(i), c.corner, 1e-4f) << c.level << " corner " << i;
            EXPECT_NEAR(radar_->currentRadarValue[static_cast<std::size_t>(i)], c.corner, 1e-4f);
        }
    }
    // One status alone moves only its own corner: Hp is the last corner.
    UniqueSoldierData soldier = Soldier(0, 0);
    // With the other levels at 0, Hp at 50 must bring corner 9 to 0.7 while corner 0 stays on the
    // ring at 0.2.
    soldier.uniqueStatus.SetLevel(BattleStatusType::Hp, 50);
    radar_->UpdateUI(soldier);
    Step(0.4f);
    EXPECT_NEAR(Corner(9), 0.7f, 1e-4f);
    EXPECT_NEAR(Corner(0), 0.2f, 1e-4f);
}

TEST_F(StatusRadarUITest, ANewSoldierMidAnimationStartsFromTheShapeOnScreen) {
    UniqueSoldierData strong = Soldier(0, 80);
    UniqueSoldierData weak = Soldier(0, 0);
    radar_->UpdateUI(weak);
    Step(0.4f);
    radar_->UpdateUI(strong);
    Step(0.15f);
    // The shape is caught 9 frames into the climb from 0.2 to 1.0. The two assertions make sure it
    // really is between the ends; at either end the check below could not tell a restart from the
    // drawn shape from a jump.
    const float drawn = Corner(0);
    ASSERT_GT(drawn, 0.25f);
    ASSERT_LT(drawn, 0.95f) << "still on the way to 1.0";

    radar_->UpdateUI(weak);
    Step(1.0f / 60);
    EXPECT_LE(Corner(0), drawn + 1e-4f) << "no jump to the old target";
    EXPECT_GT(Corner(0), drawn - 0.1f);
    Step(0.4f);
    EXPECT_NEAR(Corner(0), 0.2f, 1e-4f);
}

TEST_F(StatusRadarUITest, ASingleTargetSoldierShowsRankFOnTheMultipleRangeRow) {
    // Masters 0 and 1 share a rarity and get the same levels, so the target type is what should
    // set their multiple-range ranks apart.
    master().uniquePlayerTable.rows[1].attackTargetType = AttackTargetType::Multiple;
    for (const int masterIndex : {0, 1}) {
        UniqueSoldierData soldier = Soldier(masterIndex, 100);
        radar_->UpdateUI(soldier);
        // Atk serves as the reference rank because every status was given level 100; the
        // multiple-range row must match it for master 1 and drop to F for master 0.
        const EvalRankType highest = soldier.uniqueStatus.GetRank(BattleStatusType::Atk);
        EXPECT_EQ(radar_->atkRank->rankIcon->rank, highest) << masterIndex;
        EXPECT_EQ(radar_->multipleRank->rankIcon->rank,
                  masterIndex == 0 ? EvalRankType::F : highest)
            << masterIndex;
        EXPECT_EQ(radar_->multipleRank->statusType, BattleStatusType::MultipleRange);
    }
}

TEST_F(StatusRadarUITest, TheFillColourFollowsTheRankAndIsWhiteOutsideTheTable) {
    UniqueSoldierData soldier = Soldier(2, 50);
    radar_->UpdateUI(soldier);
    const EvalRankType rank = radar_->totalRankIcon->rank;
    // The rank is used as an index into the colour table below, so None has to be ruled out first.
    ASSERT_NE(rank, EvalRankType::None);
    Step(0.4f);
    const engine::Color expected =
        StatusRadarRankColours()[static_cast<std::size_t>(static_cast<int>(rank))];
    EXPECT_NEAR(radar_->chartController->color().r, expected.r, 1e-3f);
    EXPECT_NEAR(radar_->chartController->color().g, expected.g, 1e-3f);

    // Cutting the table to exactly `rank` entries leaves that rank as the first index past the
    // end: with rank 3, entries 0 to 2 remain. The same soldier must then get white, not a read
    // outside the table.
    radar_->rankColors.resize(static_cast<std::size_t>(static_cast<int>(rank)));
    radar_->UpdateUI(soldier);
    Step(0.4f);
    const engine::Color white = engine::Color::white();
    EXPECT_NEAR(radar_->chartController->color().r, white.r, 1e-3f);
    EXPECT_NEAR(radar_->chartController->color().b, white.b, 1e-3f);
}

TEST_F(StatusRadarUITest, TheEmptyFormDropsToTheCentreRingInTheGColour) {
    UniqueSoldierData soldier = Soldier(0, 80);
    radar_->UpdateUI(soldier);
    Step(0.1f);
    // Called 6 frames into the climb, while the animation is still running. Ranks and colour are
    // checked before any further step, and the corners after a single one, so the empty form may
    // not ease into place.
    radar_->UpdateEmpty();
    EXPECT_EQ(radar_->totalRankIcon->rank, EvalRankType::None);
    EXPECT_EQ(radar_->atkRank->rankIcon->rank, EvalRankType::None);
    const engine::Color g = StatusRadarRankColours()[0];
    EXPECT_NEAR(radar_->chartController->color().r, g.r, 1e-4f) << "at once";
    Step(1.0f / 60);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(Corner(i), 0.2f, 1e-4f) << i;
    // Runs past the time the interrupted animation would have needed; a tween left alive would
    // lift the corners off the ring again.
    Step(0.5f);
    EXPECT_NEAR(Corner(0), 0.2f, 1e-4f) << "the killed animation does not come back";
}

}  // namespace
}  // namespace solvane::testing_soldiers
