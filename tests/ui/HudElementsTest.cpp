// The HUD's elements: place-bound groups, chest and skill buttons, depth lines, the instruction
// buttons, banners, bars and the small helpers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/World.h"
#include "common/game/TempSaveFolder.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/Screen.h"
#include "engine/world/SpriteRenderer.h"
#include "engine_ui/UiFixture.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/SpriteLoader.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "masterdata/StageTable.h"
#include "modes/IGameMode.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "ui/BattleBanners.h"
#include "ui/HpBars.h"
#include "ui/HudHelpers.h"
#include "ui/HudRoot.h"
#include "ui/MainHud.h"
#include "ui/TarvoUI.h"

namespace {

using namespace solvane;

// Base fixture for the tests here. SetUp gives an empty canvas, the helpers hang elements under it
// in code, and a test then wires the element's fields by hand and steps frames. A derived fixture
// that loads a scene must do so before it calls this SetUp, since the load clears the scene and
// would take the canvas and the tween updater with it.
class HudTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // Made before any element, so that the updater is already in the scene when a test starts
        // its first animation.
        engine::GameObject::Create("Tweens")->AddComponent<TarvoTween::TarvoTweenUpdater>();
        canvas_ = MakeCanvas("root");
    }
    engine::Text* MakeText(const std::string& name, engine::Component* parent) {
        return MakeRect(name, parent, {100, 30})->gameObject()->AddComponent<engine::Text>();
    }
    // Adds the component to a live object under the given parent, or under the canvas when there
    // is none. Fields are set only after this returns, so a test that needs the component's start
    // to have run must call Frame() once the fields are wired.
    template <class T>
    T* Make(const std::string& name, engine::Component* parent = nullptr) {
        return MakeRect(name, parent ? parent : canvas_, {100, 40})
            ->gameObject()
            ->AddComponent<T>();
    }
    // Steps whole frames, each counted as 1/60 s, until their sum reaches the asked length. A
    // length between two frames is rounded up (0.01 s still runs one frame), and float rounding in
    // the sum can add one more, so checks around the end of an animation need some slack.
    static void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) Frame();
    }
    engine::Canvas* canvas_ = nullptr;
};

// A player record on disk, for what the HUD reads from it.
class SavedHudTest : public HudTest {
protected:
    // The temporary folder must exist before the save manager starts, so that the record is
    // written there.
    void SetUp() override {
        HudTest::SetUp();
        folder_.emplace("solvane-hud-");
        StartSave();
    }
    // The manager is registered with Mgr before OnGameStart, so whatever looks it up through Mgr
    // during the start finds it.
    void StartSave() {
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        save_->OnGameStart();  // true on the first launch
    }
    // Undone in the reverse order of SetUp: the global pointer is cleared while the manager still
    // lives, and the folder goes last, after the manager that uses it.
    void TearDown() override {
        Mgr::SetSave(nullptr);
        save_.reset();
        folder_.reset();
    }
    // Returns the live record by reference, so a test can change a value in place and the next
    // update of an element sees it, with no save in between.
    PlayData& play() { return save_->Get<PlayData>(SaveRecordSlot::play); }
    // Optional, so that the folder begins in SetUp and ends in TearDown. It is declared before
    // save_, so even by member order it would outlive the manager.
    std::optional<solvane::testing::TempSaveFolder> folder_;
    std::unique_ptr<SaveManager> save_;
};

// --- place-bound elements
// -------------------------------------------------------------------------

TEST_F(HudTest, APlaceShowsItsKindsUnlessTheGameStateHoldsThemBack) {
    auto* group = Make<TarvoUIGroup>("group");
    auto* depth = Make<TarvoUIBase>("depth", group);
    depth->uiType = TarvoUIType::DepthUI;
    auto* sortie = Make<TarvoUIBase>("sortie", group);
    sortie->uiType = TarvoUIType::SortieBtn;
    auto* fast = Make<TarvoUIBase>("fast", group);
    fast->uiType = TarvoUIType::FastBtn;
    auto* skills = Make<TarvoUIBase>("skills", group);
    skills->uiType = TarvoUIType::SkillButtons;
    // The group is given its members by this list; being children of its object is not what the
    // test relies on.
    group->tarvoUIs = {depth, sortie, fast, skills};

    // Sortie (no soldier out) and fast (no speed-up ability) are listed but stay off; skills is
    // not listed at all.
    group->OnPlaceChanged({TarvoUIType::DepthUI, TarvoUIType::SortieBtn, TarvoUIType::FastBtn},
                          nullptr);
    EXPECT_TRUE(depth->IsActivated());
    EXPECT_TRUE(depth->gameObject()->activeSelf());
    for (TarvoUIBase* off : {sortie, fast, skills}) {
        EXPECT_FALSE(off->IsActivated()) << off->name();
        EXPECT_FALSE(off->gameObject()->activeSelf()) << off->name();
    }
    // An empty list switches off even the element that was on a moment ago.
    group->OnPlaceChanged({}, nullptr);
    EXPECT_FALSE(depth->gameObject()->activeSelf());
}

