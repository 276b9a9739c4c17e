// The recruit screen's controls for each way a draw is paid, and its buttons driven by name.
#include <gtest/gtest.h>

#include <string>

#include "SoldiersFixture.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "common/WidgetDriver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "engine_ui/UiFixture.h"
#include "masterdata/MasterManager.h"
#include "masterdata/StoryViews.h"
#include "save/BarData.h"
#include "screens/soldiers/BarListUI.h"
#include "screens/soldiers/ConvocationUniqueDetailUI.h"
#include "screens/soldiers/UniqueSoldierBaseDetailUI.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "soldiers/BarLogic.h"
#include "ui/CostButtons.h"
#include "ui/CurrencyUI.h"
#include "ui/MyButton.h"

namespace solvane::testing_soldiers {
namespace {

using solvane::testing::WidgetDriver;
using uitest::UiTest;

// Builds the recruit screen on a bare canvas and checks it from both sides. Tests call its update
// methods and read the widgets, or tap controls by object name and read what came back. The three
// callbacks given in SetUp only append a word to heard_, so one string shows which of them ran and
// in what order. They change nothing on the screen, so a test that needs a new state has to call
// UpdateCost itself. Teardown destroys the canvas and checks that Screens no longer finds the
// screen.
class ConvocationDetailTest : public SoldiersTest {
protected:
    void SetUp() override {
        SoldiersTest::SetUp();
        engine::Screen::SetResolution(720, 1280, false);
        UiTest::MakeEventSystem();
        canvas_ = UiTest::MakeCanvas("SolvaneUI");
        detail_ = BuildConvocationUniqueDetailUI(canvas_->transform(), nullptr);
        ASSERT_NE(detail_, nullptr);
        // Every word ends with a space, so calls add up to strings such as "recruit dia ". The
        // last callback's flag is true for a switch to paying with dia and false for a switch back
        // to the ad.
        detail_->Setup([this] { heard_ += "recruit "; },
                       [this](const UniquePlayerParamMaster& kind) {
                           heard_ += "detail " + std::to_string(kind.index) + " ";
                       },
                       [this](bool payDia) { heard_ += payDia ? "dia " : "ad "; });
    }
    void TearDown() override {
        // Destroyed at once rather than at the end of a frame, so that the lookup on the next line
        // already sees the screen gone. From here on detail_ and canvas_ dangle.
        engine::Object::DestroyImmediate(canvas_->gameObject());
        EXPECT_EQ(Screens::Find<IConvocationUniqueDetailUI>(), nullptr);
        SoldiersTest::TearDown();
    }
    BarData& bar() { return manager().Get<BarData>(SaveRecordSlot::bar); }
    // Asks for activity in the whole hierarchy, so a control under a hidden parent counts as not
    // shown. Tests must therefore make the screen visible first. A null control counts as not
    // shown too.
    static bool Shown(const engine::Component* c) {
        return c && c->gameObject()->activeInHierarchy();
    }

