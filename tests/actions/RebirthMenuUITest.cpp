// The rebirth menu's footer and panels, built into the root UI and driven by its buttons and
// through the rebirth-menu use case.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "actions/ActionsFixture.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_HandleRebirthMenu.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterText.h"
#include "masterdata/ShopTable.h"
#include "save/SeasonalShopData.h"
#include "screens/menu/RebirthMenuUI.h"
#include "screens/menu/SeasonalShopListUI.h"
#include "screens/menu/ShopRows.h"
#include "server/SeasonalShopTitleData.h"
#include "soldiers/UseCase_ViewTapGuide.h"
#include "ui/CostButtons.h"
#include "ui/HudRoot.h"
#include "ui/HudScene.h"
#include "ui/ItemIcons.h"
#include "ui/MenuPanelBase.h"
#include "ui/MyButton.h"
#include "ui/WorldView.h"

namespace solvane::testing_actions {
namespace {

// Builds the rebirth menu into a root UI and checks its footer tabs, panels and seasonal shop list
// by pressing their buttons. A press is first recorded by the footer and then passed to the
// callback given to its Setup; the rebirth-menu use case, once set up, receives it there and
// decides whether the tab opens. Tab numbers follow AfterDeadMenuType: 0 is the after-death shop,
// 1 the bar and 2 the seasonal shop. SetUp asserts that the screens are found, because the tests
// use footer_ and menu_ without checking them again.
class RebirthMenuUITest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        footer_ = BuildRebirthMenuUI(BuildRootUI(nullptr)->transform(), &main_);
        ASSERT_NE(footer_, nullptr);
        menu_ = dynamic_cast<RebirthMenuUI*>(Screens::Find<IRebirthMenuUI>());
        ASSERT_NE(menu_, nullptr);
        ASSERT_EQ(Screens::Find<IRebirthMenuFooterBtnUI>(), footer_);
    }
    // Uses the type's own number as an index with no range check, so pass one of the three tabs
    // and not None.
    BottomMenuBtn& Tab(AfterDeadMenuType type) const {
        return *footer_->btns[static_cast<std::size_t>(type)];
    }
    // The tabs whose lock is drawn; the drawing and the button's own lock agree.
    std::set<int> Locked() const {
        std::set<int> out;
        for (int i = 0; i < 3; ++i) {
            const BottomMenuBtn& btn = *footer_->btns[static_cast<std::size_t>(i)];
            // These checks are EXPECT because gtest's fatal ASSERT macros work only in functions
            // that return void.
            EXPECT_EQ(btn.denableBlack->gameObject()->activeSelf(), btn.IsLocked()) << i;
            EXPECT_EQ(btn.lockImage->gameObject()->activeSelf(), btn.IsLocked()) << i;
            if (btn.IsLocked()) out.insert(i);
        }
        return out;
    }
    // Collects the tabs whose black cover is active. The cover marks a tab that is not selected,
    // so with one tab on, the other two are in the set.
    std::set<int> Covered() const {
        std::set<int> out;
        for (int i = 0; i < 3; ++i)
            if (footer_->btns[static_cast<std::size_t>(i)]->black->gameObject()->activeSelf())
                out.insert(i);
        return out;
    }
    void SetFlag(FlagType type, bool on) {
        if (on)
            play().flag.SetOn(type);
        else
            play().flag.SetOff(type);
    }
    // Raises the click event itself, with no pointer input or hit test in between.
    static void Press(MyButton* button) { button->onClick.Invoke(); }
    // Both pointers lead into the built UI; the fixture does not delete them.
    RebirthMenuFooterBtnUI* footer_ = nullptr;
    RebirthMenuUI* menu_ = nullptr;
};

TEST_F(RebirthMenuUITest, TheShopTabIsAlwaysOpenTheBarFollowsItsFlagTheSeasonalShopStageTen) {
    struct Case {
        const char* what;
        bool barFlag;
        bool stage10;
        std::set<int> locked;
    };
    const std::vector<Case> cases = {
        {"first death", false, false, {1, 2}},
        {"bar open, stage 10 not cleared", true, false, {2}},
        {"stage 10 cleared, bar still shut", false, true, {1}},
        {"both", true, true, {}},
    };
    // A lock left on the shop tab from before is taken off.
    Tab(AfterDeadMenuType::AfterDeadShop).UpdateLock(true);
    // The cases share one footer, so UpdateUnlock has to take locks off as well as put them on:
    // the second case frees tab 1, the third locks it again and frees tab 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFlag(FlagType::UnlockMenuBar, c.barFlag);
        SetFlag(FlagType::Stage10Clear, c.stage10);
        footer_->UpdateUnlock();
        EXPECT_EQ(Locked(), c.locked);
    }
}

