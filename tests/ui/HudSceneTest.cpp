// The root UI built from its layout table, and the HUD's verbs of scripted play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine_ui/UiFixture.h"
#include "foundation/ActionScript.h"
#include "foundation/Mgr.h"
#include "ui/HudActions.h"
#include "ui/HudRoot.h"
#include "ui/HudScene.h"
#include "ui/ToastManager.h"

namespace {

using namespace solvane;

// Where a drag reached the object it began on: the press, every move and the release.
class DragRecorder : public engine::UIBehaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& e) override {
        press = e.pressPosition;
        ++begins;
    }
    void OnDrag(engine::PointerEventData& e) override { moves.push_back(e.position); }
    void OnEndDrag(engine::PointerEventData& e) override {
        end = e.position;
        ++ends;
    }
    engine::Vector2 press, end;
    std::vector<engine::Vector2> moves;
    int begins = 0, ends = 0;
};

class HudSceneTest : public uitest::UiTest {
protected:
    void SetUp() override {
        engine::Screen::SetDeviceSize(720, 1280);
        MakeEventSystem();
        root_ = BuildRootUI(nullptr);
        Frame();
    }
    HudRoot* root_ = nullptr;
};

// The screenshot check finds the panels through the table's own arithmetic: it must agree with
// where the engine lays them out.
TEST_F(HudSceneTest, TheTablesScreenRectanglesAreWhereTheEngineDrawsThem) {
    for (const HudLayoutRow& row : HudLayout()) {
        engine::GameObject* go = engine::GameObject::Find(row.name);
        if (!go) continue;  // hidden until shown (chests, banners)
        engine::Vector3 corners[4];
        go->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const engine::Rect expected = HudScreenRect(row.name);
        // World y runs up from the bottom edge; the table's screen y runs down from the top.
        EXPECT_NEAR(corners[0].x, expected.x, 0.5f) << row.name;
        EXPECT_NEAR(1280 - corners[1].y, expected.y, 0.5f) << row.name;
        EXPECT_NEAR(corners[2].x - corners[0].x, expected.width, 0.5f) << row.name;
    }
    EXPECT_EQ(HudScreenRect("Skill0").x, 20);
    EXPECT_EQ(HudScreenRect("Skill0").y, 1128);
    EXPECT_EQ(HudScreenRect("nothing").width, 0);
}

TEST_F(HudSceneTest, TheRootHoldsTheHudAndFeedsTheDepthAndCoinLines) {
    ASSERT_NE(root_->normalUI, nullptr);
    EXPECT_EQ(root_->skillPanel->btns.size(), 4u);
    root_->OnKillShown(BigInteger(1234), 17);
    EXPECT_EQ(root_->headerCoinUI->valueText->text(), BigInteger(1234).ToReadableString());
    EXPECT_NE(root_->normalUI->depthDisplay->textUI->text(), "");
}

// The header row goes with the place like the other header parts; its developer button exists
// only in development builds and stays hidden until the debug gate shows it.
TEST_F(HudSceneTest, TheHeaderRowIsPlaceBoundAndKeepsTheDeveloperButtonHidden) {
    UpperBtnUI* row = root_->upperBtns();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->uiType, TarvoUIType::HeaderOptionButtons);
    const auto& parts = root_->normalUI->tarvoUIs;
    EXPECT_NE(std::find(parts.begin(), parts.end(), row), parts.end());
    for (HeaderBtn* b : {row->config, row->gameOption, row->mission, row->artifact, row->playstats,
                         row->itemEffect}) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->gameObject()->activeInHierarchy()) << b->gameObject()->name();
        EXPECT_NE(b->btn, nullptr);
        EXPECT_NE(b->badge, nullptr);
    }
#if SOLVANE_DEBUG_TOOLS
    ASSERT_NE(row->debug, nullptr);
    EXPECT_FALSE(row->debug->gameObject()->activeSelf());
#else
    EXPECT_EQ(row->debug, nullptr);
#endif
}

