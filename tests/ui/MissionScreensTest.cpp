// The missions screen and its season pass tab: a row's button follows the mission's status and
// only a completed one can be pressed, the lifetime list keeps its category order whatever the
// table's order, a daily table shorter than the rows hides the extra rows, the pass track's bar
// fills by steps (the first counting half), the current step's bar and the time left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/WidgetDriver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/types/EnumInfo.h"
#include "screens/menu/MissionPanelUI.h"
#include "screens/menu/SeasonalMissionListUI.h"
#include "ui/FillBars.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {
namespace {

using testing::WidgetDriver;

// Ids match the positions the fixture gives the rows (0, 1, 2), so a number of 1 in a recorded
// press fits both the mission id and the row index.
DailyMissionMaster Daily(int32_t id, MissionCategory category, int32_t goal) {
    DailyMissionMaster row;
    row.missionId = id;
    row.missionType = MissionType::Daily;
    row.category = category;
    row.value = goal;
    return row;
}

// The goal grows with the level: level 0 gives 10 * (0 + 1) = 10 and level 1 gives 20. The goal
// shown in a row's text therefore tells which level's mission was pushed.
NormalMissionMaster Normal(int32_t id, MissionCategory category, int32_t level) {
    NormalMissionMaster row;
    row.missionId = id;
    row.missionType = MissionType::Normal;
    row.category = category;
    row.categoryLevel = level;
    row.value = 10 * (level + 1);
    return row;
}

class MissionScreensTest : public uitest::UiTest {
protected:
    // Three daily missions with different goals (300, 10, 3), so the goal in a row's text also
    // shows which mission it belongs to.
    void SetUp() override {
        master_.dailyMissions.rows = {Daily(0, MissionCategory::MonsterTap, 300),
                                      Daily(1, MissionCategory::Quest, 10),
                                      Daily(2, MissionCategory::Cooking, 3)};
        // Mgr gets the address of a fixture member, not a table of its own. A test can therefore
        // edit master_ later and the panel sees the change, and TearDown has to clear the pointer
        // before the fixture goes away.
        Mgr::SetMaster(&master_);
    }
    void TearDown() override { Mgr::SetMaster(nullptr); }

    // Creates the rows from the tables as they stand at this moment, so a test that wants other
    // rows must change master_ before calling it. It leaves the panel set up but not shown; tests
    // that tap call Show themselves.
    MissionPanelUI* Build() {
        MakeEventSystem();
        engine::Canvas* canvas = MakeCanvas("root");
        panel_ = BuildMissionPanelUI(canvas->transform());
        IMissionPanelUI::Handlers handlers;
        // The handlers only record their arguments in the fixture, so a test can compare what was
        // called, how often and in which order.
        handlers.onReceivePressed = [this](int32_t type, int32_t value) {
            presses_.push_back({type, value});
        };
        handlers.onToggled = [this](int tab) { toggles_.push_back(tab); };
        panel_->Setup(handlers);
        return panel_;
    }