    engine::Canvas* canvas_ = nullptr;
    ConvocationUniqueDetailUI* detail_ = nullptr;
    std::string heard_;
    WidgetDriver ui_;
};

TEST_F(ConvocationDetailTest, EachWayOfPayingShowsItsControls) {
    // The fields up to adsRecruiting are the input; the five after it are what must be visible.
    // The trailing underscore keeps an expectation such as price_ apart from the input price.
    struct Case {
        const char* what;
        int32_t price;
        bool isAds, isFree, payDia;
        bool adsRecruiting;
        bool price_, free_, adButton, switch_, coolTime;
    };
    // Free wins over everything else. Otherwise the ad button shows for an ad draw not paid with
    // dia, and the price in the other cases. The switch button follows isAds unless the draw is
    // free. The cool time needs both a visible price and ad recruiting, which is why rows two and
    // three differ only in that last column.
    const Case cases[] = {
        {"an ad draw", 300, true, false, false, true, false, false, true, true, false},
        {"an ad draw paid with dia", 300, true, false, true, true, true, false, false, true, true},
        {"an ad draw paid with dia, no ad recruiting", 300, true, false, true, false, true, false,
         false, true, false},
        {"free", 300, false, true, false, true, false, true, false, false, false},
        {"free, whatever else is set", 0, true, true, true, true, false, true, false, false, false},
        {"dia while the ad charges", 300, false, false, false, true, true, false, false, false,
         true},
        {"dia, no ad recruiting", 300, false, false, false, false, true, false, false, false,
         false},
    };
    detail_->SetVisible(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value 61 s short of the goal leaves time to count down, so the bar has something to
        // write. The -1 stands for no ad recruiting. It must be set before UpdateCost, whose
        // result is checked against it.
        bar().adsRecruitCoolMsecs =
            c.adsRecruiting ? BarLogic::GoalAdsRecruitCoolMsecs - 61000 : -1;
        detail_->UpdateCost(c.price, c.isAds, c.isFree, c.payDia);
        EXPECT_EQ(Shown(detail_->cost), c.price_);
        if (c.price_) {
            EXPECT_EQ(detail_->cost->valueText->text(), std::to_string(c.price));
        }
        EXPECT_EQ(detail_->freeToDrawObj->activeInHierarchy(), c.free_);
        EXPECT_EQ(Shown(detail_->adsButton), c.adButton);
        // Derived from the ad button's expectation instead of having a column of its own: exactly
        // one of the two recruit buttons may be visible in each case.
        EXPECT_EQ(Shown(detail_->convocationButton), !c.adButton) << "one recruit button at a time";
        EXPECT_EQ(detail_->ShowsSwitchButton(), c.switch_);
        EXPECT_EQ(Shown(detail_->adsCoolTimeBarUI), c.coolTime);
        if (c.coolTime) {
            EXPECT_FALSE(detail_->adsCoolTimeBarUI->leftTimeTextUI->text().empty());
        }
    }
}

TEST_F(ConvocationDetailTest, ItsButtonsRecruitSwitchAndClose) {
    detail_->SetVisible(true);
    detail_->UpdateCost(300, true, false, false);
    UiTest::Frame();
    ASSERT_TRUE(ui_.Tap("ConvocationAds")) << "the ad button recruits";
    ASSERT_TRUE(ui_.Tap("ConvocationSwitch"));
    // The ad button reaches the same recruit callback as the plain one. The switch reports the way
    // of paying it would change to, here dia, and leaves the change itself to the caller.
    EXPECT_EQ(heard_, "recruit dia ");
    detail_->UpdateCost(300, true, false, true);  // what the use case answers
    UiTest::Frame();
    EXPECT_FALSE(ui_.Tap("ConvocationAds")) << "hidden while paying dia";
    ASSERT_TRUE(ui_.Tap("ConvocationBtn"));
    ASSERT_TRUE(ui_.Tap("ConvocationSwitch"));
    // Now that dia pays, the plain button recruits and the same switch offers the way back, so its
    // flag is false and "ad" is heard.
    EXPECT_EQ(heard_, "recruit dia recruit ad ");
    // None of the recorded callbacks hides anything, so the close button must hide the screen by
    // itself.
    ASSERT_TRUE(ui_.Tap("ConvocationClose"));
    EXPECT_FALSE(detail_->IsShown());
    EXPECT_FALSE(ui_.Tap("ConvocationBtn")) << "gone with the screen";
}

TEST_F(ConvocationDetailTest, AFeaturedIconOpensItsKindsDetailWhichATapCloses) {
    ASSERT_EQ(detail_->uniqueSoldierIconUIs.size(), 2u);
    detail_->SetVisible(true);
    UiTest::Frame();
    ASSERT_TRUE(ui_.Tap("ConvocationIcon1"));
    ASSERT_TRUE(ui_.Tap("ConvocationIcon0"));
    // The icons are tapped in reverse, so icon 1 gives kind 5 first and icon 0 gives kind 2 after
    // it. Icons that all reported one kind, or their own position, would fail here.
    EXPECT_EQ(heard_, "detail 5 detail 2 ") << "each icon its own featured kind";

    // Through the bar's use case: the kind detail shows over the recruit screen with the kind.
    UniqueSoldierBaseDetailUI* kind = BuildUniqueSoldierBaseDetailUI(canvas_->transform());
    ASSERT_EQ(Screens::Find<IUniqueSoldierBaseDetailUI>(), kind);
    UseCase_ViewBar viewBar;
    // The use case is handed no screen, which is why the lookup above first makes sure that the
    // registered kind detail is the one built here.
    viewBar.OnDetailClick(master().uniquePlayerTable[5]);
    EXPECT_TRUE(kind->IsShown());
    EXPECT_EQ(kind->soldierData->MasterIndex(), 5);
    // Both screens are visible at once, so only the higher sorting order puts the kind detail in
    // front.
    EXPECT_GT(kind->SortingOrder(), detail_->SortingOrder());
    UiTest::Frame();
    ASSERT_TRUE(ui_.Tap("UniqueSoldierBaseDetailUI"));
    EXPECT_FALSE(kind->IsShown()) << "a tap closes it";
    EXPECT_TRUE(detail_->IsShown()) << "the recruit screen stays";
}

TEST_F(ConvocationDetailTest, TheTotalsAndTheAdTimeLeftFollowTheUseCase) {
    detail_->SetVisible(true);
    detail_->UpdateTotal(12, 38);
    // Only the text key is looked for, so this shows that each total goes to its own label and not
    // how the numbers 12 and 38 are written.
    EXPECT_NE(detail_->currentTotal->text().find("total-soldier-num"), std::string::npos);
    EXPECT_NE(detail_->definitionText->text().find("left-ceiling-num"), std::string::npos);
    detail_->UpdateAdsCoolTime(true, 5999);
    EXPECT_TRUE(Shown(detail_->adsCoolTimeBarUI));
    const int32_t drawn = detail_->adsCoolTimeBarUI->redraws();
    // Steps of 16 ms stand for frames. The values run from 5998 down to 5006 and so stay within
    // the same whole second as the 5999 drawn before; the redraw count must not move in all 63
    // calls.
    for (int32_t left = 5998; left > 5000; left -= 16) detail_->UpdateAdsCoolTime(true, left);
    EXPECT_EQ(detail_->adsCoolTimeBarUI->redraws(), drawn)
        << "fed every frame, drawn once a second";
    detail_->UpdateAdsCoolTime(false, 0);
    EXPECT_FALSE(Shown(detail_->adsCoolTimeBarUI));
}

// A portrait template that fails while it is made.
class BrokenPortraits : public IStoryCharaViewLoader {
public:
    // Throws for every path, so each portrait the screen asks for during Setup fails and the
    // screen has to deal with the exception itself.
    IStoryCharaView* LoadView(const std::string& path, StoryCharaViewKind) override {
        throw std::runtime_error("cannot read " + path);
    }
};

TEST_F(ConvocationDetailTest, TheFeaturedKindsStandOverTheScreenAndLoopOnce) {
    ASSERT_EQ(detail_->soldierViewUIs.size(), 2u);
    // The fixture has no portraits: the places stay empty, the figures still show.
    EXPECT_EQ(detail_->viewUIs, (std::vector<IStoryCharaView*>{nullptr, nullptr}));
    detail_->SetVisible(true);
    // Read once the screen is visible; all layers are checked relative to it. With an order of 10
    // the portraits sort at 11, the front canvas at 12 and the figures at 13.
    const int order = detail_->SortingOrder();
    for (UniqueSoldierViewUIWithId* figure : detail_->soldierViewUIs)
        EXPECT_EQ(figure->spriteRenderer->sortingOrder(), order + 3);
    EXPECT_EQ(detail_->frontCanvas->sortingOrder(), order + 2);
    // The mask clips what sorts at the portraits' order, never the figures.
    ASSERT_NE(detail_->mask, nullptr);
    EXPECT_EQ(detail_->mask->backSortingOrder(), order + 1);
    EXPECT_EQ(detail_->mask->frontSortingOrder(), order + 2);
    // No portrait exists here to ask, so a sorting value is made up at the portraits' order. The
    // figure's real sorting, two orders higher, must fall outside the mask.
    EXPECT_TRUE(detail_->mask->Covers({0, order + 1, 0, 0}));
    EXPECT_FALSE(detail_->mask->Covers(
        engine::Renderer::SortingOf(*detail_->soldierViewUIs[0]->spriteRenderer)));
    EXPECT_TRUE(detail_->animSeq.IsActive());
    // Counted while the first loop runs. If showing the screen again added a sequence without
    // ending the old one, the count after the second show would be one higher.
    const int loops = engine::Tweens::ActiveSequences();
    detail_->SetVisible(false);
    detail_->SetVisible(true);
    UiTest::Frame();
    EXPECT_EQ(engine::Tweens::ActiveSequences(), loops) << "shown twice: one loop";
    // Idle 3 s, walk 3 s, attack 4 s, then again.
    EXPECT_FLOAT_EQ(detail_->animSeq.Duration(false), 10.0f);
    // A loop count of -1 repeats without end, so the 10 s above are the length of one pass: 3 + 3
    // + 4.
    EXPECT_EQ(detail_->animSeq.Loops(), -1);
}

TEST_F(ConvocationDetailTest, APortraitThatFailsIsLoggedAndLeavesItsPlaceEmpty) {
    BrokenPortraits broken;
    IStoryCharaViewLoader* before = StoryCharaViews::Loader();
    // The loader is shared by the whole program and broken lives on this stack, so the earlier
    // loader goes back right after Setup, before any check can end the test.
    StoryCharaViews::SetLoader(&broken);
    engine::LogCapture log;
    // SetUp has already run Setup with the normal loader. This second call loads the portraits
    // again, now with the failing one; the callbacks stay empty because nothing is tapped.
    detail_->Setup([] {}, [](const UniquePlayerParamMaster&) {}, [](bool) {});
    StoryCharaViews::SetLoader(before);
    int logged = 0;
    // Only the start of a line is compared, since the rest of the path differs from kind to kind.
    for (const auto& line : log.Lines())
        if (line.text.rfind("不正な立ち絵 path: Story/unique/", 0) == 0) ++logged;
    EXPECT_EQ(logged, 2) << "one line per featured kind, with its portrait's key";
    EXPECT_EQ(detail_->viewUIs, (std::vector<IStoryCharaView*>{nullptr, nullptr}));
    detail_->SetVisible(true);
    // A failed portrait must not stop the rest of Setup: the figure of that kind is still made and
    // shown.
    EXPECT_TRUE(detail_->soldierViewUIs[0]->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace solvane::testing_soldiers
