// The talk screens' portraits: talk time, the mouth's back-and-forth frames and its end, face
// fall-backs, closing eyes and the gate keeper's helmet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ResourceManager.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "story/talk/StoryCharaViewLoader.h"
#include "story/talk/StoryPortraitTemplates.h"
#include "story/talk/StoryPortraits.h"

namespace {

using namespace solvane;

// Fixture that builds portraits by hand from plain objects under one root. Tests drive the
// animators by calling Advance with chosen times, then read which sprite objects are active, so no
// real time passes. Only the last test uses the shipped tables and templates.
class StoryPortraitsTest : public uitest::UiTest {
protected:
    engine::GameObject* root_ = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        root_ = engine::GameObject::Create("Portrait");
    }
    // Each frame gets an object of its own, because an animator shows a frame by switching its
    // object on and the others off.
    std::vector<engine::SpriteRenderer*> Frames(const std::string& name, int n) {
        std::vector<engine::SpriteRenderer*> frames;
        for (int i = 0; i < n; ++i)
            frames.push_back(
                engine::GameObject::Create(name + std::to_string(i), root_->transform())
                    ->AddComponent<engine::SpriteRenderer>());
        return frames;
    }
    // Gives the index of the one visible frame, -1 when none is visible and -2 when several are. A
    // frame that was not switched off therefore shows up as a wrong value and does not pass as the
    // first one found.
    static int Shown(const std::vector<engine::SpriteRenderer*>& frames) {
        int shown = -1;
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i]->gameObject()->activeSelf()) {
                if (shown != -1) return -2;  // two at once
                shown = static_cast<int>(i);
            }
        return shown;
    }
    // Builds one face with its own base object and, for counts above 0, a mouth or eye animator.
    // The animators sit on the shared root and not on the base object, so hiding a face's base
    // does not hide its mouth or eyes; the view has to do that itself.
    CharaFaceExpression Face(const std::string& name, int mouthFrames, int eyeFrames) {
        CharaFaceExpression face;
        face.baseObjects.push_back(engine::GameObject::Create(name, root_->transform()));
        if (mouthFrames > 0) {
            face.mouthAnimator = root_->AddComponent<MouthAnimator>();
            face.mouthAnimator->sprites = Frames(name + "-mouth", mouthFrames);
        }
        if (eyeFrames > 0) {
            face.eyeAnimator = root_->AddComponent<EyeAnimator>();
            face.eyeAnimator->sprites = Frames(name + "-eye", eyeFrames);
        }
        return face;
    }
};

TEST_F(StoryPortraitsTest, TalkTimeCountsByLanguage) {
    struct Case {
        std::string text, lang;
        float seconds;
    };
    // English goes at 12 characters a second and the others at 6. "a b" in "ko" counts 3
    // characters and gives 0.5, while English skips blanks. The Japanese line is 14 characters,
    // more than that in UTF-8 bytes, so characters must be counted. Forty characters at 6 a second
    // would take 6.67 seconds, so the expected 3 shows that the rate alone does not decide.
    const Case cases[] = {
        {"abcdefg  hijklmn", "en", 14.0f / 12},  // 14 non-blank characters, blanks free
        {"あいうえおかきくけこさしすせ", "ja", 14.0f / 6},
        {std::string(40, 'x'), "ja", 3},
        {"", "en", 0},
        {"a b", "ko", 0.5f},  // other languages count the blank too
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CalcTalkSecondsOf(c.text, c.lang), c.seconds, 1e-4f) << c.text;
}

TEST_F(StoryPortraitsTest, TheMouthSwingsBackAndForthAndStopsOnItsFirstFramePastTheEnd) {
    auto* mouth = root_->AddComponent<MouthAnimator>();
    mouth->sprites = Frames("m", 3);
    mouth->Play();
    mouth->SetFinishSeconds(1);
    std::vector<int> seen{Shown(mouth->sprites)};
    float t = 0;
    // The 5-second limit ends the loop if the mouth never pauses, so the test fails instead of
    // hanging.
    while (!mouth->isPaused() && t < 5) {
        mouth->Advance(0.04f);
        t += 0.04f;
        // Only changes are recorded; a frame held over several advances appears once in the list.
        if (seen.back() != Shown(mouth->sprites)) seen.push_back(Shown(mouth->sprites));
    }
    // Guards the copy of the first six entries below, which would run past the end of a shorter
    // list.
    ASSERT_GE(seen.size(), 6u);
    const std::vector<int> start(seen.begin(), seen.begin() + 6);
    // The end frames are not doubled when the swing turns: 2 is followed by 1, and 0 by 1.
    EXPECT_EQ(start, (std::vector<int>{0, 1, 2, 1, 0, 1}));
    EXPECT_TRUE(mouth->isPaused());
    // The thirteenth step of the swing would fall on frame 1 (a cycle is 4 steps, and 13 leaves
    // 1), so frame 0 comes from the stop itself, which puts the mouth back on its still frame.
    EXPECT_EQ(Shown(mouth->sprites), 0);
    // Each step takes two 0.04 s frames (0.08 s > 0.065 s): the first step past 1 s is at 1.04 s.
    EXPECT_NEAR(t, 1.04f, 1e-3f);
    // Stopping clears the end time, so the next Play does not inherit the old limit. The 200
    // advances below cover 10 seconds to show it.
    EXPECT_FLOAT_EQ(mouth->finishTotalSeconds, -1);
    // No end: it keeps moving.
    mouth->Play();
    for (int i = 0; i < 200; ++i) mouth->Advance(0.05f);
    EXPECT_FALSE(mouth->isPaused());
}

