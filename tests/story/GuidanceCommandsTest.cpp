// The tutorial guidance and presentation commands on a talk screen that records what it is
// asked: pointing out, try-something, invisibility; and a world camera that records its switch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/ResourceManager.h"
#include "app/UseCases.h"
#include "app/screens/ActionScreens.h"
#include "app/screens/WorldCamera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "story/Ev.h"
#include "story/commands/CameraCommands.h"
#include "story/commands/TutorialCommands.h"
#include "story/talk/TalkUI.h"
#include "ui/Badges.h"
#include "ui/HudRoot.h"
#include "ui/MainHud.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;
using namespace solvane::events;

// Writes each call down as text in one list, so a test can compare which calls came, with which
// arguments and in which order, in a single check.
struct RecordingTalkUI : TalkUIBase {
    engine::Canvas* PlayPointOut(engine::GameObject* target, bool up, float posYOffset) override {
        // The recorded number is the offset plus 120, cut to a whole number: an offset of 30 reads
        // "150" and an offset of 0 reads "120". Expected strings have to include that 120.
        calls.push_back("point " + target->name() + (up ? " up " : " down ") +
                        std::to_string(static_cast<int>(posYOffset + 120)));
        // No canvas is made, so the commands under test have to get along with null.
        return nullptr;
    }
    void StopPointOut(engine::GameObject* target) override {
        calls.push_back("stop " + target->name());
    }
    void StartTrySomething() override { calls.push_back("try"); }
    void FinishTrySomething() override { calls.push_back("finish"); }
    void SetInvisible(bool invisible) override {
        calls.push_back(invisible ? "invisible" : "visible");
    }
    std::vector<std::string> calls;
};

struct RecordingCamera : IWorldCamera {
    void Setup(Main*) override {}
    void OnUpdate() override {}
    void OnMaxDepthPlayerUpdated(CharaViewBase&) override {}
    engine::Transform* cameraTransform() const override { return nullptr; }
    float GetOrthoSize() const override { return size; }
    // The zoom lands at once and an empty tween is returned, so a test can check the size without
    // running frames.
    engine::Tween DOOrthoSize(float endValue, float duration) override {
        size = endValue;
        zoomSeconds = duration;
        return {};
    }
    engine::Camera* camera() const override { return nullptr; }
    IDraggableCamera* draggableCamera() const override { return nullptr; }
    void SetCameraEnabled(bool on) override { enabled.push_back(on); }
    const CharaViewBase* currentTarget() const override { return nullptr; }
    void FocusForce(CharaViewBase& view) override { forced.push_back(&view); }
    void FocusPortal(float x) override { portals.push_back(x); }
    bool RaycastTouch(engine::Vector2, engine::RaycastHit2D&, std::int32_t) const override {
        return false;
    }
    float size = 5;
    // Starts at -1 so that a zoom over 0 seconds can be told from no zoom at all.
    float zoomSeconds = -1;
    // Keeps every switch and not just the last state, because a camera turned off and on again
    // would otherwise look untouched.
    std::vector<bool> enabled;
    std::vector<CharaViewBase*> forced;
    std::vector<float> portals;
};

// Stays shown until the test clears the flag, which plays the part of the player closing the
// pamphlet.
struct FakeTutorialUI : ITutorialUI {
    void Setup(const TutorialPamphlet& p) override { key = p.key; }
    void Show() override { shown = true; }
    bool IsShown() const override { return shown; }
    std::string key;
    bool shown = false;
};

struct RollingStaff : IStaffRollUI {
    void SetBackground(bool on) override { background = on; }
    // Sets the flag itself and then waits while it holds, so a test ends the roll by clearing it
    // after the task has started. Clearing it earlier has no effect.
    engine::Task<> ShowAsync() override {
        shown = true;
        // As a named local, the condition lives in the coroutine's frame for the whole wait. It
        // captures this, so the roll must outlive the task; the fixture's ui_ member does.
        std::function<bool()> showing = [this] { return shown; };
        co_await engine::Tasks::WaitWhile(showing);
    }
    bool background = false;
    bool shown = false;
};

