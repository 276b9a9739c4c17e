// The game start: the mode choice, the start-up task's order and its failures, the mode set-up,
// the platform services' start-up, the art-style choice and the credits.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/GameModeFactory.h"
#include "app/GameProgressValidator.h"
#include "app/MainParts.h"
#include "app/SessionManager.h"
#include "app/screens/WorldCamera.h"
#include "battle/DepthChecker.h"
#include "battle/Fighter.h"
#include "battle/HeadlessViews.h"
#include "battle/Params.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/TaskScheduler.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "masterdata/GameConfig.h"
#include "modes/IGameMode.h"
#include "platform/AnalyticsManager.h"
#include "platform/VendorManagers.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"

namespace {

using solvane::GameModeType;

// What happened, in order, across the fakes of one test.
std::vector<std::string>& Events() {
    // The list is shared by the whole process and outlives a test; the fixture's SetUp empties it,
    // or events of an earlier test would be found again.
    static std::vector<std::string> events;
    return events;
}
bool Has(const std::string& name) {
    for (const auto& e : Events())
        if (e == name) return true;
    return false;
}
// Gives the first occurrence, or -1 for an event that did not happen. On the right of a less-than
// check -1 fails, since no index is smaller, so a missing later event breaks an order check.
std::ptrdiff_t IndexOf(const std::string& name) {
    for (std::size_t i = 0; i < Events().size(); ++i)
        if (Events()[i] == name) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// A mode with fixed answers: costs are default values, and parameters and rewards come back
// unscaled. It records when it is loaded and started, and the two flags let a test make it refuse
// or throw.
struct FakeMode : solvane::IGameMode {
    explicit FakeMode(GameModeType t) : modeType(t) {}
    solvane::LevelCost CalcQuestCost(const solvane::QuestMaster&, int32_t, int32_t) const override {
        return {};
    }
    solvane::LevelCost CalcPowerUpCost(const solvane::PowerUpMaster&, int32_t,
                                       int32_t) const override {
        return {};
    }
    GameModeType type() const override { return modeType; }
    // The chara manager builds the soldiers' parameters through the mode.
    solvane::BigInteger CalcPlayerParam(const solvane::BigInteger& val, int32_t) const override {
        return val;
    }
    // The skills' values and the return bonus's quest coins come through the mode at every
    // mode start.
    solvane::BigInteger CalcPowerUpValue(int32_t first, int32_t, int32_t,
                                         solvane::PowerUpType) const override {
        return solvane::BigInteger(first);
    }
    solvane::BigInteger CalcQuestReward(double base, double, int32_t) const override {
        return solvane::BigInteger(base);
    }
    // Null until OnDataLoad has made the run data; the mode keeps ownership.
    solvane::OnePlayData* one() const override { return run.get(); }
    bool CheckValidation() override { return valid; }
    bool OnDataLoad(solvane::Main*, bool) override {
        Events().push_back("load:" + std::string(solvane::EnumName(modeType)));
        // A second load replaces the run data, so a pointer taken from one() before it no longer
        // holds.
        run = std::make_unique<solvane::OnePlayData>();
        return true;
    }
    bool OnStart(solvane::Main*) override {
        Events().push_back("mode-start");
        // The event is recorded before the throw, so a test can tell a failed start from one that
        // was not reached.
        if (throwOnStart) throw std::runtime_error("mode start failed");
        return true;
    }
    GameModeType modeType;
    bool valid = true;
    bool throwOnStart = false;
    std::unique_ptr<solvane::OnePlayData> run;
};

// Makes fake modes; the event modes refuse unless told otherwise.
struct FakeFactory : solvane::GameModeFactory {
    std::unique_ptr<solvane::IGameMode> Create(solvane::Main*, GameModeType type,
                                               int eventId) override {
        auto mode = std::make_unique<FakeMode>(type);
        // For the two labyrinth types validity depends on the event id: -1 makes the mode refuse,
        // 0 or more lets it run. Other types accept any id.
        mode->valid = !(type == GameModeType::Labyrinth || type == GameModeType::LabyrinthBoss) ||
                      eventId >= 0;
        mode->throwOnStart = throwOnStart;
        // A borrowed pointer: the caller gets ownership of the mode, so this is good only as long
        // as that mode lives.
        last = mode.get();
        return mode;
    }
    FakeMode* last = nullptr;
    bool throwOnStart = false;
};

struct FakeArtStyle : solvane::ISelectArtStyleUI {
    void Setup(std::function<void(int)> cb) override { onSelected = std::move(cb); }
    void CreateElieObject() override {}
    void Show() override {
        Events().push_back("art-style");
        // Set before the callback runs, because the callback may hide the screen; the other way
        // round, the screen would end up shown after its answer. With autoAnswer on, Setup must
        // have stored a callback first.
        shown = true;
        if (autoAnswer) onSelected(0);
    }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    std::function<void(int)> onSelected;
    bool shown = false;
    bool autoAnswer = false;
};

struct FakePrivacy : solvane::ModalScreen {
    void Show() override {
        Events().push_back("privacy");
        // There is no callback here, the state is the answer. With autoAnswer on, the screen is
        // never seen as shown, so code that waits for it to close can go on at once.
        shown = !autoAnswer;
    }
    bool IsShown() const override { return shown; }
    bool shown = false;
    bool autoAnswer = false;
};

struct FakeUI : solvane::SolvaneUI {
    void Setup(solvane::Main*) override {}
    void SetupTalkScreens(solvane::Main*) override {}
    void OnUpdate() override {}
    void OnIndicatorLowUpdate() override {}
    void LockStageDisp() override {}
    void ShowLoading() override {}
    solvane::ISelectArtStyleUI* selectArtStyleUI() override { return &artStyle; }
    solvane::ModalScreen* privacyPolicyUI() override { return &privacy; }
    // This call is recorded as the event "start", the mark the order check uses for the game's
    // start between the art style and the privacy policy.
    void CheckAllStageDisp() override { Events().push_back("start"); }
    void ShowDefendHud(bool defend) override { defendHud = defend; }
    void DestroyAllTalkCharaViews() override { ++talkViewsDropped; }
    FakeArtStyle artStyle;
    FakePrivacy privacy;
    bool defendHud = false;
    int talkViewsDropped = 0;
};

struct FakeStory : solvane::Story {
    void Setup(solvane::Main*) override {}
    // Ends without waiting for a frame, so a story adds no delay to the start-up; the trigger's
    // name goes into the event.
    engine::Task<bool> PlayNextStoryAsync(solvane::Main*, solvane::EvTriggerType trigger,
                                          bool) override {
        Events().push_back("story:" + std::string(solvane::EnumName(trigger)));
        co_return false;
    }
};

// Counts the camera moves the depth checker passes on to its display.
struct CountingDisplay : solvane::IDepthDisplay {
    void UpdateUI(int32_t) override {}
    void UpdateCurrentDepth(int32_t) override { ++moved; }
    int moved = 0;
};
struct CountingDepth : solvane::DepthChecker {
    // The base class gets a pointer to this object's own member, so a copy would still report to
    // the first object's display.
    CountingDepth() { depthDisplay = &display; }
    CountingDisplay display;
};

struct StillCamera : solvane::IDraggableCamera {
    void OnUpdate() override {}
    void SetDraggable(bool) override {}
    void SetOrthographicSize(float) override {}
    void SetX(float) override {}
    float offsetX() const override { return 0; }
    float GetX() const override { return 0; }
};

// The main scene with the fakes above wired in.
class StartUpTest : public AppTest {
protected:
    void SetUp() override {
        // The base set-up comes first, and the factory and scene builder are in place before a
        // test loads the scene, because the start-up uses them as soon as it runs.
        AppTest::SetUp();
        Events().clear();
        engine::Service<solvane::GameModeFactory>::Set(&factory);
        Rewire();
    }
    void TearDown() override {
        // The service holds a pointer to a member of this fixture, so it is cleared before the
        // fixture goes away.
        engine::Service<solvane::GameModeFactory>::Clear(&factory);
        AppTest::TearDown();
    }
    // The scene builder of the next loads gives Main these fakes.
    void Rewire() {
        // The builder runs again at each load and hands out the same fakes, so their counters go
        // on across a reload. It captures the fixture by pointer and may run only while the
        // fixture lives.
        engine::SceneManager::RegisterScene("Main", [this] {
            // The real scene is built first, since the lookup on the next line has to find the
            // Main it creates; the fakes then take the place of its parts.
            solvane::BuildMainScene();
            auto* main = engine::Object::FindObjectOfType<solvane::Main>();
            main->ui = &ui;
            main->story = &story;
            main->depthChecker = &depth_;
            main->draggableCam = &camera_;
        });
    }
    // Runs frames until the game has started (or the limit).
    static bool RunUntilStarted(solvane::Main* main, int limit = 200) {
        // The state is checked before each frame and once more after the last one, so a start in
        // the final frame still counts. The limit turns a start-up that hangs into a failed
        // assertion.
        for (int i = 0; i < limit; ++i) {
            if (main->useCase->startGame.isStartGame) return true;
            Frame();
        }
        return main->useCase->startGame.isStartGame;
    }
    // A fresh scene on the same registry (a second start of the game in the same process).
    solvane::Main* Reload() {
        // A frame is run between the load and the lookup. Callers must go on with the returned
        // pointer and drop the Main of the scene before.
        engine::SceneManager::LoadScene("Main");
        Frame();
        return engine::Object::FindObjectOfType<solvane::Main>();
    }

    FakeFactory factory;
    FakeUI ui;
    FakeStory story;
    CountingDepth depth_;
    StillCamera camera_;
};

solvane::SaveManager& Save() {
    return solvane::Mgr::Save();
}
template <class T>
T& Record(solvane::SaveRecordSlot slot) {
    // A reference into the save manager, not a copy: what a test writes here is what the game
    // reads. T has to be the type kept in that slot.
    return Save().Get<T>(slot);
}

// The screens are answered by hand here, so the start-up can be watched while it waits at each
// one.
TEST_F(StartUpTest, FirstLaunchAsksTheArtStyleThenStartsThenShowsThePrivacyPolicyThenTheStory) {
    solvane::Main* main = LoadMainScene();
    ASSERT_NE(main, nullptr);
    // Waits at most 30 frames, so a question that never comes fails the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 30 && !ui.artStyle.IsShown(); ++i) Frame();
    ASSERT_TRUE(ui.artStyle.IsShown()) << "the art style is asked before the game starts";
    EXPECT_TRUE(main->world->IsStopped());
    EXPECT_FALSE(main->useCase->startGame.isStartGame);
    // Calls the callback that the start-up stored in Setup, as a choice on the screen would; the 1
    // is looked up in the config record further down.
    ui.artStyle.onSelected(1);
    for (int i = 0; i < 30 && !ui.privacy.IsShown(); ++i) Frame();
    ASSERT_TRUE(ui.privacy.IsShown());
    EXPECT_TRUE(main->world->IsStopped());
    // Closing the policy is just this flag: the start-up sees that the screen is no longer shown.
    ui.privacy.shown = false;
    ASSERT_TRUE(RunUntilStarted(main, 200));

    const std::vector<std::string> order = {"load:Normal",    "art-style",       "start",
                                            "privacy",        "story:GameStart", "mode-start",
                                            "story:ModeStart"};
    // Neighbours are compared in pairs, so other events may lie between them, but each one must
    // come after the one before it.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(IndexOf(order[i - 1]), IndexOf(order[i])) << order[i - 1] << " < " << order[i];
    EXPECT_FALSE(main->world->IsStopped()) << "the start-up's lock is released";
    EXPECT_EQ(
        static_cast<int>(Record<solvane::ConfigData>(solvane::SaveRecordSlot::config).elieArtStyle),
        1);
    EXPECT_TRUE(Record<solvane::PlayData>(solvane::SaveRecordSlot::play)
                    .flag.IsTrue(solvane::FlagType::FirstLaunch));
    EXPECT_EQ(depth_.display.moved, 1) << "the camera-moved event is raised once per set-up";
    EXPECT_EQ(solvane::SessionData::Current().CurrentModeType(), GameModeType::Normal);
    // The requested mode is used up by the set-up; left in place, it would win over a stored run
    // at the next choice.
    EXPECT_EQ(solvane::SessionData::Current().nextModeType, GameModeType::None);

    // The next start of the process asks neither again and goes straight to play.
    Events().clear();
    // The first launch has left its flag in the save record, which lives on across the reload.
    // With neither question to wait for, 60 frames are enough.
    main = Reload();
    ASSERT_TRUE(RunUntilStarted(main, 60)) << testing::PrintToString(Events());
    EXPECT_FALSE(Has("art-style"));
    EXPECT_FALSE(Has("privacy"));
    EXPECT_TRUE(Has("story:GameStart"));
    // The same display serves both scenes, so the second set-up brings the count from 1 to 2.
    EXPECT_EQ(depth_.display.moved, 2);
}

TEST_F(StartUpTest, ModeChoicePrecedence) {
    solvane::Main* main = LoadMainScene();
    ASSERT_NE(main, nullptr);
    auto& session = solvane::SessionData::Current();
    auto& cached = Record<solvane::CachedData>(solvane::SaveRecordSlot::cache);
    auto& play = Record<solvane::PlayData>(solvane::SaveRecordSlot::play);
    struct Case {
        const char* name;
        GameModeType requested;
        int storedEvent;  // 0: resumable labyrinth, 1: not resumable, 77: no such event
        GameModeType stored;
        bool hardUnlocked;
        GameModeType expected;
        int eventAfter;  // the cached event id afterwards
    };
    // The rows go down the precedence: request, resumable event, stored mode, hard mode, normal.
    // The stored mode does not depend on the unlock flag: stored Hard gives Hard with the flag
    // off, and stored Normal stays Normal with it on. The flag decides only where nothing is
    // stored.
    const Case cases[] = {
        {"requested wins over a stored event", GameModeType::Defender, 0, GameModeType::Hard, true,
         GameModeType::Defender, 0},
        {"a resumable stored event", GameModeType::None, 0, GameModeType::Hard, true,
         GameModeType::Labyrinth, 0},
        {"an event that cannot resume falls back to the stored mode", GameModeType::None, 1,
         GameModeType::Hard, false, GameModeType::Hard, -1},
        {"a missing event falls back to the stored mode", GameModeType::None, 77,
         GameModeType::Normal, true, GameModeType::Normal, -1},
        {"no stored run and hard unlocked", GameModeType::None, -1, GameModeType::None, true,
         GameModeType::Hard, -1},
        {"no stored run", GameModeType::None, -1, GameModeType::None, false, GameModeType::Normal,
         -1},
    };
    for (const Case& c : cases) {
        // The call under test leaves its choice in the session, so each case starts from a reset
        // one.
        session.Initialize();
        session.nextModeType = c.requested;
        cached.currentEventId = c.storedEvent;
        cached.currentMode = c.stored;
        if (c.hardUnlocked)
            play.flag.SetOn(solvane::FlagType::HardUnlocked);
        else
            play.flag.SetOff(solvane::FlagType::HardUnlocked);
        // Made anew for each case, so that a warning from an earlier case is not counted again.
        engine::LogCapture log;
        EXPECT_EQ(main->useCase->startGame.CheckNextGameMode(), c.expected) << c.name;
        EXPECT_EQ(session.nextModeType, c.expected) << c.name << ": the choice stays";
        // An event that cannot go on is dropped from the cache as -1. A request, as in the first
        // row, leaves the stored event 0 alone.
        EXPECT_EQ(static_cast<int>(cached.currentEventId), c.eventAfter) << c.name;
        // A warning is due when the stored event was looked at and rejected. In this table that
        // means 1 and 77; 0 can resume and -1 stands for no event.
        const bool dropped = c.requested == GameModeType::None && c.storedEvent > 0;
        bool warned = false;
        for (const auto& line : log.Lines())
            warned = warned || line.text.find("eventId は存在しない") != std::string::npos;
        EXPECT_EQ(warned, dropped) << c.name;
        // Resuming must also carry the event over into the session, not just pick the labyrinth
        // mode.
        if (c.requested == GameModeType::None && c.storedEvent == 0) {
            EXPECT_EQ(static_cast<int>(session.currentEventIndex), 0) << c.name;
        }
    }
}

TEST_F(StartUpTest, AnEventModeThatRefusesStartsNormalAndEndsTheEvent) {
    // Both screens answer themselves, so the start-up can run through inside LoadMain without a
    // test driving it; the assertion below relies on that.
    ui.artStyle.autoAnswer = ui.privacy.autoAnswer = true;
    solvane::Main* main = LoadMain();
    ASSERT_TRUE(main && main->useCase->startGame.isStartGame);
    auto& session = solvane::SessionData::Current();
    session.currentEventIndex = -1;  // the labyrinth refuses an event id outside the table
    bool firstLoad = false;
    // A coroutine is needed to await the set-up. It takes what it needs as parameters and writes
    // the result through a reference, so the target variable must outlive the frames run below.
    auto setup = [](solvane::UseCase_StartGame& start, bool& out) -> engine::Task<> {
        out = co_await start.SetupAndChangeGameModeAsync(GameModeType::Labyrinth, false);
    };
    // Forget does not wait for the result; the 20 frames after it give the set-up time to finish.
    setup(main->useCase->startGame, firstLoad).Forget();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(firstLoad);
    // Labyrinth was asked for, but the fake refused the event id -1. The set-up must then end in
    // Normal, in the session and in the world alike, with the event closed.
    EXPECT_EQ(session.CurrentModeType(), GameModeType::Normal);
    EXPECT_FALSE(session.IsInEvent());
    ASSERT_NE(main->world->currentMode, nullptr);
    EXPECT_EQ(main->world->currentMode->type(), GameModeType::Normal);

    // Defender shows the defence HUD; any other mode the normal one.
    auto defender = [](solvane::UseCase_StartGame& start) -> engine::Task<> {
        co_await start.SetupAndChangeGameModeAsync(GameModeType::Defender, false);
    };
    // The HUD flag is checked before the change too, so that the true below can only come from the
    // Defender set-up.
    EXPECT_FALSE(ui.defendHud);
    defender(main->useCase->startGame).Forget();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(ui.defendHud);
    EXPECT_EQ(main->world->currentMode->type(), GameModeType::Defender);
    EXPECT_GE(ui.talkViewsDropped, 1) << "a later set-up drops the talk screen's views";
}

TEST_F(StartUpTest, AnExceptionAfterTheFirstWaitReleasesTheLockAndReachesTheFatalErrorFlow) {
    // The factory copies this flag into a mode when it creates it, so it has to be set before the
    // scene is loaded.
    factory.throwOnStart = true;
    engine::LogCapture log;
    solvane::Main* main = LoadMainScene();
    ASSERT_NE(main, nullptr);
    for (int i = 0; i < 30 && !ui.artStyle.IsShown(); ++i) Frame();
    ASSERT_TRUE(ui.artStyle.IsShown());
    ui.artStyle.onSelected(0);
    for (int i = 0; i < 30 && !ui.privacy.IsShown(); ++i) Frame();
    ui.privacy.shown = false;
    // A fixed number of frames, because the started state that RunUntilStarted waits for must not
    // be reached here.
    for (int i = 0; i < 120; ++i) Frame();
    // Shows that the start-up got as far as the throwing call, so the checks below are about that
    // failure and not an earlier stop.
    ASSERT_TRUE(Has("mode-start"));
    EXPECT_FALSE(main->useCase->startGame.isStartGame);
    EXPECT_TRUE(main->world->allLocks.empty()) << "the world lock is released";
    // The text of the exception must arrive in the fatal-error message, though the start-up runs
    // as a task and no caller is there to catch it.
    EXPECT_NE(main->useCase->handleFatalError.lastMessage.find("mode start failed"),
              std::string::npos);
}

TEST_F(StartUpTest, AnInterruptedBossFightComesBack) {
    solvane::ConsoleBattleView bossView;
    solvane::ConsoleBattleView heroView;
    solvane::Fighter boss(&bossView);
    solvane::Fighter hero(&heroView);
    solvane::Params params;
    boss.param = &params;
    hero.x = 4.0f;
    struct Case {
        const char* name;
        int defeated, fighting;
        double hp;
        float savedX;
        float startX;
        bool restored;
        float expectedX;
    };
    // The hero stands at 4. A saved 9 is ahead of him and is kept; a saved 2 is behind, so the
    // boss comes back at 4 + 1.3 = 5.3. A saved -1 means no position: x stays 7, but the hit
    // points still return. In the last row the defeated index has caught up with the fighting one,
    // 3 and 3.
    const Case cases[] = {
        {"saved ahead of the hero", 2, 3, 500, 9.0f, 7.0f, true, 9.0f},
        {"saved behind the hero comes 1.3 ahead", 2, 3, 500, 2.0f, 7.0f, true, 5.3f},
        {"no saved position keeps x", 2, 3, 500, -1.0f, 7.0f, true, 7.0f},
        {"no hit points: nothing", 2, 3, 0, 9.0f, 7.0f, false, 7.0f},
        {"the boss was already defeated: nothing", 3, 3, 500, 9.0f, 7.0f, false, 7.0f},
    };
    for (const Case& c : cases) {
        solvane::DungeonData dungeon;
        dungeon.defeatBossIndex = c.defeated;
        dungeon.currentBossHpIndex = c.fighting;
        dungeon.currentBossHp = solvane::BigInteger(c.hp);
        dungeon.currentBossX = c.savedX;
        boss.x = c.startX;
        // A start value of 42 tells an untouched boss from a restored one, which has the saved
        // 500.
        boss.SetHp(solvane::BigInteger(42));
        solvane::UseCase_StartGame::RestoreInterruptedBoss(dungeon, &boss, &hero);
        EXPECT_FLOAT_EQ(boss.x, c.expectedX) << c.name;
        // Compares two truths: the boss has 500 exactly in the cases that expect a restore.
        EXPECT_EQ(boss.hp == solvane::BigInteger(500), c.restored) << c.name;
    }
}

TEST_F(StartUpTest, ProgressRepairTurnsOnWhatTheProgressImplies) {
    ui.artStyle.autoAnswer = ui.privacy.autoAnswer = true;
    solvane::Main* main = LoadMain();
    ASSERT_TRUE(main && main->useCase->startGame.isStartGame);
    auto& play = Record<solvane::PlayData>(solvane::SaveRecordSlot::play);
    auto& bar = Record<solvane::BarData>(solvane::SaveRecordSlot::bar);
    using F = solvane::FlagType;
    struct Case {
        const char* name;
        double maxDepth;
        bool dynamicTutorialDone;
        bool menusOn, levelUpOn;
    };
    // The limit lies between 30 and 31. The third row shows that the step's own flag holds back
    // only the level-up tutorial; the menus are still unlocked.
    const Case cases[] = {
        {"depth 30 is shallow", 30, false, false, false},
        {"depth 31 unlocks the menus and the level-up tutorial", 31, false, true, true},
        {"the tutorial step ran once already", 31, true, true, false},
    };
    for (const Case& c : cases) {
        // The flags are cleared for each case, so what is on afterwards was turned on by Validate.
        // The stats are renewed as well, to keep the last case's depth out.
        for (F f : {F::UnlockMenuShop, F::UnlockMenuQuest, F::Tutorial_LevelUp, F::DinamicTutorial})
            play.flag.SetOff(f);
        if (c.dynamicTutorialDone) play.flag.SetOn(F::DinamicTutorial);
        play.playStats = solvane::PlayStatsData();
        play.playStats.UpdateMaxValue(solvane::PlayStatsCategory::MaxDepth, c.maxDepth);
        solvane::GameProgressValidator::Validate(main);
        EXPECT_EQ(play.flag.IsTrue(F::UnlockMenuShop), c.menusOn) << c.name;
        EXPECT_EQ(play.flag.IsTrue(F::UnlockMenuQuest), c.menusOn) << c.name;
        EXPECT_EQ(play.flag.IsTrue(F::Tutorial_LevelUp), c.levelUpOn) << c.name;
        // This flag is on after Validate in each case, even at depth 30 where nothing was
        // unlocked.
        EXPECT_TRUE(play.flag.IsTrue(F::DinamicTutorial)) << c.name;
    }

    // Event 2's main goal is held at 0 at every start; at 0 nothing is logged.
    if (play.eventId2data.size() < 3) play.eventId2data.resize(3);
    // Goal 5 is put back to 0 and logged, while 0 stays 0 without a log line. The capture is made
    // inside the loop, so the first round's line does not count in the second.
    for (int goal : {5, 0}) {
        play.eventId2data[2].mainGoalIndex = goal;
        engine::LogCapture log;
        solvane::GameProgressValidator::Validate(main);
        EXPECT_EQ(static_cast<int>(play.eventId2data[2].mainGoalIndex), 0);
        bool logged = false;
        for (const auto& line : log.Lines())
            logged = logged || line.text.find("AsmodeusLangugeError") != std::string::npos;
        EXPECT_EQ(logged, goal > 0) << goal;
    }

    // The first recruit turns the bar's ad recruiting on once.
    play.flag.SetOn(F::FirstRecruit);
    // The value -1 stands for recruiting not yet turned on, and Validate makes it 0. A value
    // already counting, such as 1234, must stay, or each start would cut the wait short.
    bar.adsRecruitCoolMsecs = -1;
    solvane::GameProgressValidator::Validate(main);
    EXPECT_EQ(static_cast<int>(bar.adsRecruitCoolMsecs), 0);
    bar.adsRecruitCoolMsecs = 1234;
    solvane::GameProgressValidator::Validate(main);
    EXPECT_EQ(static_cast<int>(bar.adsRecruitCoolMsecs), 1234);
}

TEST_F(StartUpTest, PlatformServicesStartOncePerProcess) {
    ui.artStyle.autoAnswer = ui.privacy.autoAnswer = true;
    solvane::Main* main = LoadMain();
    ASSERT_TRUE(main && main->useCase->startGame.isStartGame);
    auto& notification = solvane::Mgr::Notification();
    auto& ads = solvane::Mgr::Ads();
    auto& attribution = solvane::Mgr::Attribution();
    auto& services = solvane::Mgr::GameServices();
    EXPECT_EQ(solvane::Mgr::currentExLibState(), solvane::Mgr::SetupStatus::Setup);
    EXPECT_EQ(notification.channelId, "SolvaneChannelId");
    // The counters sit in the managers, so a second initialization would show up as 2.
    EXPECT_EQ(notification.initializeCount, 1);
    EXPECT_EQ(ads.initializeCount, 1);
    EXPECT_EQ(solvane::Mgr::IAP().initializeCount, 1);
    EXPECT_EQ(attribution.connectCount, 1);
    // Started with no forced sandbox: the sandbox only because this is a development build.
    const solvane::GameConfig* config = solvane::Mgr::ConfigOrNull();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(attribution.sandbox, config->development);
    EXPECT_EQ(services.signInCount, 1);

    // A second scene load finds the services started.
    main = Reload();
    ASSERT_TRUE(RunUntilStarted(main, 60));
    // The managers and the set-up state outlive the scene, so the new scene's start-up must leave
    // the counts at 1.
    EXPECT_EQ(notification.initializeCount, 1);
    EXPECT_EQ(ads.initializeCount, 1);
    EXPECT_EQ(services.signInCount, 1);

    // A set-up that failed is not tried again either.
    for (auto state : {solvane::Mgr::SetupStatus::Failed, solvane::Mgr::SetupStatus::InSetup}) {
        solvane::Mgr::SetCurrentExLibState(state);
        main->useCase->setupExLibrary.SetupLibrariesAsync().Forget();
        for (int i = 0; i < 6; ++i) Frame();
        EXPECT_EQ(notification.initializeCount, 1);
    }

    // With the automatic sign-in off, everything but the game services starts.
    solvane::Mgr::SetCurrentExLibState(solvane::Mgr::SetupStatus::NotSetup);
    Record<solvane::ConfigData>(solvane::SaveRecordSlot::config).autoLogin = false;
    main->useCase->setupExLibrary.SetupLibrariesAsync().Forget();
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(notification.initializeCount, 2);
    EXPECT_EQ(attribution.connectCount, 2);
    EXPECT_EQ(services.signInCount, 1);
    // Leaving out the sign-in is not a failure; the state still ends at Setup.
    EXPECT_EQ(solvane::Mgr::currentExLibState(), solvane::Mgr::SetupStatus::Setup);
}

// Screens that fail while they are shown.
struct ThrowingArtStyle : FakeArtStyle {
    // Throws in the middle of a plain call, before any wait, so the task is already faulted when
    // the caller gets it.
    void CreateElieObject() override { throw std::runtime_error("no previews"); }
};
struct ThrowingStaffRoll : solvane::IStaffRollUI {
    void SetBackground(bool) override {}
    engine::Task<> ShowAsync() override {
        // The wait moves the throw to a later frame. ShowCreditAsync has returned by then, which
        // lets the test see the world stopped while the roll is still running.
        co_await engine::Tasks::Yield();
        throw std::runtime_error("staff roll failed");
    }
};
struct FailingScreensUI : FakeUI {
    solvane::ISelectArtStyleUI* selectArtStyleUI() override { return &throwingArt; }
    solvane::IStaffRollUI* staffRollUI() override { return &roll; }
    ThrowingArtStyle throwingArt;
    ThrowingStaffRoll roll;
};

TEST_F(StartUpTest, ArtStyleAndCreditsLetTheWorldRunAgainAfterAFailure) {
    ui.artStyle.autoAnswer = ui.privacy.autoAnswer = true;
    solvane::Main* main = LoadMain();
    ASSERT_TRUE(main && main->useCase->startGame.isStartGame);
    FailingScreensUI failing;
    // From here Main points at a local object, so the fixture's own UI must be put back before the
    // test ends.
    main->ui = &failing;
    auto art = main->useCase->selectArtStyle.ShowSelectEleiAsync();
    // No frame has run since the call, so the failure and the release of the world both happen
    // within it.
    EXPECT_EQ(art.Status(), engine::TaskStatus::Faulted);
    EXPECT_FALSE(main->world->stop);
    auto credits = main->useCase->option.ShowCreditAsync();
    EXPECT_TRUE(main->world->stop) << "the battle stands still while the roll runs";
    // The frames let the roll resume after its wait, throw, and pass the exception on to the
    // credits task.
    Frame();
    Frame();
    EXPECT_EQ(credits.Status(), engine::TaskStatus::Faulted);
    EXPECT_FALSE(main->world->stop);
    main->ui = &ui;

    // A choice from the options is stored and drops the talk screen's views.
    const int dropped = ui.talkViewsDropped;
    main->useCase->selectArtStyle.SelectedElei(1);
    EXPECT_EQ(
        static_cast<int>(Record<solvane::ConfigData>(solvane::SaveRecordSlot::config).elieArtStyle),
        1);
    EXPECT_EQ(ui.talkViewsDropped, dropped + 1);
}

}  // namespace
