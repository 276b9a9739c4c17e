// Moving between the world and the bar, and the tutorial pamphlets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/ActionsFixture.h"
#include "app/MainParts.h"
#include "app/screens/ActionScreens.h"
#include "app/usecases/UseCase_ChangePlace.h"
#include "app/usecases/UseCase_ViewTutorial.h"
#include "battle/GameTime.h"
#include "engine/tween/Tween.h"
#include "presentation/SoundPlayer.h"
#include "save/CachedData.h"

namespace solvane::testing_actions {
namespace {

// The bar as the place change sees it.
class FakeBar : public engine::Behaviour, public IPlace {
public:
    bool IsVisiting() const override { return visiting; }
    void SetIsVisiting(bool v) override { visiting = v; }
    // Null until the fixture gives the bar a player; the place change moves this object around in
    // the hierarchy.
    SoundPlayerPool* soundPlayer() const override { return sound; }
    std::string bgmKey() const override { return {}; }
    SoundPlayer* bgmPlayer() const override { return nullptr; }
    engine::AudioMixerSnapshot* GetAudioMixerSnapShot() const override { return nullptr; }
    engine::GameObject* thisSceneObject() override { return gameObject(); }
    PlaceType placeType() const override { return PlaceType::Bar; }
    IWorldCamera* GetPlaceCamera() const override { return nullptr; }
    const std::vector<TarvoUIType>& GetActiveTarvoUIsInThisPlace() const override { return ui; }
    void OnModeStart() override {}
    // Enter, exit and a repeated entry are logged under different words, so a test can tell a new
    // visit from a second request for the same place.
    void OnPlaceEnter() override { events.push_back("enter"); }
    void OnPlaceExit() override { events.push_back("exit"); }
    void LockTap() override {}
    void UnlockTap() override {}
    void OnSamePlaceEnter() override { events.push_back("same"); }

    bool visiting = false;
    SoundPlayerPool* sound = nullptr;
    std::vector<TarvoUIType> ui;
    std::vector<std::string> events;
};

struct StoryAt : StoryAsset {
    bool RestartOnSuspend() const override { return true; }
    // The key that must be found in the cached data while the story plays.
    std::string key() const override { return "story-bar-first"; }
};

struct Stories : Story {
    void Setup(Main*) override {}
    bool IsRunning() const override { return running; }
    // Answers only for the entry trigger with index 1, which is what entering the bar asks for.
    // Any other trigger or index gets null, meaning there is no story to play.
    StoryAsset* ChooseWithPriority(EvTriggerType trigger, int32_t index) override {
        return trigger == EvTriggerType::OnPlaceEnter && index == 1 ? &bar : nullptr;
    }
    // Records the saved key and the world's stop state from inside the story, because both are
    // undone once it ends. It finishes without waiting, so the test can check the result right
    // after the place change.
    engine::Task<> Play(StoryAsset&, bool, bool) override {
        ++played;
        keyWhilePlaying = Mgr::Save().Get<CachedData>(SaveRecordSlot::cache).playingStoryKey;
        stoppedWhilePlaying = world && world->IsStopped();
        co_return;
    }
    bool running = false;
    int played = 0;
    std::string keyWhilePlaying;
    bool stoppedWhilePlaying = false;
    World* world = nullptr;
    StoryAt bar;
};

class PlacesTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        // The player sits under the bar and the bar under the root. The sound test depends on
        // these levels, as it follows the player from one parent to the other.
        root_ = engine::GameObject::Create("PlaceRoot")->AddComponent<PlaceRoot>();
        bar_ = engine::GameObject::Create("Bar", root_->transform())->AddComponent<FakeBar>();
        bar_->sound = engine::GameObject::Create("BarSound", bar_->transform())
                          ->AddComponent<SoundPlayerPool>();
        root_->world = world;
        root_->bar = bar_;
        main_.placeRoot = root_;
        stories_.world = world;
        main_.story = &stories_;
        // Comes last, after the root, the bar and the story have been put into main_.
        places_.Setup(&main_);
    }
    PlaceRoot* root_ = nullptr;
    FakeBar* bar_ = nullptr;
    Stories stories_;
    UseCase_ChangePlace places_;
};

TEST_F(PlacesTest, TheBarTwiceCallsItsSamePlaceHandlerAndTheWorldIsLeftOnlyByBackToWorld) {
    EXPECT_EQ(places_.currentPlaceType(), PlaceType::World);
    places_.ChangeAnotherPlace(PlaceType::Bar);
    EXPECT_EQ(places_.currentPlaceType(), PlaceType::Bar);
    EXPECT_TRUE(bar_->visiting);
    EXPECT_FALSE(world->IsVisiting());
    // Asking for the bar while in it logs "same" and not a second "enter".
    places_.ChangeAnotherPlace(PlaceType::Bar);
    EXPECT_EQ(bar_->events, (std::vector<std::string>{"enter", "same"}));
    // This request is dropped: the event count stays at 2, so the bar does not get an exit call
    // either. Only BackToWorld leaves it.
    places_.ChangeAnotherPlace(PlaceType::World);
    EXPECT_EQ(places_.currentPlaceType(), PlaceType::Bar) << "the world is not entered this way";
    EXPECT_EQ(bar_->events.size(), 2u);
    places_.BackToWorld();
    EXPECT_EQ(places_.currentPlaceType(), PlaceType::World);
    EXPECT_FALSE(bar_->gameObject()->activeSelf());
}

