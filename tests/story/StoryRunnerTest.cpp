// The story player around a story (world, taps, speed, talk screen, stored key, waits for other
// screens, errors) and the flow and audio commands.
#include <string>

#include "StoryTestSupport.h"
#include "app/UIManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "presentation/AudioManager.h"
#include "presentation/BgmCtrl.h"
#include "save/ConfigData.h"
#include "story/commands/FlowCommands.h"

namespace solvane::storytest {
namespace {

using namespace events;

// Plays stories loaded from JSON text and checks what the player does around them: the world's
// stop and tap locks, the game speed, the talk screen's shows and hides, the stored story key and
// the flags. A test hands its document to Load, starts a story with PlayKey, which runs up to the
// first wait within the call, and then moves task time on with Frame or RunUntilDone. The audio
// tests build on the same fixture and run each music or effect command as a one-command story. The
// closing test leaves the story player aside and checks the tap locks that the bar's talk screen
// takes and gives back.
class StoryRunnerTest : public StoryTest {
protected:
    // With `wait` set, the story holds back until the stage display is gone. Without it the world
    // is already stopped when the call returns, which several tests rely on.
    engine::Task<> PlayKey(const std::string& key, bool wait = false) {
        return catalogue_->Play(key, false, wait);
    }
    // Usable only while the main object stands: after the scene teardown test sets main_ to null,
    // a call here would dereference a null pointer.
    World& world() { return *main_->world; }
};

TEST_F(StoryRunnerTest, WhileAStoryPlaysTheWorldStopsAtNormalSpeedAndAfterItTheChoiceReturns) {
    // The 0.1 s wait keeps the story pending after PlayKey returns, so the state in the middle of
    // a story can be examined before RunUntilDone ends it.
    Load(R"({"stories": [{"storyKey": "s", "hasFlag": false,
                          "events": {"class": "Wait", "second": 0.1}}]})");
    auto& speed = main_->useCase->switchGameSpeed;
    auto& config = save_->Get<ConfigData>(SaveRecordSlot::config);
    struct Case {
        GameSpeedType saved;
        float speedUp;
        GameSpeedType after;
    };
    // The three cases are a saved Fast with a speed-up value of 50, which comes back as Fast; a
    // saved Fast with a value of 0, which ends as Normal because there is no speed-up to return
    // to; and a saved Normal, which stays Normal whatever the value.
    for (const Case c : {Case{GameSpeedType::Fast, 50, GameSpeedType::Fast},
                         Case{GameSpeedType::Fast, 0, GameSpeedType::Normal},
                         Case{GameSpeedType::Normal, 50, GameSpeedType::Normal}}) {
        config.currentSpeedType = c.saved;
        speed.speedUpValue = c.speedUp;
        // Puts the saved choice in force before the story starts. In the first case the Normal
        // seen during play is therefore the story's doing and not a leftover.
        speed.ReflectSpeedUp(c.saved);
        // Tap locks are counted, not switched, so the check compares with the count before the
        // story: one more while it plays, the same again afterwards.
        const int locks = world().tapLockCount;
        engine::Task<> play = PlayKey("s");
        EXPECT_TRUE(world().IsStopped());
        EXPECT_EQ(world().tapLockCount, locks + 1);
        EXPECT_EQ(speed.currentSpeed, GameSpeedType::Normal);
        // The counters run on over all three rounds, so only their difference tells whether the
        // screen is up. In the second round it is 2 shows less 1 hide.
        EXPECT_EQ(ui_.talk->shows - ui_.talk->hides, 1);
        RunUntilDone(play);
        EXPECT_EQ(play.Status(), engine::TaskStatus::Succeeded);
        EXPECT_FALSE(world().IsStopped());
        EXPECT_EQ(world().tapLockCount, locks);
        EXPECT_EQ(speed.currentSpeed, c.after);
        EXPECT_EQ(ui_.talk->shows, ui_.talk->hides);
    }
    // The time scale is static and would carry over into later tests, so it is put back to 1 by
    // hand.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(StoryRunnerTest, AStoryWaitingForOtherScreensHasTheWorldStoppedAndUiInputFree) {
    Load(R"({"stories": [{"storyKey": "s", "hasFlag": false, "events": {"class": "EvLog",
                          "msg": "line"}}]})");
    // TalkRootUI reports this value from IsStageDispShown, which is what the story started with
    // `wait` holds back for.
    ui_.stageShown = true;
    UIManager uiManager;
    // The registry gets the address of a local object, so the pointer has to be cleared before the
    // test returns.
    Mgr::SetUI(&uiManager);
    engine::LogCapture log;
    engine::Task<> play = PlayKey("s", true);
    Frame();
    EXPECT_TRUE(world().IsStopped());
    EXPECT_EQ(uiManager.eventSystemLockCount, 1);  // locked while the stage display shows
    // The world is stopped already, yet no command has run: stopping comes before the wait for
    // other screens, not after it.
    EXPECT_FALSE(log.Contains("line"));
    ui_.stageShown = false;
    // Clearing stageShown does nothing by itself. The waiting task notices it only when a frame
    // runs, and only then gives the input lock back.
    Frame();
    Frame();
    EXPECT_EQ(uiManager.eventSystemLockCount, 0);
    RunUntilDone(play);
    EXPECT_TRUE(log.Contains("line"));
    Mgr::SetUI(nullptr);
}