TEST_F(StoryPortraitsTest, FacesFallBackAndTheCurrentFaceIsKept) {
    // The view has five ordinary faces and a NoFood set with only one, so both kinds of missing
    // face can be asked for: a whole set that does not exist, and an index past the end of a list.
    auto* view = root_->AddComponent<StoryCharaView>();
    for (int i = 0; i < 5; ++i)
        view->faceExpressions.push_back(Face("f" + std::to_string(i), 2, 0));
    AdditionalCharaFaceExpression noFood;
    noFood.additionalFaceType = AdditionalFaceType::NoFood;
    noFood.charaFaceExpressions.push_back(Face("nofood0", 2, 0));
    // The list takes a copy, so the set has to be filled before it is added.
    view->additionalFaceExpressions.push_back(noFood);

    view->Show(FaceType::Cry, AdditionalFaceType::Old);  // no Old set: the ordinary Cry
    EXPECT_EQ(view->CurrentFaceExpression(), &view->faceExpressions[4]);
    EXPECT_TRUE(view->faceExpressions[4].baseObjects[0]->activeSelf());
    view->Play(FaceType::NormalNoLight, AdditionalFaceType::Normal);  // 7 of 5 faces: face 0
    EXPECT_EQ(view->currentFaceType, FaceType::NormalNoLight);
    EXPECT_EQ(view->CurrentFaceExpression(), &view->faceExpressions[0]);
    EXPECT_FALSE(view->faceExpressions[4].baseObjects[0]->activeSelf());
    view->Play(FaceType::Angry, AdditionalFaceType::NoFood);  // 5 of one NoFood face: its 0
    EXPECT_EQ(view->CurrentFaceExpression(),
              &view->additionalFaceExpressions[0].charaFaceExpressions[0]);
    // A line moves the mouth; a face change stops it on its still frame.
    view->PlayTalk(0);
    // Taken before the face changes, because afterwards CurrentFaceExpression leads to another
    // face and the old mouth could no longer be checked through it.
    MouthAnimator* mouth = view->CurrentFaceExpression()->mouthAnimator;
    EXPECT_FALSE(mouth->isPaused());
    view->PlayOpenEye();
    EXPECT_TRUE(mouth->isPaused());
    EXPECT_EQ(Shown(mouth->sprites), -1);  // the old face's mouth hidden
    view->Hide();
    EXPECT_FALSE(root_->activeSelf());
    // Hiding also resets the face, so the portrait does not come back with its last expression.
    EXPECT_EQ(view->currentFaceType, FaceType::Normal);
}