// The element remembers where it stood before its first move, and later moves and the restore are
// all counted from there.
TEST_F(HudTest, MovesAreMeasuredFromTheStartingPosition) {
    auto* ui = Make<TarvoUIBase>("menu");
    ui->transform()->SetLocalPosition({5, 10, 0});
    ui->RestoreOriginalPosition();  // never moved: nothing
    EXPECT_FLOAT_EQ(ui->transform()->localPosition().y, 10);
    // Two equal moves do not add up: the start is y 10, so both give 10 + 90 = 100, not 190.
    ui->ChangeLocalYRelatively(90);
    ui->ChangeLocalYRelatively(90);
    EXPECT_FLOAT_EQ(ui->transform()->localPosition().y, 100);
    // A move of the other kind does not replace the remembered start: the restore still goes back
    // to (5, 10).
    ui->ChangeLocalPosition({0, -50, 0});
    ui->RestoreOriginalPosition();
    EXPECT_FLOAT_EQ(ui->transform()->localPosition().x, 5);
    EXPECT_FLOAT_EQ(ui->transform()->localPosition().y, 10);
}

// --- chest buttons
// --------------------------------------------------------------------------------

TEST_F(HudTest, AChestGroupThatComesBackGoesToTheEndOfTheRowOnce) {
    auto* row = Make<RewardBtnUI>("row");
    // The array is indexed by the group's enum value, so a button's place in it must match. The
    // checks below rely on AF being 1 and AFChoose being 3.
    for (int v = 0; v < kChestGroupCount; ++v) {
        auto* b = Make<BadgedButton>("chest" + std::to_string(v), row);
        b->badgeText = MakeText("badge", b);
        row->ChestBtn[static_cast<std::size_t>(v)] = b;
        // The buttons start hidden, so the first update of a kind counts as the button coming
        // back.
        b->gameObject()->SetActive(false);
    }
    // The sibling index is the button's place in the row, a larger one being nearer the end.
    auto index = [&](int v) { return row->ChestBtn[v]->transform()->GetSiblingIndex(); };
    // AFChoose comes back first and AF after it. Each goes to the end as it appears, so AF ends up
    // behind AFChoose although it was created before it.
    row->UpdateChest(ChestGroupType::AFChoose, 10, 2);
    row->UpdateChest(ChestGroupType::AF, 5, 1);
    EXPECT_LT(index(3), index(1));
    // The button is already showing, so only its badge changes. Were it moved on every update, it
    // would jump behind AF here and the row would reshuffle with each new chest.
    row->UpdateChest(ChestGroupType::AFChoose, 10, 3);
    EXPECT_LT(index(3), index(1));
    EXPECT_EQ(row->ChestBtn[3]->badgeText->text(), "3");
    // A held kind with a count of 0, and no held kind at all, hide the button.
    row->UpdateChest(ChestGroupType::AF, 5, 0);
    EXPECT_FALSE(row->ChestBtn[1]->gameObject()->activeSelf());
    row->UpdateChest(ChestGroupType::AFChoose, -1, 4);
    EXPECT_FALSE(row->ChestBtn[3]->gameObject()->activeSelf());
}

// --- skill buttons
// --------------------------------------------------------------------------------

class SkillBtnTest : public SavedHudTest {
protected:
    // The base SetUp runs first, because Make needs the canvas and the button reads the saved
    // record.
    void SetUp() override {
        SavedHudTest::SetUp();
        btn_ = Make<HudSkillBtn>("skill");
        btn_->timeText = MakeText("time", btn_);
        btn_->gauge = Make<engine::Image>("gauge", btn_);
        btn_->lockImage = Make<engine::Image>("lock", btn_);
        btn_->moveiIconObj = MakeRect("video", btn_, {10, 10})->gameObject();
        // This length, 60000 ms, is what the gauge shares in the tests are divided by.
        btn_->SetupTotalSecs(60000);
    }
    bool VideoShown() const { return btn_->moveiIconObj->activeSelf(); }
    HudSkillBtn* btn_ = nullptr;
};

TEST_F(SkillBtnTest, TheWaitCountsDownToAnEmptyGauge) {
    // The wait left is the second time minus the first: here 0, and in the next call 45000 ms,
    // which reads 00:45 and fills 45000 / 60000 = 0.75.
    btn_->UpdateNextUse(30000, 30000, false);
    EXPECT_EQ(btn_->timeText->text(), "00:00");
    EXPECT_FLOAT_EQ(btn_->gauge->fillAmount(), 0);
    btn_->UpdateNextUse(0, 45000, false);
    EXPECT_EQ(btn_->timeText->text(), "00:45");
    EXPECT_FLOAT_EQ(btn_->gauge->fillAmount(), 0.75f);
    // While the skill is in use the share is turned round, so the gauge grows: 45000 ms left of
    // 60000 is 0.75, and 1 - 0.75 gives 0.25.
    btn_->UpdateInUse(15000, 60000);
    EXPECT_FLOAT_EQ(btn_->gauge->fillAmount(), 0.25f);
    EXPECT_FALSE(btn_->lockImage->gameObject()->activeSelf());
}

