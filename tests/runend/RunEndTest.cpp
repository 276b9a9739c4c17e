/*
 * Plays the end of a run in the loaded main scene: from a death or the return button, through the
 * retry offer and the after-death sequence, to the next run or to a reload after an error. A test
 * starts a flow, steps frames until a flag or a log line shows the wanted state, and then compares
 * save records, counters and fakes. Where locks matter, their count is read before the flow and
 * compared at its end, which shows whether takes and releases balance.
 */
#include <gtest/gtest.h>

#include "RunEndFixture.h"
#include "app/UIManager.h"
#include "app/usecases/UseCase_AfterDead.h"
#include "app/usecases/UseCase_Return.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "modes/IGameMode.h"
#include "modes/RebirthRewards.h"
#include "run/RunEnd.h"
#include "save/AnalyticsData.h"
#include "save/CachedData.h"
#include "save/OnePlayData.h"
#include "save/SessionData.h"
#include "story/StoryCatalogue.h"

namespace {

using solvane::FlagType;
using solvane::GameModeType;

// The retry popup as a test answers it.
struct TestAdsPopup : solvane::fakes::NullAdsPopupUI {
    // Keeps the callback without running it, so the test decides when the ad is taken.
    void Setup(std::function<engine::Task<>(int32_t)> play, solvane::IGameMode*) override {
        playAds = std::move(play);
    }
    void UpdateUI(int32_t, const std::string&, const std::string& msg, int64_t, int64_t,
                  solvane::AdsType type) override {
        message = msg;
        adsType = type;
    }
    void Show() override {
        shown = true;
        ++shows;
    }
    bool IsShown() const override { return shown; }
    // Sets isShowMovie before the ad starts, but leaves the popup marked as shown; a test that
    // goes on to another death has to reset that itself.
    void PressAds() {
        isShowMovie = true;
        playAds(0).Forget();
    }
    // The answer is cleared before the popup closes, so whoever sees it closed finds the refusal
    // already in place.
    void Decline() {
        isShowMovie = false;
        shown = false;
    }
    std::function<engine::Task<>(int32_t)> playAds;
    std::string message;
    bool shown = false;
    int shows = 0;
};

// Counts log lines, not occurrences: a line holding the text twice adds one.
int Lines(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

class RunEndFlowTest : public RunEndTest {
protected:
    solvane::UseCase_Return& doReturn() { return main->useCase->doReturn; }
    solvane::UseCase_AfterDead& afterDead() { return main->useCase->afterDead; }
    solvane::IGameMode* mode() { return main->world->currentMode; }
    solvane::CachedData& cached() {
        return solvane::Mgr::Save().Get<solvane::CachedData>(solvane::SaveRecordSlot::cache);
    }
    int uiLocks() { return solvane::Mgr::UI().eventSystemLockCount; }
    int runEnds() { return solvane::SessionData::Current().returnCount; }
    // Frames until the run end has handed over to a started next run (or the limit).
    void RunToNextRun(int limit = 3000) {
        // A new capture for each call, so the line of an earlier run cannot end this wait.
        engine::LogCapture log(false);
        for (int i = 0; i < limit; ++i) {
            Frame();
            if (log.Contains("the next run started")) return;
        }
        // This failure is not fatal, so the caller's own checks still run and add their details.
        ADD_FAILURE() << "no next run within " << limit << " frames (run ends " << runEnds()
                      << ", after-death running " << afterDead().IsAfterDeadRunning()
                      << ", returning " << doReturn().isReturning << ")";
    }

    TestAdsPopup popup;
    // Declared after popup, so it is destroyed first and the service never points at a dead fake.
    // As a member it is also in place before SetUp loads the scene.
    engine::ScopedService<solvane::IAdsPopupUI> popupSlot{popup};
};

TEST_F(RunEndFlowTest, TwoDeathsInAFrameStartOneFlowAndDecliningTheRetryEndsTheRun) {
    const int locksBefore = uiLocks();
    doReturn().OnYouDead(false, false);
    doReturn().OnYouDead(false, false);
    EXPECT_TRUE(doReturn().isReturning);
    // The pause of 1,200 ms, then the retry offer with the hero's name.
    for (int i = 0; i < 90 && !popup.shown; ++i) Frame();
    // The 90 frames are 1,500 ms at 60 a second, which leaves the offer 300 ms beyond the pause.
    ASSERT_TRUE(popup.shown);
    EXPECT_EQ(popup.shows, 1);
    EXPECT_EQ(popup.message, "you-rebirth-msg");
    popup.Decline();
    RunToNextRun();
    EXPECT_EQ(runEnds(), 1);
    EXPECT_EQ(popup.shows, 1);
    EXPECT_FALSE(main->world->IsStopped());
    EXPECT_EQ(uiLocks(), locksBefore);
    EXPECT_FALSE(cached().isAfterDead);
    // The run end keeps its own tally of locks besides the count of the UI, so both have to come
    // back.
    EXPECT_EQ(solvane::RunEndUiLocks::Get().held(), 0);
}

TEST_F(RunEndFlowTest, AWatchedRetryMarksTheRunSavesItAndReloadsAndTheNextDeathOffersNone) {
    doReturn().OnYouDead(false, false);
    for (int i = 0; i < 90 && !popup.shown; ++i) Frame();
    ASSERT_TRUE(popup.shown);
    solvane::OnePlayData* one = mode()->one();
    popup.PressAds();
    // The ad loads and plays on real time; then the scene reloads.
    for (int i = 0; i < 120 && engine::Object::FindObjectOfType<solvane::Main>() == main; ++i)
        Frame();
    (void)one;
    // The helpers reach the scene through main, so it must point at the reloaded one before mode()
    // is used.
    main = LoadMain();
    ASSERT_TRUE(main);
    ASSERT_TRUE(mode() && mode()->one());
    EXPECT_TRUE(mode()->one()->stats.isYouRebirth);
    // A watched retry continues the run, so it does not count as a run end; only the second death
    // below brings the count to 1.
    EXPECT_EQ(runEnds(), 0);

    // The fake outlives the reload and still carries the first offer, so its state is cleared to
    // make the zero below mean the second death.
    popup.shows = 0;
    popup.shown = false;
    doReturn().OnYouDead(false, false);
    RunToNextRun();
    EXPECT_EQ(popup.shows, 0);
    EXPECT_EQ(runEnds(), 1);
}

TEST_F(RunEndFlowTest, SkipStoryStillGrantsCountsAndSavesAndHardBecomesNextOnceUnlocked) {
    play().flag.SetOn(FlagType::HardUnlocked);
    play().flag.SetOff(FlagType::StoryHardStart);
    // Read before the death, because the flow itself adds one.
    const double rebirths = play().playStats.GetValue(solvane::PlayStatsCategory::Rebirth);
    const GameModeType before = cached().currentMode;
    doReturn().OnYouDead(true, true);
    // Stops at the first frame in which the sequence runs: isAfterDead is cleared again once it
    // finishes, so running on would lose the state checked below.
    for (int i = 0; i < 200 && !afterDead().IsAfterDeadRunning(); ++i) Frame();
    ASSERT_TRUE(afterDead().IsAfterDeadRunning());
    // The sequence is told the mode cached before the change.
    EXPECT_EQ(afterDead().prevModeType, before);
    EXPECT_EQ(popup.shows, 0);
    EXPECT_EQ(play().playStats.GetValue(solvane::PlayStatsCategory::Rebirth), rebirths + 1);
    EXPECT_EQ(server.rebirthEvents, 1);
    EXPECT_EQ(cached().currentMode, GameModeType::Hard);
    EXPECT_TRUE(cached().isAfterDead);
}

TEST_F(RunEndFlowTest, TheReturnConfirmationShowsOnceAndItsFirstOpeningSetsTheFlag) {
    struct Confirm : solvane::IReturnConfirmUI {
        void Setup(std::function<void()> r, std::function<engine::Task<>()>) override {
            onReturn = std::move(r);
        }
        void UpdateUI(const solvane::RebirthRewards&, bool, bool) override {}
        void Show() override {
            shown = true;
            ++shows;
        }
        void Hide() override { shown = false; }
        bool IsShown() const override { return shown; }
        std::function<void()> onReturn;
        bool shown = false;
        int shows = 0;
    } confirm;
    engine::ScopedService<solvane::IReturnConfirmUI> slot(confirm);
    EXPECT_TRUE(play().flag.IsFalse(FlagType::FirstShowReturnPanel));
    // No frame runs between the two calls, so the second one meets a confirmation that is already
    // showing and must not show it again.
    doReturn().OnReturnPanelShowAsync().Forget();
    doReturn().OnReturnPanelShowAsync().Forget();
    EXPECT_EQ(confirm.shows, 1);
    EXPECT_TRUE(play().flag.IsTrue(FlagType::FirstShowReturnPanel));
    // The world may be held by its stop flag or by an entry in its locks; either one passes.
    EXPECT_TRUE(main->world->IsStopped() || !main->world->allLocks.empty());
    // The return button ends the run by the rebirth, without the retry offer.
    confirm.Hide();
    // The fake does not close itself when its button is used, so it was hidden by hand first.
    confirm.onReturn();
    RunToNextRun();
    EXPECT_EQ(runEnds(), 1);
    EXPECT_EQ(popup.shows, 0);
}

TEST_F(RunEndFlowTest, TheAfterDeathDarknessLastsByTheDevilFlagAndTheBarShortensIt) {
    struct Case {
        bool metDevil;
        bool barUnlocked;
        int shopAfterMs;  // from the start of the sequence
    };
    // The sums are 8,500, 4,500 and 3,000 ms; the leading 500 is the pause that an instant start
    // leaves out. The order of the cases matters: flags are switched on and not off again, so each
    // case builds on the one before.
    const Case cases[] = {
        {false, false, 500 + 5000 + 3000},
        {true, false, 500 + 2500 + 1500},
        {true, true, 500 + 1000 + 1500},
    };
    for (const Case& c : cases) {
        if (c.metDevil) play().flag.SetOn(FlagType::FirstMeetDevil);
        if (c.barUnlocked) play().flag.SetOn(FlagType::UnlockMenuBar);
        const int locksBefore = uiLocks();
        // As the rebirth processing does before handing over.
        solvane::RunEndUiLocks::Get().Take();
        // The sequence is expected to give back the lock and restart the world, so both must be
        // held beforehand or the checks at the end would prove nothing.
        main->world->stop = true;
        solvane::StartAfterDeadGuarded(main, GameModeType::Normal, true, false).Forget();
        int frames = 0;
        while (!afterDead().IsAfterDeadShown() && frames < 2000) {
            Frame();
            ++frames;
        }
        // For example, 510 frames make 8,500 ms. A frame is about 16.7 ms, so the tolerance of 60
        // allows three frames either way.
        const int ms = frames * 1000 / 60;
        EXPECT_NEAR(ms, c.shopAfterMs, 60) << c.metDevil << c.barUnlocked;
        EXPECT_TRUE(cached().isAfterDead);
        // Plays the part of the player leaving the shop; the sequence then has 600 frames, ten
        // seconds, to finish.
        afterDead().HideAfterDeadShop();
        for (int i = 0; i < 600 && afterDead().IsAfterDeadRunning(); ++i) Frame();
        EXPECT_FALSE(afterDead().IsAfterDeadRunning());
        EXPECT_FALSE(cached().isAfterDead);
        EXPECT_FALSE(main->world->IsStopped());
        EXPECT_EQ(uiLocks(), locksBefore);
    }
}

TEST_F(RunEndFlowTest, ADueStoryBeforeTheRebirthShopOpensTheLockedBarAsItsTutorial) {
    engine::Assets::Put("test/BarTutorialStory", engine::Json::parse(R"({"stories": [
        {"storyKey": "bar-tutorial", "trigger": 13, "flag": 106,
         "events": {"class": "EvLog", "msg": "bar tutorial line"}}]})"));
    auto* story = dynamic_cast<solvane::events::StoryCatalogue*>(main->story);
    ASSERT_NE(story, nullptr);
    // The list is replaced before Setup runs again, so the catalogue is set up from this one
    // story.
    story->storyFiles = {"test/BarTutorialStory"};
    story->Setup(main);
    const int locksBefore = uiLocks();
    solvane::RunEndUiLocks::Get().Take();
    main->world->stop = true;
    engine::LogCapture log;
    // The third argument is false here and true in the darkness test above, because this time the
    // story is meant to play.
    solvane::StartAfterDeadGuarded(main, GameModeType::Normal, false, false).Forget();
    for (int i = 0; i < 1200 && !log.Contains("story bar-tutorial played"); ++i) Frame();
    // The story plays once (not again before the shop), and the bar counts as newly opened.
    EXPECT_EQ(Lines(log, "bar tutorial line"), 1);
    EXPECT_TRUE(play().flag.IsTrue(FlagType::UnlockMenuBar));
    auto& analytics =
        solvane::Mgr::Save().Get<solvane::AnalyticsData>(solvane::SaveRecordSlot::analytics);
    EXPECT_TRUE(analytics.barNewbie);
    afterDead().HideAfterDeadShop();
    for (int i = 0; i < 600 && afterDead().IsAfterDeadRunning(); ++i) Frame();
    EXPECT_FALSE(afterDead().IsAfterDeadRunning());
    // Counted again after the shop has closed, since a repeat could also come later in the
    // sequence.
    EXPECT_EQ(Lines(log, "bar tutorial line"), 1);
    EXPECT_EQ(uiLocks(), locksBefore);
}

TEST_F(RunEndFlowTest, AnEventRunSkipsTheShopAndAnInstantStartSkipsTheMusicPause) {
    // An event run: from the music fade straight to the next mode.
    solvane::SessionData::Current().currentEventIndex = 0;
    bool shopShown = false;
    bool done = false;
    // The coroutine gets what it needs as parameters, which are kept in its frame, whereas
    // captures would stay in the lambda object. The flag is held by reference, so it must outlive
    // the run.
    auto run = [](solvane::UseCase_AfterDead& uc, bool instant, bool& out) -> engine::Task<> {
        co_await uc.StartAfterDeadAsync(GameModeType::Normal, true, instant);
        out = true;
    };
    solvane::RunEndUiLocks::Get().Take();
    run(afterDead(), false, done).Forget();
    for (int i = 0; i < 1200 && !done; ++i) {
        Frame();
        // Sampled after every frame, because a shop that opened and closed again would not show in
        // a check at the end.
        shopShown = shopShown || afterDead().IsAfterDeadShown();
    }
    EXPECT_TRUE(done);
    EXPECT_FALSE(shopShown);
    solvane::SessionData::Current().currentEventIndex = -1;

    // An instant start: the darkness begins at once (5,000 + 3,000 ms before the shop).
    done = false;
    // No lock is taken beforehand here; the next test checks that the sequence then takes its own.
    run(afterDead(), true, done).Forget();
    int frames = 0;
    while (!afterDead().IsAfterDeadShown() && frames < 2000) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * 1000 / 60, 8000, 60);
    afterDead().HideAfterDeadShop();
    RunUntil(done, 2000);
    EXPECT_TRUE(done);
}

