// The statistics screen: which rows exist with and without the debug switch, in which order
// with which titles, and the play time in days, hours and minutes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "screens/units/PlayStatsUI.h"
#include "ui/HudCommon.h"

namespace {

using namespace solvane;

// Checks the statistics screen in two ways: the static text function on chosen play times, and the
// rows of a whole screen built with and without the debug switch. The built screen must be the one
// Screens finds, and destroying it must free that place before the next is built.
class PlayStatsUITest : public uitest::UiTest {};

TEST_F(PlayStatsUITest, PlayTimeShowsDaysFromOneDayHoursAboveZeroAndMinutesAlways) {
    const std::string d = hud::Localized("day"), h = hud::Localized("hour"),
                      m = hud::Localized("minute");
    struct Case {
        double seconds;
        std::string text;
    };
    // Seconds are dropped, not rounded, so 59 is still 0 minutes. 86400 is exactly one day and
    // skips the hour part, since hours appear above zero. 90061 is 86400 + 3600 + 60 + 1, one of
    // each unit with a second left over. A negative time counts as 0.
    const Case cases[] = {
        {0, "0" + m},
        {59, "0" + m},
        {3600, "1" + h + "0" + m},
        {86400, "1" + d + "0" + m},
        {90061, "1" + d + "1" + h + "1" + m},
        {-5, "0" + m},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayStatsRowUI::PlayTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(PlayStatsUITest, SevenRowsWithoutTheDebugSwitchFifteenWithItInTheirOrder) {
    struct Case {
        bool debug;
        std::size_t count;
    };
    for (const Case& c : {Case{false, 7}, Case{true, 15}}) {
        SCOPED_TRACE(c.debug ? "debug" : "plain");
        engine::GameObject* root = MakeCanvas("root")->gameObject();
        PlayStatsUI* stats = BuildPlayStatsUI(root->transform(), c.debug);
        ASSERT_EQ(Screens::Find<IPlayStatsUI>(), stats);
        EXPECT_EQ(static_cast<std::size_t>(stats->RowCount()), c.count);
        // The rows are children of the content in creation order.
        std::vector<std::string> titles;
        // Children without a row component are skipped, so other objects in the content do not
        // shift the indexes below.
        for (engine::Transform* child : stats->content->children())
            if (auto* row = child->gameObject()->GetComponent<PlayStatsRowUI>())
                titles.push_back(row->titleText->text());
        ASSERT_EQ(titles.size(), c.count);
        EXPECT_EQ(titles.front(), hud::Localized("playstats-title-playtime"));
        // Index 6 is the last plain row in both cases; the debug switch adds its eight rows after
        // it.
        EXPECT_EQ(titles[6], hud::Localized("playstats-title-monstertap"));
        if (c.debug) {
            EXPECT_EQ(titles[7], hud::Localized("playstats-title-totalrealmoney"));
            EXPECT_EQ(titles[8], hud::Localized("playstats-title-watchads-skill"));
            EXPECT_EQ(titles.back(), hud::Localized("playstats-title-watchads-treasure"));
        }
        // A category without a row changes nothing.
        stats->UpdateRow(static_cast<int32_t>(PlayStatsCategory::SecretChestBestCount));
        EXPECT_EQ(static_cast<std::size_t>(stats->RowCount()), c.count);
        // Destroyed at once and not at the end of the frame, so the lookup on the next line must
        // already find nothing.
        engine::Object::DestroyImmediate(root);
        EXPECT_EQ(Screens::Find<IPlayStatsUI>(), nullptr);
        Clean();
    }
}

}  // namespace