// Covers the three cases during a wait: without the ad skip the mark shows, with the skip and no
// magic key it does not, and with the skip and a key it shows again. Locking the button hides the
// mark whatever the case.
TEST_F(SkillBtnTest, AnAdSkipShowsTheVideoMarkOnlyWithAMagicKey) {
    btn_->UpdateNextUse(0, 1000, false);
    EXPECT_TRUE(VideoShown());
    btn_->UpdateNextUse(0, 1000, true);
    EXPECT_FALSE(VideoShown());
    // Written straight into the record; the button reads the key count anew at its next update.
    play().magicKey = 1;
    btn_->UpdateNextUse(0, 1000, true);
    EXPECT_TRUE(VideoShown());
    btn_->UpdateLockUI();
    EXPECT_FALSE(VideoShown());
    EXPECT_TRUE(btn_->lockImage->gameObject()->activeSelf());
}

// SetupTotalSecs is not called, so the length is zero and a plain division would give infinity.
// The share counts as 0 instead. Only the gauge is wired, so both updates must also cope with the
// button's other parts being absent.
TEST_F(HudTest, AZeroLengthGaugeFillsNothing) {
    auto* btn = Make<HudSkillBtn>("skill");
    btn->gauge = Make<engine::Image>("gauge", btn);
    btn->UpdateNextUse(0, 5000, false);
    EXPECT_FLOAT_EQ(btn->gauge->fillAmount(), 0);
    btn->UpdateInUse(0, 5000);
    EXPECT_FLOAT_EQ(btn->gauge->fillAmount(), 1);  // 1 - 0: the effect counts as just begun
}

// --- depth lines, caution choice
// ------------------------------------------------------------------

TEST_F(HudTest, TheSameDepthIsFormattedOnce) {
    // The two lines are checked the same way: a marker is written straight into the label, and if
    // it survives an update, the label was not written again.
    auto* depth = Make<DepthDisplayUI>("depth");
    depth->textUI = MakeText("max", depth);
    depth->currentUI = MakeText("current", depth);
    depth->UpdateUI(120);
    ASSERT_NE(depth->textUI->text(), "");
    depth->textUI->SetText("marker");
    depth->UpdateUI(120);
    EXPECT_EQ(depth->textUI->text(), "marker");
    // A different depth must get past the check, or the line would freeze at its first value.
    depth->UpdateUI(121);
    EXPECT_NE(depth->textUI->text(), "marker");
    // The current depth is remembered apart from the maximum, so each line skips only its own
    // repeats.
    depth->UpdateCurrentDepth(5);
    depth->currentUI->SetText("marker");
    depth->UpdateCurrentDepth(5);
    EXPECT_EQ(depth->currentUI->text(), "marker");
}

struct CountingCaution : ICautionUI {
    void Play() override {}
};

// The boss stays secret throughout, so the index alone decides: 0 gives the ordinary warning and 1
// the secret one. No boss at all falls back to the ordinary one.
TEST_F(HudTest, OnlyABossWithANonZeroIndexGetsTheSecretWarning) {
    auto* root = Make<HudRoot>("ui");
    CountingCaution ordinary;
    root->cautionUI = &ordinary;
    root->secretCautionUI = Make<SecretCautionUI>("secret");
    StageBossMaster boss;
    boss.isSecret = true;
    boss.index = 0;
    EXPECT_EQ(root->GetCautionUI(&boss), &ordinary);
    EXPECT_EQ(root->GetCautionUI(nullptr), &ordinary);
    boss.index = 1;
    EXPECT_EQ(root->GetCautionUI(&boss), root->secretCautionUI);
}

// --- instruction buttons
// --------------------------------------------------------------------------

TEST_F(HudTest, InstructionButtonsLandInAnArc) {
    auto* inst = Make<SoldierInstUI>("inst");
    inst->canvasGroup = inst->gameObject()->AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 4; ++i) {
        auto* b = Make<MyButton>("b" + std::to_string(i), inst);
        // buttons and buttonImages run in parallel: entry i of both must belong to the same
        // button, because SetDarken(i) and SetOnClick(i) address them by the same index.
        inst->buttons.push_back(b);
        inst->buttonImages.push_back(b->gameObject()->AddComponent<engine::Image>());
    }
    Frame();  // its start hides it
    EXPECT_FALSE(inst->gameObject()->activeSelf());
    inst->Hide();  // hidden already: nothing
    inst->ClearUI();
    int clicked = -1;
    // One callback serves all four buttons, each handing it its own index, which is how the click
    // on button 3 is told apart below.
    for (int i = 0; i < 4; ++i) inst->SetOnClick(i, 0, [&clicked](int k) { clicked = k; });
    inst->SetDarken(2);
    EXPECT_FLOAT_EQ(inst->buttonImages[2]->color().r, 0.5f);
    inst->Show();
    // Long enough for the opening animation to finish, so the positions read next are the resting
    // ones.
    Run(1.0f);
    // Resting heights by button index. They differ from button to button, so a mix-up in the order
    // would show.
    const float expected[] = {0, 20, 0, -60};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(inst->buttons[i]->GetComponent<engine::RectTransform>()->anchoredPosition().y,
                    expected[i], 0.01f)
            << i;
    EXPECT_FLOAT_EQ(inst->canvasGroup->alpha(), 1);
    inst->buttons[3]->onClick.Invoke();
    EXPECT_EQ(clicked, 3);
    // Hiding takes a moment: the object is switched off only once the closing animation has run,
    // so frames must pass before the check.
    inst->Hide();
    Run(0.3f);
    EXPECT_FALSE(inst->gameObject()->activeSelf());
}

