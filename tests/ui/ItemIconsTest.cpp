// Item icons over the shipped reward rows, the reward strips, the reward button, the speech
// bubble and the small scene helpers (tablet matching, enabling at creation, the id button).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DefineManager.h"
#include "app/screens/ItemDetailScreens.h"
#include "common/WidgetDriver.h"
#include "common/game/RecordingAudio.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "engine/input/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardBase.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "presentation/CharacterViewUI.h"
#include "ui/InputWidgets.h"
#include "ui/ItemIcons.h"
#include "ui/LayoutHelpers.h"
#include "ui/ToastManager.h"
#include "ui/UniqueSoldierIcons.h"

namespace {

using namespace solvane;

// Tests item icons and the widgets around them by calling their setup methods and reading the
// resulting scene objects. ItemIconsTest loads the master tables and hands them to Mgr with a set
// of placeholder sprites, so the icons, strips, reward button and character views work from real
// rows. Most widgets are put together by hand, with each field a test needs filled in before the
// first update. SmallWidgetsTest needs no tables and registers a recording audio instead. Both
// fixtures clear their Mgr pointers in TearDown, before the members those point to are destroyed.
constexpr int32_t kCoin = 100000000;
constexpr int32_t kMaterialTrash = 200000000;  // iron ore
constexpr int32_t kMaterialRare = 200000003;   // festival ribbon
constexpr int32_t kChest = 600000000;

// Takes the place of the detail screen and keeps what it is asked to do: the ids in order and the
// number of Show calls, so a test can tell which item was opened and how often.
class FakeItemDetail : public IItemDetailUI {
public:
    void UpdateUI(int32_t rewardId) override { shown.push_back(rewardId); }
    void Show() override { ++shows; }
    std::vector<int32_t> shown;
    int shows = 0;
};

class ItemIconsTest : public uitest::UiTest {
protected:
    MasterManager master_;
    DefineManager define_;
    engine::Canvas* canvas_ = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        master_.LoadTables();
        Mgr::SetMaster(&master_);
        master_.Load();
        // Six sprites per list, one for each rarity index 0 to 5. Each is a separate object, so
        // comparing pointers is enough to tell which index an icon picked.
        for (int i = 0; i < 6; ++i) {
            define_.itemIconFrames.push_back(std::make_shared<engine::Sprite>());
            define_.starSprites.push_back(std::make_shared<engine::Sprite>());
        }
        Mgr::SetDefine(&define_);
        canvas_ = MakeCanvas("root");
    }
    void TearDown() override {
        Mgr::SetDefine(nullptr);
        Mgr::SetMaster(nullptr);
        UiTest::TearDown();
    }
    // Clones the shared icon template under the given parent, or under the root canvas when there
    // is none.
    ItemIconUI* MakeIcon(engine::Component* parent = nullptr) {
        return engine::Object::Instantiate<ItemIconUI>(ItemIconTemplate(),
                                                       (parent ? parent : canvas_)->transform());
    }
    // A missing row marks the test as failed with its id but does not stop it; the null is still
    // returned to the caller.
    const RewardBase* Row(int32_t id) {
        const RewardBase* row = master_.FindRewardById(id);
        EXPECT_NE(row, nullptr) << id;
        return row;
    }
    // Counts stars by their own active flag, whatever their position in the list.
    static int ShownStars(const ItemIconUI& icon) {
        int n = 0;
        for (const engine::Image* star : icon.starImages)
            if (star->gameObject()->activeSelf()) ++n;
        return n;
    }
};

