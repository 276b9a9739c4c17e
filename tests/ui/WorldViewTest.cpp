// The world camera's focus rules, the stage checker, the camera indicators and the tap guides.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Main.h"
#include "battle/HeadlessViews.h"
#include "battle/World.h"
#include "common/game/TempSaveFolder.h"
#include "engine/Application.h"
#include "engine/Service.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "masterdata/StageTable.h"
#include "presentation/DraggableCameraControl.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "soldiers/UseCase_ViewTapGuide.h"
#include "ui/BgSpots.h"
#include "ui/WorldView.h"

namespace {

using namespace solvane;

// Builds three stages that meet without gaps: 0 to 30, 30 to 60 and 60 to 90. One stage's end
// equals the next one's start, so the tests can check which side owns the border.
StageTable ThreeStages() {
    StageTable table;
    for (int i = 0; i < 3; ++i) {
        StageMaster s;
        s.index = i;
        s.first = i * 30;
        s.end = i * 30 + 30;
        s.bgmKey = "stage" + std::to_string(i);
        table.rows.push_back(s);
    }
    return table;
}

class WorldViewTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // Run does nothing but step frames, so the scene needs an object that advances the fades
        // and zooms the tests start.
        engine::GameObject::Create("Tweens")->AddComponent<TarvoTween::TarvoTweenUpdater>();
    }
    // Steps whole frames of a sixtieth of a second, so half a second is about 30 frames. The float
    // sum can be off by a frame, which is why the callers leave some slack around the moments they
    // check.
    static void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) Frame();
    }
};

