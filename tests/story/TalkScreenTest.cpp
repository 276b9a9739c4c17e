// The talk screen's choice list, its size tags, its pointing order, its portraits and its waits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/game/RecordingStoryCharaView.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/input/Input.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/StoryViews.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierConversationTable.h"
#include "story/talk/TalkChoices.h"
#include "story/talk/TalkUI.h"

namespace {

using namespace solvane;

// Checks TalkUI and its choice list directly, without a story: which choices appear, which lines
// get a size tag, how pointing at a control changes the sorting orders and places the arrow, how
// portraits are reused, and when a line ends. Each test builds its own canvases and wires only the
// parts it needs. Portraits are recording fakes, either put into the screen by hand or copied from
// the template that FakeLoader returns.
class TalkScreenTest : public uitest::UiTest {};

TEST_F(TalkScreenTest, ChoicesShowOnlyOfferedEntriesAtTheirOwnPositions) {
    engine::Canvas* canvas = MakeCanvas("root");
    auto* list = MakeRect("Choices", canvas, {300, 400})->gameObject()->AddComponent<TalkChoices>();
    for (int i = 0; i < 4; ++i) {
        auto* choice = MakeImage("Choice" + std::to_string(i), list, {300, 80})
                           ->gameObject()
                           ->AddComponent<TalkChoiceBtn>();
        choice->btn = choice->gameObject()->AddComponent<MyButton>();
        choice->textUI =
            MakeRect("Text", choice, {300, 80})->gameObject()->AddComponent<engine::Text>();
        choice->badgeObj = MakeRect("Badge", choice, {10, 10})->gameObject();
        list->choices.push_back(choice);
    }
    // Called after the list is filled, since it connects the buttons found in `choices`.
    list->BindButtons();
    list->gameObject()->SetActive(false);
    list->ResetSelected();
    // The second list holds the badges and the third tells which entries are offered. There are
    // five entries for four buttons; the last has no button and is not offered either. Entry 1 has
    // a badge but is not offered, so it stays hidden.
    list->Show({"a", "b", "c", "d", "e"}, {false, true, true, false, true},
               {true, false, true, true, false});
    EXPECT_TRUE(list->gameObject()->activeSelf());
    const bool visible[] = {true, false, true, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list->choices[static_cast<size_t>(i)]->gameObject()->activeSelf(), visible[i])
            << i;
    EXPECT_TRUE(list->choices[2]->badgeObj->activeSelf());
    EXPECT_FALSE(list->choices[3]->badgeObj->activeSelf());
    EXPECT_EQ(list->currentClicked(), -1);
    // The result is the position in the full list, 3, and not the place among the visible buttons,
    // which would be 2.
    list->choices[3]->btn->onClick.Invoke();  // the third shown entry
    EXPECT_EQ(list->currentClicked(), 3);
    // Empty lists hide the buttons but leave the list object itself active; only Hide switches
    // that off.
    list->Show({}, {}, {});
    for (auto* choice : list->choices) EXPECT_FALSE(choice->gameObject()->activeSelf());
    EXPECT_TRUE(list->gameObject()->activeSelf());
    list->Hide();
    EXPECT_FALSE(list->gameObject()->activeSelf());
}

TEST_F(TalkScreenTest, OnlySizesOutsideTheNarrowBandGetATag) {
    struct Case {
        float em;
        const char* text;
    };
    // 0.995 and 1.01 are close enough to 1 to leave the text bare, while 1.2 and 0.5 are written
    // into the tag without trailing zeros.
    for (const Case& c : {Case{1.0f, "hi"}, Case{0.995f, "hi"}, Case{1.01f, "hi"},
                          Case{1.2f, "<size=1.2em>hi</size>"}, Case{0.5f, "<size=0.5em>hi</size>"}})
        EXPECT_EQ(TalkUIBase::SizedText("hi", c.em), c.text) << c.em;
}

TEST_F(TalkScreenTest, PointingLiftsTheTargetAndRaisesTheScreenAboveItsCanvas) {
    struct Case {
        int targetCanvasOrder;
        bool graphic;
        int screenOrder;
    };
    // The screen starts at order 100. A target canvas at 310 raises it to 313, three above. One at
    // 150 gives 203 and not 153, so low orders are lifted to a floor first. A target without a
    // graphic leaves the screen at 100.
    for (const Case& c : {Case{150, true, 203}, Case{310, true, 313}, Case{150, false, 100}}) {
        // Each case builds canvases with the same names, so those of the case before are removed
        // first.
        Clean();
        engine::Canvas* screenCanvas = MakeCanvas("Talk", 100);
        auto* talk = screenCanvas->gameObject()->AddComponent<TalkUI>();
        talk->Setup(nullptr);
        talk->frontCanvas = MakeCanvas("Front", 102);
        auto view = std::make_unique<fakes::RecordingStoryCharaView>();
        talk->characterViews[0] = view.get();
        talk->arrow = MakeRect("Arrow", screenCanvas, {10, 10});
        talk->arrowUp = MakeRect("ArrowUp", screenCanvas, {10, 10});
        engine::Canvas* other = MakeCanvas("Menu", c.targetCanvasOrder);
        engine::GameObject* target = c.graphic ? MakeImage("Button", other, {50, 50})->gameObject()
                                               : MakeRect("Empty", other, {50, 50})->gameObject();
        engine::Canvas* lifted = talk->PlayPointOut(target, false, 0);
        ASSERT_NE(lifted, nullptr);
        EXPECT_TRUE(lifted->overrideSorting());
        // The target gets a canvas of its own at 2000, far above the raised screen, so it is drawn
        // on top of it.
        EXPECT_EQ(lifted->sortingOrder(), 2000);
        EXPECT_EQ(screenCanvas->sortingOrder(), c.screenOrder) << c.targetCanvasOrder;
        // The layers keep their sequence when raised: with the screen at 203, the portrait goes to
        // 204 and the front canvas to 205.
        EXPECT_EQ(talk->frontCanvas->sortingOrder(), c.graphic ? c.screenOrder + 2 : 102);
        EXPECT_EQ(view->sortingOrder, c.graphic ? c.screenOrder + 1 : 0);
        EXPECT_TRUE(talk->arrow->gameObject()->activeSelf());
        talk->StopPointOut(target);
        // The canvas was added only for the pointing, so stopping has to remove it again.
        EXPECT_EQ(target->GetComponent<engine::Canvas>(), nullptr);
        EXPECT_FALSE(talk->arrow->gameObject()->activeSelf());
        // The view is a local owned by its unique_ptr, while the screen lives on until the next
        // Clean, so the raw pointer is taken out first.
        talk->characterViews[0] = nullptr;
    }
}

TEST_F(TalkScreenTest, TheArrowStandsOverALiftedControlWhereverItsCanvasShowsIt) {
    // The control sits on its own canvas, off the centre; the arrow is placed in the screen's
    // layer 120 (plus the offset) above or below its centre, and the pointing is remembered until
    // it is stopped.
    struct Case {
        bool up;
        float offset;
        engine::Vector2 arrowAt;
    };
    // The control's centre is at (150, -200). The normal arrow stands at -200 + 120 = -80, and an
    // offset of 30 moves it up to -50. The upward arrow stands below, at -200 - 120 = -320.
    for (const Case& c :
         {Case{false, 0, {150, -80}}, Case{false, 30, {150, -50}}, Case{true, 0, {150, -320}}}) {
        Clean();
        engine::Canvas* screenCanvas = MakeCanvas("Talk", 100);
        auto* talk = screenCanvas->gameObject()->AddComponent<TalkUI>();
        talk->Setup(nullptr);
        talk->arrow = MakeRect("Arrow", screenCanvas, {10, 10});
        talk->arrowUp = MakeRect("ArrowUp", screenCanvas, {10, 10});
        engine::Canvas* menu = MakeCanvas("Menu", 150);
        engine::GameObject* target =
            MakeImage("Cost", menu, {60, 40}, {0.5f, 0.5f}, {150, -200})->gameObject();
        // Compared as a difference, so the check does not depend on the count a new screen starts
        // with.
        const int before = talk->PointingsMade();
        talk->PlayPointOut(target, c.up, c.offset);
        engine::RectTransform* shown = c.up ? talk->arrowUp : talk->arrow;
        EXPECT_TRUE(shown->gameObject()->activeSelf());
        EXPECT_NEAR(shown->anchoredPosition().x, c.arrowAt.x, 0.5f) << c.up << " " << c.offset;
        EXPECT_NEAR(shown->anchoredPosition().y, c.arrowAt.y, 0.5f) << c.up << " " << c.offset;
        EXPECT_EQ(talk->PointedTarget(), target);
        EXPECT_EQ(talk->PointingsMade(), before + 1);
        talk->StopPointOut(target);
        EXPECT_EQ(talk->PointedTarget(), nullptr);
    }
}

// Registers itself for its lifetime and records each path asked for, so the loads can be checked
// in order.
class FakeLoader : public IStoryCharaViewLoader {
public:
    FakeLoader() { StoryCharaViews::SetLoader(this); }
    ~FakeLoader() override { StoryCharaViews::SetLoader(nullptr); }
    IStoryCharaView* LoadView(const std::string& path, StoryCharaViewKind) override {
        paths.push_back(path);
        return &tmpl;
    }
    std::vector<std::string> paths;
    // Keeps the copies made from it, so a portrait can still be examined after the screen has
    // destroyed its views.
    fakes::RecordingStoryCharaView tmpl;
};

TEST_F(TalkScreenTest, AUniquePortraitIsMadeOnceAndTheCurrentOneSwaps) {
    MasterManager master;
    master.LoadTables();
    Mgr::SetMaster(&master);
    master.Load();
    FakeLoader loader;
    auto* talk = MakeCanvas("Talk", 100)->gameObject()->AddComponent<TalkUI>();
    talk->Setup(nullptr);
    ASSERT_GE(master.uniquePlayerTable.rows.size(), 2u);
    // Three calls for two soldiers: going back to the first shows its existing portrait again
    // instead of making a third.
    talk->SetAndShowCharaView(0);
    talk->SetAndShowCharaView(1);
    talk->SetAndShowCharaView(0);
    EXPECT_EQ(loader.tmpl.copies.size(), 2u);  // one per soldier
    auto* first = loader.tmpl.copies[0].get();
    auto* second = loader.tmpl.copies[1].get();
    EXPECT_EQ(talk->currentCharaView, first);
    EXPECT_TRUE(first->shown);
    EXPECT_FALSE(second->shown);
    EXPECT_FLOAT_EQ(first->scale, master.uniquePlayerTable.rows[0].storyViewScale);
    // A story character: its row's template, scale and order above the screen.
    talk->SetAndShowCharaView(StoryCharaType::Elie);
    EXPECT_EQ(loader.paths.back(),
              master.storyCharaTable.Get(StoryCharaType::Elie)->GetResourcePath(0));
    EXPECT_FALSE(first->shown);
    talk->DestroyAllCharaViews();
    EXPECT_TRUE(first->destroyed);
    EXPECT_TRUE(talk->uniqueCharaViews.empty());
    // The master manager is a local, so the registry must not keep its address past the test.
    Mgr::SetMaster(nullptr);
}

TEST_F(TalkScreenTest, ALineWaitsHalfASecondThenForTheFirstFingerToLift) {
    engine::Canvas* canvas = MakeCanvas("Talk", 100);
    auto* talk = canvas->gameObject()->AddComponent<TalkUI>();
    talk->Setup(nullptr);
    auto* bubble =
        MakeRect("Bubble", canvas, {100, 100})->gameObject()->AddComponent<SpeechBubbleUI>();
    bubble->textUI =
        MakeRect("Text", bubble, {100, 100})->gameObject()->AddComponent<engine::Text>();
    talk->speech = bubble;
    auto view = std::make_unique<fakes::RecordingStoryCharaView>();
    talk->currentCharaView = view.get();
    engine::Task<> task = talk->PlayMessageAsync("hello", "", false, true);
    EXPECT_EQ(bubble->textUI->text(), "hello");
    EXPECT_TRUE(view->talks.empty());  // noMouse: the mouth stays still
    // A finger lifted within the first 500 ms is not taken.
    engine::Input::InjectTouch(0, {10, 10}, engine::TouchPhase::Began);
    Frame();
    engine::Input::InjectTouch(0, {10, 10}, engine::TouchPhase::Ended);
    Frame();
    // Until the 500 ms are over the line does not wait for a tap yet (a script's `wait-line`
    // holds back meanwhile).
    EXPECT_FALSE(talk->AwaitsTap());
    EXPECT_EQ(talk->LinesWaited(), 0);
    // Frames are 1/60 s long, so these 40 and the two above add up to about 0.7 s, past the 500
    // ms.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(talk->AwaitsTap());
    EXPECT_EQ(talk->LinesWaited(), 1);
    // A second finger lifting does not count; the first one does.
    engine::Input::InjectTouch(0, {10, 10}, engine::TouchPhase::Began);
    engine::Input::InjectTouch(1, {20, 20}, engine::TouchPhase::Began);
    Frame();
    // Keeps the first finger down while the second one lifts. The line follows the finger that
    // touched first.
    engine::Input::InjectTouch(0, {10, 10}, engine::TouchPhase::Stationary);
    engine::Input::InjectTouch(1, {20, 20}, engine::TouchPhase::Ended);
    Frame();
    Frame();
    EXPECT_FALSE(task.IsCompleted());
    engine::Input::InjectTouch(0, {10, 10}, engine::TouchPhase::Ended);
    Frame();
    Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(talk->AwaitsTap());
    // The count is of lines that began to wait, not of taps, so finishing the line leaves it at 1.
    EXPECT_EQ(talk->LinesWaited(), 1);
}

TEST_F(TalkScreenTest, AConversationRowNamingAStoryIsNoLineAndAPlainOneIsSpoken) {
    engine::Canvas* canvas = MakeCanvas("Talk", 100);
    auto* talk = canvas->gameObject()->AddComponent<TalkUI>();
    talk->Setup(nullptr);
    auto* bubble =
        MakeRect("Bubble", canvas, {100, 100})->gameObject()->AddComponent<SpeechBubbleUI>();
    bubble->textUI =
        MakeRect("Text", bubble, {100, 100})->gameObject()->AddComponent<engine::Text>();
    talk->speech = bubble;
    auto view = std::make_unique<fakes::RecordingStoryCharaView>();
    talk->currentCharaView = view.get();
    UniqueSoldierConversationMaster row;
    row.en = "Good morning";
    row.storyKey = "story-x";
    {
        // The capture lives only in this block, around the one call expected to log.
        engine::LogCapture log;
        talk->PlayMessage(row);
        EXPECT_TRUE(log.Contains("ストーリーは一言として表示できません。"));
    }
    EXPECT_EQ(bubble->textUI->text(), "");
    EXPECT_TRUE(view->talks.empty());
    // A key of nothing but a space counts as no story, so the row's text is spoken as a normal
    // line.
    row.storyKey = " ";
    talk->PlayMessage(row);
    EXPECT_EQ(bubble->textUI->text(), "Good morning");
    EXPECT_EQ(view->talks.size(), 1u);  // the mouth moves
    // A plain line keeps "{You}" as written.
    talk->PlayMessage("{You} there", "");
    EXPECT_EQ(bubble->textUI->text(), "{You} there");
}

}  // namespace