TEST_F(RebirthMenuUITest, APressRecordsItsTabAndWithoutCallbacksChangesNothingElse) {
    footer_->SetOn(static_cast<int>(AfterDeadMenuType::AfterDeadShop));
    // With the shop on, this is {1, 2}. The presses below must leave it so, because the covers are
    // moved by SetOn and not by the footer's recording of a press.
    const std::set<int> covers = Covered();
    const struct {
        MyButton* button;
        AfterDeadMenuType type;
    } presses[] = {
        {Tab(AfterDeadMenuType::Bar).btn, AfterDeadMenuType::Bar},
        {Tab(AfterDeadMenuType::SeasonalShop).btn, AfterDeadMenuType::SeasonalShop},
        {Tab(AfterDeadMenuType::AfterDeadShop).btn, AfterDeadMenuType::AfterDeadShop},
    };
    // SetOn has already been called with the shop, yet the recorded type is still None: SetOn
    // draws the covers and does not record a tab.
    EXPECT_EQ(footer_->CurrentMenuType(), AfterDeadMenuType::None);
    for (const auto& p : presses) {
        Press(p.button);
        EXPECT_EQ(footer_->CurrentMenuType(), p.type);
        EXPECT_EQ(Covered(), covers) << "no callback: the covers stay";
    }
    Press(footer_->rebirthBtn);  // no callback: nothing happens, nothing breaks

    std::vector<AfterDeadMenuType> told;
    int rebirths = 0;
    // A badge is put up first so that Setup has something to hide.
    footer_->SetBadge(2, 0);
    footer_->Setup([&told](AfterDeadMenuType t) { told.push_back(t); },
                   [&rebirths] { ++rebirths; });
    EXPECT_FALSE(Tab(AfterDeadMenuType::SeasonalShop).badge->gameObject()->activeSelf())
        << "the set-up hides every badge";
    Press(Tab(AfterDeadMenuType::Bar).btn);
    Press(footer_->rebirthBtn);
    // Exactly one entry also shows that the presses made before Setup were not kept and delivered
    // later.
    EXPECT_EQ(told, std::vector<AfterDeadMenuType>{AfterDeadMenuType::Bar});
    EXPECT_EQ(rebirths, 1);
}

TEST_F(RebirthMenuUITest, SetOnCoversEveryOtherTabAndBadgesTakeTheirType) {
    const struct {
        AfterDeadMenuType on;
        std::set<int> covered;
    } cases[] = {
        {AfterDeadMenuType::Bar, {0, 2}},
        {AfterDeadMenuType::AfterDeadShop, {1, 2}},
        {AfterDeadMenuType::SeasonalShop, {0, 1}},
        {AfterDeadMenuType::None, {0, 1, 2}},
    };
    // None matches no tab, so its case covers all three.
    for (const auto& c : cases) {
        footer_->SetOn(static_cast<int>(c.on));
        EXPECT_EQ(Covered(), c.covered) << static_cast<int>(c.on);
    }
    BottomMenuBtn& bar = Tab(AfterDeadMenuType::Bar);
    // The first number is the tab and the second picks the picture, so (1, 1) puts badgeSprs[1] on
    // the bar.
    footer_->SetBadge(1, 1);
    EXPECT_TRUE(bar.badge->gameObject()->activeSelf());
    EXPECT_EQ(bar.badge->icon->sprite(), bar.badge->badgeSprs[1]) << "the bar's ad badge";
    footer_->HideAllBadge();
    EXPECT_FALSE(bar.badge->gameObject()->activeSelf());
    footer_->SetBadge(7, 0);  // outside the tabs: ignored
    // 3 is one past the last tab and gives null instead of reading beyond the list.
    EXPECT_EQ(footer_->ButtonOf(3), nullptr);
    EXPECT_EQ(footer_->ButtonOf(1), bar.btn);
    EXPECT_EQ(footer_->SeasonalShopBtnRectTransform(),
              Tab(AfterDeadMenuType::SeasonalShop).GetComponent<engine::RectTransform>());
}