TEST_F(RunEndFlowTest, AResumedSequenceTakesItsOwnLockSoTheCountEndsBalanced) {
    const int locksBefore = uiLocks();
    bool done = false;
    auto run = [](solvane::UseCase_AfterDead& uc, bool& out) -> engine::Task<> {
        co_await uc.StartAfterDeadAsync(GameModeType::Normal, false, true);
        out = true;
    };
    run(afterDead(), done).Forget();
    // A second start while one runs does nothing.
    bool second = false;
    run(afterDead(), second).Forget();
    // The refused start returns without suspending, so its flag is set before any frame has run.
    EXPECT_TRUE(second);
    for (int i = 0; i < 2000 && !afterDead().IsAfterDeadShown(); ++i) Frame();
    afterDead().HideAfterDeadShop();
    RunUntil(done, 2000);
    EXPECT_TRUE(done);
    // The test took no lock itself, so an equal count means the sequence released exactly what it
    // took.
    EXPECT_EQ(uiLocks(), locksBefore);
}

TEST_F(RunEndFlowTest, AFailingSequenceReleasesTheRunEndsLocksShowsTheErrorAndReloads) {
    RecordedErrorDialog dialog;
    engine::ScopedService<solvane::IErrorWithInquiryUI> dialogSlot(dialog);
    struct Broken : solvane::fakes::NullAfterDeadDarken {
        // Throws from inside the running sequence, so the error has to be caught by whatever
        // started it.
        void Show() override { throw std::runtime_error("darkness failed"); }
    } broken;
    engine::ScopedService<solvane::IAfterDeadDarken> darkSlot(broken);
    const int locksBefore = uiLocks();
    doReturn().OnYouDead(true, true);
    // Kept only to compare addresses; the object may be gone once the loop ends, so it is not
    // dereferenced.
    solvane::Main* old = main;
    for (int i = 0; i < 300 && engine::Object::FindObjectOfType<solvane::Main>() == old; ++i)
        Frame();
    // Fatal on purpose, because the next line reads the first entry.
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0], "run-end-error-title/run-end-error-msg/");
    EXPECT_EQ(uiLocks(), locksBefore);
    EXPECT_EQ(solvane::RunEndUiLocks::Get().held(), 0);
    // The records stay as saved: the reloaded scene resumes the sequence.
    EXPECT_TRUE(cached().isAfterDead);
}

}  // namespace