TEST_F(StoryRunnerTest, ARestartableStoryKeepsItsKeyOnlyWhenAskedAndOnlyUntilItsEnd) {
    // The document marks the story as restartable in both rounds, so the only difference between
    // them is the `keep` argument.
    Load(R"({"stories": [{"storyKey": "r", "hasFlag": false, "restartOnSuspend": true,
                          "events": {"class": "Wait", "second": 0.1}}]})");
    auto* story = catalogue_->FindStoryAssets("r");
    for (const bool keep : {false, true}) {
        // PlayStoryAsync is called directly because PlayKey has no way to pass `keep`.
        engine::Task<bool> play = catalogue_->PlayStoryAsync(
            story, catalogue_->CreateEnvironment(EvTriggerType::Talk), false, keep);
        // Read while the 0.1 s wait is still pending: the key is stored from the start of the
        // story, so a game closed in the middle would find it in the cached record.
        EXPECT_EQ(cached().playingStoryKey, keep ? "r" : "");
        RunUntilDone(play);
        EXPECT_EQ(cached().playingStoryKey, "");
    }
}

TEST_F(StoryRunnerTest, ACancelEndsTheStoryNormallyAndAFailureIsPassedOnWithAllRestored) {
    // "loop" carries flag 2, which is Tutorial1, so that the end of the test can tell whether a
    // failed story was marked as played. The 100 s wait of "long" cannot run out by itself within
    // the few frames used here.
    Load(R"({"stories": [
        {"storyKey": "long", "hasFlag": false, "events": {"class": "Wait", "second": 100}},
        {"storyKey": "loop", "flag": 2, "events": {"class": "EvExecuteAnotherStory",
                                                    "storyKey": "loop2"}},
        {"storyKey": "loop2", "hasFlag": false, "events": {"class": "EvExecuteAnotherStory",
                                                           "storyKey": "loop"}}]})");
    // A runner cancelled before it ran does nothing.
    auto idle = std::make_shared<EvRunner>(nullptr, EvEnvironment{});
    idle->Cancel();
    // Cancelling does not count as finishing. hasFinished turns true only for a runner that was
    // played, as the second runner shows.
    EXPECT_FALSE(idle->hasFinished);

    // The runner is built by hand, because the test needs the object itself to cancel it; the
    // catalogue's Play returns only a task.
    auto runner = std::make_shared<EvRunner>(catalogue_->FindStoryAssets("long")->Events(),
                                             catalogue_->CreateEnvironment(EvTriggerType::Talk));
    engine::Task<> run = runner->PlayAsync();
    // The first frame leaves the story inside its wait, and the frame after Cancel lets the wait
    // notice it. The task then ends as Succeeded, so a caller awaiting it sees no exception.
    Frame();
    runner->Cancel();
    Frame();
    EXPECT_EQ(run.Status(), engine::TaskStatus::Succeeded);
    EXPECT_TRUE(runner->hasFinished);

    // Two stories that run each other: an error after 32 nested runs, nothing left changed.
    engine::Task<> loop = PlayKey("loop");
    RunUntilDone(loop);
    EXPECT_EQ(loop.Status(), engine::TaskStatus::Faulted);
    // The failure passes through each nested run on its way out, and the stop, the tap lock and
    // the talk screen must be given back all the same. A lock left over here would keep the world
    // from taking taps after the error.
    EXPECT_FALSE(catalogue_->IsRunning());
    EXPECT_FALSE(world().IsStopped());
    EXPECT_EQ(world().tapLockCount, 0);
    EXPECT_EQ(ui_.talk->shows, ui_.talk->hides);
    // A story that failed is not marked as played.
    EXPECT_TRUE(flags().IsFalse(FlagType::Tutorial1));
}