TEST_F(WorldViewTest, TheStageCheckerMapsBossIndicesAndSwitchesTheMusicOnce) {
    const StageTable table = ThreeStages();
    // The map has one entry more than the table. Boss index 3, reached after the last stage, still
    // belongs to stage 2.
    EXPECT_EQ(HudStageChecker::BuildStageMap(table), (std::vector<int32_t>{0, 1, 2, 2}));

    auto* checker = engine::GameObject::Create("checker")->AddComponent<HudStageChecker>();
    DraggableCameraControl cam;
    std::vector<std::string> music;
    checker->setStageBgm = [&music](const std::string& key) { music.push_back(key); };
    checker->Setup(&table, &cam, nullptr);
    // Positions left of the start count as index 0, and 30 itself already belongs to the second
    // stage. Everything past the end at 90, such as 95 or 500, gives index 3.
    struct Case {
        float x;
        int32_t boss, stage;
    } cases[] = {{-5, 0, 0}, {29.9f, 0, 0}, {30, 1, 1}, {95, 3, 2}, {500, 3, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(checker->BossIndexAt(c.x), c.boss) << c.x;
        EXPECT_EQ(checker->GetStageAt(checker->BossIndexAt(c.x)), c.stage) << c.x;
    }
    // The map holds indices 0 to 3, so -1 and 4 lie just outside it and give -1 instead of being
    // clamped.
    EXPECT_EQ(checker->GetStageAt(-1), -1);
    EXPECT_EQ(checker->GetStageAt(4), -1);

    // The first update reports stage0, although no border has been crossed yet. After that only
    // the step from 10 to 30 changes the stage, so five updates give two music calls.
    for (float x : {0.0f, 10.0f, 30.0f, 31.0f, 45.0f}) {
        cam.SetX(x);
        checker->OnUpdate();
    }
    EXPECT_EQ(music, (std::vector<std::string>{"stage0", "stage1"}));

    // At index 1 the camera limit stays a little short of that stage's end at 60. At index 3, with
    // the last stage passed, the full 90 is open.
    checker->CheckCameraMax(1);
    EXPECT_FLOAT_EQ(cam.maxDistance, 59.4f);
    checker->CheckCameraMax(3);
    EXPECT_FLOAT_EQ(cam.maxDistance, 90);
}

class CameraTest : public WorldViewTest {
protected:
    void SetUp() override {
        WorldViewTest::SetUp();
        worldCam_ = engine::GameObject::Create("cam")->AddComponent<HudWorldCamera>();
        // Binding ties the two together both ways: the world camera sets the target on the
        // control, and an UnFocus on the control switches autoFocus off here.
        worldCam_->Bind(&cam_);
        // The callbacks read the fixture's fields at the time of the call, so a test changes the
        // lead or the scroll setting by assigning lead_ or offScroll_.
        worldCam_->lead = [this]() -> const BattleView* { return lead_; };
        worldCam_->offCameraScroll = [this] { return offScroll_; };
        worldCam_->autoFocus = true;
        leadA_.SetX(10);
        leadB_.SetX(12);
    }
    DraggableCameraControl cam_;
    HudWorldCamera* worldCam_ = nullptr;
    ConsoleBattleView leadA_, leadB_, tapped_;
    const BattleView* lead_ = nullptr;
    bool offScroll_ = false;
};

TEST_F(CameraTest, AfterADragNewLeadsLeaveTheCameraAloneUntilTheBackIndicatorIsTapped) {
    // In automatic mode the view passed in becomes the target, even though the lead callback still
    // returns null at this point.
    worldCam_->OnMaxDepthPlayerUpdated(leadA_);
    EXPECT_EQ(cam_.target, &leadA_);
    cam_.UnFocus();  // the player dragged the view
    EXPECT_FALSE(worldCam_->autoFocus);
    // Both ways to a new target are tried, the event and the low update. Neither may take the view
    // back while automatic mode is off.
    lead_ = &leadB_;
    worldCam_->OnMaxDepthPlayerUpdated(leadB_);
    worldCam_->OnLowUpdate();
    EXPECT_EQ(cam_.target, nullptr);

    auto* back = engine::GameObject::Create("back")->AddComponent<CameraBackIndicator>();
    back->camera = &cam_;
    back->worldCamera = worldCam_;
    back->lead = worldCam_->lead;
    // The click asks the callback for the present lead, so the camera goes to leadB_ and not to
    // the view it followed before the drag.
    back->OnClicked();
    EXPECT_EQ(cam_.target, &leadB_);
    EXPECT_TRUE(worldCam_->autoFocus);
}

TEST_F(CameraTest, WhenTheTappedSoldierIsReturnedTheCameraGoesBackToTheLead) {
    lead_ = &leadA_;
    // A forced focus outranks the automatic one. It ends when the target itself is returned, and
    // the camera then picks the lead again.
    worldCam_->FocusForce(&tapped_);
    worldCam_->OnMaxDepthPlayerUpdated(leadA_);  // ignored while forced
    EXPECT_EQ(cam_.target, &tapped_);
    worldCam_->OnPlayerReturned(leadB_);  // not the target: nothing
    EXPECT_EQ(cam_.target, &tapped_);
    worldCam_->OnPlayerReturned(tapped_);
    EXPECT_EQ(cam_.target, &leadA_);
    EXPECT_FALSE(worldCam_->isForceFocus);

    // With camera scroll off: no target, but still automatic, and the low update leaves it.
    worldCam_->FocusForce(&tapped_);
    // The same return as above, but now the lead must not be focused. A null target with autoFocus
    // still on is therefore a valid state, distinct from the one after a drag.
    offScroll_ = true;
    worldCam_->OnPlayerReturned(tapped_);
    EXPECT_EQ(cam_.target, nullptr);
    EXPECT_TRUE(worldCam_->autoFocus);
    worldCam_->OnLowUpdate();
    EXPECT_EQ(cam_.target, nullptr);
    cam_.SetX(4);
    // The result is the squared distance from the camera's x: at 4, the point 1 gives 3 * 3 = 9.
    EXPECT_FLOAT_EQ(worldCam_->Distance2(4), 0);
    EXPECT_FLOAT_EQ(worldCam_->Distance2(1), 9);
}

TEST_F(CameraTest, IndicatorsShowWhenTheViewIsMoreThanAnAreaFromTheLead) {
    lead_ = &leadA_;  // at x = 10
    // Fills the fields both indicator types share. The template keyword is needed because the
    // parameter's type is deduced, so the compiler cannot know that AddComponent is a template.
    auto make = [this](auto* indicator) {
        indicator->gameObject()->template AddComponent<engine::CanvasGroup>();
        indicator->camera = &cam_;
        indicator->lead = worldCam_->lead;
        return indicator;
    };
    auto* back = make(engine::GameObject::Create("back")->AddComponent<CameraBackIndicator>());
    auto* top = make(engine::GameObject::Create("top")->AddComponent<CameraTopIndicator>());
    using S = CameraIndicatorBase::State;
    // With the lead at 10, a view 3.5 ahead shows the back indicator and one 3.5 behind shows the
    // top indicator. At a distance of exactly 3, on either side, neither appears.
    struct Case {
        float x;
        bool back, top;
    } cases[] = {{13.5f, true, false}, {6.5f, false, true}, {13, false, false}, {7, false, false}};
    for (const Case& c : cases) {
        // Clears the state left by the previous case, so that a Showing state can come only from
        // the update that follows.
        back->HideInstantly();
        top->HideInstantly();
        cam_.SetX(c.x);
        back->OnLowUpdate();
        top->OnLowUpdate();
        EXPECT_EQ(back->currentState == S::Showing, c.back) << c.x;
        EXPECT_EQ(top->currentState == S::Showing, c.top) << c.x;
    }
}

TEST_F(CameraTest, AnIndicatorHiddenMidFadeEndsInactiveAndShowsAgainFromZero) {
    auto* back = engine::GameObject::Create("back")->AddComponent<CameraBackIndicator>();
    auto* group = back->gameObject()->AddComponent<engine::CanvasGroup>();
    using S = CameraIndicatorBase::State;
    back->Show();
    Run(0.3f);
    EXPECT_GT(group->alpha(), 0.3f);
    back->Hide();
    Run(0.1f);
    // Interrupts the fade-out after 0.1 s, when the group is still partly visible. The new fade
    // starts from alpha 0 and does not carry on from the value it had reached.
    back->Show();
    EXPECT_EQ(back->currentState, S::Showing);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // Hiding right after showing must win: the show that was begun may not leave the indicator
    // active later. 0.7 s is enough for either fade to finish.
    back->Hide();
    Run(0.7f);
    EXPECT_EQ(back->currentState, S::Inactive);
    EXPECT_FALSE(back->gameObject()->activeSelf());
    back->Show();
    Run(0.7f);
    EXPECT_EQ(back->currentState, S::Active);
}

TEST_F(CameraTest, TheAutoModeNoticeIsThePlayersTapSeamWhileItExists) {
    auto* notice = engine::GameObject::Create("auto")->AddComponent<CameraAutoModeUI>();
    auto* group = notice->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    ICameraAutoModeUI* seam = engine::Service<ICameraAutoModeUI>::Find();
    // An assertion that stops the test, because the pointer is used in the next step.
    ASSERT_EQ(seam, notice);
    seam->ShowAutoModeUI();
    Run(0.2f);
    EXPECT_GT(group->alpha(), 0.9f);
    // After about 1.7 s in total the notice has switched its own object off; no hide call is made.
    Run(1.5f);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    // Destroyed at once and not at the end of a frame, so the lookup can follow directly. Callers
    // of the service have to expect null when no notice exists.
    engine::Object::DestroyImmediate(notice->gameObject());
    EXPECT_EQ(engine::Service<ICameraAutoModeUI>::Find(), nullptr);
}

// --- tap guides
// -----------------------------------------------------------------------------------

class TapGuideTest : public WorldViewTest {
protected:
    void SetUp() override {
        WorldViewTest::SetUp();
        // The temporary folder comes before the save manager, which reads and writes its files
        // there.
        folder_.emplace("solvane-guide-");
        StartSave();
        canvas_ = MakeCanvas("root");
        canvas_->GetComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        target_ = MakeRect("button", canvas_, {100, 60});
        // The builder makes a fresh guide for each showing. The caption has an object and rect of
        // its own, so it can be shifted without moving the guide.
        guides_.defaultTapGuideUI = engine::Template("guide", [] {
            auto* go = engine::GameObject::Create("guide");
            go->AddComponent<engine::RectTransform>();
            auto* guide = go->AddComponent<TapGuideUI>();
            guide->canvasGroup = go->AddComponent<engine::CanvasGroup>();
            auto* text = engine::GameObject::Create("text", go->transform());
            text->AddComponent<engine::RectTransform>();
            guide->Text = text->AddComponent<engine::Text>();
            return go;
        });
    }
    // Serves both the first start and the restart inside a test. Mgr gets a plain pointer while
    // save_ keeps ownership, so the pointer has to be cleared before save_ is reset. The result of
    // OnGameStart is ignored because it differs between the two uses.
    void StartSave() {
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        save_->OnGameStart();  // true on the first launch
    }
    void TearDown() override {
        // The order matters: first the global pointer, then the manager it points to, and last the
        // folder that manager works in.
        Mgr::SetSave(nullptr);
        save_.reset();
        folder_.reset();
    }
    std::optional<solvane::testing::TempSaveFolder> folder_;
    std::unique_ptr<SaveManager> save_;
    engine::Canvas* canvas_ = nullptr;
    engine::RectTransform* target_ = nullptr;
    UseCase_ViewTapGuide guides_;
};

TEST_F(TapGuideTest, OneGuidePerFlagAndNoneOnceTheFlagIsSetAlsoAfterARestart) {
    const FlagType flag = FlagType::Tutorial_SpeedUp;
    EXPECT_EQ(UseCase_ViewTapGuide::CaptionKey(flag), "tap-guide-Tutorial_SpeedUp");
    TapGuideUI* first = guides_.ShowIfNeed(flag, target_);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), target_->transform());
    // The template has no canvas, so this one is added when the guide is shown, and its sorting
    // order is set to 150.
    EXPECT_EQ(first->GetComponent<engine::Canvas>()->sortingOrder(), 150);
    // Null has two meanings for a caller: a guide for this flag is already up, as here, or the
    // flag has been set, as further down.
    EXPECT_EQ(guides_.ShowIfNeed(flag, target_), nullptr);
    EXPECT_TRUE(guides_.IsShowing(flag));

    // Ended without the flag: the next ask makes a new guide.
    guides_.HideIfNeed(flag, false);
    EXPECT_FALSE(guides_.IsShowing(flag));
    EXPECT_NE(guides_.ShowIfNeed(flag, target_), nullptr);

    // Passing true also sets the flag, so the guide is finished for good and the next request
    // gives null although nothing is showing.
    guides_.HideIfNeed(flag, true);
    EXPECT_EQ(guides_.ShowIfNeed(flag, target_), nullptr);
    Run(0.5f);  // the faded-out guides are gone
    EXPECT_EQ(target_->transform()->childCount(), 0);

    // A new session reads the saved flag.
    Mgr::SetSave(nullptr);
    // The manager is replaced but the folder stays, so the new manager can know the flag only from
    // what was saved.
    save_.reset();
    StartSave();
    EXPECT_TRUE(save_->Get<PlayData>(SaveRecordSlot::play).flag.IsTrue(flag));
    // A new use case has no record of earlier guides. Its null must therefore come from the saved
    // flag and not from a guide still being tracked.
    UseCase_ViewTapGuide fresh;
    fresh.defaultTapGuideUI = guides_.defaultTapGuideUI;
    EXPECT_EQ(fresh.ShowIfNeed(flag, target_), nullptr);
}

