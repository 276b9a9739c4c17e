// The season pass's model: the two-week cycle and its numbers, a new cycle starting the saved
// season over, the cumulative steps and what can be received, the pass's deal percentage, and
// title data that cannot be used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "masterdata/ShopTable.h"
#include "missions/SeasonalMissionModel.h"
#include "save/FakeServer.h"
#include "save/RecordTablesFixture.h"
#include "save/SeasonalMissionData.h"

namespace solvane {
namespace {

using Code = SeasonalMissionModel::InitializeResultCode;

// `needs` holds what each step asks on its own, not the running total; the model adds them up. An
// empty list makes a season without rewards, which the model refuses.
OneServerSeasonalMissionTitleData Season(
    int32_t id, std::vector<int32_t> needs,
    SeasonalMissionCyclicType type = SeasonalMissionCyclicType::Biweekly) {
    OneServerSeasonalMissionTitleData season;
    season.seasonId = id;
    season.cyclicType = static_cast<int32_t>(type);
    season.purchaseItemId = "pass." + std::to_string(id);
    for (std::size_t i = 0; i < needs.size(); ++i) {
        SeasonalMissionRewardData step;
        // normal: gems, premium: diamonds 100 × step
        step.v = {needs[i], 101000000, 10, 102000000, 100 * static_cast<int32_t>(i + 1), 0, 0};
        season.rewards.push_back(step);
    }
    return season;
}

class SeasonalMissionModelTest : public RecordTest {
protected:
    // Server time counts as fetched from the start, because TryInitialize refuses to work without
    // it. Each test sets the time it needs.
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        server_.fetched = true;
    }
    // Looked up on each call, so after a Restart the tests ask again rather than keep a reference
    // from before it.
    SeasonalMissionData& record() {
        return manager().Get<SeasonalMissionData>(SaveRecordSlot::seasonalMission);
    }
    // The result code is only expected, not asserted, so a failure does not stop the caller; the
    // returned view is null when the model chose no season.
    const OneSeasonalMissionViewData* Build(const ServerSeasonalMissionTitleData& title,
                                            Code expected = Code::Success) {
        const OneSeasonalMissionViewData* first = nullptr;
        EXPECT_EQ(model_.TryInitialize(&title, first), expected);
        return first;
    }

    FakeServer server_;
    SeasonalMissionModel model_;
    engine::LogCapture log_;
};

TEST_F(SeasonalMissionModelTest, TheCycleStartsEveryTwoWeeksFromTheOriginAndIsNumbered) {
    struct Case {
        DateTime now;
        DateTime start;  // as shown
        DateTime end;
        int32_t number;
    };
    // Cycles are 14 days long from 1 January 2024. 20 January is 19 days in, one full cycle has
    // passed, so it is cycle 2 from the 15th. The shown end is one second before the next start,
    // and midnight of the 15th already belongs to the new cycle.
    const Case cases[] = {
        {DateTime(2024, 1, 20, 10, 0, 0), DateTime(2024, 1, 15), DateTime(2024, 1, 28, 23, 59, 59),
         2},
        {DateTime(2024, 1, 14, 23, 0, 0), DateTime(2024, 1, 1), DateTime(2024, 1, 14, 23, 59, 59),
         1},
        {DateTime(2024, 1, 15, 0, 0, 0), DateTime(2024, 1, 15), DateTime(2024, 1, 28, 23, 59, 59),
         2},
        // Before the origin the season counts from the origin but is shown from December.
        {DateTime(2023, 12, 25, 0, 0, 0), DateTime(2023, 12, 1), DateTime(2024, 1, 14, 23, 59, 59),
         1},
    };
    ServerSeasonalMissionTitleData title;
    title.missions.push_back(Season(1, {10}));
    for (const Case& c : cases) {
        // Only the clock changes between the cases; the same model is initialized again with the
        // same title data and has to work out the cycle anew.
        server_.now = c.now;
        const OneSeasonalMissionViewData* view = Build(title);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->startDateTime, c.start) << c.now.ToString();
        EXPECT_EQ(view->endDateTime, c.end) << c.now.ToString();
        EXPECT_EQ(view->seasonNumber, c.number) << c.now.ToString();
    }
    // A season with its own dates has no place in the cycle, and -1 marks that.
    EXPECT_EQ(SeasonalMissionModel::GetSeasonNumber(SeasonalMissionCyclicType::Specified,
                                                    DateTime(2024, 3, 1)),
              -1);
}

