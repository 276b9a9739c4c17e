#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "RunEndFixture.h"
#include "app/screens/RosterScreens.h"
#include "app/screens/RunEndScreens.h"
#include "app/usecases/UseCase_ViewUniqueRecord.h"
#include "app/usecases/UseCase_WatchAds.h"
#include "engine/Task.h"
#include "masterdata/MasterManager.h"
#include "platform/AnalyticsManager.h"
#include "save/AnalyticsData.h"
#include "save/CachedData.h"
#include "save/SessionData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"

namespace {

using platform::TestAdOutcome;
using solvane::AdsType;
using solvane::FlagType;
using solvane::MissionCategory;
using solvane::PlayStatsCategory;

// A loading screen that keeps what it was shown and each status line written to it.
struct RecordingLoading : solvane::ISimpleLoadingUI {
    void Show(const std::string& loadingText) override {
        shown = true;
        text = loadingText;
    }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    void UpdateStatusText(const std::string& status) override { statusLines.push_back(status); }
    bool shown = false;
    std::string text;
    std::vector<std::string> statusLines;
};

class WatchAdsTest : public RunEndTest {
protected:
    solvane::UseCase_WatchAds& ads() { return main->useCase->watchAds; }

    // A refused ad and a flow that never ended would both leave result false, so done is kept
    // apart from it.
    struct Watch {
        bool done = false;
        bool result = false;
    };
    // The coroutine holds only references, so uc and out must outlive it. The flag done is set
    // after result, so whoever sees done can already read the final answer.
    static engine::Task<> Run(solvane::UseCase_WatchAds& uc, AdsType type, Watch& out) {
        out.result = co_await uc.WatchAdsAsync(type);
        out.done = true;
    }
    // The coroutine writes into this local w, so frames are run until it is done before the
    // function returns. The default type serves tests that don't look at per-type counts.
    Watch WatchToEnd(AdsType type = AdsType::Skill) {
        Watch w;
        Run(ads(), type, w).Forget();
        RunUntil(w.done);
        EXPECT_TRUE(w.done);
        return w;
    }
    int RealViews() {
        return static_cast<int>(play().playStats.GetValue(PlayStatsCategory::RealWatchAds));
    }
    int Views() { return static_cast<int>(play().playStats.GetValue(PlayStatsCategory::WatchAds)); }
    int MissionViews() {
        return static_cast<int>(play().mission.GetValue(MissionCategory::RewardAds));
    }
    int DailyViews() {
        return static_cast<int>(solvane::Mgr::Save()
                                    .Get<solvane::CachedData>(solvane::SaveRecordSlot::cache)
                                    .dailyMission.ads);
    }
    // Scans the whole analytics log, so the count covers the test so far: a later view that sends
    // no new event leaves it unchanged.
    int FirstViewedEvents() {
        int n = 0;
        for (const auto& e : solvane::Mgr::Analytics().entries())
            n += e.kind == "event" && e.name == "first_ads_viewed" ? 1 : 0;
        return n;
    }
    // The flow holds three things while it runs: its own watching flag, a lock on the world and a
    // lock on login. One left behind is enough to make this false.
    bool NothingLocked() {
        return !ads().IsWatching() && main->world->allLocks.empty() &&
               main->useCase->login.allLocks.empty();
    }