    MasterManager master_;
    MissionPanelUI* panel_ = nullptr;
    // Each entry is the type and the value handed to onReceivePressed, oldest first.
    std::vector<std::pair<int32_t, int32_t>> presses_;
    std::vector<int> toggles_;
};

// The statuses are pushed one after another into the same row, so each case also has to replace
// the label, sprite and pressability left by the one before. Completed stands in the middle: the
// Received case then shows that a button which could be pressed is closed again.
TEST_F(MissionScreensTest, TheButtonFollowsTheStatusAndOnlyACompletedMissionCanBeReceived) {
    MissionPanelUI* panel = Build();
    panel->Show();
    WidgetDriver ui;
    ui.Frames(2);
    struct Case {
        MissionStatusType status;
        const char* key;
        bool pressable;
    };
    const Case cases[] = {
        {MissionStatusType::NotCompleted, "btn-mission-not-completed", false},
        {MissionStatusType::Completed, "btn-mission-receive", true},
        {MissionStatusType::Received, "btn-mission-received", false},
    };
    // Row 1 holds the Quest mission with a goal of 10, so the progress of 4 pushed in the loop
    // reads 4/10 afterwards.
    MissionRowUI* row = panel->dailyList->rows[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Without this the press recorded in the Completed case would still be in the list when
        // the Received case expects none.
        presses_.clear();
        panel->SetDailyRow(1, master_.dailyMissions.rows[1], 4, c.status);
        EXPECT_EQ(row->receiveTextUI->text(), hud::Localized(c.key));
        EXPECT_EQ(row->btnImage->sprite(),
                  c.status == MissionStatusType::NotCompleted ? row->notCompletedSprite
                  : c.status == MissionStatusType::Completed  ? row->compltedSprite
                                                              : row->receivedSprite);
        // The tap's own result and the recorded presses are checked separately: a button that
        // refuses the tap must also not reach the handler.
        EXPECT_EQ(static_cast<bool>(ui.Tap("MissionDailyRow1Btn")), c.pressable);
        // A press on daily row 1 reports 0 as the type and 1 as the value, exactly once; a refused
        // tap leaves the list empty.
        const std::vector<std::pair<int32_t, int32_t>> expected =
            c.pressable ? std::vector<std::pair<int32_t, int32_t>>{{0, 1}}
                        : std::vector<std::pair<int32_t, int32_t>>{};
        EXPECT_EQ(presses_, expected);
    }
    EXPECT_EQ(row->fillBarUI->textUI->text(), "4/10");
    // A status the screen does not know changes nothing.
    panel->SetDailyRow(1, master_.dailyMissions.rows[1], 4, static_cast<MissionStatusType>(7));
    // Received was the last status pushed in the loop, so its label is the one that has to survive
    // the unknown value 7.
    EXPECT_EQ(row->receiveTextUI->text(), hud::Localized("btn-mission-received"));
}

TEST_F(MissionScreensTest, TheLifetimeListKeepsItsOrderAndLeavesOutACategoryWithoutLevelZero) {
    // Every category but Login in a shuffled table.
    const MissionCategory shuffled[] = {
        MissionCategory::RewardAds, MissionCategory::Depth,   MissionCategory::Cooking,
        MissionCategory::Purchase,  MissionCategory::GetAF,   MissionCategory::MonsterTap,
        MissionCategory::OpenChest, MissionCategory::Rebirth, MissionCategory::Quest};
    // Ids are handed out in the shuffled order, so a list sorted by id would not pass the order
    // check below; only the panel's own category order does.
    int32_t id = 1;
    for (MissionCategory category : shuffled)
        master_.normalMissions.rows.push_back(Normal(id++, category, 0));
    // A second Depth mission, one level up. The table now has ten rows but the list must still
    // have nine, one per category that has a level 0.
    master_.normalMissions.rows.push_back(Normal(id++, MissionCategory::Depth, 1));
    // The table has to be complete here, because Build makes the lifetime rows from it and rows
    // pushed later would come too late for the list.
    master_.normalMissions = NormalMissionTable(master_.normalMissions);
    // Capturing starts before Build, since the missing Login mission is reported while the panel
    // is being built. The message says that no mission master was found for the given category.
    engine::LogCapture log;
    MissionPanelUI* panel = Build();
    EXPECT_TRUE(log.Contains("指定のカテゴリーのミッションマスターが見つかりません: Login"));
    const std::vector<MissionCategory> expected = {
        MissionCategory::MonsterTap, MissionCategory::Cooking,  MissionCategory::Quest,
        MissionCategory::Rebirth,    MissionCategory::Depth,    MissionCategory::GetAF,
        MissionCategory::OpenChest,  MissionCategory::Purchase, MissionCategory::RewardAds};
    EXPECT_EQ(panel->NormalCategories(), expected);
    // Fatal on a mismatch, because the loop below indexes the rows and would otherwise compare a
    // list of the wrong length.
    ASSERT_EQ(panel->normalList->rows.size(), expected.size());
    // The template the rows are modelled on stays in the list object but is switched off, and it
    // is not counted among the rows.
    EXPECT_FALSE(panel->normalList->rowTemplate->gameObject()->activeSelf());
    // Rows stand in that order, top first.
    for (std::size_t i = 1; i < panel->normalList->rows.size(); ++i)
        EXPECT_LT(
            panel->normalList->rows[i]->GetComponent<engine::RectTransform>()->anchoredPosition().y,
            panel->normalList->rows[i - 1]
                ->GetComponent<engine::RectTransform>()
                ->anchoredPosition()
                .y);

    // A row whose mission cannot be found shows the error form; a found one its progress.
    MissionRowUI* depth = panel->normalList->RowOf(MissionCategory::Depth);
    // A null mission is a valid argument: the progress of 3 is ignored, the text becomes dashes
    // and the bar is drawn full rather than empty.
    panel->SetNormalRow(MissionCategory::Depth, nullptr, 3, MissionStatusType::NotCompleted);
    EXPECT_EQ(depth->fillBarUI->textUI->text(), "---/---");
    EXPECT_FLOAT_EQ(depth->fillBarUI->fillImage->fillAmount(), 1);
    const NormalMissionMaster* next = nullptr;
    // Asks for the Depth mission of level 0, whose goal is 10, and not the level 1 row with 20. It
    // is fatal because a null result would put the row back into its error form and blur the
    // checks that follow.
    ASSERT_TRUE(master_.normalMissions.TryGetMission(MissionCategory::Depth, 0, next));
    panel->SetNormalRow(MissionCategory::Depth, next, 5, MissionStatusType::NotCompleted);
    EXPECT_EQ(depth->fillBarUI->textUI->text(), "5/10");
    // 5 of 10 is half the bar, which also proves that the full bar of the error form was
    // overwritten.
    EXPECT_FLOAT_EQ(depth->fillBarUI->fillImage->fillAmount(), 0.5f);
    // The login category has no row to push into.
    panel->SetNormalRow(MissionCategory::Login, next, 5, MissionStatusType::Completed);
}

TEST_F(MissionScreensTest, ADailyTableShorterThanTheRowsHidesTheExtraRows) {
    MissionPanelUI* panel = Build();
    // The row count is fixed when the panel is built, here with three missions in the table.
    // Shrinking the table later does not remove row objects, which is why rows[2] can still be
    // read below.
    ASSERT_EQ(panel->dailyList->rows.size(), 3u) << "one row per daily mission";
    master_.dailyMissions.rows.pop_back();
    // Created after Build, so the message can come only from the second Setup.
    engine::LogCapture log;
    IMissionPanelUI::Handlers handlers;
    // A repeated Setup matches the existing rows against the table again: rows 0 and 1 find their
    // mission and stay, row 2 finds none and is hidden.
    panel->Setup(handlers);
    EXPECT_TRUE(log.Contains("daily row 2 has no daily mission"));
    EXPECT_TRUE(panel->dailyList->rows[1]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->dailyList->rows[2]->gameObject()->activeSelf());
    // Remembers the hidden row's text, because a push that wrongly got through would change it
    // without making the row visible.
    const std::string before = panel->dailyList->rows[2]->fillBarUI->textUI->text();
    // The mission passed in is a valid one, so the row index alone is the reason to ignore the
    // push: 2 is a row without a mission, 9 is past the end of the list.
    panel->SetDailyRow(2, master_.dailyMissions.rows[0], 5, MissionStatusType::Completed);
    panel->SetDailyRow(9, master_.dailyMissions.rows[0], 5, MissionStatusType::Completed);
    EXPECT_EQ(panel->dailyList->rows[2]->fillBarUI->textUI->text(), before);
}

TEST_F(MissionScreensTest, TheTabsCallBackWithTheirIndex) {
    MissionPanelUI* panel = Build();
    panel->Show();
    WidgetDriver ui;
    ui.Frames(2);
    // Drops anything recorded while the panel was built and shown, leaving only the two taps in
    // the list.
    toggles_.clear();
    ASSERT_TRUE(ui.Tap("MissionTabSeason"));
    ASSERT_TRUE(ui.Tap("MissionTabNormal"));
    // Season is tab 2 and Normal is tab 1; the order in the list is the order of the taps.
    EXPECT_EQ(toggles_, (std::vector<int>{2, 1}));
    EXPECT_EQ(panel->CurrentTab(), 1);
    // Selecting a tab from code goes through the same callback as a tap does.
    panel->SelectTab(0);
    EXPECT_EQ(toggles_.back(), 0);
    panel->SelectTab(5);  // no such tab
    EXPECT_EQ(panel->CurrentTab(), 0);
}

// --- the pass ------------------------------------------------------------------------------

OneSeasonalMissionViewData::Reward Step(int32_t step, int32_t need, int32_t total) {
    OneSeasonalMissionViewData::Reward r;
    r.step = step;
    // The first number is what this step alone asks for, the second the running total at which it
    // is reached. Step(2, 10, 20) therefore spans a total progress from 10 to 20.
    r.oneConditionValue = need;
    r.totalConditionValue = total;
    r.normalRewardId = 1;
    r.premiumRewardId = 2;
    return r;
}

class SeasonTrackTest : public uitest::UiTest {
protected:
    // A track of steps 100 units tall, insets 10 and 10, spacing 4.
    SeasonalMissionRewardContent* Track() {
        engine::Canvas* canvas = MakeCanvas("root");
        auto* go = MakeRect("Track", canvas, {700, 800})->gameObject();
        auto* content = go->AddComponent<SeasonalMissionRewardContent>();
        // The bar starts with no height; Setup stretches it to the height of the whole track.
        content->progressBarFillImage = MakeImage("Bar", canvas, {20, 0});
        // Setup calls this to make its step elements. They carry a step text but no reward icons,
        // so the track's tests run the elements without lanes; the pulse test builds its own
        // element with both.
        content->stepTemplate = [](engine::Transform* parent) {
            auto* step = engine::GameObject::Create("Step", parent);
            hud::AnchoredRect(step, {0.5f, 1}, {0, 0}, {600, 100});
            auto* element = step->AddComponent<SeasonalMissionRewardElementUI>();
            element->stepText = step->AddComponent<engine::Text>();
            return element;
        };
        return content;
    }
};

TEST_F(SeasonTrackTest, TheBarFillsByStepsWithTheFirstCountingHalf) {
    SeasonalMissionRewardContent* track = Track();
    // Two steps of 100 plus 24 for the insets and the spacing give 224, and the bar must be made
    // exactly that tall.
    track->Setup({Step(1, 10, 10), Step(2, 10, 20)}, {});
    EXPECT_FLOAT_EQ(track->sumHeight(), 224);
    EXPECT_FLOAT_EQ(
        track->progressBarFillImage->GetComponent<engine::RectTransform>()->sizeDelta().y, 224);
    struct Case {
        int32_t progress;
        float fill;
        bool firstReached;
    };
    // The first step counts 50 units, half its height. Progress 5 of 10 fills 25 of 224, progress
    // 10 fills 50 of 224, and 20 reaches the last step and fills the bar completely. Zero comes
    // last, so the bar and the reached mark also have to go back.
    for (const Case& c : {Case{5, 25.0f / 224, false}, Case{10, 50.0f / 224, true},
                          Case{20, 1.0f, true}, Case{0, 0.0f, false}}) {
        SCOPED_TRACE(c.progress);
        track->ApplyTotalProgress(c.progress);
        EXPECT_NEAR(track->progressBarFillImage->fillAmount(), c.fill, 1e-5f);
        // The step is reached at exactly its total: 5 is too little, 10 is enough.
        EXPECT_EQ(track->elementUIs[0]->reached(), c.firstReached);
    }
    // Rebuilt for a season of one step: as tall as the new step, full once it is reached.
    track->Setup({Step(1, 5, 5)}, {});
    // Setup replaces the elements of the previous season instead of adding to them.
    ASSERT_EQ(track->elementUIs.size(), 1u);
    // The same 24 is added to a single step of 100, giving 124.
    EXPECT_FLOAT_EQ(track->sumHeight(), 124);
    EXPECT_FLOAT_EQ(track->elementUIs[0]->GetHeightForProgress(), 50);
    // 4 of 5 is 0.8 of the step's 50 units, so 40 of 124. One more point reaches the last step,
    // and the bar jumps to full instead of stopping at 50 of 124.
    track->ApplyTotalProgress(4);
    EXPECT_NEAR(track->progressBarFillImage->fillAmount(), 0.8f * 50 / 124, 1e-5f);
    track->ApplyTotalProgress(5);
    EXPECT_FLOAT_EQ(track->progressBarFillImage->fillAmount(), 1);
}

TEST_F(SeasonTrackTest, TheCurrentStepShowsItsOwnProgressAndAnUnknownStepIsSkipped) {
    engine::Canvas* canvas = MakeCanvas("tab");
    // The list is put together by hand, so the texts and bars it writes to must be assigned before
    // Setup and the pushes below.
    auto* list = canvas->gameObject()->AddComponent<SeasonalMissionListUI>();
    list->content = Track();
    list->currentStepNumText =
        MakeRect("StepNum", canvas, {60, 40})->gameObject()->AddComponent<engine::Text>();
    list->currentStepProgressText =
        MakeRect("StepProgress", canvas, {200, 40})->gameObject()->AddComponent<engine::Text>();
    list->currentStepBarFillImage = MakeImage("StepBar", canvas, {200, 20});
    list->totalProgressValueText =
        MakeRect("Total", canvas, {100, 40})->gameObject()->AddComponent<engine::Text>();
    OneSeasonalMissionViewData season;
    season.rewards = {Step(1, 10, 10), Step(2, 10, 20)};
    list->Setup(season, {}, {});
    // The step is chosen before the progress arrives, because the step's own text and bar are
    // worked out relative to it.
    list->ApplyCurrentStep(2);
    // Step 2 begins at 20 - 10 = 10, so a total of 15 is 5 of its own 10 and half its bar, while
    // the total text shows the full 15.
    list->ApplyTotalProgress(15);
    EXPECT_EQ(list->currentStepNumText->text(), "2");
    EXPECT_EQ(list->currentStepProgressText->text(), "5 / 10");
    EXPECT_FLOAT_EQ(list->currentStepBarFillImage->fillAmount(), 0.5f);
    EXPECT_EQ(list->totalProgressValueText->text(), "15");

    // The same progress again redraws nothing.
    list->totalProgressValueText->SetText("kept");
    list->ApplyTotalProgress(15);
    EXPECT_EQ(list->totalProgressValueText->text(), "kept");

    // A step no step has: the number stays, later pushes skip the step's bar.
    list->ApplyCurrentStep(9);
    EXPECT_EQ(list->currentStepNumText->text(), "2");
    // For step 2 this would read 8 / 10. The text stays at 5 / 10 because no step is current any
    // more, while the total is still updated.
    list->ApplyTotalProgress(18);
    EXPECT_EQ(list->currentStepProgressText->text(), "5 / 10");
    EXPECT_EQ(list->totalProgressValueText->text(), "18");
}

TEST_F(SeasonTrackTest, ReachedUnreceivedRewardsPulseAndTheLockedPremiumLaneToo) {
    engine::Canvas* canvas = MakeCanvas("tab");
    auto* go = MakeRect("Step", canvas, {600, 100})->gameObject();
    auto* element = go->AddComponent<SeasonalMissionRewardElementUI>();
    // Walks over the addresses of the element's two icon fields, so both lanes get the same set of
    // parts and differ only through the reward data and the purchase state.
    for (auto** lane : {&element->normalRewardIcon, &element->premiumRewardIcon}) {
        auto* holder = MakeRect("Lane", go->GetComponent<engine::RectTransform>(), {96, 96});
        *lane = holder->gameObject()->AddComponent<SeasonalMissionItemIconControl>();
        (*lane)->itemIcon =
            MakeRect("Icon", holder, {84, 84})->gameObject()->AddComponent<ItemIconUI>();
        (*lane)->lockImage = MakeRect("Lock", holder, {20, 20})->gameObject();
        (*lane)->receivedMarkImage = MakeRect("Mark", holder, {20, 20})->gameObject();
        (*lane)->backLightObject = MakeRect("Light", holder, {20, 20})->gameObject();
    }
    OneSeasonalMissionViewData::Reward step = Step(1, 10, 10);
    // Marks only the normal reward as taken. At the same progress the normal lane must then rest
    // with its mark while the premium lane pulses.
    step.isReceivedNormalReward = true;
    element->Setup(step, {});
    element->ApplyPurchasedStatus(false);
    // The progress equals the step's total of 10, which makes the step reached. The premium icon
    // pulses although the pass is not bought and its lock is showing.
    element->ApplyTotalProgress(10);
    EXPECT_TRUE(element->premiumRewardIcon->lockImage->activeSelf());
    EXPECT_TRUE(element->premiumRewardIcon->IsReceivableAnimationPlaying());
    EXPECT_TRUE(element->premiumRewardIcon->backLightObject->activeSelf());
    EXPECT_FALSE(element->normalRewardIcon->IsReceivableAnimationPlaying());
    EXPECT_TRUE(element->normalRewardIcon->receivedMarkImage->activeSelf());
    // The pulse moves with time, so the icon is larger than its normal size only after a frame has
    // passed.
    Frame(0.25f);
    EXPECT_GT(element->premiumRewardIcon->itemIcon->transform()->localScale().x, 1);

    element->ApplyPurchasedStatus(true);
    // The argument picks the lane: false is the premium one, as the checks on its mark and reward
    // data show.
    element->HandleReceivedReward(false);
    EXPECT_FALSE(element->premiumRewardIcon->lockImage->activeSelf());
    EXPECT_TRUE(element->premiumRewardIcon->receivedMarkImage->activeSelf());
    EXPECT_FALSE(element->premiumRewardIcon->IsReceivableAnimationPlaying());
    EXPECT_FALSE(element->premiumRewardIcon->backLightObject->activeSelf());
    // Stopping the pulse has to restore the scale, or the icon would stay at whatever size the
    // animation had reached.
    EXPECT_FLOAT_EQ(element->premiumRewardIcon->itemIcon->transform()->localScale().x, 1);
    // The element records the receipt in its own reward data, so a later read agrees with what is
    // drawn.
    EXPECT_TRUE(element->RewardData().isReceivedPremiumReward);
}

TEST_F(SeasonTrackTest, MoreThanOneDayLeftReadsInDaysAndADayOrLessOnTheClock) {
    auto texts = std::make_shared<LocalizationTable>();
    // The long pattern takes the days and then the clock, the short one just the clock.
    for (auto [key, en] : {std::pair{"seasonal-mission-listui-remainingtime-long", "{0}d {1}"},
                           std::pair{"seasonal-mission-listui-remainingtime-short", "{0}"}}) {
        LocalizationData row;
        row.key = key;
        row.en = en;
        texts->rows.push_back(row);
    }
    // Stays null until the scene's callback has run, so the language is set only after the scene
    // is loaded.
    LocalizationManager* local = nullptr;
    engine::SceneManager::RegisterScene("Boot", [&] {
        local = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
        local->tables = {texts};
    });
    engine::SceneManager::LoadScene("Boot");
    Frame();
    local->SetLanguage("en");
    Mgr::SetLocal(local);
    const DateTime end(2027, 1, 10, 0, 0, 0);
    struct Case {
        int64_t secondsLeft;
        const char* text;
    };
    // Exactly 86400 seconds is not more than a day and reads 24:00:00, with the hours not wrapping
    // to zero; one second more switches to days. 3661 seconds beyond three days are 01:01:01, and
    // a time already past is held at zero.
    for (const Case& c :
         {Case{86400, "24:00:00"}, Case{86401, "1d 00:00:01"},
          Case{3 * 86400 + 3661, "3d 01:01:01"}, Case{59, "00:00:59"}, Case{-30, "00:00:00"}}) {
        // The current time is counted back from the end, so each case states directly how many
        // seconds are left.
        const DateTime now = end - TimeSpan::FromSeconds(static_cast<double>(c.secondsLeft));
        EXPECT_EQ(SeasonalMissionListUI::RemainingTimeText(end, now), c.text) << c.secondsLeft;
    }
    // Mgr's entry outlives the test, and this fixture has no TearDown that would clear it.
    Mgr::SetLocal(nullptr);
}

}  // namespace
}  // namespace solvane