TEST_F(StoryRunnerTest, AStoryWhoseSceneIsTornDownEndsWithoutTouchingIt) {
    // The story has a flag this time. Marking it is the one effect that can still be observed once
    // the scene is gone.
    Load(R"({"stories": [{"storyKey": "s", "flag": 2, "events": {"class": "Wait",
                                                                "second": 0.1}}]})");
    engine::Task<> play = PlayKey("s");
    // A scene reload while the story waits: the catalogue, its player and the world go.
    engine::Object::DestroyImmediate(catalogue_->gameObject());
    // World, use cases and Main are components of this object and go with it. main_ is set to null
    // next because it would otherwise dangle.
    engine::Object::DestroyImmediate(host_);
    main_ = nullptr;
    RunUntilDone(play);
    EXPECT_EQ(play.Status(), engine::TaskStatus::Succeeded);
    // The save manager belongs to the fixture and not to the scene, so the flag can be written and
    // read after the teardown.
    EXPECT_TRUE(flags().IsTrue(FlagType::Tutorial1));  // the story did end
}

TEST_F(StoryRunnerTest, ATapWaitEndsWhenTheFingerThatTouchedIsLifted) {
    // The fixture's Frame runs just one phase of the task scheduler. Touches are injected here, so
    // the test takes whole engine steps instead.
    const auto step = [] { engine::Runtime::Step(1.0f / 60.0f); };
    engine::Task<> wait = Ev::WaitForTapAsync();
    step();
    // A lift of a finger that never touched down (for this wait) does not count.
    engine::Input::InjectTouch(1, {5, 5}, engine::TouchPhase::Ended);
    step();
    step();
    EXPECT_EQ(wait.Status(), engine::TaskStatus::Pending);
    // A new finger with its own id goes down during the wait. Touching alone leaves the wait
    // pending; it is the lift of this finger that ends it.
    engine::Input::InjectTouch(2, {5, 5}, engine::TouchPhase::Began);
    step();
    EXPECT_EQ(wait.Status(), engine::TaskStatus::Pending);
    engine::Input::InjectTouch(2, {5, 5}, engine::TouchPhase::Ended);
    step();
    step();
    EXPECT_EQ(wait.Status(), engine::TaskStatus::Succeeded);
}