// Forty flows report refusals and results through the two toasts: the root UI registers both,
// each shows its own text and goes away by itself, and a rebuilt scene leaves no dangling slot.
TEST_F(HudSceneTest, TheRootUIRegistersBothToastsWhichShowAndHideThemselves) {
    ToastManager* toast = Mgr::ToastOrNull();
    ToastManager* middle = Mgr::ToastMiddleOrNull();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(middle, nullptr);
    EXPECT_NE(toast, middle);
    EXPECT_FALSE(toast->canvas->enabled());

    middle->ShowMsg("Out of reach", 1.0f);
    EXPECT_TRUE(middle->canvas->enabled());
    EXPECT_FALSE(toast->canvas->enabled());
    EXPECT_EQ(middle->toastMsg->text(), "Out of reach");
    EXPECT_GT(middle->canvas->sortingOrder(),
              root_->GetComponent<engine::Canvas>()->sortingOrder());
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(middle->cg->alpha(), 1.0f, 0.05f);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FALSE(middle->canvas->enabled());

    engine::Object::DestroyImmediate(root_->gameObject());
    EXPECT_EQ(Mgr::ToastOrNull(), nullptr);
    EXPECT_EQ(Mgr::ToastMiddleOrNull(), nullptr);
}

TEST_F(HudSceneTest, TapPressesTheNamedButtonAndLogLogsItsText) {
    ActionVerbs verbs;
    RegisterHudActions(verbs);
    const ActionVerb* tap = verbs.Find("tap");
    const ActionVerb* log = verbs.Find("log");
    ASSERT_TRUE(tap && log);

    MyButton* skill = root_->skillPanel->btns[2]->button;
    int clicks = 0;
    skill->onClick.AddListener([&clicks] { ++clicks; });
    ActionCall call{1, 1, "tap", {"Skill2"}};
    EXPECT_TRUE(tap->ready(call));
    tap->run(call);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(clicks, 1);
    Tap({447, 88});
    EXPECT_EQ(clicks, 2);

    root_->OnKillShown(BigInteger(77), 3);
    engine::LogCapture capture;
    log->run({1, 2, "log", {"CoinText"}});
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "CoinText: 77");

    // A hidden or missing object is waited for, then named.
    ActionCall missing{1, 3, "tap", {"Chest0"}};
    EXPECT_FALSE(tap->ready(missing));
    EXPECT_NE(tap->waitFailure(missing).find("Chest0"), std::string::npos);
    EXPECT_THROW(log->run({1, 4, "log", {"Skills"}}), ActionScriptError);  // shows no text
}

// A drag goes through the input pipeline as a finger does: down on the centre, several moves
// (so a drag threshold is crossed by motion, not a jump), up at the centre plus the distance.
TEST_F(HudSceneTest, DragSlidesAFingerFromTheCentreOfTheNamedObjectByTheDistance) {
    ActionVerbs verbs;
    RegisterHudActions(verbs);
    const ActionVerb* drag = verbs.Find("drag");
    ASSERT_NE(drag, nullptr);

    engine::Canvas* canvas = MakeCanvas("DragCanvas", 50);
    engine::Image* knob = MakeImage("Knob", canvas, {100, 100}, {0, 0}, {300, 400});
    auto* recorder = knob->gameObject()->AddComponent<DragRecorder>();
    Frame();

    const ActionCall call{1, 1, "drag", {"Knob", "-120", "+60"}};
    ASSERT_EQ(drag->check(call.args), "");
    ASSERT_TRUE(drag->ready(call));
    drag->run(call);
    for (int i = 0; i < 12; ++i) Frame();

    EXPECT_EQ(recorder->begins, 1);
    EXPECT_EQ(recorder->ends, 1);
    EXPECT_NEAR(recorder->press.x, 350, 0.5f);
    EXPECT_NEAR(recorder->press.y, 450, 0.5f);
    EXPECT_GE(recorder->moves.size(), 4u);
    EXPECT_NEAR(recorder->end.x, 230, 0.5f);
    EXPECT_NEAR(recorder->end.y, 510, 0.5f);
    for (std::size_t i = 1; i < recorder->moves.size(); ++i)
        EXPECT_LT(recorder->moves[i].x, recorder->moves[i - 1].x) << "move " << i;

    // The distances are whole pixels of either sign; anything else is refused when read.
    const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
        {{"Knob", "0", "-5"}, true},
        {{"Knob", "12", "+3"}, true},
        {{"Knob", "1.5", "0"}, false},
        {{"Knob", "x", "0"}, false},
        {{"Knob", "4", ""}, false},
        {{"Knob", "4", "-"}, false},
        {{"Knob", "99999999999", "0"}, false},
    };
    for (const auto& [args, ok] : cases)
        EXPECT_EQ(drag->check(args).empty(), ok) << args[1] << " " << args[2];

    // A hidden object is waited for, then named.
    knob->gameObject()->SetActive(false);
    EXPECT_FALSE(drag->ready(call));
    EXPECT_NE(drag->waitFailure(call).find("Knob"), std::string::npos);
}

}  // namespace
