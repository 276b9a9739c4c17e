// The hard mode's ending still: the staff roll copied onto the still's own stack (background
// off, on the still's drawing layer), the still holding until the roll has closed, then 2.2 s of
// scaled time before a tap ends it; without a roll it only holds and waits for the tap.
#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"
#include "presentation/StillUniqueGacha.h"
#include "save/ConfigData.h"
#include "save/SaveTestFixture.h"
#include "ui/OverlayUI.h"

namespace solvane {
namespace {

constexpr int kStillLayer = 11;  // "Still" in the layer table

// Stands in for the real staff roll as a genuine overlay: showing goes straight to OverlayUI, so
// the stack handles it like any other overlay. The only state of its own is the background flag.
class FakeStaffRoll : public OverlayUI, public IStaffRollUI {
public:
    static constexpr const char* kTemplateKey = "test/StaffRoll";
    // Starts on, so that finding it off on the copy proves SetBackground was called there, and
    // finding it on at the root proves the original was left alone.
    bool background = true;

    void SetBackground(bool on) override { background = on; }
    engine::Task<> ShowAsync() override { return OverlayUI::ShowAsync(); }
    void Show() override { OverlayUI::Show(); }
    // The roll passes itself as the thing to copy, so the copy has this concrete type although the
    // caller only knows the interface. RollOnStill relies on that for its cast.
    IStaffRollUI* InstantiateOn(OverlayStackUI& stack) override {
        return stack.InstantiateUI(this);
    }
    engine::GameObject* sceneObject() override { return gameObject(); }

    static void RegisterTemplate() {
        engine::Templates::Register(kTemplateKey, [] {
            auto* go = engine::GameObject::Create("IStaffRollUI");
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Canvas>();
            go->AddComponent<engine::CanvasGroup>();
            go->AddComponent<FakeStaffRoll>();
            // The child is there for the layer check: a layer set on the top object alone would
            // leave it behind.
            engine::GameObject::Create("content", go->transform())
                ->AddComponent<engine::RectTransform>();
            return go;
        });
    }
};

// The empty overrides only make the class concrete. The tests swap the roll pointer to play with
// or without a staff roll.
class RollUI : public SolvaneUI {
public:
    void Setup(Main*) override {}
    void SetupTalkScreens(Main*) override {}
    void OnUpdate() override {}
    void OnIndicatorLowUpdate() override {}
    void LockStageDisp() override {}
    void ShowLoading() override {}
    IStaffRollUI* staffRollUI() override { return roll; }
    IStaffRollUI* roll = nullptr;
};

class StillHardEndingTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        manager().OnGameStart();
        // The template has to be registered before the Find below can return it.
        FakeStaffRoll::RegisterTemplate();
        rootRoll = engine::Object::Instantiate<FakeStaffRoll>(
            engine::Templates::Find(FakeStaffRoll::kTemplateKey));
        ui.roll = rootRoll;
        // Main only carries the root UI here: its object stays off, so it never starts.
        auto* mainObject = engine::GameObject::Create("Main");
        mainObject->SetActive(false);
        main = mainObject->AddComponent<Main>();
        // Main gets the address of a fixture member, which stays alive for the whole test body.
        main->ui = &ui;

        auto* root = engine::GameObject::Create("StillHardEnding");
        still = root->AddComponent<StillHardEndingAnimation>();
        still->square = engine::GameObject::Create("square", root->transform())
                            ->AddComponent<engine::SpriteRenderer>();
        still->overlayStackUI =
            engine::GameObject::Create("stack", root->transform())->AddComponent<OverlayStackUI>();
        Frame();
    }
    void TearDown() override {
        // The time scale is global. Resetting it here rather than in the test also covers a test
        // that an ASSERT leaves early.
        engine::Time::SetTimeScale(1);
        SaveTest::TearDown();
    }
    static void Frame() { engine::Runtime::Step(1.0f / 60.0f); }
    // Both touch phases are queued without a frame between them, so nothing can react until the
    // caller steps the next Frame.
    static void Tap() {
        engine::Input::InjectTouch(1, {5, 5}, engine::TouchPhase::Began);
        engine::Input::InjectTouch(1, {5, 5}, engine::TouchPhase::Ended);
    }
    // Frames of real time, tapping every 20th frame; false when the still ended during them.
    static bool TapThrough(engine::Task<>& play, float seconds) {
        int frame = 0;
        for (float t = 0; t < seconds; t += 1.0f / 60.0f, ++frame) {
            // Frame 0 counts as a 20th frame, so every call starts with a tap and then taps about
            // three times a second. The count restarts with each call, which the tests use to
            // place their last tap.
            if (frame % 20 == 0) Tap();
            Frame();
            if (play.IsCompleted()) return false;
        }
        return true;
    }
    FakeStaffRoll* RollOnStill() const {
        // Gives null when the stack's current overlay is not a FakeStaffRoll.
        return dynamic_cast<FakeStaffRoll*>(still->overlayStackUI->current());
    }