TEST_F(TapGuideTest, ACaptionAtTheRightEdgeStaysTwentyUnitsInside) {
    TapGuideUI* guide = guides_.ShowIfNeed(FlagType::Tutorial_LevelUp, target_);
    ASSERT_NE(guide, nullptr);
    auto* rect = guide->Text->GetComponent<engine::RectTransform>();
    // A caption 200 wide reaches 100 to either side of its centre, which is the 100 in the sum
    // below.
    rect->SetSizeDelta({200, 40});
    rect->SetAnchoredPosition({0, 15});
    const engine::Rect screen(-360, -640, 720, 1280);
    guide->SetTextPosition(screen, {330, 0});
    // Right edge: 330 + 100 + x = 360 - 20.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -90);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 15);
    // The mirror case at the left edge: -330 - 100 + 90 = -340, which is 20 inside -360.
    guide->SetTextPosition(screen, {-330, 0});
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 90);
    // The calls above moved the caption, so it is put back first. Around 0 it spans -100 to 100,
    // fits the screen and must stay where it is.
    rect->SetAnchoredPosition({0, 15});
    guide->SetTextPosition(screen, {0, 0});
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);
}

// --- the scene's world camera and the finger hints
// ---------------------------------------------------------------

class SceneCameraTest : public WorldViewTest {
protected:
    void SetUp() override {
        WorldViewTest::SetUp();
        // Built without a Main, so no slots are filled and the tests work with the camera and its
        // control alone.
        camera_ = BuildWorldCamera(nullptr);
        drag_ = camera_->draggableControl();
    }
    // Puts a collider of default size at a point of the lane. The layer decides which touch masks
    // can find it.
    static engine::Collider2D* Box(float x, float y, int32_t layer) {
        auto* go = engine::GameObject::Create("box");
        go->transform()->SetPosition({x, y, 0});
        go->SetLayer(layer);
        return go->AddComponent<engine::BoxCollider2D>();
    }
    HudWorldCamera* camera_ = nullptr;
    DraggableCameraControl* drag_ = nullptr;
};

