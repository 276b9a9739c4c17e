// Buttons (press scale, dark cover, long tap, simultaneous groups), toasts and the message
// dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine_ui/UiFixture.h"
#include "ui/MyButton.h"
#include "ui/ToastManager.h"

namespace {

using solvane::MyButton;
using Group = MyButton::SimultaneousGroup;

// Drives a button by calling its pointer handlers directly, with no event system in between, so
// each test decides what happens between press and release. Time moves only through Frame(), and
// the press event is one shared default object. The set behind processingButtons() is static and
// outlives a single button, which is why several tests check that it ends up empty.
class ButtonTest : public uitest::UiTest {
protected:
    engine::PointerEventData e_;
    static MyButton* MakeButton(const std::string& name, Group group = Group::None) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        auto* b = go->AddComponent<MyButton>();
        b->simultaneousGroup = group;
        return b;
    }
    void Down(MyButton* b) { b->OnPointerDown(e_); }
    // A release over the button: the up handler, then the click.
    void Release(MyButton* b) {
        // The click comes after the up, so a decision to swallow it, as after a long tap with its
        // own action, has to survive OnPointerUp.
        b->OnPointerUp(e_);
        b->OnPointerClick(e_);
    }
};

TEST_F(ButtonTest, DarkCoverAndInteractable) {
    struct Case {
        const char* name;
        bool interactable;
        bool darkCover;
        int clicks;
        bool scalesDown;
    };
    // The dark cover is only a look: the second case still clicks and scales. Only interactable
    // being false stops both.
    for (const Case& c :
         {Case{"plain", true, false, 1, true}, Case{"dark cover", true, true, 1, true},
          Case{"not interactable", false, false, 0, false}}) {
        SCOPED_TRACE(c.name);
        Clean();
        MyButton* b = MakeButton("b");
        b->dark = MakeImage("dark", b, {10, 10});
        // The argument means enabled, so it is inverted here: false shows the cover.
        b->UpdateEnableUI(!c.darkCover);
        EXPECT_EQ(b->dark->gameObject()->activeSelf(), c.darkCover);
        b->SetInteractable(c.interactable);
        int clicks = 0;
        b->onClick.AddListener([&] { ++clicks; });
        Down(b);
        // Gives the press animation twenty frames to bring the scale below 0.99.
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_EQ(b->transform()->localScale().x < 0.99f, c.scalesDown);
        Release(b);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, LongTapRepeatsOrFiresItsOwnActionOnce) {
    MyButton* b = MakeButton("b");
    b->IsLongTap(true);
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Down(b);
    // -1 cannot be a real count, so the check for 0 below also proves that the sample was taken.
    int clicksAtHalf = -1;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Called by hand after each frame, so the hold is measured frame by frame. At 60 frames a
        // second, i == 28 is the 29th frame, or 0.483 s.
        b->OnUpdate();
        if (i == 28) clicksAtHalf = clicks;  // just under half a second held
    }
    EXPECT_EQ(clicksAtHalf, 0);
    // A lower bound leaves the repeat interval free to change.
    EXPECT_GT(clicks, 5);
    const int held = clicks;
    Release(b);
    // Without an action of its own, a long tap still ends in the normal click, on top of the
    // repeats.
    EXPECT_EQ(clicks, held + 1);

    int longTaps = 0;
    clicks = 0;
    // With an action set, the same one-second hold fires it once, sends no repeats and swallows
    // the click on release.
    b->SetLongTapAction([&] { ++longTaps; });
    Down(b);
    for (int i = 0; i < 60; ++i) {
        Frame();
        b->OnUpdate();
    }
    Release(b);
    EXPECT_EQ(longTaps, 1);
    EXPECT_EQ(clicks, 0);
    // The swallowing must not stick: a one-frame press is too short for a long tap and clicks
    // normally again.
    Down(b);
    Frame();
    Release(b);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, OnlyOnePressedButtonClicksUnlessTheyShareAGroup) {
    struct Case {
        const char* name;
        Group first, second;
        int firstClicks, secondClicks;
    };
    // The first button pressed wins. None does not count as a shared group, so two None buttons
    // exclude each other, while a winner in Any lets a None button through.
    const Case cases[] = {
        {"two None", Group::None, Group::None, 1, 0},
        {"same group 3", Group::PlayerLevelUp, Group::PlayerLevelUp, 1, 1},
        {"different groups", Group::PlayerLevelUp, Group::SkillUse, 1, 0},
        {"winner Any", Group::Any, Group::None, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clean();
        MyButton* a = MakeButton("a", c.first);
        MyButton* b = MakeButton("b", c.second);
        int ca = 0, cb = 0;
        a->onClick.AddListener([&] { ++ca; });
        b->onClick.AddListener([&] { ++cb; });
        // Both presses come before either release. The first button is already up when the second
        // is released, so being alone by then does not win back a refused click.
        Down(a);
        Down(b);
        Release(a);
        Release(b);
        EXPECT_EQ(ca, c.firstClicks);
        EXPECT_EQ(cb, c.secondClicks);
        EXPECT_TRUE(MyButton::processingButtons().empty());
    }
}

TEST_F(ButtonTest, ADestroyedButtonLeavesTheProcessingSet) {
    MyButton* b = MakeButton("b");
    Down(b);
    ASSERT_EQ(MyButton::processingButtons().size(), 1u);
    // No up or click follows, so destruction itself has to remove the entry.
    engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_TRUE(MyButton::processingButtons().empty());
}

TEST_F(ButtonTest, ToggleGroupOpensOnTheStartIndex) {
    // A saved 0 gives way to firstActiveIndex, so it opens on 2, while a saved 1 is kept.
    for (int saved : {0, 1}) {
        Clean();
        auto* go = engine::GameObject::Create("group");
        auto* group = go->AddComponent<solvane::MyToggleGroup>();
        group->firstActiveIndex = 2;
        for (int i = 0; i < 3; ++i) {
            MyButton* t = MakeButton("t" + std::to_string(i));
            t->dark = MakeImage("dark", t, {1, 1});
            group->toggles.push_back(t);
        }
        std::vector<int> reported;
        // Must be set before Setup, which reports the opening index through it exactly once.
        group->onClick = [&](int i) { reported.push_back(i); };
        group->Setup(saved);
        const int expected = saved == 0 ? 2 : 1;
        EXPECT_EQ(reported, std::vector<int>{expected});
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(group->toggles[static_cast<std::size_t>(i)]->dark->gameObject()->activeSelf(),
                      i != expected);
    }
}

// ---------------------------------------------------------------- toasts and messages

class ToastTest : public uitest::UiTest {
protected:
    solvane::ToastManager* MakeToast() {
        engine::Canvas* canvas = MakeCanvas("toast", 500);
        auto* t = canvas->gameObject()->AddComponent<solvane::ToastManager>();
        t->canvas = canvas;
        t->cg = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
        t->cg->SetAlpha(0);
        t->toastMsg =
            MakeRect("text", canvas, {100, 30})->gameObject()->AddComponent<engine::Text>();
        return t;
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one.
    static void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) Frame();
    }
};