TEST_F(StoryPortraitsTest, ClosingEyesRunToTheLastFrameAndStay) {
    auto* view = root_->AddComponent<StoryCharaView>();
    // Closing the eyes switches to the Wink face, which is index 3, so four faces are the fewest
    // that avoid the fall-back to face 0.
    for (int i = 0; i < 4; ++i)
        view->faceExpressions.push_back(Face("f" + std::to_string(i), 0, 4));
    view->Show(FaceType::Normal);
    view->PlayCloseEye();
    EyeAnimator* eyes = view->faceExpressions[3].eyeAnimator;
    EXPECT_EQ(view->currentFaceType, FaceType::Wink);
    std::vector<int> seen{Shown(eyes->sprites)};
    // 20 advances of 0.09 give 1.8 seconds, well beyond the three steps needed. The spare ones
    // show that the eyes neither swing back like the mouth nor start again.
    for (int i = 0; i < 20; ++i) {
        eyes->Advance(0.09f);
        if (seen.back() != Shown(eyes->sprites)) seen.push_back(Shown(eyes->sprites));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(eyes->isPaused());
    EXPECT_EQ(eyes->currentIndex, 3);
}

TEST_F(StoryPortraitsTest, TheGateKeepersHelmetClosesOverTheLastFace) {
    // The helmet and the face are separate pairs of objects. The Helmet face changes only the
    // helmet pair and leaves the last face on; an ordinary face opens the helmet and switches the
    // face pair.
    auto* keeper = root_->AddComponent<StoryCharaViewGateKeeper>();
    keeper->helmetClose = engine::GameObject::Create("closed", root_->transform());
    keeper->helmetNo = engine::GameObject::Create("open", root_->transform());
    keeper->smile = engine::GameObject::Create("smile", root_->transform());
    keeper->normal = engine::GameObject::Create("normal", root_->transform());
    keeper->Show(FaceType::Grad);
    EXPECT_TRUE(keeper->smile->activeSelf());
    EXPECT_FALSE(keeper->normal->activeSelf());
    keeper->Play(FaceType::Helmet, AdditionalFaceType::Old);
    EXPECT_TRUE(keeper->helmetClose->activeSelf());
    EXPECT_FALSE(keeper->helmetNo->activeSelf());
    EXPECT_TRUE(keeper->smile->activeSelf());  // still on beneath the helmet
    keeper->Play(FaceType::Normal, AdditionalFaceType::Normal);
    EXPECT_FALSE(keeper->helmetClose->activeSelf());
    EXPECT_TRUE(keeper->normal->activeSelf());
    EXPECT_FALSE(keeper->smile->activeSelf());
}

TEST_F(StoryPortraitsTest, AllPortraitsScaleOrderAndPlaceTheirObject) {
    auto* view = root_->AddComponent<StoryCharaViewSimple>();
    // The group is assigned by hand, since SetSortingOrder writes to the one the view holds.
    view->sortingGroup = root_->AddComponent<engine::SortingGroup>();
    view->SetScale(1.5f);
    view->SetSortingOrder(204);
    view->SetLocalPosition({1, 2, 0});
    EXPECT_FLOAT_EQ(root_->transform()->localScale().x, 1.5f);
    EXPECT_EQ(view->sortingGroup->sortingOrder(), 204);
    EXPECT_FLOAT_EQ(root_->transform()->localPosition().y, 2);
}

TEST_F(StoryPortraitsTest, EveryRowLoadsAPortraitOfItsKindInBothStyles) {
    MasterManager master;
    master.LoadTables();
    // Mgr and StoryCharaViews are given pointers to this test's locals, so all three are set back
    // to null at the end, before the locals are destroyed.
    Mgr::SetMaster(&master);
    master.Load();
    ResourceManager res;
    res.Setup();
    Mgr::SetRes(&res);
    StoryCharaViewLoader loader;
    StoryCharaViews::SetLoader(&loader);
    RegisterStoryPortraitTemplates(master);
    for (const StoryCharaMaster& row : master.storyCharaTable.rows)
        for (int style : {0, 1}) {
            IStoryCharaView* tmpl = row.Load(style);
            ASSERT_NE(tmpl, nullptr) << row.key << " " << style;
            // Works on a copy placed under the root, so showing a face and talking do not change
            // the template, which later loads return again.
            IStoryCharaView* copy = tmpl->Instantiate(root_->transform());
            ASSERT_NE(copy, nullptr) << row.key;
            // A face is shown before the talk starts, so PlayTalk has a current face to work on.
            copy->Show(FaceType::Grad);
            copy->PlayTalk(1);
        }
    IStoryCharaView* unique = master.uniquePlayerTable.rows[0].LoadStoryCharaView(1);
    ASSERT_NE(unique, nullptr);
    auto* view = dynamic_cast<StoryCharaView*>(unique->Instantiate(root_->transform()));
    ASSERT_NE(view, nullptr);
    // Eight faces cover the indexes up to NormalNoLight (7), so the unique player needs no
    // fall-back to face 0.
    EXPECT_EQ(view->faceExpressions.size(), 8u);
    view->Show(FaceType::Cry);
    EXPECT_TRUE(view->CurrentFaceExpression()->baseObjects[0]->activeSelf());
    // The same template is built once.
    EXPECT_EQ(master.uniquePlayerTable.rows[0].LoadStoryCharaView(1), unique);
    StoryCharaViews::SetLoader(nullptr);
    Mgr::SetRes(nullptr);
    Mgr::SetMaster(nullptr);
}

}  // namespace
