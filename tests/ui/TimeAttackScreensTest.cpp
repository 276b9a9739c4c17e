// The time attack's result and reward table: the top percentage, the ordinal place and the
// total (and "-" without a place or a total), one table row per reward row in table order with
// the template kept hidden, and no time line below the deepest depth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "screens/menu/TimeAttackResultUI.h"

namespace solvane {
namespace {

TEST(TimeAttackResultTest, ThePlaceReadsAsTopPercentageOrdinalAndTotal) {
    struct Case {
        int32_t total, position;
        const char* language;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {1000, 1, "en", {"0", "1st", "1000"}},   {1000, 999, "en", {"99", "999th", "1000"}},
        {1000, 2, "en", {"0", "2nd", "1000"}},   {1000, 3, "en", {"0", "3rd", "1000"}},
        {1000, 4, "en", {"0", "4th", "1000"}},   {1000, 11, "en", {"1", "11th", "1000"}},
        {1000, 12, "en", {"1", "12th", "1000"}}, {1000, 13, "en", {"1", "13th", "1000"}},
        {1000, 21, "en", {"2", "21st", "1000"}}, {1000, 22, "en", {"2", "22nd", "1000"}},
        {1000, 23, "en", {"2", "23rd", "1000"}}, {1000, 111, "en", {"11", "111th", "1000"}},
        {1000, 21, "ja", {"2", "21", "1000"}},   {1000, -1, "en", {"-", "-", "-"}},
        {-1, 5, "en", {"-", "-", "-"}},          {0, 5, "en", {"-", "-", "-"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeAttackResultUI::RankingArgs(c.total, c.position, c.language), c.args)
            << c.position << " of " << c.total << " (" << c.language << ")";
}

class TimeAttackScreensTest : public uitest::UiTest {
protected:
    void SetUp() override { Mgr::SetMaster(&master_); }
    void TearDown() override { Mgr::SetMaster(nullptr); }
    MasterManager master_;
};

TEST_F(TimeAttackScreensTest, TheTableShowsEveryRowInOrderAndKeepsItsTemplate) {
    master_.LoadTables();
    master_.Load();
    engine::Canvas* canvas = MakeCanvas("root");
    TimeAttackResultUI* result = BuildTimeAttackResultUI(canvas->transform());
    TimeAttackRewardUI* table = result->rewardTable;
    ASSERT_NE(table, nullptr);
    for (const AcquisitionRouteType route :
         {AcquisitionRouteType::Normal, AcquisitionRouteType::Hard}) {
        const auto& rows = master_.GetTimeAttackRewardTable(route).rows;
        ASSERT_FALSE(rows.empty());
        table->UpdateUI(route);
        table->UpdateUI(route);  // again: the old rows go
        ASSERT_EQ(table->rows.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ASSERT_NE(table->rows[i]->iconUI->reward, nullptr);
            EXPECT_EQ(table->rows[i]->iconUI->reward->rewardId, rows[i].rewardId) << i;
            EXPECT_TRUE(table->rows[i]->gameObject()->activeSelf());
        }
        EXPECT_FALSE(table->rowUI->gameObject()->activeSelf());
    }

    // No running mode, so no deepest depth: the time line stays hidden.
    ITimeAttackResultUI::Result shown;
    shown.depth = 30;
    shown.position = -1;
    result->UpdateUI(shown);
    EXPECT_FALSE(result->timeObj->activeSelf());
    EXPECT_FALSE(result->hardModeLabelText->activeSelf());
    shown.mode = GameModeType::Hard;
    result->UpdateUI(shown);
    EXPECT_TRUE(result->hardModeLabelText->activeSelf());
}

}  // namespace
}  // namespace solvane