TEST_F(ItemIconsTest, IconRectangleStarsAndFrameFollowTheRowAndTheViewRarity) {
    // One row of input and expected look. An empty view leaves the row's own rarity in charge; a
    // given one changes the frame and outline but not the number of stars. The frame is an index
    // into itemIconFrames: 2 for Rare, 4 for Illusion, 5 for God.
    struct Case {
        int32_t id;
        bool hideStars;
        std::optional<RarityType> view;
        float inset;  // the icon's lower-left offset
        int stars;
        int frame;  // rarity of the frame sprite
        bool god, illusion;
    };
    const Case cases[] = {
        {kChest, false, std::nullopt, -20, 1, 0, false, false},  // a chest reaches out 20
        {kMaterialTrash, false, std::nullopt, 15, 1, 0, false, false},
        {kMaterialRare, false, std::nullopt, 15, 3, 2, false, false},  // Rare: three stars
        {kMaterialRare, true, std::nullopt, 15, 0, 2, false, false},   // hidden stars
        {kCoin, false, std::nullopt, 15, 0, 0, false, false},          // no currency stars
        // Viewed as God: the God frame and outline, the row's own single star.
        {kMaterialTrash, false, RarityType::God, 15, 1, 5, true, false},
        {kMaterialTrash, false, RarityType::Illusion, 15, 1, 4, false, true},
    };
    for (const Case& c : cases) {
        ItemIconUI* icon = MakeIcon();
        // The arguments after the row are the value text, whether a tap is wired, the disabled
        // look, hidden stars and the rarity to view it as.
        icon->Setup(Row(c.id), "", false, false, c.hideStars, c.view);
        auto* rect = icon->iconImage->gameObject()->GetComponent<engine::RectTransform>();
        // The inset is applied with opposite signs at the two corners: 15 gives +15 and -15,
        // leaving a margin inside the frame, while the chest's -20 gives -20 and +20 and reaches
        // past it.
        EXPECT_FLOAT_EQ(rect->offsetMin().x, c.inset) << c.id;
        EXPECT_FLOAT_EQ(rect->offsetMin().y, c.inset) << c.id;
        EXPECT_FLOAT_EQ(rect->offsetMax().x, -c.inset) << c.id;
        EXPECT_EQ(ShownStars(*icon), c.stars) << c.id;
        EXPECT_EQ(icon->frameImage->sprite(), define_.itemIconFrames[static_cast<size_t>(c.frame)])
            << c.id;
        EXPECT_EQ(icon->outlineGod->activeSelf(), c.god) << c.id;
        EXPECT_EQ(icon->outlineIllusion->activeSelf(), c.illusion) << c.id;
        // The icon keeps a pointer to the table's own row, not a copy, so the addresses must
        // match.
        EXPECT_EQ(icon->reward, Row(c.id));
    }
}

TEST_F(ItemIconsTest, AmountPlateDisabledCoverAndAMissingRow) {
    ItemIconUI* icon = MakeIcon();
    // This overload takes an id and an amount, and puts the amount through the "unit-item" text.
    // SetValueText further down skips that formatting.
    icon->Setup(kMaterialTrash, 5);
    EXPECT_TRUE(icon->valueObj->activeSelf());
    EXPECT_EQ(icon->valueText->text(), MasterText::Format("unit-item", {std::string("5")}));
    // An empty value text hides the plate that the call before had shown, so a reused icon keeps
    // no old amount.
    icon->Setup(Row(kMaterialTrash), "", false, true);
    EXPECT_FALSE(icon->valueObj->activeSelf());
    EXPECT_TRUE(icon->disableUI->activeSelf());
    icon->SetValueText("12/30");
    EXPECT_EQ(icon->valueText->text(), "12/30");  // shown as it is
    icon->SetValueText("");
    EXPECT_FALSE(icon->valueObj->activeSelf());
    // An id without a row changes nothing.
    icon->Setup(123, 1);
    // Still the row from the earlier Setup: the failed lookup neither clears the icon nor replaces
    // its row.
    EXPECT_EQ(icon->reward, Row(kMaterialTrash));
}

TEST_F(ItemIconsTest, ATapOpensTheDetailOfItsKindAndAMedalOpensNothing) {
    FakeItemDetail detail;
    // Makes the fake the IItemDetailUI service for this test. It is declared after the fake and so
    // is destroyed first, which ends the registration while the fake still exists.
    engine::ScopedService<IItemDetailUI> scoped(&detail);
    ItemIconUI* icon = MakeIcon();
    icon->Setup(kCoin, 3, true);
    icon->myButton->onClick.Invoke();
    EXPECT_EQ(detail.shown, std::vector<int32_t>{kCoin});
    EXPECT_EQ(detail.shows, 1);
    // Setup with a tap wired has to replace the coin's listener, not add to it: had the old one
    // stayed, the next Invoke would raise shows to 2.
    icon->Setup(110000000, 3, true);  // the medal
    icon->myButton->onClick.Invoke();
    EXPECT_EQ(detail.shows, 1);
    // Without isClick the listener stays as it was: still the medal's.
    icon->Setup(kCoin, 3, false);
    icon->myButton->onClick.Invoke();
    EXPECT_EQ(detail.shows, 1);
    // The kind of detail can be asked from the row alone, without an icon: a chest has its own
    // screen, and this material has none.
    EXPECT_EQ(ItemIconClickTargetOf(*Row(kChest)), ItemIconClickTarget::ChestDetail);
    EXPECT_EQ(ItemIconClickTargetOf(*Row(kMaterialTrash)), ItemIconClickTarget::Nothing);
}