TEST_F(SeasonalMissionModelTest, ANewCycleStartsTheSavedSeasonOverAndSavesIt) {
    ServerSeasonalMissionTitleData title;
    title.missions.push_back(Season(7, {10, 10}));
    // One hour before cycle 1 ends, so the move to midnight further down crosses the boundary.
    server_.now = DateTime(2024, 1, 14, 23, 0, 0);
    Build(title);
    SeasonalMissionData::OneSeasonData& saved = record().Get(7);
    EXPECT_EQ(static_cast<int32_t>(saved.seasonNumber), 1);
    // The pass, the progress and a received step are all set, so that each has something to lose
    // when the cycle changes.
    saved.isPurchasedPremiumPass = true;
    saved.progress = 15;
    saved.SetNormalReceived(0, true);
    record().Save(false);

    Build(title);  // the same cycle: nothing changes
    EXPECT_TRUE(static_cast<bool>(record().Get(7).isPurchasedPremiumPass));

    // The first instant of cycle 2. The season id is still 7, so the reset can only come from the
    // changed cycle number.
    server_.now = DateTime(2024, 1, 15, 0, 0, 0);
    const OneSeasonalMissionViewData* view = Build(title);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->rewards[0].isReceivedNormalReward);
    // Nothing here saves after the second cycle was built, so finding the reset values after a
    // restart shows that TryInitialize saved them itself.
    Restart();
    manager().OnGameStart();
    SeasonalMissionData::OneSeasonData& reloaded = record().Get(7);
    EXPECT_EQ(static_cast<int32_t>(reloaded.seasonNumber), 2);
    EXPECT_FALSE(static_cast<bool>(reloaded.isPurchasedPremiumPass));
    EXPECT_EQ(static_cast<int32_t>(reloaded.progress), 0);
    EXPECT_FALSE(reloaded.IsNormalReceived(0));
}

TEST_F(SeasonalMissionModelTest, StepsAddUpAndOnlyAPassedStepLightsTheBadge) {
    ServerSeasonalMissionTitleData title;
    // The needs 10, 10 and 30 become running totals of 10, 20 and 50, and the last of them is also
    // the season's total.
    title.missions.push_back(Season(1, {10, 10, 30}));
    server_.now = DateTime(2024, 1, 20, 10, 0, 0);
    Build(title);
    OneSeasonalMissionViewData* view = model_.GetViewData(1);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->rewards.size(), 3u);
    EXPECT_EQ(view->rewards[0].totalConditionValue, 10);
    EXPECT_EQ(view->rewards[1].totalConditionValue, 20);
    EXPECT_EQ(view->rewards[2].totalConditionValue, 50);
    EXPECT_EQ(view->totalConditionValue, 50);

    model_.AddProgressWithSaveIfNeeded(SeasonalMissionCategory::Depth, 0);  // ignored
    model_.AddProgressWithSaveIfNeeded(SeasonalMissionCategory::Depth, 20);
    model_.CheckProgress();
    EXPECT_EQ(model_.GetTotalProgress(*view), 20);
    // Reaching a step includes equality: 20 is enough for the step at 20. The badge below is
    // stricter and wants the progress to be past the step.
    EXPECT_TRUE(model_.IsReachedCondition(*view, view->rewards[1]));
    EXPECT_FALSE(model_.IsReachedCondition(*view, view->rewards[2]));
    // The current step is counted from one and is the first not yet reached: at 20 the steps at 10
    // and 20 are done, which leaves the third.
    EXPECT_EQ(model_.GetCurrentStep(*view), 3);
    EXPECT_TRUE(model_.HasAnyReceiveableReward()) << "step 1 is passed and unreceived";
    // The step is counted from one here, while SetNormalReceived counts from zero. Afterwards only
    // the premium side of step 1 is open, and that does not count until the pass is bought.
    model_.UpdateReceivedData(*view, 1, true);
    EXPECT_FALSE(model_.HasAnyReceiveableReward()) << "step 2 equals the progress: no badge";
    // With the pass, step 1's premium side is waiting too.
    record().ApplyPurchasedSeasonPremiumPass(1);
    EXPECT_TRUE(model_.HasAnyReceiveableReward());

    // The progress becomes 60, beyond the last total of 50. The saved value is not cut down to 50,
    // as the check after the restart shows.
    model_.AddProgressWithSaveIfNeeded(SeasonalMissionCategory::Depth, 40);
    model_.CheckProgress();
    EXPECT_EQ(model_.GetCurrentStep(*view), 3) << "past the last need the last step stays";
    Restart();
    manager().OnGameStart();
    EXPECT_EQ(static_cast<int32_t>(record().Get(1).progress), 60) << "each addition is saved";
}

