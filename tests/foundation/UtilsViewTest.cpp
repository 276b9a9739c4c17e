/*
 * Checks two helpers that work with scene objects: the squared distance to a camera along the
 * lane, and a remaining-time label that is rewritten only when needed. The label helper returns a
 * number standing for what is shown, and the caller passes it back on the next call. The tests
 * follow that loop, replacing the label's text in between to see whether a call wrote to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "foundation/Mgr.h"
#include "foundation/TimeSpan.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"

using solvane::LocalizationData;
using solvane::LocalizationManager;
using solvane::LocalizationTable;
using solvane::TimeSpan;
using solvane::Utils;

namespace {

class UtilsView : public ::testing::Test {
protected:
    // The label helper finds its templates through the global manager, so that is registered along
    // with the label. One template carries markup, a decimal format and placeholders without a
    // value, to check what reaches the screen.
    void SetUp() override {
        auto* m = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
        auto table = std::make_shared<LocalizationTable>();
        for (auto [key, en] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"limited-pack-hour-minute", "{0} hour {1} minute"},
                 {"limited-pack-hour-minutes", "<b>{0}</b> hour {1:2} minutes {2} {x}"},
                 {"limited-pack-hours-minute", "{0} hours {1} minute"},
                 {"limited-pack-hours-minutes", "{0} hours {1} minutes"},
                 {"limited-pack-day", "{0} day"},
                 {"limited-pack-days", "{0} days"},
             }) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            table->rows.push_back(row);
        }
        m->AddTable(table);
        m->SetLanguage("en");
        solvane::Mgr::SetLocal(m);
        auto* go = engine::GameObject::Create("label");
        go->AddComponent<engine::RectTransform>();
        text = go->AddComponent<engine::Text>();
    }
    // Belongs to the label object made in SetUp; gtest builds a new fixture for each test, so it
    // is set again every time.
    engine::Text* text = nullptr;
};

}  // namespace

TEST_F(UtilsView, Distance2IsTheSquaredLaneDistanceToTheCamera) {
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({12.5f, 40.0f, -10.0f});  // only x counts
    // The distance is (12.5 - 10) squared = 6.25, and the same from the other side. Without a
    // camera the position is measured from 0, so -3 gives 9.
    EXPECT_FLOAT_EQ(Utils::Distance2(camera, 10.0f), 6.25f);
    EXPECT_FLOAT_EQ(Utils::Distance2(camera, 15.0f), 6.25f);
    EXPECT_FLOAT_EQ(Utils::Distance2(camera, 12.5f), 0.0f);
    EXPECT_FLOAT_EQ(Utils::Distance2(nullptr, -3.0f), 9.0f);
}

TEST_F(UtilsView, LimitedTimeLeftPicksTheKeyByUnitAndCount) {
    // Below a day the value is hours * 100 + minutes, from a day on days * 10,000. The largest
    // value of the first kind is 2359, so the two cannot collide. Hours and minutes choose
    // singular or plural separately, and 0 counts as plural.
    const struct {
        TimeSpan span;
        int value;
        const char* shown;
    } cases[] = {
        {TimeSpan(0, 1, 1, 30), 101, "1 hour 1 minute"},
        // The renderer's placeholders: "{1:2}" has two decimals; unknown ones stay as written.
        {TimeSpan(0, 1, 0, 0), 100, "<b>1</b> hour 0.00 minutes {2} {x}"},
        {TimeSpan(0, 0, 1, 0), 1, "0 hours 1 minute"},
        {TimeSpan(0, 23, 59, 59), 2359, "23 hours 59 minutes"},
        {TimeSpan(1, 23, 0, 0), 10'000, "1 day"},
        {TimeSpan(30, 0, 0, 0), 300'000, "30 days"},
    };
    for (const auto& c : cases) {
        text->SetText("old");
        // The value is never negative for these spans, so passing -1 as the previous one forces a
        // write.
        EXPECT_EQ(Utils::SetLimitedTimeLeft(text, c.span, -1), c.value) << c.shown;
        EXPECT_EQ(text->text(), c.shown);
    }
}

TEST_F(UtilsView, LimitedTimeLeftWritesOnlyWhenTheShownValueChanges) {
    int value = Utils::SetLimitedTimeLeft(text, TimeSpan(0, 5, 7, 30), -1);
    EXPECT_EQ(text->text(), "5 hours 7 minutes");
    text->SetText("untouched");
    // Seconds are not shown: the same value writes nothing.
    value = Utils::SetLimitedTimeLeft(text, TimeSpan(0, 5, 7, 2), value);
    EXPECT_EQ(value, 507);
    EXPECT_EQ(text->text(), "untouched");
    value = Utils::SetLimitedTimeLeft(text, TimeSpan(0, 5, 6, 59), value);
    EXPECT_EQ(text->text(), "5 hours 6 minutes");

    // From one day on only the days count.
    value = Utils::SetLimitedTimeLeft(text, TimeSpan(2, 5, 0, 0), value);
    text->SetText("untouched");
    // Two days and 5 hours and two days and 1 hour both give 20,000, so the label is left alone.
    value = Utils::SetLimitedTimeLeft(text, TimeSpan(2, 1, 0, 0), value);
    EXPECT_EQ(text->text(), "untouched");
    EXPECT_EQ(value, 20'000);

    // No text to write into: the value is still worked out.
    EXPECT_EQ(Utils::SetLimitedTimeLeft(nullptr, TimeSpan(0, 2, 3, 0), -1), 203);
}