    RollUI ui;
    FakeStaffRoll* rootRoll = nullptr;
    Main* main = nullptr;
    StillHardEndingAnimation* still = nullptr;
};

TEST_F(StillHardEndingTest, TheRollRunsOnTheStillsOwnStackThenTheStillHoldsForATap) {
    // No frame is stepped before the checks below, so the copy must be on the stack and shown by
    // the time PlayAsync returns its task.
    auto play = still->PlayAsync(main);
    FakeStaffRoll* roll = RollOnStill();
    ASSERT_NE(roll, nullptr);
    EXPECT_NE(roll, rootRoll) << "a copy, the root UI's roll stays where it is";
    EXPECT_TRUE(roll->IsShown());
    EXPECT_TRUE(roll->gameObject()->activeSelf());
    EXPECT_FALSE(roll->background);
    EXPECT_TRUE(rootRoll->background);
    EXPECT_FALSE(rootRoll->IsShown());
    EXPECT_EQ(roll->gameObject()->layer(), kStillLayer);
    EXPECT_EQ(roll->transform()->GetChild(0)->gameObject()->layer(), kStillLayer);

    // Taps while the roll runs do not end the still.
    EXPECT_TRUE(TapThrough(play, 5));
    // Closing the roll is what starts the hold, so the 2.2 s count from here and not from
    // PlayAsync.
    roll->Hide();
    Frame();
    // The hold: 2.2 s in which taps count for nothing, then one tap ends it.
    EXPECT_TRUE(TapThrough(play, 2.1f));
    // Carries the time past the end of the hold, to about 2.25 s. Its only tap falls on its first
    // frame, at about 2.1 s and still inside the hold, so the still must go on waiting. A longer
    // call could tap after 2.2 s and end it.
    EXPECT_TRUE(TapThrough(play, 0.15f));
    Tap();
    Frame();
    Frame();
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_EQ(still->overlayStackUI->CountOfStack(), 0);
}

TEST_F(StillHardEndingTest, TheHoldCountsInScaledTime) {
    // Without a roll the hold starts at once, so the test times nothing else.
    ui.roll = nullptr;
    engine::Time::SetTimeScale(2);
    auto play = still->PlayAsync(main);
    EXPECT_TRUE(TapThrough(play, 1.05f));
    // The only tap here comes at about 1.05 s of real time, which is 2.1 s scaled and still too
    // early. The call ends at about 1.15 s, or 2.3 s scaled, when the hold is over.
    EXPECT_TRUE(TapThrough(play, 0.1f));
    Tap();
    Frame();
    Frame();
    EXPECT_TRUE(play.IsCompleted()) << "2.2 s at time scale 2 is 1.1 s of real time";
}

TEST_F(StillHardEndingTest, WithoutARollTheStillOnlyHoldsAndWaitsForATap) {
    struct Case {
        bool withMain;
        bool withRoll;
        bool withStack;
        const char* why;
    };
    const Case cases[] = {
        {true, false, true, "no staff roll in the root UI"},
        {false, true, true, "no main object"},
        {true, true, false, "no overlay stack of its own"},
    };
    for (const Case& c : cases) {
        ui.roll = c.withRoll ? rootRoll : nullptr;
        // Kept aside because the field may be cleared for the case: the count is read through this
        // pointer, and the field is restored from it for the next round.
        OverlayStackUI* stack = still->overlayStackUI;
        if (!c.withStack) still->overlayStackUI = nullptr;
        auto play = still->PlayAsync(c.withMain ? main : nullptr);
        EXPECT_EQ(stack->CountOfStack(), 0) << c.why;
        // In 2.25 s the taps fall 20 frames apart, the last at about 2.0 s, so none comes after
        // the hold and the still is left waiting.
        EXPECT_TRUE(TapThrough(play, 2.25f)) << c.why;
        Tap();
        Frame();
        Frame();
        // All cases play the same still object, so each play has to be finished before the next
        // one starts.
        EXPECT_TRUE(play.IsCompleted()) << c.why;
        still->overlayStackUI = stack;
    }
}

TEST_F(StillHardEndingTest, ThePictureFollowsTheSavedArtStyle) {
    ResourceManager res;
    res.Setup();
    // Declared after the manager, so the service slot is released before the object it points to
    // is destroyed.
    engine::ScopedService<ResourceManager> resSlot(&res);
    // Must be set before PlayAsync, which picks the picture: style 1 shows up as the "_1" at the
    // end of the key below.
    manager().Get<ConfigData>(SaveRecordSlot::config).elieArtStyle = 1;
    engine::LogCapture log;
    auto play = still->PlayAsync(main);
    // No such picture ships: nothing is shown and the loader names the key it looked for.
    EXPECT_TRUE(log.Contains("Story/still/story-hard-stage30/elie-reunion-hard_1"));
    EXPECT_EQ(still->square->sprite(), nullptr);
    // The still is never tapped to its end here, so the unfinished task is let go on purpose.
    play.Forget();
}

}  // namespace
}  // namespace solvane
