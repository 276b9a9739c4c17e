// The overlay stack: sorting orders, activation of the screen below, interrupted hides, the
// wait of ShowAsync and the lifetime of screens made at run time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Tasks.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "platform/AnalyticsManager.h"
#include "ui/OverlayUI.h"

namespace {

using solvane::OverlayStackUI;
using solvane::OverlayUI;

// Exercises an overlay stack with three small screens, a, b and c, that write their activated,
// deactivated and hidden hooks to a shared log. Show puts a screen on top with the next sorting
// order and covers the one below; Hide takes it off the stack at once, while the canvas goes off
// and the hidden hook runs after the fade. Tests therefore check the stack and activations right
// after a call, and the end-of-hide steps after some frames. This pointer leads to the log of the
// running test and is null between tests.
std::vector<std::string>* gLog = nullptr;

class TestScreen : public OverlayUI {
public:
    std::string tag;
    // Drops the entry when no log is set, so hooks that run while the fixture is being torn down
    // write nowhere.
    void Note(const std::string& what) {
        if (gLog) gLog->push_back(tag + ":" + what);
    }
    void OnActivated() override { Note("activated"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnHidden() override { Note("hidden"); }
    std::string ScreenName() const override { return "TestScreen"; }
};

class OverlayStackTest : public uitest::UiTest {
protected:
    std::vector<std::string> log_;
    OverlayStackUI* stackUI_ = nullptr;
    std::vector<TestScreen*> screens_;

    // The base set-up runs first; the log is connected before a test builds any screen.
    void SetUp() override {
        UiTest::SetUp();
        gLog = &log_;
    }
    // Disconnected before the base teardown, so a hook fired by the destruction of screens cannot
    // write to the log.
    void TearDown() override {
        gLog = nullptr;
        UiTest::TearDown();
    }
    // The transform, canvas and canvas group are added ahead of the screen component, so they are
    // already there when it is created. One duration serves both fades; 0 makes them jump.
    static TestScreen* MakeScreen(engine::GameObject* parent, const std::string& tag,
                                  float fadeSecs) {
        auto* go = engine::GameObject::Create(tag, parent->transform());
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::CanvasGroup>();
        auto* s = go->AddComponent<TestScreen>();
        s->tag = tag;
        s->showAnimationSecs = fadeSecs;
        s->hideAnimationSecs = fadeSecs;
        return s;
    }
    // A stack with screens a, b, c under it (set up by the stack as it wakes).
    void Build(float fadeSecs = 0.2f) {
        auto* go = engine::GameObject::Create("stack");
        // Keeps the stack from waking while it is being put together. It wakes on the last line
        // here, when a, b and c are already its children and can be found.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        for (const char* tag : {"a", "b", "c"}) screens_.push_back(MakeScreen(go, tag, fadeSecs));
        stackUI_ = go->AddComponent<OverlayStackUI>();
        go->SetActive(true);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Reads the orders from the bottom of the stack to the top, so a correct stack gives a rising
    // list.
    std::vector<int> Orders() {
        std::vector<int> out;
        for (auto* s : stackUI_->stack) out.push_back(s->SortingOrder());
        return out;
    }
};

TEST_F(OverlayStackTest, ScreensStartHiddenWithTheirCanvasOff) {
    Build();
    for (auto* s : screens_) {
        EXPECT_TRUE(s->IsHidden());
        EXPECT_FALSE(s->canvas()->enabled());
        EXPECT_EQ(s->canvasGroup()->alpha(), 0);
        // Shows that the stack adopted the screens on waking; no test code set this link.
        EXPECT_EQ(s->parentStack, stackUI_);
    }
    // An empty stack answers -1, not the 100 that the first shown screen will get.
    EXPECT_EQ(stackUI_->CurrentMaxSortingOrder(), -1);
}

// Each row: which screens to show, which to hide, then the expected state and the order the
// next shown screen gets.
TEST_F(OverlayStackTest, SortingOrdersFollowTheStack) {
    struct Case {
        const char* name;
        std::vector<int> hide;  // indexes of a, b, c hidden after all three were shown
        bool hideAll;
        int expectedMax;
        std::vector<int> expectedOrders;
        std::vector<std::string> expectedLog;  // after the hides
        int nextOrder;                         // of a fourth show (screen a again when hidden)
    };
    // Orders start at 100 and go up by 10 from the highest one in use. Hiding the middle screen
    // leaves 100 and 120, so the next gets 130 and the gap at 110 is not filled. Hiding the top
    // leaves 110 as the highest, so the next gets 120. An emptied stack starts again at 100.
    // Activation is logged only where a hide uncovers a screen, which is why the middle row
    // expects none.
    const std::vector<Case> cases = {
        {"top", {2}, false, 110, {100, 110}, {"b:activated"}, 120},
        {"middle", {1}, false, 120, {100, 120}, {}, 130},
        {"all from the top", {2, 1, 0}, false, -1, {}, {"b:activated", "a:activated"}, 100},
        {"HideAll", {}, true, -1, {}, {"b:activated", "a:activated"}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new stack. The old screens are destroyed here, so their pointers must be
        // dropped before Build adds new ones.
        Clean();
        screens_.clear();
        Build(0);
        for (auto* s : screens_) s->Show();
        EXPECT_EQ(Orders(), (std::vector<int>{100, 110, 120}));
        // Discards what the three shows logged, leaving the effects of the hides.
        log_.clear();
        for (int i : c.hide) screens_[static_cast<std::size_t>(i)]->Hide();
        if (c.hideAll) stackUI_->HideAll();
        // Activation happens at once, before the fades end.
        std::vector<std::string> activations;
        // The word deactivated contains activated, so the second search, for "de", is what filters
        // it out. The tags a, b and c cannot trip it.
        for (const auto& e : log_)
            if (e.find("activated") != std::string::npos && e.find("de") == std::string::npos)
                activations.push_back(e);
        EXPECT_EQ(activations, c.expectedLog);
        EXPECT_EQ(stackUI_->CurrentMaxSortingOrder(), c.expectedMax);
        EXPECT_EQ(Orders(), c.expectedOrders);
        // Lets the zero-length hides finish before one of the screens is shown again.
        Frames(2);
        // Reuses the screen hidden last, or a when the row used HideAll and lists no indexes.
        TestScreen* next = screens_[static_cast<std::size_t>(c.hide.empty() ? 0 : c.hide.back())];
        next->Show();
        EXPECT_EQ(next->SortingOrder(), c.nextOrder);
    }
}

TEST_F(OverlayStackTest, ShowDuringTheFadeOutKeepsTheScreen) {
    Build(0.5f);
    screens_[0]->Show();
    screens_[1]->Show();
    Frames(40);
    int hideActions = 0;
    // Subscribed before the hide, so the count would catch an end-of-hide step that the second
    // Show failed to cancel.
    screens_[1]->OnHideAction.Subscribe([&] { ++hideActions; });
    screens_[1]->Hide();
    Frames(10);  // part of the fade-out
    screens_[2]->Show();
    // Cleared between the two shows, so the log holds just what the return of b causes: c is
    // covered first, then b becomes active.
    log_.clear();
    screens_[1]->Show();
    EXPECT_EQ(log_, (std::vector<std::string>{"c:deactivated", "b:activated"}));
    Frames(60);
    EXPECT_TRUE(screens_[1]->canvas()->enabled());
    EXPECT_EQ(hideActions, 0);
    // The hide had already taken b off the stack and c took 110 above a, so b comes back on top
    // with 120 and not with its earlier 110.
    EXPECT_EQ(screens_[1]->SortingOrder(), 120);
    EXPECT_EQ(stackUI_->current(), screens_[1]);
    EXPECT_FLOAT_EQ(screens_[1]->canvasGroup()->alpha(), 1);
}

TEST_F(OverlayStackTest, EndOfHideStepsRunInOrderOnceTheFadeEnds) {
    Build(0.2f);
    screens_[0]->Show();
    screens_[1]->Show();
    Frames(20);
    log_.clear();
    screens_[0]->Hide();  // hidden while covered: deactivated twice in all
    // The canvas has to stay on while the fade runs, or the fade would not be seen.
    EXPECT_TRUE(screens_[0]->canvas()->enabled());
    Frames(20);
    EXPECT_FALSE(screens_[0]->canvas()->enabled());
    EXPECT_FALSE(screens_[0]->gameObject()->activeSelf());
    // Being covered by b had logged a first deactivation, cleared above; this one comes from the
    // hide. There is no activation of b because it was on top already.
    EXPECT_EQ(log_, (std::vector<std::string>{"a:deactivated", "a:hidden"}));
    // Showing twice pushes once.
    screens_[0]->Show();
    screens_[0]->Show();
    // That is b and a: the second Show found a on the stack and added nothing.
    EXPECT_EQ(stackUI_->CountOfStack(), 2);
}

TEST_F(OverlayStackTest, ZeroLengthFadesJumpAndStillEndTheHide) {
    Build(0);
    screens_[0]->Show();
    EXPECT_EQ(screens_[0]->canvasGroup()->alpha(), 1);
    log_.clear();
    screens_[0]->Hide();
    // The alpha jumps inside the call itself, but the canvas is checked after two frames because
    // the end of the hide may still need them.
    EXPECT_EQ(screens_[0]->canvasGroup()->alpha(), 0);
    Frames(2);
    EXPECT_FALSE(screens_[0]->canvas()->enabled());
    EXPECT_EQ(log_, (std::vector<std::string>{"a:deactivated", "a:hidden"}));
}

TEST_F(OverlayStackTest, ShowAsyncOnAShownScreenWaitsForItsNextHide) {
    Build(0.1f);
    screens_[0]->Show();
    Frames(10);
    // The screen is already shown, so this call opens nothing new; its task stays pending until
    // the next hide has finished fading.
    engine::Task<> wait = screens_[0]->ShowAsync();
    Frames(30);
    EXPECT_FALSE(wait.IsCompleted());
    screens_[0]->Hide();
    Frames(3);
    EXPECT_FALSE(wait.IsCompleted());  // still fading out
    Frames(10);
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(OverlayStackTest, FragileScreenRunsItsHideStepsThenGoes) {
    Build(0.1f);
    // A fragile screen made through the stack's own set-up path.
    TestScreen* f = MakeScreen(stackUI_->gameObject(), "f", 0.1f);
    f->isFragile = true;
    // The stack set up its children when it woke, before this screen existed, so the set-up is
    // called by hand.
    f->Setup(stackUI_);
    // A weak reference turns false once the object is destroyed, which a plain pointer could not
    // tell.
    engine::WeakRef<TestScreen> weak = f;
    std::vector<std::string> order;
    stackUI_->onOverlayHidden.Subscribe(
        [&](OverlayUI* ui, OverlayStackUI*) { order.push_back(ui == f ? "overlayHidden" : "?"); });
    f->OnHideAction.Subscribe([&] { order.push_back("hideAction"); });
    f->Show();
    Frames(10);
    f->Hide();
    // The stack reports the hide inside the call, while the screen still exists. The screen's own
    // action follows after the fade, and then the object goes.
    EXPECT_EQ(order, (std::vector<std::string>{"overlayHidden"}));
    EXPECT_TRUE(weak);
    Frames(12);
    EXPECT_EQ(order, (std::vector<std::string>{"overlayHidden", "hideAction"}));
    EXPECT_FALSE(weak);
}

TEST_F(OverlayStackTest, ShowsAreReportedToTheCrashLogOnceReady) {
    Build(0);
    platform::AnalyticsManager analytics;
    // Registers the local manager for the length of this test, so the screens report to it.
    engine::ScopedService<platform::AnalyticsManager> slot(&analytics);
    screens_[0]->Show();  // not ready: nothing kept
    analytics.Setup();
    screens_[1]->Show();
    screens_[2]->Show();
    int keys = 0;
    bool logged = false;
    for (const auto& e : analytics.entries()) {
        if (e.kind == "key" && e.name == "LastShownOvarlayUI" && e.value == "TestScreen") ++keys;
        if (e.kind == "log" && e.value.find("ShowOverlayUI. TestScreen") != std::string::npos)
            logged = true;
    }
    // b and c have the same ScreenName, so the second show does not send the key again. The show
    // before Setup must not count as sent either, or no key would appear at all.
    EXPECT_EQ(keys, 1);  // sent only when it changed
    EXPECT_TRUE(logged);
}

}  // namespace