TEST_F(SceneCameraTest, TheMainSceneCameraRidesWithTheDraggableCameraAndSitsInTheSlots) {
    auto* mainObject = engine::GameObject::Create("Main");
    mainObject->SetActive(false);  // no start-up: only the slots are looked at
    auto* main = mainObject->AddComponent<Main>();
    main->mainCam = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    auto* worldObject = engine::GameObject::Create("World");
    worldObject->SetActive(false);
    main->world = worldObject->AddComponent<World>();
    // Given a Main, the builder fills the camera slots of both Main and World and hangs the camera
    // under the world object.
    HudWorldCamera* cam = BuildWorldCamera(main);
    EXPECT_EQ(main->worldCamera, cam);
    EXPECT_EQ(main->draggableCam, cam->draggableCamera());
    EXPECT_EQ(main->world->worldCam, cam);
    EXPECT_EQ(main->world->draggableCam, cam->draggableCamera());
    EXPECT_EQ(main->world->worldCamObject, cam->gameObject());
    EXPECT_EQ(cam->transform()->parent(), worldObject->transform());
    // The UI camera no longer draws the lane a second time.
    EXPECT_EQ(main->mainCam->cullingMask(), 0);

    // Following a view moves the engine camera, and the screen's edges with it.
    ConsoleBattleView lead;
    lead.SetX(12);
    DraggableCameraControl* drag = cam->draggableControl();
    drag->Focus(&lead);
    // The camera approaches its target over several steps, so 120 of them let it settle. What
    // remains is covered by the tolerance of a thousandth.
    for (int i = 0; i < 120; ++i) drag->Step(nullptr, 0, 0);
    EXPECT_NEAR(cam->cameraTransform()->position().x, 12, 1e-3f);
    // The orthographic size is half the visible height; times the aspect it gives half the width.
    // The left edge is then 12 - half and the whole width 2 * half.
    const float half = cam->GetOrthoSize() * cam->camera()->aspect();
    EXPECT_NEAR(main->world->boundaries->leftX(), 12 - half, 1e-3f);
    EXPECT_NEAR(main->world->boundaries->width(), 2 * half, 1e-3f);
    EXPECT_FLOAT_EQ(cam->GetOrthoSize(), 3.1f);
}