    RecordedErrorDialog dialog;
    // Declared after dialog because it refers to it: members are destroyed in reverse order, so
    // the slot lets go before the dialog dies.
    engine::ScopedService<solvane::IErrorWithInquiryUI> dialogSlot{dialog};
};

TEST_F(WatchAdsTest, EachFailureShowsItsToastKeepsItsCodeAndAnswersFalse) {
    struct Case {
        TestAdOutcome outcome;
        const char* toast;
        platform::AdsErrorCode code;
    };
    const Case cases[] = {
        {TestAdOutcome::LoadFailure, "ads-load-failed", platform::AdsErrorCode::FailedToLoad},
        {TestAdOutcome::LoadTimeout, "ads-load-failed",
         platform::AdsErrorCode::FailedToLoadTimeout},
        {TestAdOutcome::ShowFailure, "ads-show-failed", platform::AdsErrorCode::FailedToShow},
        {TestAdOutcome::Cancel, "ads-show-closed-not-earned",
         platform::AdsErrorCode::ClosedNotEarned},
    };
    // The cases share one fixture, so a lock left by one would also spoil the next. The view count
    // checked after the loop covers all four failures together.
    for (const Case& c : cases) {
        unit().SetTestOutcome(c.outcome);
        // Both load failures use the same toast text, so without this reset the second could pass
        // on the text left by the first.
        toast->toastMsg->SetText("");
        const int requestsBefore = unit().requestCount;
        const Watch w = WatchToEnd();
        EXPECT_FALSE(w.result) << c.toast;
        EXPECT_EQ(toastText(), c.toast);
        // The stored code is what tells a failed load from a timed-out one, since their toasts are
        // equal.
        EXPECT_EQ(solvane::SessionData::Current().lastAdsErrorCode, static_cast<int>(c.code))
            << c.toast;
        EXPECT_TRUE(NothingLocked()) << c.toast;
        // A shown ad asks for the next one at once.
        if (c.outcome == TestAdOutcome::ShowFailure || c.outcome == TestAdOutcome::Cancel) {
            EXPECT_GT(unit().requestCount, requestsBefore) << c.toast;
        }
    }
    EXPECT_EQ(Views(), 0);
    EXPECT_TRUE(dialog.shown.empty());
}

TEST_F(WatchAdsTest, UnreachableNetworkOrUnknownServerTimeShowsTheDialogUnlessAdsAreFreeForever) {
    platform::NetworkReachability offline;
    offline.reachable = false;
    {
        engine::ScopedService<platform::NetworkReachability> net(offline);
        EXPECT_FALSE(WatchToEnd().result);
        // The one-day removal still needs the network.
        play().flag.SetOn(FlagType::ShopRemoveAdsOneDay);
        EXPECT_FALSE(WatchToEnd().result);
        // Two refusals, one dialog each. This must hold before the entries are indexed below.
        ASSERT_EQ(dialog.shown.size(), 2u);
        EXPECT_EQ(dialog.shown[0], "network-error-title/not-available-ads/");

        // The permanent removal answers true with no check and no screen, and counts as skipped.
        play().flag.SetOn(FlagType::NoLimitAdsRemoved);
        // The network is still down and fetched is now false as well, so a true answer here shows
        // that neither condition holds back the permanent removal.
        server.fetched = false;
        EXPECT_TRUE(WatchToEnd().result);
        EXPECT_EQ(dialog.shown.size(), 2u);
        EXPECT_EQ(unit().shownCount, 0);
        EXPECT_EQ(Views(), 1);
        EXPECT_EQ(RealViews(), 0);
    }
    // Left on, the permanent removal would answer true again and the refusal below could not be
    // reached.
    play().flag.SetOff(FlagType::NoLimitAdsRemoved);
    play().flag.SetOff(FlagType::ShopRemoveAdsOneDay);
    // The offline override ended with the block, but fetched is still false, so this refusal
    // carries a different message. The login code set here must come back as the last part of the
    // dialog text, which was empty in the offline case.
    solvane::SessionData::Current().lastLoginErrorCode = solvane::TarvoServerCode::NotLogin();
    EXPECT_FALSE(WatchToEnd().result);
    ASSERT_EQ(dialog.shown.size(), 3u);
    EXPECT_EQ(dialog.shown[2], "network-error-title/not-available-ads-disconnected-server/" +
                                   solvane::TarvoServerCode::NotLogin().ToString());
    EXPECT_TRUE(NothingLocked());
}

TEST_F(WatchAdsTest, ARealViewCountsEverywhereASkippedOneOnlyInMissionsAndViews) {
    auto& analyticsData =
        solvane::Mgr::Save().Get<solvane::AnalyticsData>(solvane::SaveRecordSlot::analytics);
    EXPECT_TRUE(WatchToEnd(AdsType::Quest).result);
    EXPECT_EQ(unit().shownCount, 1);
    EXPECT_EQ(Views(), 1);
    EXPECT_EQ(RealViews(), 1);
    EXPECT_EQ(MissionViews(), 1);
    EXPECT_EQ(DailyViews(), 1);
    EXPECT_EQ(analyticsData.GetAdsValue(AdsType::Quest), 1);
    EXPECT_EQ(server.adsEvents, std::vector<AdsType>{AdsType::Quest});
    EXPECT_EQ(FirstViewedEvents(), 1);

    EXPECT_TRUE(WatchToEnd(AdsType::Quest).result);
    EXPECT_EQ(FirstViewedEvents(), 1);  // only while the mission counter reads 1

    play().flag.SetOn(FlagType::ShopRemoveAds);
    EXPECT_TRUE(WatchToEnd(AdsType::Quest).result);
    // Two ads shown plus one skipped: views, missions and the daily count reach 3, while real
    // views, the per-type analytics count and the server events stay at 2.
    EXPECT_EQ(unit().shownCount, 2);
    EXPECT_EQ(Views(), 3);
    EXPECT_EQ(MissionViews(), 3);
    EXPECT_EQ(DailyViews(), 3);
    EXPECT_EQ(RealViews(), 2);
    EXPECT_EQ(analyticsData.GetAdsValue(AdsType::Quest), 2);
    EXPECT_EQ(server.adsEvents.size(), 2u);
    EXPECT_TRUE(NothingLocked());
}

TEST_F(WatchAdsTest, ASecondRequestWhileOneRunsAnswersFalseAtOnceWithoutADialog) {
    Watch first, second;
    // The first flow runs inside this call up to its first wait, so it is already marked as
    // watching when the second one starts.
    Run(ads(), AdsType::Skill, first).Forget();
    Run(ads(), AdsType::Skill, second).Forget();
    // No frame has run yet, so the second request was answered without waiting. The checks that
    // follow show that its refusal did not release the locks the first flow still holds.
    EXPECT_TRUE(second.done);
    EXPECT_FALSE(second.result);
    EXPECT_TRUE(ads().IsWatching());
    EXPECT_FALSE(main->world->allLocks.empty());
    EXPECT_TRUE(main->useCase->login.IsLocked());
    RunUntil(first.done);
    EXPECT_TRUE(first.result);
    EXPECT_TRUE(dialog.shown.empty());
    EXPECT_TRUE(NothingLocked());
}

TEST_F(WatchAdsTest, AFailureInsideTheFlowReleasesBothLocks) {
    struct ThrowingLoading : RecordingLoading {
        void Show(const std::string&) override { throw std::runtime_error("no loading screen"); }
    } loading;
    engine::ScopedService<solvane::ISimpleLoadingUI> slot(loading);
    bool threw = false;
    // The use case and flag are parameters, not captures: a coroutine's frame keeps its
    // parameters, while captures would stay in the lambda object. The catch sits here because a
    // forgotten task has no awaiter to receive the exception.
    auto run = [](solvane::UseCase_WatchAds& uc, bool& out) -> engine::Task<> {
        try {
            co_await uc.WatchAdsAsync(AdsType::Skill);
        } catch (const std::runtime_error&) {
            out = true;
        }
    };
    run(ads(), threw).Forget();
    // True without running a frame, so the throw happened before the flow's first wait.
    EXPECT_TRUE(threw);
    EXPECT_TRUE(NothingLocked());
}

TEST_F(WatchAdsTest, TheLoadingScreenShowsEachStatusChangeOnceAndTheIdleUnitPreloads) {
    RecordingLoading loading;
    engine::ScopedService<solvane::ISimpleLoadingUI> slot(loading);
    // Drop the preloaded ad, so this flow loads its own.
    unit().SetTestOutcome(TestAdOutcome::Cancel);
    unit().SetTestOutcome(TestAdOutcome::Success);
    const Watch w = WatchToEnd();
    EXPECT_TRUE(w.result);
    EXPECT_EQ(loading.text, "loading-ads");
    // The recorded text proves that Show ran and set the flag, so a cleared flag means Hide was
    // called afterwards.
    EXPECT_FALSE(loading.IsShown());
    // Guards front and back, which need a non-empty list.
    ASSERT_GE(loading.statusLines.size(), 2u);
    EXPECT_EQ(loading.statusLines.front(), "Loading");
    EXPECT_EQ(loading.statusLines.back(), "AdClosed");
    // Compares neighbours only: a status may return later in the flow, but may not be written
    // twice in a row.
    for (size_t i = 1; i < loading.statusLines.size(); ++i)
        EXPECT_NE(loading.statusLines[i], loading.statusLines[i - 1]);

    // Idle again: the unit asked for the next ad after the show, and the background step keeps
    // one ready.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(unit().IsAdsReady());
}

// The record screen's revival: an ad closed early revives nothing and leaves the screen open for
// another choice; a watched one revives and closes it.
struct OpenRecordScreen : solvane::IUniqueSoldierRecordUI {
    // The actions are dropped because the test calls the use case itself instead of going through
    // the screen.
    void SetAction(Actions) override {}
    void Clear() override {}
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    engine::Task<> UpdateUIAsync(solvane::UniqueSoldierData&, const solvane::RecordData&, bool,
                                 bool) override {
        co_return;
    }
    bool shown = false;
};

// Reports only that the revival has ended, not how; the test reads the outcome from the soldier
// and the screen. All three references must stay valid until done is set.
engine::Task<> ReviveThenMark(solvane::UseCase_ViewUniqueRecord& record,
                              solvane::UniqueSoldierData& soldier, bool& done) {
    engine::Task<> revive = record.ResuscitateUniqueSoldierAsync(soldier);
    co_await revive;
    done = true;
}

TEST_F(WatchAdsTest, ARevivalAdClosedEarlyRevivesNothingAndKeepsTheRecordScreenOpen) {
    auto& index = solvane::Mgr::Save().Get<solvane::UniqueSoldierIndexData>(
        solvane::SaveRecordSlot::uniqueSoldierIndex);
    const auto& rows = solvane::Mgr::Master().uniquePlayerTable.rows;
    ASSERT_FALSE(rows.empty());
    solvane::UniqueSoldierData fallen(-1);
    fallen.SetMaster(rows[0]);
    fallen.SetAlive(false);
    // The soldier gets its id from the index and is then fetched by that id, so the revival works
    // on the indexed record, not on the local fallen.
    const int32_t id = index.AddUniqueSoldierAndSave(fallen).UniqueId();
    solvane::UniqueSoldierData* soldier = nullptr;
    ASSERT_TRUE(index.TryLoadSoldierData(id, soldier));
    OpenRecordScreen screen;
    engine::ScopedService<solvane::IUniqueSoldierRecordUI> screenSlot{&screen};
    // Shown first, since a screen that was never open could not prove that the cancelled ad kept
    // it open.
    screen.Show();
    auto& record = main->useCase->viewUniqueRecord;

    unit().SetTestOutcome(TestAdOutcome::Cancel);
    bool done = false;
    ReviveThenMark(record, *soldier, done).Forget();
    RunUntil(done);
    ASSERT_TRUE(done);
    EXPECT_FALSE(soldier->Alive());
    EXPECT_TRUE(screen.IsShown());
    EXPECT_TRUE(NothingLocked());

    unit().SetTestOutcome(TestAdOutcome::Success);
    for (int i = 0; i < 30; ++i) Frame();  // the next ad loads
    // Still true from the cancelled attempt; without the reset the wait below would have nothing
    // to wait for.
    done = false;
    ReviveThenMark(record, *soldier, done).Forget();
    RunUntil(done, 600);
    ASSERT_TRUE(done);
    EXPECT_TRUE(soldier->Alive());
    EXPECT_FALSE(screen.IsShown());
}

}  // namespace
