// The root UI built from its layout table, and the HUD's verbs of scripted play.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/input/Screen.h"
#include "engine_ui/UiFixture.h"
#include "foundation/ActionScript.h"
#include "foundation/Mgr.h"
#include "ui/HudActions.h"
#include "ui/HudRoot.h"
#include "ui/HudScene.h"
#include "ui/ToastManager.h"

namespace {

using namespace solvane;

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

}  // namespace