TEST_F(PlacesTest, TheBarsSoundPlayerGoesHomeAfterTheCrossFadeOrAtOnceOnAQuickReturn) {
    // The player's own parent, kept so the test can tell when it has been put back.
    engine::Transform* home = bar_->transform();
    places_.ChangeAnotherPlace(PlaceType::Bar);
    // BackToWorld deactivates the bar's object. Held under the root, the player is not below that
    // object while the cross-fade runs.
    EXPECT_EQ(bar_->sound->transform()->parent(), root_->transform());
    places_.BackToWorld();
    // 24 frames of 1/60 s make 0.4 s, half of the 0.8 s wait. The 30 frames further down add 0.5
    // s, so 0.9 s have passed when the player must be home.
    for (int i = 0; i < 24; ++i) Frame(1.0f / 60.0f);  // 0.4 s
    EXPECT_EQ(bar_->sound->transform()->parent(), root_->transform()) << "not before 0.8 s";
    for (int i = 0; i < 30; ++i) Frame(1.0f / 60.0f);
    EXPECT_EQ(bar_->sound->transform()->parent(), home);

    places_.ChangeAnotherPlace(PlaceType::Bar);
    places_.BackToWorld();
    // One frame is far less than 0.8 s, so the move home is still pending when the bar is entered
    // again.
    Frame();
    // Entering again completes the pending move first, then takes the player along again.
    bar_->sound->transform()->SetParent(root_->transform());
    places_.ChangeAnotherPlace(PlaceType::Bar);
    // A sequence left running would later move the player home in the middle of the new visit.
    EXPECT_FALSE(places_.transitionSeq.IsActive());
    EXPECT_EQ(bar_->sound->transform()->parent(), root_->transform());
}

TEST_F(PlacesTest, AnEntryStoryPlaysWithTheWorldLockedAndItsKeyKeptButNotOverAnother) {
    // While another story runs, the entry itself still happens but its story is skipped.
    stories_.running = true;
    places_.ChangeAnotherPlace(PlaceType::Bar);
    EXPECT_EQ(stories_.played, 0) << "another story runs";
    // Back to the world first; otherwise the next call would count as the same place and not as an
    // entry.
    places_.BackToWorld();
    stories_.running = false;
    places_.ChangeAnotherPlace(PlaceType::Bar);
    EXPECT_EQ(stories_.played, 1);
    EXPECT_EQ(stories_.keyWhilePlaying, "story-bar-first");
    EXPECT_TRUE(stories_.stoppedWhilePlaying);
    // The stop and the stored key last only as long as the story; both are gone when the call
    // returns.
    EXPECT_FALSE(world->IsStopped());
    EXPECT_EQ(save_->Get<CachedData>(SaveRecordSlot::cache).playingStoryKey, "");
}

// Show only raises the flag and nothing here lowers it. The test closes the screen by setting
// shown to false, which the waiting use case reads through IsShown.
struct Pamphlets : ITutorialUI {
    void Setup(const TutorialPamphlet& p) override { shownKey = p.key; }
    void Show() override { shown = true; }
    bool IsShown() const override { return shown; }
    bool shown = false;
    std::string shownKey;
};

// A coroutine that sets the mark only after the wait has ended. The pamphlet is a local kept alive
// across the wait, while both pointers must stay valid until the task is done.
engine::Task<> WaitAndMark(UseCase_ViewTutorial* tutorial, bool* closed) {
    const TutorialPamphlet pamphlet{"tutorial/you"};
    co_await tutorial->ViewTutorialAsync(pamphlet, true);
    *closed = true;
}

TEST_F(PlacesTest, APamphletWithWorldStopHoldsTheBattleClockUntilItCloses) {
    Pamphlets screen;
    engine::ScopedService<ITutorialUI> slot(&screen);
    UseCase_ViewTutorial tutorial;
    tutorial.Setup(&main_);
    bool closed = false;
    // The task runs up to its first wait before Forget returns, so the key can be checked at once
    // without a frame.
    WaitAndMark(&tutorial, &closed).Forget();
    EXPECT_EQ(screen.shownKey, "tutorial/you");
    // Taken with the pamphlet open. Ten frames later the clock must show the same value, since the
    // stopped world holds it.
    const float clock = GameTime::time();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(world->IsStopped());
    EXPECT_FLOAT_EQ(GameTime::time(), clock);
    screen.shown = false;
    // The task needs frames to notice that the screen has closed, and only then releases the world
    // and sets the mark.
    Frame();
    Frame();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(world->IsStopped());
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(GameTime::time(), clock) << "the battle clock runs again";

    // Without worldStop nothing is locked.
    screen.shown = false;
    const TutorialPamphlet cost{"tutorial/cost"};
    tutorial.ViewTutorialAsync(cost, false).Forget();
    EXPECT_FALSE(world->IsStopped());
    // Closes the second pamphlet and gives the task a frame to end while the screen and the use
    // case still exist.
    screen.shown = false;
    Frame();
}

}  // namespace
}  // namespace solvane::testing_actions