TEST_F(StoryRunnerTest, FlowCommandsWaitRunOtherStoriesAndFireEvents) {
    // The seconds become whole milliseconds by cutting off, not rounding: 1.9999 s is 1999.9 ms
    // and gives 1999.
    EXPECT_EQ(Wait::Milliseconds(1.9999f), 1999);
    EXPECT_EQ(Wait::Milliseconds(0.25f), 250);
    int fired = 0;
    // Registers a function under the name that the "call" entry of an EvEngineEvent gives.
    // Arguments arrive as strings, so the JSON number 2 has to be turned back with stoi. The
    // lambda refers to a local, so it must not be called after the test body ends.
    catalogue_->calls["count"] = [&fired](const std::vector<std::string>& args) {
        fired += std::stoi(args.at(0));
    };
    // Of the two waits only the second holds the list up, since the first is marked isAsync. An
    // unknown story key and an EvExecuteEvent without any content are passed over, and the
    // commands after them still run.
    Load(R"({"stories": [
        {"storyKey": "set", "hasFlag": false, "events": {"class": "EvSet", "events": [
            {"class": "Wait", "second": 10, "isAsync": true},
            {"class": "Wait", "second": 2},
            {"class": "EvExecuteAnotherStory", "storyKey": "no-such-story"},
            {"class": "EvExecuteAnotherStory", "storyKey": "inner"},
            {"class": "EvEngineEvent", "executedEvent": [{"call": "count", "args": [2]}]},
            {"class": "EvExecuteEvent"},
            {"class": "EvLog", "msg": "set ended"}]}},
        {"storyKey": "inner", "flag": 3, "events": {"class": "EvLog", "msg": "inner line",
                                                    "isError": true}}]})");
    engine::LogCapture log;
    engine::Task<> play = PlayKey("set");
    float elapsed = 0;
    // The bound of 1000 frames, 10 s of task time, keeps a story that never ends from hanging the
    // test.
    for (int i = 0; i < 1000 && play.Status() == engine::TaskStatus::Pending; ++i) {
        Frame(0.01f);
        elapsed += 0.01f;
    }
    EXPECT_EQ(play.Status(), engine::TaskStatus::Succeeded);
    // About 2 s, the length of the plain wait. Had the detached 10 s wait been awaited as well,
    // the sum would be 12 s.
    EXPECT_NEAR(elapsed, 2.0f, 0.05f);
    EXPECT_TRUE(log.Contains("inner line"));
    EXPECT_TRUE(log.Contains("set ended"));
    // A count of one also shows that the unknown story key logged no error.
    EXPECT_EQ(log.Errors(), 1);  // the inner story's own error line
    EXPECT_EQ(fired, 2);
    // The inner story ran inline: not marked as played.
    EXPECT_TRUE(flags().IsFalse(static_cast<FlagType>(3)));
    // The detached wait still runs, holding its runner, and ends on its own.
    for (int i = 0; i < 900; ++i) Frame(0.01f);
}

// The bar as far as the music commands reach it.
struct BarPlace : IPlace {
    bool IsVisiting() const override { return true; }
    void SetIsVisiting(bool) override {}
    SoundPlayerPool* soundPlayer() const override { return nullptr; }
    std::string bgmKey() const override { return {}; }
    SoundPlayer* bgmPlayer() const override { return player; }
    engine::AudioMixerSnapshot* GetAudioMixerSnapShot() const override { return nullptr; }
    engine::GameObject* thisSceneObject() override { return nullptr; }
    PlaceType placeType() const override { return PlaceType::Bar; }
    IWorldCamera* GetPlaceCamera() const override { return nullptr; }
    // The interface returns a reference, so the empty list has to be a member that lives as long
    // as the place.
    const std::vector<TarvoUIType>& GetActiveTarvoUIsInThisPlace() const override { return uis; }
    void OnModeStart() override {}
    void OnPlaceEnter() override {}
    void OnPlaceExit() override {}
    void LockTap() override {}
    void UnlockTap() override {}
    void OnSamePlaceEnter() override {}
    // Set by the test and not owned here. The music commands reach it through bgmPlayer().
    SoundPlayer* player = nullptr;
    std::vector<TarvoUIType> uis;
};