TEST_F(SceneCameraTest, ATouchHitsWhatLiesUnderItOnTheMaskedLayersOnlyWhileTheCameraIsEnabled) {
    engine::Collider2D* monster = Box(3, 0.4f, 8);
    // A second box at the same spot on layer 9. The touch must pass it over, because the mask 1 <<
    // 8 selects layer 8 alone.
    Box(3, 0.4f, 9);
    drag_->SetX(3);
    const engine::Vector2 centre{360, 640};
    // One case hits and the others fail for one reason each: the mask 1 << 10 matches neither box,
    // and with the camera at 0 the screen centre no longer lies over x = 3.
    struct Case {
        float cameraX;
        int32_t mask;
        bool hit;
    } cases[] = {{3, 1 << 8, true}, {3, 1 << 10, false}, {0, 1 << 8, false}};
    for (const Case& c : cases) {
        drag_->SetX(c.cameraX);
        engine::RaycastHit2D hit;
        EXPECT_EQ(camera_->RaycastTouch(centre, hit, c.mask), c.hit) << c.cameraX << " " << c.mask;
        if (c.hit) {
            EXPECT_EQ(hit.collider, monster);
        }
    }
    // Disabled (the bar is shown): no hit, and the hit is cleared.
    drag_->SetX(3);
    camera_->SetEnabled(false);
    engine::RaycastHit2D hit;
    // Filled in beforehand, so the check below can see that a failed touch clears the old
    // collider.
    hit.collider = monster;
    EXPECT_FALSE(camera_->RaycastTouch(centre, hit, 1 << 8));
    EXPECT_EQ(hit.collider, nullptr);
}