// --- banners
// --------------------------------------------------------------------------------------

TEST_F(HudTest, TheSecretWinBannerShowsTheSecondFrameForItsWholeLength) {
    auto* win = Make<WinUI>("win");
    win->canvasGroup = win->gameObject()->AddComponent<engine::CanvasGroup>();
    win->dark = Make<engine::Image>("dark", win);
    // The last argument of Show picks between these two: for a secret boss the second is on and
    // the first off, so they are never seen together.
    win->frame = {MakeRect("f0", win, {1, 1})->gameObject(),
                  MakeRect("f1", win, {1, 1})->gameObject()};
    std::vector<std::string> played;
    // Replaces the sound with a recorder. Comparing the whole list at the end proves both the key
    // and that it was played just once.
    win->playJingle = [&played](std::string_view key) { played.emplace_back(key); };
    win->Show("Golem", 1200, true);
    EXPECT_TRUE(win->IsShowing());
    EXPECT_FALSE(win->frame[0]->activeSelf());
    EXPECT_TRUE(win->frame[1]->activeSelf());
    // Still showing after 10.8 s and gone after 11.0 s, which pins the length to that gap without
    // depending on the exact frame.
    Run(10.8f);
    EXPECT_TRUE(win->IsShowing());
    Run(0.2f);
    EXPECT_FALSE(win->IsShowing());
    EXPECT_EQ(played, std::vector<std::string>{"bgm/defeat-secret-boss"});
}

TEST_F(HudTest, ASecondSecretWarningEndsTheFirstAtOnce) {
    auto* canvas = MakeCanvas("caution");
    auto* caution = canvas->gameObject()->AddComponent<SecretCautionUI>();
    canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    caution->Play();
    Run(1.5f);
    EXPECT_TRUE(caution->IsActive());
    caution->Play();
    // This is 1.5 + 2.8 = 4.3 s after the first play, well past its 2.9 s, so only a real restart
    // can keep the warning active. If the first run were left going, its end would close the
    // second one early.
    Run(2.8f);
    EXPECT_TRUE(caution->IsActive());  // started over: 2.9 s from the second play
    Run(0.2f);
    EXPECT_FALSE(caution->IsActive());
}