// A finger on an icon reaches its button whatever draws over the frame: the God and Illusion
// outlines and the disabled look take no touch (an illusion icon in a reward popup used to pass
// the tap on to the popup, which closed).
TEST_F(ItemIconsTest, AFingerOnAGodIllusionOrDisabledLookingIconOpensItsDetail) {
    FakeItemDetail detail;
    engine::ScopedService<IItemDetailUI> scoped(&detail);
    // Unlike onClick.Invoke, a driven tap has to find the button on the screen, so this test needs
    // a device size and an event system.
    engine::Screen::SetDeviceSize(720, 1280);
    MakeEventSystem();
    ItemIconUI* icon = MakeIcon();
    // The driver looks its target up by name, so the clone gets one of its own.
    icon->gameObject()->SetName("TappedIcon");
    solvane::testing::WidgetDriver ui;
    struct Case {
        std::optional<RarityType> view;
        bool disabled;
    };
    const Case cases[] = {
        {RarityType::God, false}, {RarityType::Illusion, false}, {std::nullopt, true}};
    int shows = 0;
    for (const Case& c : cases) {
        // The same icon is set up again for each case, so stacked listeners would show as well:
        // the second tap would add two to the count instead of one.
        icon->Setup(Row(kCoin), "3", true, c.disabled, false, c.view);
        ASSERT_TRUE(ui.Tap("TappedIcon"));
        EXPECT_EQ(detail.shows, ++shows) << (c.disabled ? "disabled" : "outlined");
    }
}

TEST_F(ItemIconsTest, AFixedStripHidesGapsAndExtraIdsAndCentresTheRest) {
    auto* strip = canvas_->gameObject()->AddComponent<HorizontalRewardsUI>();
    strip->layout = canvas_->gameObject()->AddComponent<SimpleCenterLayout>();
    strip->layout->interval = 100;
    // The strip and its layout keep separate lists. Each icon goes into both in the same order, so
    // the layout moves the rectangles of the icons that the strip fills.
    for (int i = 0; i < 3; ++i) {
        strip->rewardIcons.push_back(MakeIcon());
        strip->layout->children.push_back(
            strip->rewardIcons.back()->gameObject()->GetComponent<engine::RectTransform>());
    }
    // Ids and amounts are matched by index. The -1 hides the icon in its place instead of moving
    // the later rewards up, and the fourth id finds no icon left.
    strip->UpdateUI({kCoin, -1, kMaterialTrash, kChest}, {1, 2, 3, 4});
    const auto x = [&](int i) {
        return strip->rewardIcons[static_cast<size_t>(i)]
            ->gameObject()
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition()
            .x;
    };
    EXPECT_TRUE(strip->rewardIcons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(strip->rewardIcons[1]->gameObject()->activeSelf());
    EXPECT_TRUE(strip->rewardIcons[2]->gameObject()->activeSelf());
    // The hidden icon takes no room: two shown icons at an interval of 100 sit half an interval
    // either side of the centre, at -50 and 50. Three would sit at -100, 0 and 100.
    EXPECT_FLOAT_EQ(x(0), -50);
    EXPECT_FLOAT_EQ(x(2), 50);
    EXPECT_EQ(strip->rewardIcons[2]->reward, Row(kMaterialTrash));  // the chest is not shown
}

TEST_F(ItemIconsTest, AScrollingStripClonesIconsAndTurnsElasticWhenWider) {
    auto* viewport = MakeRect("Viewport", canvas_, {250, 100});
    auto* content = MakeRect("Content", viewport, {250, 100});
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    auto* strip = canvas_->gameObject()->AddComponent<ScrollableHorizontalRewardsUI>();
    strip->rewardsScrollRect = scroll;
    strip->layout = content->gameObject()->AddComponent<SimpleCenterLayout>();
    strip->layout->interval = 100;
    // Unlike in the fixed strip's test, nothing is added to the layout's children here; the active
    // count below shows that the icons reach it without help.
    for (int i = 0; i < 3; ++i) strip->rewardIcons.push_back(MakeIcon(content));
    strip->UpdateUI(std::vector<std::pair<int32_t, int32_t>>{{kCoin, 1},
                                                             {kMaterialTrash, 2},
                                                             {kMaterialRare, 3},
                                                             {kChest, 4},
                                                             {kCoin, 5},
                                                             {kMaterialTrash, 6},
                                                             {kMaterialRare, 7},
                                                             {kChest, 8}});
    ASSERT_EQ(strip->rewardIcons.size(), 8u);  // five clones
    EXPECT_EQ(strip->layout->GetCurrentActiveCount(), 8);
    // Eight icons at 100 each make 800, wider than the viewport's 250, so the content grows and
    // the view can be dragged elastically.
    EXPECT_FLOAT_EQ(content->rect().width, 800);
    EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Elastic);
    EXPECT_EQ(strip->rewardIcons[7]->reward, Row(kChest));
    // Two rewards fit: the clones stay (hidden) and the view is clamped at the viewport width.
    strip->UpdateUI(std::vector<int32_t>{kCoin, kChest}, std::vector<int32_t>{1, 1});
    EXPECT_EQ(strip->rewardIcons.size(), 8u);
    EXPECT_EQ(strip->layout->GetCurrentActiveCount(), 2);
    EXPECT_FLOAT_EQ(content->rect().width, 250);
    EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Clamped);
}