TEST_F(SeasonalMissionModelTest, TheDealCountsTheDiamondsTheBonusReaches) {
    ServerSeasonalMissionTitleData title;
    title.missions.push_back(Season(1, {10, 10}));  // premium diamonds 100 and 200
    server_.now = DateTime(2024, 1, 20, 10, 0, 0);
    Build(title);
    OneSeasonalMissionViewData* view = model_.GetViewData(1);
    ASSERT_NE(view, nullptr);
    // Five is short of the first step at 10, so any diamonds counted below are due to the bonus in
    // the pack.
    model_.AddProgressWithSaveIfNeeded(SeasonalMissionCategory::Depth, 5);
    ShopMaster pass;
    pass.price = 120;
    pass.packContents = {{1, 720000001, 1, 0}, {1, 721000001, 20, 0}};
    EXPECT_EQ(SeasonalMissionModel::GetProgressByShopMaster(pass), 20);
    // With the bonus the progress is 5 + 20 = 25, which reaches the steps at 10 and 20 and their
    // 100 + 200 diamonds. 300 diamonds for a price of 120 are 250 percent.
    EXPECT_FLOAT_EQ(model_.CalcDealPercentage(*view, pass), 250.0f);
    pass.packContents.pop_back();  // no bonus: 5 reaches no step
    EXPECT_FLOAT_EQ(model_.CalcDealPercentage(*view, pass), 0.0f);
}

TEST_F(SeasonalMissionModelTest, UnusableTitleDataIsRefusedAndTheBadSeasonsAreLeftOut) {
    const OneSeasonalMissionViewData* first = nullptr;
    server_.now = DateTime(2024, 1, 20, 10, 0, 0);
    EXPECT_EQ(model_.TryInitialize(nullptr, first), Code::InvalidData);
    // The title data that follows is usable, so the refusal can only be due to the missing server
    // time.
    server_.fetched = false;
    ServerSeasonalMissionTitleData title;
    title.missions.push_back(Season(1, {10}));
    EXPECT_EQ(model_.TryInitialize(&title, first), Code::NotFetchedServerTime);
    EXPECT_FALSE(model_.isActive());
    server_.fetched = true;

    ServerSeasonalMissionTitleData bad;
    auto unreadable = Season(2, {10}, SeasonalMissionCyclicType::Specified);
    // The end date is readable, so this season fails on its start alone.
    unreadable.startDateTime = "soon";
    unreadable.endDateTime = "2024-02-01T00:00:00";
    bad.missions.push_back(unreadable);
    bad.missions.push_back(Season(3, {}));
    // Earlier lines are dropped, so the count below is one error for each of the two bad seasons.
    log_.Clear();
    EXPECT_EQ(model_.TryInitialize(&bad, first), Code::InvalidData);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(log_.Errors(), 2);

    auto fixed = Season(4, {10}, SeasonalMissionCyclicType::Specified);
    fixed.startDateTime = "2024-01-10T00:00:00";
    fixed.endDateTime = "2024-02-01T00:00:00";
    // The two bad seasons stay in the list, so success here means they are skipped and the first
    // usable one is returned.
    bad.missions.push_back(fixed);
    first = nullptr;
    EXPECT_EQ(model_.TryInitialize(&bad, first), Code::Success);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->seasonId, 4);
    EXPECT_EQ(first->seasonNumber, -1);
    // Given dates are kept exactly, unlike a two-week cycle, which is shown ending one second
    // early.
    EXPECT_EQ(first->endDateTime, DateTime(2024, 2, 1));
    EXPECT_TRUE(model_.CheckInPeriod(*first));
    // The end is exclusive: at exactly 1 February the season is over. isActive follows the clock
    // without another TryInitialize.
    server_.now = DateTime(2024, 2, 1);
    EXPECT_FALSE(model_.CheckInPeriod(*first));
    EXPECT_FALSE(model_.isActive()) << "an ended season waits for the next title data";
}

TEST(SeasonalMissionConstTest, KeysAreTheFieldNamesInLowerCaseWithDashes) {
    // An underscore becomes a dash, but a capital inside a word does not start a new part:
    // ServerTime turns into "servertime".
    EXPECT_EQ(SeasonalMissionConst::LocalizeKey::Label_Already_Buy,
              "seasonal-mission-label-already-buy");
    EXPECT_EQ(SeasonalMissionConst::LocalizeKey::ErrorInfo_Not_Fetched_ServerTime,
              "seasonal-mission-errorinfo-not-fetched-servertime");
    EXPECT_EQ(SeasonalMissionUtils::RewardType2Rarity(SeasonMissionRewardViewType::SuperSpecial),
              RarityType::God);
    EXPECT_EQ(SeasonalMissionUtils::RewardType2Rarity(SeasonMissionRewardViewType::ShowStar),
              RarityType::Useful);
}

}  // namespace
}  // namespace solvane