TEST_F(HudTest, TheBossWarningRestartsFromTransparentWithANewLead) {
    auto* canvas = MakeCanvas("caution");
    auto* caution = canvas->gameObject()->AddComponent<CautionUI>();
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    caution->Play();
    // Past the 0.7 s lead and well into the fade, so the group is visible when the second play
    // cuts in.
    Run(1.3f);
    EXPECT_GT(group->alpha(), 0.5f);
    caution->Play();
    EXPECT_TRUE(caution->IsActive());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "started over from transparent";
    // From here the times in the comments count from the second Play, not the first.
    Run(0.6f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "the new 0.7 s lead";
    Run(0.6f);  // 1.2 s: fading in
    EXPECT_GT(group->alpha(), 0.5f);
    Run(0.5f);  // 1.7 s: the dip towards 0.6
    EXPECT_LT(group->alpha(), 0.8f);
    EXPECT_GT(group->alpha(), 0.5f);
    Run(0.9f);  // 2.6 s
    EXPECT_TRUE(caution->IsActive());
    Run(0.2f);  // 2.8 s: 2.7 s in all
    EXPECT_FALSE(caution->IsActive());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

// Fixture for the stage name banner. The camera's x picks a stage from the mode's table, and the
// stage's index picks the text from the localization, so a test only moves cam_.x and asks the
// banner to look.
class StageDispTest : public HudTest {
protected:
    // Only the stage table matters to the banner; the cost methods return empty values because the
    // interface requires them.
    struct Mode : IGameMode {
        LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
        LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override {
            return {};
        }
        const StageTable* stageTable() const override { return table; }
        const StageTable* table = nullptr;
    };
    // A camera that is just a number: tests write x directly, and the zero offset keeps it equal
    // to the world position.
    struct Cam : IDraggableCamera {
        void OnUpdate() override {}
        void SetDraggable(bool) override {}
        void SetOrthographicSize(float) override {}
        void SetX(float v) override { x = v; }
        float offsetX() const override { return 0; }
        float GetX() const override { return x; }
        float x = 0;
    };
    void SetUp() override {
        // The scene load that makes the localization comes first: it clears the scene.
        auto texts = std::make_shared<LocalizationTable>();
        // Only these two texts exist, one for a stage of event 2 and one for a stage of the main
        // game, so other stages come out as missing.
        for (const char* key : {"ev-2-stage-4", "stage-1"}) {
            LocalizationData row;
            row.key = key;
            row.en = std::string("text of ") + key;
            texts->rows.push_back(row);
        }
        LocalizationManager* manager = nullptr;
        // The builder captures locals of this method by reference, so the scene may be loaded only
        // while SetUp is running. The load runs it at once, which is why manager can be used right
        // after.
        engine::SceneManager::RegisterScene("Boot", [&] {
            manager = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
            manager->tables = {texts};
        });
        engine::SceneManager::LoadScene("Boot");
        manager->SetLanguage("en");
        Mgr::SetLocal(manager);
        HudTest::SetUp();
        // Eight stages of 30 units, stage i covering i * 30 to i * 30 + 30. So x 35 lies in stage
        // 1, x 95 in stage 3 and x 160 in stage 5.
        for (int i = 0; i < 8; ++i) {
            StageMaster s;
            s.index = i;
            s.first = i * 30;
            s.end = i * 30 + 30;
            table_.rows.push_back(s);
        }
        // The mode keeps a pointer into the fixture, so table_ must stay in place while the banner
        // uses it.
        mode_.table = &table_;
        auto* c = MakeCanvas("stage");
        c->gameObject()->AddComponent<engine::CanvasGroup>();
        disp_ = c->gameObject()->AddComponent<StageDispUI>();
        disp_->textUI = MakeText("name", disp_);
        disp_->Setup(&cam_);
        disp_->SetGameMode(&mode_);
    }
    // Frames up to the next one the banner looks at.
    void ToTenthFrame() {
        // At least one frame passes even when the count is already a multiple of ten: from frame
        // 20 this goes on to 30, so two calls in a row are two separate looks.
        do Frame();
        while (engine::Time::frameCount() % 10 != 0);
        disp_->OnUpdate();
    }
    StageTable table_;
    Mode mode_;
    Cam cam_;
    StageDispUI* disp_ = nullptr;
};

TEST_F(StageDispTest, AJumpPastTheNextStageIsFoundOnlyByTheFullSearch) {
    // Set by hand to put the banner at stage 3 while the camera, at x 160, is in stage 5. The
    // regular look tries only the next stage, 4, and so finds nothing, while CheckAll goes through
    // the table.
    disp_->currentShown = 3;
    cam_.x = 5 * 30 + 10;
    ToTenthFrame();
    EXPECT_EQ(disp_->currentShown, 3);
    disp_->CheckAll();
    EXPECT_EQ(disp_->currentShown, 5);
    EXPECT_TRUE(disp_->IsShown());
}

TEST_F(StageDispTest, AStageReachedDuringTheBannerIsShownAfterIt) {
    cam_.x = 10;
    ToTenthFrame();
    EXPECT_EQ(disp_->currentShown, 0);
    // Moves into stage 1 while the banner for stage 0 is still up. The change must not be lost,
    // only put off.
    cam_.x = 35;
    ToTenthFrame();
    EXPECT_EQ(disp_->currentShown, 0);  // the banner still runs
    // Lets the banner for stage 0 run out; the next look then picks up stage 1 from where the
    // camera stands.
    Run(2.0f);
    ToTenthFrame();
    EXPECT_EQ(disp_->currentShown, 1);
    EXPECT_EQ(disp_->textUI->text(), "text of stage-1");
    // Locked, the banner still follows the camera's stage but leaves its text alone, so the old
    // name stays.
    disp_->isLock = true;
    cam_.x = 95;
    disp_->CheckAll();
    EXPECT_EQ(disp_->currentShown, 3);  // noted, not shown
    EXPECT_EQ(disp_->textUI->text(), "text of stage-1");
}

TEST_F(StageDispTest, StageTextsComeFromTheEventOrTheGameAndAreEmptyWhenMissing) {
    EXPECT_EQ(disp_->StageText(1), "text of stage-1");
    EXPECT_EQ(disp_->StageText(4), "");
    // With an event set the key gets the event's prefix, and there is no falling back to the main
    // game: stage 1 has a text only without the prefix, so it now comes out empty.
    SessionData::Current().currentEventIndex = 2;
    EXPECT_EQ(disp_->StageText(4), "text of ev-2-stage-4");
    EXPECT_EQ(disp_->StageText(1), "");
}

// --- HP bars
// --------------------------------------------------------------------------------------

TEST(HpFillTest, TheRatioIsClampedAndAZeroMaximumFillsNothing) {
    // 150 of 100 is cut to 1 and -5 to 0. With a maximum of 0 the answer is 0 even for 10 HP,
    // where a division would give infinity and, for 0 of 0, no number at all.
    struct Case {
        double current, max;
        float fill;
    } cases[] = {{150, 100, 1}, {-5, 100, 0}, {50, 100, 0.5f}, {10, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HpFillRatio(BigInteger(c.current), BigInteger(c.max)), c.fill)
            << c.current << "/" << c.max;
}

TEST_F(HudTest, ABarReturnedMidTweenIsFullWhenRentedAgain) {
    auto* go = engine::GameObject::Create("bar");
    auto* bar = go->AddComponent<HpView>();
    // The bar's fill is the x scale of this child: 1 is full, 0.1 is a tenth.
    bar->scaler = engine::GameObject::Create("scaler", go->transform())->transform();
    bar->renderer = go->AddComponent<engine::SpriteRenderer>();
    bar->Rent();
    bar->Setup(true);
    EXPECT_EQ(bar->renderer->color().r, bar->monsterColor.r);
    // Runs from full down to 10 / 100 = 0.1 over 0.5 s, so after 0.1 s the scale must lie strictly
    // between the two.
    bar->Play(BigInteger(10), BigInteger(100), 0.5f);
    Run(0.1f);
    const float mid = bar->scaler->localScale().x;
    EXPECT_LT(mid, 1);
    EXPECT_GT(mid, 0.1f);
    // Returned with most of the tween still to go. The return must stop it and let go of the
    // target, since the same object is handed out again for another one.
    bar->Hide();  // returned to its pool
    EXPECT_FALSE(bar->isRent());
    EXPECT_EQ(bar->target, nullptr);
    bar->Rent();
    EXPECT_FLOAT_EQ(bar->scaler->localScale().x, 1);
    // Longer than the whole 0.5 s tween: had it survived the return, it would by now have pulled
    // the new owner's bar down to 0.1.
    Run(0.6f);
    EXPECT_FLOAT_EQ(bar->scaler->localScale().x, 1);  // the old tween never finished
    bar->UpdateUI(BigInteger(150), BigInteger(100));
    EXPECT_FLOAT_EQ(bar->scaler->localScale().x, 1);
}

TEST_F(HudTest, TheReviveCountdownReadsMinutesAndSeconds) {
    auto* group = Make<UniqueHpView>("unique");
    group->reviveTimeText = MakeText("revive", group);
    // A fresh set-up hides the countdown, so a reused view does not start with an old one showing.
    group->SetUp("Ria", false);
    EXPECT_FALSE(group->reviveTimeText->gameObject()->activeSelf());
    // Minutes have no leading zero while seconds keep two digits: 75 is 1 * 60 + 15 and reads
    // 1:15.
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{59, "0:59"}, {75, "1:15"}, {600, "10:00"}};
    for (const Case& c : cases) {
        group->ChangeReviveTime(c.seconds);
        EXPECT_TRUE(group->reviveTimeText->gameObject()->activeSelf());
        EXPECT_EQ(UniqueHpView::ReviveCountdown(c.seconds), c.text);
    }
    // Zero means the wait is over, so the text is hidden rather than left at 0:00.
    group->ChangeReviveTime(0);
    EXPECT_FALSE(group->reviveTimeText->gameObject()->activeSelf());
}

TEST_F(HudTest, TheBossBarFillsFromEmptyAndCountsDownOnHits) {
    auto* boss = Make<BossHpUI>("boss");
    boss->image = Make<engine::Image>("fill", boss);
    boss->currentHpText = MakeText("current", boss);
    boss->maxHpText = MakeText("max", boss);
    boss->nameUI = MakeText("name", boss);
    // 80 of 100 HP, so the opening fill must climb from 0 and stop at 0.8. The last argument marks
    // a secret boss and gives the name its own colour.
    boss->Setup(3, "Golem", BigInteger(80), BigInteger(100), true);
    EXPECT_EQ(boss->nameUI->color().r, boss->secretNameColor.r);
    boss->Show();
    EXPECT_FLOAT_EQ(boss->image->fillAmount(), 0);
    Run(1.25f);
    EXPECT_NEAR(boss->image->fillAmount(), 0.8f, 1e-4);
    // This run to 40 is cut off after 0.05 s of its 0.16 s by the next hit. The bar must end at 20
    // / 100 = 0.2; if the first run went on, it would pull the bar and the number towards 40.
    boss->Play(BigInteger(40), BigInteger(100), 0.16f);
    Run(0.05f);
    boss->Play(BigInteger(20), BigInteger(100), 0.16f);  // from where the number stood
    Run(0.2f);
    EXPECT_NEAR(boss->image->fillAmount(), 0.2f, 1e-4);
    EXPECT_EQ(boss->currentHpText->text(), BigInteger(20).ToReadableString());
    EXPECT_DOUBLE_EQ(boss->maxHp.Value(), 100);
    boss->Hide();
    EXPECT_FALSE(boss->gameObject()->activeSelf());
}

// --- helpers
// --------------------------------------------------------------------------------------

TEST_F(HudTest, TheTimeBarFillsAsTheTimeRunsOut) {
    auto* bar = Make<TimeBarUI>("bar");
    bar->leftOfTimeText = MakeText("left", bar);
    bar->fillImage = Make<engine::Image>("fill", bar);
    bar->Setup(60000);
    EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0);
    // The first value is the time passed: 45000 of 60000 ms leaves 15 s on the label and fills
    // 0.75.
    bar->UpdateLeft(45000, 60000);
    EXPECT_EQ(bar->leftOfTimeText->text(), "00:00:15");
    EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.75f);
    // Past the end the label stops at zero instead of going negative, while the fill is only
    // required to be at least 1.
    bar->ResetBar(61000);
    EXPECT_EQ(bar->leftOfTimeText->text(), "00:00:00");
    EXPECT_GE(bar->fillImage->fillAmount(), 1);
    bar->UpdateUI(0, 0);  // a zero length
    EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0);
}