TEST_F(RebirthMenuUITest, TheUseCaseRefusesLockedTabsAfterTheyAreRecordedAndTheRebirthHidesAll) {
    UseCase_HandleRebirthMenu rebirth;
    // This hooks the use case to the footer's callbacks, so the presses below reach it after the
    // footer has recorded them.
    rebirth.Setup(&main_);
    footer_->Show();
    footer_->SetOn(static_cast<int>(AfterDeadMenuType::AfterDeadShop));

    // The bar menu is shut: refused, though the footer took the press.
    Press(Tab(AfterDeadMenuType::Bar).btn);
    EXPECT_EQ(footer_->CurrentMenuType(), AfterDeadMenuType::Bar);
    // Footer and use case each keep a current tab: the footer's is the last one pressed, the use
    // case's the last one opened. A refused press makes them differ, so code that needs the open
    // tab must not ask the footer.
    EXPECT_EQ(rebirth.current, AfterDeadMenuType::None);
    EXPECT_EQ(Covered(), (std::set<int>{1, 2}));

    // Before stage 10 the seasonal shop toasts its lock.
    Press(Tab(AfterDeadMenuType::SeasonalShop).btn);
    ASSERT_FALSE(feedback_.toasts.empty());
    EXPECT_EQ(feedback_.toasts.back().key, "toast-locked-menu");
    EXPECT_FALSE(menu_->panelArea->activeSelf());

    // Once stage 10 is cleared the after-death flow points a finger at the seasonal tab; the
    // first opening takes it away and records the guide as done (it used to stay on screen).
    play().flag.SetOn(FlagType::Stage10Clear);
    UseCase_ViewTapGuide& guides = useCases_->viewTapGuide;
    // The template is built in code with just the parts assigned to the guide, its canvas group
    // and its text, so no asset is needed.
    guides.defaultTapGuideUI = engine::Template("guide", [] {
        auto* go = engine::GameObject::Create("guide");
        go->AddComponent<engine::RectTransform>();
        auto* guide = go->AddComponent<TapGuideUI>();
        guide->canvasGroup = go->AddComponent<engine::CanvasGroup>();
        auto* text = engine::GameObject::Create("text", go->transform());
        text->AddComponent<engine::RectTransform>();
        guide->Text = text->AddComponent<engine::Text>();
        return go;
    });
    // The guide has to be on screen before the press; otherwise the check that it is gone
    // afterwards would pass without proving anything.
    ASSERT_NE(
        guides.ShowIfNeed(FlagType::Tutorial_SeasonalShop, footer_->SeasonalShopBtnRectTransform()),
        nullptr);
    Press(Tab(AfterDeadMenuType::SeasonalShop).btn);
    EXPECT_FALSE(guides.IsShowing(FlagType::Tutorial_SeasonalShop));
    EXPECT_TRUE(play().flag.IsTrue(FlagType::Tutorial_SeasonalShop));
    // The flag that names the guide also records it as done, so asking for it a second time gives
    // null.
    EXPECT_EQ(
        guides.ShowIfNeed(FlagType::Tutorial_SeasonalShop, footer_->SeasonalShopBtnRectTransform()),
        nullptr);
    EXPECT_EQ(rebirth.current, AfterDeadMenuType::SeasonalShop);
    // Unlike the refused presses, the accepted one moves the covers: tab 2 is now the open one.
    EXPECT_EQ(Covered(), (std::set<int>{0, 1}));
    EXPECT_TRUE(menu_->panelArea->activeSelf());
    EXPECT_TRUE(menu_->background->gameObject()->activeSelf());

    Press(footer_->rebirthBtn);
    // Footer, panel area and background are separate objects, so each is checked: one could stay
    // active after the others are hidden.
    EXPECT_FALSE(footer_->IsShown());
    EXPECT_FALSE(menu_->panelArea->activeSelf());
    EXPECT_FALSE(menu_->background->gameObject()->activeSelf());
}

// Texts that read as their key, with the whole-number arguments after it.
struct SeasonalKeyTexts : IMasterTextSource {
    // Reports success for any key, so no text counts as missing and the expected strings can be
    // the keys themselves.
    bool TryGet(std::string_view key, std::string& text) const override {
        text = std::string(key);
        return true;
    }
    // Appends int64_t arguments, each after a space, so the key unit-item with 5 reads "unit-item
    // 5". Arguments of other kinds are left out.
    std::string Format(std::string_view key, const std::vector<TextArg>& args) const override {
        std::string out(key);
        for (const TextArg& a : args)
            if (const auto* n = std::get_if<int64_t>(&a)) out += " " + std::to_string(*n);
        return out;
    }
};