TEST_F(SceneCameraTest, TheOrthographicSizeTweensAndTheReflectionCameraFollowsIt) {
    auto* reflection = engine::GameObject::Create("reflection")->AddComponent<engine::Camera>();
    camera_->reflectionCamera = reflection;
    camera_->useReflectionCamera = true;
    engine::Tween zoom = camera_->DOOrthoSize(4.6f, 1.0f);
    EXPECT_TRUE(zoom.IsActive());
    // Halfway through, the size just has to lie between 3.1 and 4.6, so the test does not depend
    // on the easing curve. The next 0.6 s carry it past the end at 1 s.
    Run(0.5f);
    EXPECT_GT(camera_->GetOrthoSize(), 3.1f);
    EXPECT_LT(camera_->GetOrthoSize(), 4.6f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(camera_->GetOrthoSize(), 4.6f);
    EXPECT_FLOAT_EQ(reflection->orthographicSize(), 4.6f);

    // A camera component without an engine camera has nothing to zoom.
    auto* bare = engine::GameObject::Create("bare")->AddComponent<HudWorldCamera>();
    // Without an engine camera the call returns an inactive tween, which a caller can still query.
    EXPECT_FALSE(bare->DOOrthoSize(2, 1).IsActive());
    engine::RaycastHit2D hit;
    // A mask of -1 has every layer bit set, so the layers cannot be the cause of the miss.
    EXPECT_FALSE(bare->RaycastTouch({360, 640}, hit, -1));
}

TEST_F(WorldViewTest, FindSpotGivesTheFirstSpotOfExactlyThatName) {
    auto* spots = engine::GameObject::Create("spots")->AddComponent<BgSpots>();
    auto spot = [](const char* name) {
        return engine::GameObject::Create(name)->AddComponent<BgSpot>();
    };
    BgSpot* gate = spot("Gate");
    BgSpot* secondGate = spot("Gate");
    BgSpot* tower = spot("Tower");
    // The null entry comes first, so the search has to step over it. Of the two spots with the
    // same name, the earlier one in the list is returned.
    spots->spots = {nullptr, gate, secondGate, tower};
    EXPECT_EQ(gate->SpotName(), "Gate");
    EXPECT_EQ(spots->FindSpot("Gate"), gate);
    EXPECT_EQ(spots->FindSpot("Tower"), tower);
    // Different case, a trailing space, an empty name and an unknown one: the comparison is exact
    // and a miss gives null.
    for (const char* missing : {"gate", "Gate ", "", "Bridge"})
        EXPECT_EQ(spots->FindSpot(missing), nullptr) << '"' << missing << '"';
}

class FingerHintTest : public WorldViewTest {
protected:
    engine::SpritePtr normal_ = std::make_shared<engine::Sprite>();
    engine::SpritePtr pressed_ = std::make_shared<engine::Sprite>();
};

TEST_F(FingerHintTest, TheSwipeHintSlidesThreeTimesFromWhereTheFingerWasLaidOutThenHides) {
    engine::Canvas* canvas = MakeCanvas("hud");
    auto* help =
        engine::GameObject::Create("help", canvas->transform())->AddComponent<CameraMoveHelp>();
    help->canvasGroup = help->gameObject()->AddComponent<engine::CanvasGroup>();
    help->finger = MakeImage("finger", help, {60, 60});
    help->finger->GetComponent<engine::RectTransform>()->SetAnchoredPosition({100, 50});
    help->fingerSprite = normal_;
    help->fingerPressSprite = pressed_;
    auto* rect = help->finger->GetComponent<engine::RectTransform>();
    // Switched off beforehand to show that Play activates the object itself.
    help->gameObject()->SetActive(false);

    help->Play();
    EXPECT_TRUE(help->gameObject()->activeSelf());
    // The goal is 280 units left of the laid-out point: 100 - 280 = -180.
    EXPECT_EQ(help->goalPoint.x, -180);
    EXPECT_EQ(help->finger->color().a, 0);
    Run(0.55f);  // faded in, finger shown and pressed
    EXPECT_EQ(help->finger->sprite(), pressed_);
    EXPECT_FLOAT_EQ(help->canvasGroup->alpha(), 1);
    Run(1.25f);  // the slide is over
    EXPECT_NEAR(rect->anchoredPosition().x, -180, 1e-3f);
    EXPECT_EQ(help->finger->sprite(), normal_);
    Run(0.5f);  // the pause after the round
    EXPECT_NEAR(rect->anchoredPosition().x, -180, 1e-3f);
    Run(0.15f);  // the second round starts at the laid-out point again
    // The slide may already have begun, so the test asks for the right-hand side and not for
    // exactly 100.
    EXPECT_GT(rect->anchoredPosition().x, 0);
    EXPECT_TRUE(help->gameObject()->activeSelf());
    // 2.45 s have passed by now, so this reaches 7.05 s. That covers three rounds, 6.3 s, and both
    // fades.
    Run(4.6f);  // three rounds of 2.1 s between the two fades
    EXPECT_FALSE(help->gameObject()->activeSelf());

    // Played again from wherever the finger stopped: the start stays the laid-out point.
    rect->SetAnchoredPosition({-50, 50});
    help->Play();
    EXPECT_EQ(rect->anchoredPosition().x, 100);
    EXPECT_EQ(help->goalPoint.x, -180);
}

TEST_F(FingerHintTest, TheWorldTapHintFollowsItsTargetPressesTwiceAndRemovesItself) {
    auto* target = engine::GameObject::Create("monster")->transform();
    target->SetPosition({5, 1, -1});
    auto* hintObject = engine::GameObject::Create("hint");
    auto* hint = hintObject->AddComponent<WorldTapHelpUI>();
    hint->canvasGroup = hintObject->AddComponent<engine::CanvasGroup>();
    hint->fingerImage = engine::GameObject::Create("finger", hintObject->transform())
                            ->AddComponent<engine::Image>();
    hint->fingerSprite = normal_;
    hint->fingerPressSprite = pressed_;
    hint->offset = {0.2f, 0.5f, 3};
    // The hint destroys its own object at the end, after which the plain pointers may not be used.
    // The weak reference can still be asked.
    engine::WeakRef<engine::GameObject> alive = hintObject;

    engine::Tween played = hint->Play(target);
    EXPECT_TRUE(played.IsActive());
    EXPECT_FLOAT_EQ(hint->canvasGroup->alpha(), 0);
    // Target plus offset: 5 + 0.2 across and 1 + 0.5 up. The depth is left out, since -1 + 3 would
    // give 2 and the local z has to be 0.
    EXPECT_FLOAT_EQ(hint->transform()->position().x, 5.2f);
    EXPECT_FLOAT_EQ(hint->transform()->position().y, 1.5f);
    EXPECT_FLOAT_EQ(hint->transform()->localPosition().z, 0);
    // Pressed in the second and fourth half second after the fade-in.
    std::vector<bool> presses;
    for (int step = 0; step < 5; ++step) {
        // The first step is 0.05 s longer, so the samples fall at 0.55, 1.05, 1.55, 2.05 and 2.55
        // s and not on the half-second marks.
        Run(step == 0 ? 0.55f : 0.5f);
        presses.push_back(hint->fingerImage->sprite() == pressed_);
    }
    EXPECT_EQ(presses, (std::vector<bool>{false, true, false, true, false}));
    // Moving the target after Play shows that its position is read again while the hint runs; one
    // frame is enough to catch up.
    target->SetPosition({7, 1, -1});
    Frame();
    EXPECT_FLOAT_EQ(hint->transform()->position().x, 7.2f);
    Run(0.6f);
    EXPECT_FALSE(alive);
}

}  // namespace