TEST_F(HudTest, ATapOnALinkReportsItsIdAndATapBesideItNothing) {
    MakeEventSystem();
    auto* text =
        MakeRect("news", canvas_, {400, 100}, {0, 0})->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(20);  // 10 px per character, the first line from y 100 down
    // Tags take no width, so the line reads "ab cd ef" at 10 px a character: the first link covers
    // x 0 to 20 and the second 60 to 80, and x 45 falls between them. The second id has no quotes
    // and its text sits in a bold tag, so both spellings and nested tags are covered.
    text->SetText("<link=\"terms\">ab</link> cd <link=shop><b>ef</b></link>");
    auto* links = text->gameObject()->AddComponent<HyperlinkUI>();
    Tap({45, 90});  // "c": no callback set and no link, nothing happens
    std::vector<std::string> tapped;
    links->SetCallBack([&tapped](const std::string& id) { tapped.push_back(id); });
    Tap({45, 90});
    Tap({5, 50});  // inside the text, below the line
    Tap({5, 90});
    Tap({72, 90});
    EXPECT_EQ(tapped, (std::vector<std::string>{"terms", "shop"}));
}

TEST_F(HudTest, ASafeAreaRectMovesOnlyItsChosenEdges) {
    engine::Screen::SetDeviceSize(720, 1280);
    // A notch of 100 px at the top, 40 px of rounded corners at the bottom, 20 px on each side.
    engine::Screen::SetSafeArea(engine::Rect(20, 40, 680, 1140));
    struct Case {
        int32_t edges;
        engine::Vector2 min, max;
    };
    // An edge that is not chosen stays at the full screen, 0 or 1. The mask -1 has every bit set
    // and takes all four edges; 0 takes none.
    const Case cases[] = {
        {SafeAreaRect::Top, {0, 0}, {1, 1180.0f / 1280}},
        {SafeAreaRect::Left | SafeAreaRect::Bottom, {20.0f / 720, 40.0f / 1280}, {1, 1}},
        {-1, {20.0f / 720, 40.0f / 1280}, {700.0f / 720, 1180.0f / 1280}},
        {0, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        // Starts with an offset and a size of its own, so the zeros expected below prove that
        // applying the area clears both and leaves the anchors alone to decide the shape.
        auto* rect = MakeRect("safe", canvas_, {100, 40}, {0.5f, 0.5f}, {30, 30});
        // Switched off while the component is added, so that the edges are set before it is first
        // enabled; otherwise it would be applied with its default edges first.
        rect->gameObject()->SetActive(false);
        auto* safe = rect->gameObject()->AddComponent<SafeAreaRect>();
        safe->SetControlEdges(c.edges);
        rect->gameObject()->SetActive(true);  // applied when enabled
        SCOPED_TRACE(c.edges);
        EXPECT_EQ(rect->anchorMin(), c.min);
        EXPECT_EQ(rect->anchorMax(), c.max);
        EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, 0}));
        EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{0, 0}));
        engine::Object::DestroyImmediate(rect->gameObject());
    }
}