TEST_F(ItemIconsTest, ARewardButtonShowsCurrenciesAndLogsOtherKinds) {
    // No builder is used for this widget, so every text, image and object that the calls below
    // touch is wired by hand first.
    auto* button = canvas_->gameObject()->AddComponent<RewardButton>();
    button->headerText =
        MakeRect("Header", canvas_, {10, 10})->gameObject()->AddComponent<engine::Text>();
    button->chestText =
        MakeRect("Chest", canvas_, {10, 10})->gameObject()->AddComponent<engine::Text>();
    button->chestImage = MakeImage("ChestImage", canvas_, {10, 10});
    button->btnImage = MakeImage("Button", canvas_, {10, 10});
    button->received = MakeRect("Received", canvas_, {10, 10})->gameObject();
    button->notReceived = MakeRect("NotReceived", canvas_, {10, 10})->gameObject();
    button->canReceiveImage = MakeRect("Can", canvas_, {10, 10})->gameObject();
    // The chest look comes first because it hides the header; the refused reward after it must
    // then leave the header hidden.
    button->UpdateChestUI();
    EXPECT_EQ(button->chestText->text(), "x1");
    EXPECT_FALSE(button->headerText->gameObject()->activeSelf());
    {
        // The capture lives in its own block, so it covers the refused update and nothing after
        // it.
        engine::LogCapture log;
        button->UpdateUI(kMaterialTrash, BigInteger(3));
        EXPECT_TRUE(log.Contains("UnknownRewardType: Material"));
        EXPECT_FALSE(button->headerText->gameObject()->activeSelf());  // nothing changed
    }
    // A currency turns the button over from the chest look: the header text appears and the chest
    // image goes.
    button->UpdateUI(kCoin, BigInteger(3));
    EXPECT_TRUE(button->headerText->gameObject()->activeSelf());
    EXPECT_FALSE(button->chestImage->gameObject()->activeSelf());
    button->UpdateReceivedUI();
    EXPECT_TRUE(button->received->activeSelf());
    EXPECT_FALSE(button->notReceived->activeSelf());
    // Not being able to receive hides the mark and also darkens the button image, to 0.3 in the
    // red channel checked here.
    button->UpdateCanReceive(false);
    EXPECT_FALSE(button->canReceiveImage->activeSelf());
    EXPECT_FLOAT_EQ(button->btnImage->color().r, 0.3f);
}