// Adds an audio manager for global music and effects, and a BgmCtrl for the world's own tracks.
class StoryAudioTest : public StoryRunnerTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since it creates main_ and the world that the last
        // line of this method writes to.
        StoryRunnerTest::SetUp();
        audio_ = engine::GameObject::Create("audio")->AddComponent<AudioManager>();
        audio_->Setup();
        bgm_ = engine::GameObject::Create("bgm")->AddComponent<BgmCtrl>();
        bgm_->Setup(nullptr);
        main_->world->bgmCtrl = bgm_;
    }
    // Runs one command as a story of its own.
    void Run(const std::string& command) {
        // Load makes the new document the catalogue's only file, so one test can call Run many
        // times with the same key "a".
        Load(R"({"stories": [{"storyKey": "a", "hasFlag": false, "events": )" + command + "}]}");
        engine::Task<> play = PlayKey("a");
        RunUntilDone(play);
        // A failed ASSERT leaves only this helper, not the calling test, so the command is printed
        // to tell which one failed.
        ASSERT_EQ(play.Status(), engine::TaskStatus::Succeeded) << command;
    }
    AudioManager* audio_ = nullptr;
    BgmCtrl* bgm_ = nullptr;
};

TEST_F(StoryAudioTest, GlobalMusicStopsAtOnceBelowAHundredthAndFadesFromIt) {
    audio_->PlayBGM("bgm/sacred", true);
    // 0.005 lies below the limit of 0.01, so there is no fade: the player is silent and its clip
    // is gone as soon as the story ends.
    Run(R"({"class": "StopBgm", "global": true, "duration": 0.005})");
    EXPECT_FALSE(audio_->bgmPlayer->isPlaying());
    EXPECT_EQ(audio_->bgmPlayer->clip(), nullptr);

    audio_->PlayBGM("bgm/sacred", true);
    // Exactly 0.01 already counts as a fade. The command does not wait for it, so the story is
    // over while the music still plays.
    Run(R"({"class": "StopBgm", "global": true, "duration": 0.01})");
    EXPECT_TRUE(audio_->bgmPlayer->isPlaying());  // fading
    // RunUntilDone moves task time only. The tween has to be advanced separately, and 0.02 s more
    // than covers the 0.01 s fade.
    engine::Tweens::Update(0.02f, 0.02f);
    EXPECT_FALSE(audio_->bgmPlayer->isPlaying());

    // A stop ignores the key; a change to the clip that already plays leaves it where it is.
    audio_->PlayBGM("bgm/sacred", true);
    Run(R"({"class": "ChangeBgm", "global": true, "stop": true, "fadeOut": false,
            "key": "boss-secret", "resume": true, "boss": true})");
    EXPECT_FALSE(audio_->bgmPlayer->isPlaying());
    Run(R"({"class": "ChangeBgm", "key": "sacred"})");
    // The voice identifies the playback in progress. If it is the same after the second command,
    // the clip was not started again from its beginning.
    const auto voice = audio_->bgmPlayer->audioSource()->voice();
    EXPECT_TRUE(audio_->bgmPlayer->isPlaying());
    Run(R"({"class": "ChangeBgm", "key": "sacred"})");
    EXPECT_EQ(audio_->bgmPlayer->audioSource()->voice(), voice);
}

TEST_F(StoryAudioTest, PlaceMusicCommandsDriveTheBarsPlayerInTheBarAndTheWorldsTracksElsewhere) {
    BarPlace bar;
    bar.player = engine::GameObject::Create("barBgm")->AddComponent<SoundPlayer>();
    bar.player->Play(engine::AudioClip::Load("bgm/sacred"), 1, true, 1, 0);
    // The place is a local object. The use case must not be asked for it after the test, and the
    // second half replaces it with the world.
    main_->useCase->changePlace.currentPlace = &bar;
    Run(R"({"class": "StopBgm", "duration": 0})");
    EXPECT_FALSE(bar.player->isPlaying());
    // The world's tracks are untouched: in the bar, the command reaches only the bar's own player.
    EXPECT_FALSE(bgm_->IsStopped());
    Run(R"({"class": "ResumeBgm", "duration": 1})");
    // Playing resumes at once even with a duration of 1 s; nothing has to be advanced first.
    EXPECT_TRUE(bar.player->isPlaying());

    main_->useCase->changePlace.currentPlace = main_->world;
    Run(R"({"class": "StopBgm", "duration": 0})");
    EXPECT_TRUE(bgm_->IsStopped());
    // The bar's player, resumed above, goes on. With the world as the current place, the same
    // command stops only the world's tracks.
    EXPECT_TRUE(bar.player->isPlaying());
}