struct RollRootUI : SolvaneUI {
    void Setup(Main*) override {}
    void SetupTalkScreens(Main*) override {}
    void OnUpdate() override {}
    void OnIndicatorLowUpdate() override {}
    void LockStageDisp() override {}
    void ShowLoading() override {}
    IStaffRollUI* staffRollUI() override { return &roll; }
    RollingStaff roll;
};

// Builds a runner whose talk screen, screen root and world camera are the fakes above, then lets
// each test run one command at a time and step the frames by hand.
class GuidanceCommandsTest : public uitest::UiTest {
protected:
    RecordingTalkUI* talk_ = nullptr;
    Main* main_ = nullptr;
    RecordingCamera camera_;
    ResourceManager res_;
    RollRootUI ui_;
    std::shared_ptr<EvRunner> runner_;

    void SetUp() override {
        UiTest::SetUp();
        res_.Setup();
        Mgr::SetRes(&res_);
        talk_ = MakeCanvas("Talk", 100)->gameObject()->AddComponent<RecordingTalkUI>();
        // Inactive: no start-up hooks run.
        engine::GameObject* host = engine::GameObject::Create("GuidanceMain");
        host->SetActive(false);
        main_ = host->AddComponent<Main>();
        main_->useCase = host->AddComponent<UseCases>();
        main_->useCase->viewTutorial.Setup(main_);
        // Main holds a plain pointer to a fixture member, so camera_ has to live as long as Main
        // is in use.
        main_->worldCamera = &camera_;
        EvEnvironment env;
        env.talkUI = talk_;
        env.main = main_;
        // The environment's screen root is separate from main_->ui, which is not set here; the
        // chest test sets that one itself.
        env.ui = &ui_;
        runner_ = std::make_shared<EvRunner>(std::make_shared<EvSet>(), env);
    }
    void TearDown() override {
        // The manager's pointer is global while res_ dies with the fixture, so it is cleared to
        // leave nothing dangling for the next test.
        Mgr::SetRes(nullptr);
        UiTest::TearDown();
    }
    // Hands back the running task without stepping frames, so a test can look at it while it is
    // pending. The command is used by reference and must outlive the task. Commands with nothing
    // to wait for are already finished on return.
    engine::Task<> Run(Ev& command) { return command.ExecuteAsync(*runner_, {}); }
    // Gives each button a canvas of its own under the name the commands look up. The listener
    // keeps the pointer to the counter, so the counter must outlive every press.
    MyButton* Button(const std::string& name, int* clicks) {
        auto* b = MakeCanvas(name)->gameObject()->AddComponent<MyButton>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(GuidanceCommandsTest, AButtonWaitPointsUntilThePressAndLetsGo) {
    int clicks = 0;
    MyButton* button = Button("TutBtn", &clicks);
    // Both rounds use the same button, so a listener left over from the first wait would meet the
    // presses of the second.
    for (bool up : {false, true}) {
        talk_->calls.clear();
        EvWaitForButtonPress wait;
        wait.btn = "TutBtn";
        wait.isArrowUp = up;
        wait.arrowPosYOffset = 30;
        engine::Task<> task = Run(wait);
        Frame();
        // A second frame without a press shows that the wait points once and does not repeat it
        // every frame.
        Frame();
        ASSERT_EQ(task.Status(), engine::TaskStatus::Pending);
        EXPECT_EQ(talk_->calls, std::vector<std::string>{std::string("point TutBtn ") +
                                                         (up ? "up" : "down") + " 150"});
        // Two presses before the next check end the wait once; the button's own action runs.
        button->onClick.Invoke();
        button->onClick.Invoke();
        Frame();
        EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
        EXPECT_EQ(talk_->calls.back(), "stop TutBtn");
        // One point and one stop, although the button was pressed twice.
        EXPECT_EQ(talk_->calls.size(), 2u);
    }
    // Two rounds of two presses each: the wait does not take the press away from the button's own
    // listener.
    EXPECT_EQ(clicks, 4);
    // The finished waits no longer listen: a later press changes nothing for them.
    talk_->calls.clear();
    button->onClick.Invoke();
    EXPECT_TRUE(talk_->calls.empty());
}

TEST_F(GuidanceCommandsTest, AButtonGoneWithItsPressEndsTheWaitSafely) {
    int clicks = 0;
    MyButton* button = Button("Closing", &clicks);
    EvWaitForButtonPress wait;
    wait.btn = "Closing";
    engine::Task<> task = Run(wait);
    Frame();
    button->onClick.Invoke();
    // Its action closed the panel that held it before the wait's next check.
    engine::Object::DestroyImmediate(button->gameObject());
    Frame();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    // There is no "stop Closing" entry: with the target gone, the wait ends without asking the
    // screen to let go of it.
    EXPECT_EQ(talk_->calls, std::vector<std::string>{"point Closing down 120"});
}

TEST_F(GuidanceCommandsTest, AChestWaitPointsAtItsGroupsButtonOnTheRewardBar) {
    engine::GameObject* hudObject = engine::GameObject::Create("Hud");
    hudObject->SetActive(false);
    auto* hud = hudObject->AddComponent<HudRoot>();
    hud->normalUI = hudObject->AddComponent<NormalModeUI>();
    hud->normalUI->rewardBtnUI = hudObject->AddComponent<RewardBtnUI>();
    int clicks = 0;
    MyButton* afButton = Button("ChestAF", &clicks);
    auto* af = afButton->gameObject()->AddComponent<BadgedButton>();
    af->btn = afButton;
    // The group type picks the entry in this array, so group 1 leads to ChestAF. Entry 0 is left
    // unset for the failing lookup further down.
    hud->normalUI->rewardBtnUI->ChestBtn[1] = af;
    // The chest wait reaches the reward bar through main_->ui, not through the environment's
    // screen root.
    main_->ui = hud;

    EvWaitForChestButtonPress wait;
    wait.groupType = 1;
    engine::Task<> task = Run(wait);
    Frame();
    ASSERT_EQ(task.Status(), engine::TaskStatus::Pending);
    EXPECT_EQ(talk_->calls, std::vector<std::string>{"point ChestAF down 120"});
    afButton->onClick.Invoke();
    Frame();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);

    // A group without a button on the bar is not found.
    engine::LogCapture log;
    wait.groupType = 0;
    EXPECT_EQ(Run(wait).Status(), engine::TaskStatus::Succeeded);
    EXPECT_TRUE(log.Contains(AbstractWaitForButtonPress::kNotFound));
    // Unhooked before the teardown, so main_ keeps no pointer to this test's screen.
    main_->ui = nullptr;
}

// Both cases succeed at once, so a story is not held up by a button nobody can press. They differ
// in the log: an inactive button passes silently, a missing one is reported.
TEST_F(GuidanceCommandsTest, AnInactiveOrMissingButtonIsSkipped) {
    int clicks = 0;
    Button("Hidden", &clicks)->gameObject()->SetActive(false);
    {
        engine::LogCapture log;
        EvWaitForButtonPress wait;
        wait.btn = "Hidden";
        EXPECT_EQ(Run(wait).Status(), engine::TaskStatus::Succeeded);
        EXPECT_EQ(log.Lines().size(), 0u);
    }
    // No button name is set at all, which has to count as not found as well.
    EvWaitForButtonPress none;
    EvWaitForBarButtonPress bar;
    bar.rowIndex = 3;
    EvWaitForQuestCostBtn quest;      // no quest panel drawn
    EvWaitForChestButtonPress chest;  // no reward button bar
    // Screens that draw no button of their own.
    EvWaitForAbilityButtonPress ability;
    EvWaitForPlayerButtonPress unit;
    EvWaitForQuestStartBtn start;
    EvWaitForUniquePartyButtonPress party;
    EvWaitForUniquePartyChangeButtonPress partyChange;
    for (AbstractWaitForButtonPress* wait : std::vector<AbstractWaitForButtonPress*>{
             &none, &bar, &quest, &chest, &ability, &unit, &start, &party, &partyChange}) {
        // A new capture for each command, so the message of one cannot satisfy the check of the
        // next.
        engine::LogCapture log;
        EXPECT_EQ(Run(*wait).Status(), engine::TaskStatus::Succeeded) << wait->ToString();
        EXPECT_TRUE(log.Contains(AbstractWaitForButtonPress::kNotFound)) << wait->ToString();
    }
    EXPECT_TRUE(talk_->calls.empty());
}

TEST_F(GuidanceCommandsTest, PointingAndTryingSomethingOnlyAskTheScreen) {
    MakeCanvas("Target");
    EvPlayPointOut point;
    point.target = "Target";
    point.up = true;
    // Copied after the target and direction are set, so it differs from the first command only in
    // hide. That alone turns "point Target up 120" into "stop Target".
    EvPlayPointOut clear = point;
    clear.hide = true;
    EvStartTrySomething start;
    EvFinishTrySomething finish;
    // The order of this list is the order of the expected calls, with the clearing command last.
    for (Ev* command : std::vector<Ev*>{&point, &start, &finish, &clear})
        EXPECT_EQ(Run(*command).Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(talk_->calls,
              (std::vector<std::string>{"point Target up 120", "try", "finish", "stop Target"}));
}

TEST_F(GuidanceCommandsTest, APamphletHidesTheScreenWhileShownAndAMissingOneShowsItAgain) {
    FakeTutorialUI tutorial;
    engine::ScopedService<ITutorialUI> registered(tutorial);
    // An empty object is enough for the pamphlet to be found. The command's key "quest" is looked
    // up as "tutorial/quest", which is also the key the screen receives.
    engine::Assets::Put("tutorial/quest", engine::Json::object());
    ViewTutorial view;
    view.key = "quest";
    engine::Task<> task = Run(view);
    Frame();
    ASSERT_EQ(task.Status(), engine::TaskStatus::Pending);
    EXPECT_EQ(tutorial.key, "tutorial/quest");
    EXPECT_EQ(talk_->calls, std::vector<std::string>{"invisible"});
    tutorial.shown = false;
    Frame();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(talk_->calls, (std::vector<std::string>{"invisible", "visible"}));

    talk_->calls.clear();
    engine::LogCapture log;
    // Nothing is stored under this key, so the task faults after the talk screen was already
    // hidden. The "visible" entry shows that it comes back on the failing path too; otherwise the
    // talk would stay invisible.
    view.key = "nothing";
    EXPECT_EQ(Run(view).Status(), engine::TaskStatus::Faulted);
    EXPECT_EQ(talk_->calls, (std::vector<std::string>{"invisible", "visible"}));
}

TEST_F(GuidanceCommandsTest, ZoomAndAFailingStillLeaveTheCameraUsable) {
    // Run with its defaults: the size goes from the fake's 5 to 10 in 0 seconds.
    ZoomCamera zoom;
    EXPECT_EQ(Run(zoom).Status(), engine::TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(camera_.size, 10);
    EXPECT_FLOAT_EQ(camera_.zoomSeconds, 0);

    engine::LogCapture log;
    ShowEventStill still;
    still.templateKey = "still/none";
    EXPECT_EQ(Run(still).Status(), engine::TaskStatus::Faulted);
    // The camera is switched off before the still fails to load and on again afterwards, so the
    // fault does not leave the world dark.
    EXPECT_EQ(camera_.enabled, (std::vector<bool>{false, true}));
}

TEST_F(GuidanceCommandsTest, TheStaffRollEndsWhenItIsHidden) {
    EvPlayStaffRoll roll;
    engine::Task<> task = Run(roll);
    Frame();
    ASSERT_EQ(task.Status(), engine::TaskStatus::Pending);
    // The fake starts with the background off, so this shows that the command turned it on.
    EXPECT_TRUE(ui_.roll.background);
    // The task is held only by this flag, and the next frame's check lets it finish.
    ui_.roll.shown = false;
    Frame();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
}

}  // namespace