TEST_F(RebirthMenuUITest, SeasonalRowsShowOnceUnlockedAndCountTheirBuysAgainstTheLimit) {
    SeasonalKeyTexts texts;
    MasterText::SetSource(&texts);
    SeasonalShopListUI* panel = menu_->seasonalShopListUI();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(menu_->panelAt(0), &panel->side);
    ASSERT_EQ(Screens::Find<ISeasonalShopListUI>(), panel);
    // 400001: limit 3; 400002: limit 1, shown once 400001 was bought twice; 400003: no item data.
    ShopMaster base, follow, unknown;
    base.shopId = 400001;
    follow.shopId = 400002;
    unknown.shopId = 400003;
    // All three entries carry the same reward and value, so the rows differ only in limit,
    // prerequisite and the presence of item data.
    for (ShopMaster* m : {&base, &follow, &unknown}) {
        m->rewardId = 101000000;
        m->value = 5;
    }
    // Emptied first, then filled through operator[], which creates an entry on first use. 400003
    // is not touched this way and so stays without data.
    master_.shopId2SeasonShopItem.clear();
    master_.shopId2SeasonShopItem[400001].limit = 3;
    OneServerSeasonalShopItemData& gated = master_.shopId2SeasonShopItem[400002];
    gated.limit = 1;
    gated.unlockShopId = 400001;
    gated.unlockShopCount = 2;
    // A reference into the save record and not a copy: the counts written in the steps below are
    // the ones the panel reads.
    auto& counts =
        save_->Get<SeasonalShopData>(SaveRecordSlot::seasonalShopData).seasonalShopId2BuyCount;
    counts.clear();
    const auto bought = [&counts](int32_t id) {
        const auto it = counts.find(CryptoInt(id));
        return it == counts.end() ? 0 : static_cast<int32_t>(it->second);
    };
    // Looks up with find because operator[] would create the missing entry for 400003. The -1
    // returned for it makes the buy test 0 < -1 false, so an item without data cannot be bought.
    const auto limitOf = [this](int32_t id) {
        const auto it = master_.shopId2SeasonShopItem.find(id);
        return it == master_.shopId2SeasonShopItem.end() ? -1 : it->second.limit;
    };
    std::vector<int32_t> pressed;
    panel->Setup([&pressed](const ShopMaster* m) { pressed.push_back(m->shopId); },
                 [&](const ShopMaster& m) { return bought(m.shopId) < limitOf(m.shopId); },
                 [](int) {});
    panel->ShowTab(0, "Spring", "", {&base, &follow, &unknown});
    SeasonalShopInnerListUI& list = *panel->innerPanels[0];
    ASSERT_EQ(list.rows.size(), 3u);
    // at() throws for an unknown id, so this relies on hidden entries having rows too. They are
    // built like the others and merely switched off.
    const auto row = [&list](int32_t id) { return list.shopId2row.at(id); };
    const auto shown = [&row](int32_t id) { return row(id)->gameObject()->activeSelf(); };
    const auto held = [&row](int32_t id) { return row(id)->heldText->text(); };

    struct Step {
        int buys;  // of 400001 in all
        bool followShown;
        const char* baseHeld;
        bool baseSoldOut;
    };
    // The follow-up needs two buys of 400001, so it is hidden at 0 and 1 and appears at 2. The
    // base row itself sells out at 3, when its count reaches its limit.
    for (const Step& step : {Step{0, false, "0 / 3", false}, Step{1, false, "1 / 3", false},
                             Step{2, true, "2 / 3", false}, Step{3, true, "3 / 3", true}}) {
        SCOPED_TRACE(step.buys);
        // Written straight into the save; the call below brings the rows up to date with it.
        counts[CryptoInt(400001)] = step.buys;
        EXPECT_FALSE(panel->OnItemOrCurrencyChanged()) << "no footer badge";
        EXPECT_TRUE(shown(400001));
        EXPECT_EQ(held(400001), step.baseHeld);
        EXPECT_EQ(shown(400002), step.followShown) << "the prerequisite bought " << step.buys;
        EXPECT_FALSE(shown(400003)) << "no item data: hidden";
        PurchaseButton* button = row(400001)->button;
        EXPECT_EQ(button->soldOut->gameObject()->activeSelf(), step.baseSoldOut);
        if (step.baseSoldOut) {
            EXPECT_EQ(button->soldOut->text(), "seasonal-shop-soldout");
        }
    }
    // The follow-up counts its own buys, so the three buys of its prerequisite do not show here.
    EXPECT_EQ(held(400002), "0 / 1");
    ASSERT_TRUE(row(400001)->iconUI && row(400001)->iconUI->valueText);
    EXPECT_EQ(row(400001)->iconUI->valueText->text(), "unit-item 5") << "the entry's value";
    EXPECT_FALSE(panel->OnUpdate()) << "the seasonal shop never asks for a footer badge";
    // With 0 buys against a limit of 1 this row can still be bought, and its press must hand over
    // its own id.
    row(400002)->button->button->onClick.Invoke();
    EXPECT_EQ(pressed, std::vector<int32_t>{400002});
    // The text source is a local object, so it has to be let go before it is destroyed, or later
    // lookups would go through a dangling pointer.
    MasterText::SetSource(nullptr);
}

}  // namespace
}  // namespace solvane::testing_actions