TEST_F(StoryAudioTest, AnEffectWithAllPlayersBusyIsDroppedAndTheStoryGoesOn) {
    const auto first = engine::AudioClip::Load("se/sword");
    // Fills each effect player with one known clip, so that a player taken over by the next effect
    // would show up as a changed clip.
    for (SoundPlayer* p : audio_->sePlayers) p->Play(first, 1, true, 1, 0);
    engine::LogCapture log;
    // The log line follows the effect in the same list, so it appears only if the dropped effect
    // neither failed nor held up the story.
    Run(R"({"class": "EvSet", "events": [{"class": "PlaySE", "clip": "se/heal"},
                                         {"class": "EvLog", "msg": "went on"}]})");
    EXPECT_TRUE(log.Contains("went on"));
    for (SoundPlayer* p : audio_->sePlayers) EXPECT_EQ(p->clip(), first);
    Run(R"({"class": "StopSE", "fadeOut": false})");
    for (SoundPlayer* p : audio_->sePlayers) EXPECT_FALSE(p->isPlaying());
    // With the players free again, the effect goes to the first one. PlaySound takes the bare key
    // "heal" where PlaySE takes the whole path "se/heal"; both name the same clip.
    Run(R"({"class": "PlaySound", "key": "heal"})");
    EXPECT_EQ(audio_->sePlayers[0]->clip(), engine::AudioClip::Load("se/heal"));
}

}  // namespace
}  // namespace solvane::storytest

namespace solvane::storytest {
namespace {

class BarTalkScreenTest : public StoryTest {};

TEST_F(BarTalkScreenTest, AShowLocksTheWorldAndTheBarAndAHideGivesBothBackWithThePanelHidden) {
    // A second World plays the bar's place, because it counts tap locks in the same way and can be
    // asked for them separately from the main one.
    auto* barPlace = engine::GameObject::Create("BarPlace")->AddComponent<World>();
    auto* go = engine::GameObject::Create("BarTalk");
    go->AddComponent<engine::Canvas>();
    auto* screen = go->AddComponent<BarTalkUI>();
    screen->statusUI =
        engine::GameObject::Create("Status", go->transform())->AddComponent<BarTalkStatusUI>();
    screen->SetupBar(main_);
    screen->bar = barPlace;
    // The panel starts out visible, so finding it hidden after the rounds is the screen's doing.
    EXPECT_TRUE(screen->statusUI->gameObject()->activeSelf());
    // The second round would reveal a lock that was not given back, or a screen that works only
    // once.
    for (int round = 0; round < 2; ++round) {
        screen->Show();
        EXPECT_TRUE(main_->world->IsTapLocked()) << round;
        EXPECT_TRUE(barPlace->IsTapLocked()) << round;
        screen->Hide();
        engine::Runtime::Step(0.02f);  // the hide's fade ends
        engine::Runtime::Step(0.02f);
        EXPECT_FALSE(main_->world->IsTapLocked()) << round;
        EXPECT_FALSE(barPlace->IsTapLocked()) << round;
        // Shown again without a soldier set: the panel stays hidden.
        EXPECT_FALSE(screen->statusUI->gameObject()->activeSelf()) << round;
    }
}

}  // namespace
}  // namespace solvane::storytest