TEST_F(ItemIconsTest, AUniqueSoldierIconShowsItsRarityAndKeepsItsListenerWithoutClicks) {
    ASSERT_GE(master_.uniquePlayerTable.rows.size(), 2u);
    // Copies of two rows with the rarity set by the test, so the result does not depend on the
    // rarities in the tables. The icon keeps the address of what it is given, so both copies must
    // live as long as it is used.
    UniquePlayerParamMaster god = master_.uniquePlayerTable.rows[0];
    god.rarity = RarityType::God;
    UniquePlayerParamMaster rare = master_.uniquePlayerTable.rows[1];
    rare.rarity = RarityType::Rare;
    auto* icon = canvas_->gameObject()->AddComponent<UniqueSoldierIconUI>();
    for (int i = 0; i < 6; ++i) icon->starImages.push_back(MakeImage("s", canvas_, {5, 5}));
    icon->outlineGod = MakeRect("god", canvas_, {5, 5})->gameObject();
    icon->outlineIllusion = MakeRect("illusion", canvas_, {5, 5})->gameObject();
    icon->disableUI = MakeRect("disable", canvas_, {5, 5})->gameObject();
    icon->myButton = MakeImage("button", canvas_, {5, 5})->gameObject()->AddComponent<MyButton>();
    std::vector<const UniquePlayerParamMaster*> clicked;
    // The last argument asks for the tap to be wired; with it false, as in the second Setup, the
    // callback is left alone.
    icon->Setup(
        god, [&](const UniquePlayerParamMaster& m) { clicked.push_back(&m); }, true);
    int stars = 0;
    for (auto* star : icon->starImages) stars += star->gameObject()->activeSelf() ? 1 : 0;
    // The star count is the rarity index plus one: God is 5, so all six show, and they use the
    // star sprite of index 5.
    EXPECT_EQ(stars, 6);
    EXPECT_TRUE(icon->outlineGod->activeSelf());
    EXPECT_FALSE(icon->outlineIllusion->activeSelf());
    EXPECT_EQ(icon->starImages[0]->sprite(), define_.starSprites[5]);
    // The two trailing flags turn on the disabled look and hide the stars, which is why a Rare
    // soldier shows none here.
    icon->Setup(rare, nullptr, false, true, true);  // no click: the first listener stays
    stars = 0;
    for (auto* star : icon->starImages) stars += star->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(stars, 0);
    EXPECT_TRUE(icon->disableUI->activeSelf());
    EXPECT_FALSE(icon->outlineGod->activeSelf());
    icon->myButton->onClick.Invoke();
    ASSERT_EQ(clicked.size(), 1u);
    // The tap still reports the first soldier although the icon now shows the second: the listener
    // keeps the master it was set up with, while icon->master follows the latest Setup.
    EXPECT_EQ(clicked[0], &god);
    EXPECT_EQ(icon->master, &rare);
}

TEST_F(ItemIconsTest, MonsterAndSoldierViewsReadTheirMasterRowsAndRefuseAnUnknownOne) {
    // Pairs a view with the size of the table it should read and the icon key of that table's last
    // row.
    struct Case {
        CharacterViewUI* view;
        int rows;
        std::string lastIcon;
    };
    // Calling back() on an empty vector is undefined, so an empty table gives an empty key here
    // and is then reported by the row count check in the loop.
    const Case cases[] = {
        {canvas_->gameObject()->AddComponent<MonsterViewUI>(),
         static_cast<int>(master_.monsterTable.rows.size()),
         master_.monsterTable.rows.empty() ? "" : master_.monsterTable.rows.back().iconKey()},
        {canvas_->gameObject()->AddComponent<PlayerViewUI>(),
         static_cast<int>(master_.playerTable.rows.size()),
         master_.playerTable.rows.empty() ? "" : master_.playerTable.rows.back().iconKey()},
    };
    for (const Case& c : cases) {
        ASSERT_GT(c.rows, 0);
        // Valid rows run from 0 to rows - 1. One index below and one above must give null, and the
        // last valid one must reach the table's final row.
        EXPECT_EQ(c.view->GetParam(-1), nullptr);
        EXPECT_EQ(c.view->GetParam(c.rows), nullptr);
        const IVisualParams* param = c.view->GetParam(c.rows - 1);
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->iconKey(), c.lastIcon);
    }
    // The bar's hero figure through its interface: an unknown row leaves the view as it was.
    auto* hero = canvas_->gameObject()->AddComponent<PlayerViewUI>();
    // The scale is applied to this separate root transform, so it can be watched without touching
    // the canvas.
    hero->root = engine::GameObject::Create("heroRoot", canvas_->transform())->transform();
    IPlayerViewUI& figure = *hero;
    const engine::Vector3 before = hero->root->localScale();
    // The table's size is one past its last row, the smallest index that is too large.
    figure.UpdateUI(static_cast<int>(master_.playerTable.rows.size()), CharaAnimType::Idle,
                    FighterVariationType::None);
    EXPECT_EQ(hero->root->localScale().x, before.x);
    figure.UpdateUI(0, CharaAnimType::Idle, FighterVariationType::None);
    // The row stores its scale as a percentage, so a value of 80 would give a local scale of 0.8.
    EXPECT_FLOAT_EQ(hero->root->localScale().x,
                    static_cast<float>(master_.playerTable.rows[0].uiScalePercent) / 100.0f);
}