TEST_F(HudTest, ASafeAreaRectIsAppliedAgainOnlyWhenTheSafeAreaChanges) {
    engine::Screen::SetDeviceSize(720, 1280);
    auto* rect = MakeRect("safe", canvas_, {100, 40});
    auto* safe = rect->gameObject()->AddComponent<SafeAreaRect>();
    safe->SetControlEdges(SafeAreaRect::Top);
    Frame();
    // The safe area still covers the whole screen here, so even the chosen top edge stays at 1.
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1}));
    // Left alone, the frame check keeps its hands off a rectangle moved by someone else.
    rect->SetAnchoredPosition({5, 5});
    Frame();
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{5, 5}));
    // A notch appears (the device rotated): applied at the next frame.
    engine::Screen::SetSafeArea(engine::Rect(0, 0, 720, 1180));
    // The changed area is noticed by the frame check alone, with no call from the test. Applying
    // it also clears the offset of 5 set above.
    Frame();
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1180.0f / 1280}));
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, 0}));
}

TEST_F(HudTest, ALabelRisesByItsScaleAndIsReturnedOnceAfterARestart) {
    auto* label = Make<ExpGetImageAnim>("exp");
    label->rect = label->GetComponent<engine::RectTransform>();
    label->valueText = MakeText("value", label);
    label->rect->SetAnchoredPosition({0, 10});
    label->transform()->SetLocalScale({1, 2, 1});
    int returns = 0;
    // Takes the place of the pool: it only counts how often the label is given back.
    label->Setup([&returns](PoolElement*) { ++returns; });
    label->Rent();
    label->Play(12);
    EXPECT_EQ(label->valueText->text(), "+12 EXP");
    Run(0.5f);
    // Half a second in, the label is on its way up. The new play must begin from y 10 again, as
    // otherwise each restart would start higher than the last.
    label->Play(13);  // restarts from the rest position
    EXPECT_FLOAT_EQ(label->rect->anchoredPosition().y, 10);
    float top = 0;
    // The highest point is tracked frame by frame, because the label is back at its rest height by
    // the end and a single late reading would miss the rise.
    for (int i = 0; i < 55; ++i) {
        Frame();
        top = std::max(top, label->rect->anchoredPosition().y);
    }
    EXPECT_GT(top, 10 + 55);  // 60 with the ease's overshoot
    Run(0.2f);
    // Two plays but one return: the first play's ending is dropped by the restart. A second return
    // would put the same label into the pool twice.
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(label->isRent());
    EXPECT_FLOAT_EQ(label->rect->anchoredPosition().y, 10);
}

}  // namespace