TEST_F(ToastTest, ANewToastReplacesTheOldOneFromItsAlpha) {
    solvane::ToastManager* t = MakeToast();
    t->ShowMsg("A");
    Seconds(0.3f);
    const float reached = t->cg->alpha();
    // Both bounds make sure the first fade is caught midway; otherwise the comparison below would
    // prove nothing.
    ASSERT_GT(reached, 0.2f);
    ASSERT_LT(reached, 1.0f);
    t->ShowMsg("B");
    EXPECT_EQ(t->toastMsg->text(), "B");
    Frame();
    EXPECT_GE(t->cg->alpha(), reached);  // no flash back to 0
    // This is 115 frames after B. A timer left from A would have ended two seconds after A, at
    // frame 102 of B, and failed the next check.
    Seconds(1.9f);
    EXPECT_TRUE(t->canvas->enabled());  // B lasts its full two seconds from its own start
    Seconds(0.2f);
    EXPECT_FALSE(t->canvas->enabled());
    EXPECT_NEAR(t->cg->alpha(), 0, 1e-4);
}

TEST_F(ToastTest, WaitingTextStaysUntilHidden) {
    solvane::ToastManager* t = MakeToast();
    t->ShowMsgWithoutHide("wait");
    Seconds(5);
    EXPECT_TRUE(t->canvas->enabled());
    EXPECT_FLOAT_EQ(t->cg->alpha(), 1);
    t->HideInstantly();
    EXPECT_FALSE(t->canvas->enabled());
    EXPECT_EQ(t->cg->alpha(), 0);
    t->HideMsg();  // on an invisible toast: still fades and switches off
    Seconds(0.6f);
    EXPECT_FALSE(t->canvas->enabled());
}

TEST_F(ToastTest, MessageDialogTextAndButton) {
    engine::Canvas* canvas = MakeCanvas("msg");
    canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* ui = canvas->gameObject()->AddComponent<solvane::MessageUI>();
    ui->msgText = MakeRect("m", canvas, {100, 30})->gameObject()->AddComponent<engine::Text>();
    ui->btnTextUI = MakeRect("l", canvas, {100, 30})->gameObject()->AddComponent<engine::Text>();
    ui->btnOk = MakeRect("ok", canvas, {100, 30})->gameObject()->AddComponent<MyButton>();
    struct Case {
        std::string code, expected;
    };
    // Both cases use the same dialog, so the suffix of the first must not linger in the second.
    for (const Case& c : {Case{"E1", "Failed(ErrorCode:E1)"}, Case{"", "Failed"}}) {
        ui->UpdateUI("T", "Failed", c.code, std::string("Close"));
        EXPECT_EQ(ui->msgText->text(), c.expected);
        EXPECT_EQ(ui->btnTextUI->text(), "Close");
    }
    ui->ShowInstantly();
    ASSERT_TRUE(ui->IsShown());
    engine::PointerEventData e;
    ui->btnOk->OnPointerDown(e);
    ui->btnOk->OnPointerUp(e);
    ui->btnOk->OnPointerClick(e);
    EXPECT_TRUE(ui->IsHidden());  // without an action the button closes the dialog
}

}  // namespace