// Sets up a recorder as the game's audio, so a test can check which sound a widget asked for
// without playing one.
class SmallWidgetsTest : public uitest::UiTest {
protected:
    fakes::RecordingAudio audio_;
    void SetUp() override {
        UiTest::SetUp();
        Mgr::SetAudio(&audio_);
    }
    void TearDown() override {
        Mgr::SetAudio(nullptr);
        UiTest::TearDown();
    }
};

TEST_F(SmallWidgetsTest, TheBubbleSlidesEveryLineInAfterSetupAndHides) {
    engine::Canvas* canvas = MakeCanvas("root");
    auto* bubble =
        MakeRect("Bubble", canvas, {200, 80})->gameObject()->AddComponent<SpeechBubbleUI>();
    bubble->textUI =
        MakeRect("Text", bubble, {200, 80})->gameObject()->AddComponent<engine::Text>();
    bubble->messageAnimation = bubble->gameObject()->AddComponent<MessageAnimation>();
    // The animation writes into the same text object as the bubble, so the checks on textUI see
    // both the direct and the animated changes.
    bubble->messageAnimation->text = bubble->textUI;
    bubble->textUI->SetText("old");
    bubble->ShowText("first");  // no line yet: set at once
    EXPECT_EQ(bubble->textUI->text(), "first");
    // Setup clears the text and changes how ShowText works: from here on, lines arrive through the
    // animation instead of at once.
    bubble->Setup();
    EXPECT_EQ(bubble->textUI->text(), "");
    bubble->ShowText("second");  // slides out the emptied line, then in
    EXPECT_EQ(bubble->textUI->text(), "");
    // Gives both slides time to finish; the new line is not in the text object straight after the
    // call.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(bubble->textUI->text(), "second");
    bubble->HideWindow();
    EXPECT_TRUE(bubble->IsHidden());
    bubble->ShowWindow();
    EXPECT_FALSE(bubble->IsHidden());
}

TEST_F(SmallWidgetsTest, TheIdButtonCopiesItsIdAndSaysSo) {
    engine::Canvas* canvas = MakeCanvas("root");
    auto* button = canvas->gameObject()->AddComponent<IdButton>();
    button->idText = MakeRect("Id", canvas, {100, 20})->gameObject()->AddComponent<engine::Text>();
    button->UpdateUI("ABC123");
    // The clipboard's counter is shared and may already have moved, so the test compares with its
    // value just before the click.
    const int before = engine::Clipboard::setCount();
    button->OnClick();
    EXPECT_EQ(engine::Clipboard::GetText(), "ABC123");
    EXPECT_EQ(engine::Clipboard::setCount(), before + 1);
    EXPECT_EQ(button->copiedMessageKey, "copy-to-clipboard-userid");
    // This has to stop the test when nothing was played, because back() on an empty list is
    // undefined.
    ASSERT_FALSE(audio_.played.empty());
    EXPECT_EQ(audio_.played.back(), "se/system/ok");
}

TEST_F(SmallWidgetsTest, TabletsMatchTheHeightAndAComponentLeftOffStartsOn) {
    struct Case {
        int w, h;
        float match;
    };
    // The width to height ratio tells the two apart: 720 by 1280 is about 0.56 and matches the
    // width (0), 1536 by 2048 is 0.75 and matches the height (1).
    for (const Case& c : {Case{720, 1280, 0}, Case{1536, 2048, 1}}) {
        Clean();
        engine::Screen::SetDeviceSize(c.w, c.h);
        auto* go = engine::GameObject::Create("Canvas");
        auto* scaler = go->AddComponent<engine::CanvasScaler>();
        // Starts halfway, so either expected result, 0 or 1, is a visible change and a component
        // that did nothing would fail both cases.
        scaler->SetMatchWidthOrHeight(0.5f);
        // The object is switched off while it is put together, so the components do not start
        // before their fields are set; switching it on again starts them with everything in place.
        go->SetActive(false);
        auto* matching = go->AddComponent<TabletMatching>();
        matching->_canvasScaler = scaler;
        auto* target = go->AddComponent<TabletMatching>();
        target->SetEnabled(false);
        go->AddComponent<EnableOnAwake>()->targetComponent = target;
        go->SetActive(true);  // created: both run
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.w;
        EXPECT_TRUE(target->enabled());
    }
}

}  // namespace