namespace {

// The defence's wave display, with its two formats from the localization.
class DefendWaveTest : public HudTest {
protected:
    // The order matters: the scene load comes first because it clears the scene, then the base
    // SetUp makes the canvas, then the elements are built.
    void SetUp() override {
        auto texts = std::make_shared<LocalizationTable>();
        for (const auto& [key, en] :
             {std::pair{"defend-wave", "Wave {0}"}, std::pair{"defend-wave-next", "Next in {0}"}}) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            texts->rows.push_back(row);
        }
        LocalizationManager* manager = nullptr;
        engine::SceneManager::RegisterScene("Boot", [&] {
            manager = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
            manager->tables = {texts};
        });
        engine::SceneManager::LoadScene("Boot");
        manager->SetLanguage("en");
        Mgr::SetLocal(manager);
        HudTest::SetUp();
        defend_ = Make<DefendModeUI>("defend");
        wave_ = Make<DefendWaveUI>("wave", defend_);
        wave_->waveText = MakeText("waveText", wave_);
        wave_->nextWaveText = MakeText("nextWaveText", wave_);
        // Reads both formats from the localization, so Mgr must already hold it and the language
        // must be set.
        wave_->TakeFormats();
        defend_->waveUI = wave_;
    }
    // The pointer leads to a component in this test's scene, so it is cleared before another test
    // can reach it.
    void TearDown() override { Mgr::SetLocal(nullptr); }
    DefendModeUI* defend_ = nullptr;
    DefendWaveUI* wave_ = nullptr;
};

TEST_F(DefendWaveTest, TheCountdownShowsUntilTheNextWaveStarts) {
    defend_->SetNextWave(3);
    EXPECT_EQ(wave_->waveText->text(), "Wave 3");
    EXPECT_FALSE(wave_->nextWaveText->gameObject()->activeSelf());
    defend_->UpdateNextWave(75);
    EXPECT_TRUE(wave_->nextWaveText->gameObject()->activeSelf());
    // The expected time is built with the shared helper, so this test fixes the wording around it
    // and not the time format itself.
    EXPECT_EQ(wave_->nextWaveText->text(),
              "Next in " + Utils::GetLeftSecsStr(TimeSpan::FromSeconds(75)));
    defend_->SetNextWave(4);
    EXPECT_EQ(wave_->waveText->text(), "Wave 4");
    EXPECT_FALSE(wave_->nextWaveText->gameObject()->activeSelf()) << "a new wave hides it";
    defend_->SetWaveShown(false);
    EXPECT_FALSE(wave_->gameObject()->activeSelf());
    defend_->SetWaveShown(true);
    EXPECT_TRUE(wave_->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(HudTest, TheSpeedButtonShiftsOnceAndReturnsOnlyWhenShifted) {
    auto* fast = Make<FastBtn>("fast");
    fast->transform()->SetLocalPosition({10, 20, 0});
    fast->DefLocalX();
    EXPECT_EQ(fast->transform()->localPosition(), (engine::Vector3{10, 20, 0})) << "never moved";
    // The shift is remembered as a state, not added per call: x goes 10 + 70 = 80 and the second
    // call leaves it there. The way back likewise acts only when shifted, and clears the state so
    // that a later move works again.
    fast->MoveLocalX();
    fast->MoveLocalX();
    EXPECT_EQ(fast->transform()->localPosition(), (engine::Vector3{80, 20, 0})) << "70 once";
    fast->DefLocalX();
    EXPECT_EQ(fast->transform()->localPosition(), (engine::Vector3{10, 20, 0}));
    fast->MoveLocalX();
    EXPECT_EQ(fast->transform()->localPosition(), (engine::Vector3{80, 20, 0})) << "again after";

    fast->myButton = fast->gameObject()->AddComponent<MyButton>();
    int first = 0, second = 0;
    // Setting a handler drops the one before it; if they piled up, one tap would change the speed
    // twice.
    fast->SetOnClick([&first] { ++first; });
    fast->SetOnClick([&second] { ++second; });
    fast->myButton->onClick.Invoke();
    EXPECT_EQ(first, 0) << "the listeners are replaced";
    EXPECT_EQ(second, 1);

    fast->playIcon = fast->gameObject()->AddComponent<engine::Image>();
    // The speed type is the index into this list, so type 1 takes the second sprite and type 7 is
    // out of range.
    fast->speedType2sprites = {SpriteLoader::Load("ui/button"), SpriteLoader::Load("ui/lock")};
    fast->UpdateUI(1);
    EXPECT_EQ(fast->playIcon->sprite(), fast->speedType2sprites[1]);
    fast->UpdateUI(7);  // no sprite for it: the icon stays
    EXPECT_EQ(fast->playIcon->sprite(), fast->speedType2sprites[1]);
    fast->SetVisible(false);
    EXPECT_FALSE(fast->gameObject()->activeSelf());
    EXPECT_EQ(fast->guideTarget(), nullptr) << "not drawn: no tap guide";
}

}  // namespace
