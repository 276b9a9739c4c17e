// The menu's quest, power-up and cooking panels: which rows can be bought, how their cost buttons
// look and read, when the tab badge rises and falls, and the rows' texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "actions/UpgradesFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "growth/LevelLogic.h"
#include "masterdata/CookingTable.h"
#include "save/FlagType.h"
#include "screens/menu/CookingListUI.h"
#include "screens/menu/MenuListRows.h"
#include "screens/menu/PowerUpListUI.h"
#include "screens/menu/QuestListUI.h"

namespace solvane::testing_actions {
namespace {

// A missing object counts as hidden. Looks at the object's own flag, so a hidden parent makes no
// difference.
bool Shown(const engine::GameObject* go) {
    return go && go->activeSelf();
}

// The dark cover is what shows a button as unavailable; a button without a cover counts as not
// dark.
bool Dark(const CostButton& cost) {
    return cost.button->dark && cost.button->dark->gameObject()->activeSelf();
}

TEST(MenuListRows, TheCostButtonReadsAndFillsByLevel) {
    struct Case {
        int32_t level;
        bool hideFill;
        const char* key;
        float fill;
    };
    // The level is the current one, and the text tells what the next purchase reaches: 19 leads to
    // 20, a tenth level, and 99 and 199 lead to a hundredth. The fill is the last digit over 9, so
    // 25 gives 5/9 and 19 a full bar. Hiding the fill changes the text back to the plain one, but
    // CostFill takes no such flag and still gives 1.
    for (const Case& c :
         {Case{0, false, "btn-unlock", 0}, Case{19, false, "btn-reinforce-2", 1},
          Case{99, false, "btn-reinforce-3", 1}, Case{25, false, "btn-reinforce", 5.0f / 9},
          Case{19, true, "btn-reinforce", 1}, Case{0, true, "btn-unlock", 0},
          Case{199, false, "btn-reinforce-3", 1}}) {
        EXPECT_EQ(CostTextKey(c.level, c.hideFill), c.key) << c.level << " " << c.hideFill;
        EXPECT_FLOAT_EQ(CostFill(c.level), c.fill) << c.level;
    }
}

// Bought only as the rows' rule says, never in a buyable look while it cannot be bought.
TEST(MenuListRows, YellowForAFirstLevelRedBeforeATenthNormalOtherwiseAndWhenNotBuyable) {
    struct Case {
        int32_t level;
        bool buyable;
        bool isReturn;
        CostLook look;
    };
    // Level 9 leads to 10 and 19 to 20, both red, while 10 leads to 11 and stays normal. A return
    // row at level 3 is yellow although it is no first level. Not being buyable comes before every
    // other rule, so level 9 on a return row is normal when it cannot be bought.
    for (const Case& c :
         {Case{0, true, false, CostLook::Yellow}, Case{0, false, false, CostLook::Normal},
          Case{5, true, false, CostLook::Normal}, Case{9, true, false, CostLook::Red},
          Case{19, true, false, CostLook::Red}, Case{9, false, false, CostLook::Normal},
          Case{10, true, false, CostLook::Normal}, Case{3, true, true, CostLook::Yellow},
          Case{9, false, true, CostLook::Normal}})
        EXPECT_EQ(RowCostLook(c.level, c.buyable, c.isReturn), c.look)
            << c.level << " " << c.buyable << " " << c.isReturn;
}

TEST(MenuListRows, AMaterialCostColoursTheHeldAmountRedWhileItFallsShort) {
    EXPECT_EQ(CookingCostText(3, 1), "x3(<color=red>1</color>)");
    // Holding exactly the needed amount is enough, so the colour changes at equality and not one
    // above it.
    EXPECT_EQ(CookingCostText(3, 3), "x3(<color=white>3</color>)");
    EXPECT_EQ(CookingCostText(3, 7), "x3(<color=white>7</color>)");
}

// Adds one panel object to the upgrades fixture. Each test puts the list it needs on it as a
// component and drives it directly.
class MenuPanelsTest : public UpgradesTest {
protected:
    void SetUp() override {
        UpgradesTest::SetUp();
        panelObject_ = engine::GameObject::Create("Panel");
    }
    void TearDown() override {
        // The panel was given the fixture's world in Setup, so it goes before the base class takes
        // that down.
        engine::GameObject::DestroyImmediate(panelObject_);
        UpgradesTest::TearDown();
    }
    // Grows the list with zeros when the row is beyond its end: index 6 on a list of two makes
    // seven entries. The level goes straight into the run, so a row shows it only after a check or
    // an update.
    void SetPowerUpLevel(int32_t index, int32_t level) {
        if (run->stats.powerUpLevels.size() <= static_cast<std::size_t>(index))
            run->stats.powerUpLevels.resize(static_cast<std::size_t>(index) + 1, CryptoInt(0));
        run->stats.powerUpLevels[static_cast<std::size_t>(index)] = level;
    }
    // Adds a new list component on each call, so a test calls it once and keeps the reference. The
    // callbacks are empty; tests that watch clicks do their own Setup.
    PowerUpListUI& PowerUps() {
        auto* list = panelObject_->AddComponent<PowerUpListUI>();
        list->Setup(&world, {});
        return *list;
    }
    engine::GameObject* panelObject_ = nullptr;
};

TEST_F(MenuPanelsTest, APowerUpRowIsYellowWithItsBadgeAtLevelZeroAndNormalOnceLevelled) {
    PowerUpListUI& list = PowerUps();
    // The seven rows, as the tests here use them: 0 is the tap power-up, 1 the portal, skills
    // start at 2, and 6, the last, is the return.
    ASSERT_EQ(list.rows.size(), 7u);
    SetPowerUpLevel(0, 0);  // a run starts with its tap power-up at level 1
    // CheckRow refreshes the row's button and returns whether the row asks for the tab's badge.
    EXPECT_TRUE(list.CheckRow(0));
    EXPECT_TRUE(list.hasBadge);
    // The button's colours by number: 0 is normal, 1 yellow and 2 red.
    EXPECT_EQ(list.rows[0].costButton->currentColor, 1);
    EXPECT_TRUE(Shown(list.rows[0].costButton->badge));
    SetPowerUpLevel(0, 5);
    EXPECT_FALSE(list.CheckRow(0));
    EXPECT_EQ(list.rows[0].costButton->currentColor, 0);
    EXPECT_FALSE(Shown(list.rows[0].costButton->badge));
    SetPowerUpLevel(0, 9);
    // Red marks a tenth level but does not raise the badge; that took the yellow look at level 0.
    EXPECT_FALSE(list.CheckRow(0));
    EXPECT_EQ(list.rows[0].costButton->currentColor, 2) << "red before a tenth level";
    // Nothing to pay with: covered, normal, no badge.
    run->stats.coin = BigInteger(0);
    SetPowerUpLevel(0, 0);
    EXPECT_FALSE(list.CheckRow(0));
    EXPECT_TRUE(Dark(*list.rows[0].costButton));
    EXPECT_EQ(list.rows[0].costButton->currentColor, 0);
}

TEST_F(MenuPanelsTest, ASkillAtItsMaximumAndAPortalTooNearTheFrontCannotBeBought) {
    PowerUpListUI& list = PowerUps();
    // Skill 0 (row 2) at its maximum of 3, with coins enough.
    SetPowerUpLevel(2, 3);
    EXPECT_FALSE(list.CheckRow(2));
    // At the maximum the text replaces the price, so the currency display is hidden along with the
    // button going dark.
    EXPECT_EQ(list.rows[2].costButton->text->text(), "btn-max-level");
    EXPECT_FALSE(Shown(list.rows[2].costButton->currencyUI->gameObject()));
    EXPECT_TRUE(Dark(*list.rows[2].costButton));
    // The portal (row 1) may only be raised while it stays more than five depths behind.
    run->dungeon.SetInitialDepth(10);
    // At depth 10, level 4 is six depths behind and can still be raised. Level 5 is exactly five
    // behind, which is no longer more than five.
    SetPowerUpLevel(1, 4);
    list.CheckRow(1);
    EXPECT_FALSE(Dark(*list.rows[1].costButton));
    SetPowerUpLevel(1, 5);
    list.CheckRow(1);
    EXPECT_TRUE(Dark(*list.rows[1].costButton));
}

TEST_F(MenuPanelsTest, TheReturnRowKeepsTheBadgeUntilItsPanelWasShownAndHidesTheSmallBadgeForAds) {
    PowerUpListUI& list = PowerUps();
    SetPowerUpLevel(6, 3);
    EXPECT_TRUE(list.CheckRow(6));
    EXPECT_EQ(list.rows[6].costButton->currentColor, 1);
    EXPECT_TRUE(Shown(list.rows[6].costButton->badge));
    // This flag takes away just the button's small badge: the row still asks for the tab's badge
    // and stays yellow.
    run->stats.isShowReturnGemAds = true;
    EXPECT_TRUE(list.CheckRow(6));
    EXPECT_EQ(list.rows[6].costButton->currentColor, 1);
    EXPECT_FALSE(Shown(list.rows[6].costButton->badge));
    // A whole refresh confirms the return once it asks for the badge.
    EXPECT_TRUE(list.OnItemOrCurrencyChanged());
    EXPECT_TRUE(run->stats.isConfirmReturn);
    // Once this flag is on, the same row at the same level no longer asks for the badge.
    play().flag.SetOn(FlagType::FirstShowReturnPanel);
    EXPECT_FALSE(list.CheckRow(6));
}

TEST_F(MenuPanelsTest, ThePerFrameSweepReportsACleanedBadgeOnlyOnceItPassedEveryRow) {
    PowerUpListUI& list = PowerUps();
    for (int32_t i = 1; i < 7; ++i) SetPowerUpLevel(i, 5);
    SetPowerUpLevel(0, 0);
    ASSERT_TRUE(list.OnItemOrCurrencyChanged()) << "the tap row at level 0";
    // The coins are taken without a refresh, so the sweep has to notice the change by itself.
    run->stats.coin = BigInteger(0);
    // Each frame checks one of the seven rows. The earlier answer is kept for six frames, because
    // a row not yet checked could still ask for the badge; dropping it sooner would make the badge
    // flicker.
    for (int frame = 1; frame < 7; ++frame) EXPECT_TRUE(list.OnUpdate()) << "frame " << frame;
    EXPECT_FALSE(list.OnUpdate()) << "the seventh frame ends the sweep";
    // The next sweep finds the badge again within its rows.
    run->stats.coin = BigInteger(1000000);
    SetPowerUpLevel(0, 0);
    // These six results are left unchecked, since the badge may come up at any of them; by the
    // seventh frame it must be there.
    for (int frame = 1; frame < 7; ++frame) list.OnUpdate();
    EXPECT_TRUE(list.OnUpdate());
}

// A held cost button buys again while the panel ticks it, except the last row's (the return).
TEST_F(MenuPanelsTest, AHeldCostButtonRepeatsItsPurchaseButTheLastRowsDoesNot) {
    auto* list = panelObject_->AddComponent<PowerUpListUI>();
    std::vector<int32_t> clicks;
    UpgradeRowCallbacks callbacks;
    callbacks.onClick = [&clicks](int32_t i) { clicks.push_back(i); };
    list->Setup(&world, callbacks);
    ASSERT_EQ(list->rows.size(), 7u);
    // Rows 5 and 6 are pressed together and ticked alike, so the difference in clicks comes from
    // the row and not from the timing.
    for (std::size_t i : {std::size_t{5}, std::size_t{6}})
        list->rows[i].costButton->button->PointerDown();
    for (int frame = 0; frame < 60; ++frame) {
        // Moves the clock by 1/60 second before each tick: 60 frames make one second, well past
        // the half second a hold needs. The runtime itself is not stepped.
        engine::Time::BeginFrame(1.0 / 60);
        list->OnUpdate();
    }
    const auto count = [&clicks](int32_t row) {
        return std::count(clicks.begin(), clicks.end(), row);
    };
    EXPECT_GT(count(5), 0) << "held past half a second, it repeats";
    // Also shows that pressing down alone is no click, for this row was pressed and held like the
    // other.
    EXPECT_EQ(count(6), 0);
    for (std::size_t i : {std::size_t{5}, std::size_t{6}})
        list->rows[i].costButton->button->PointerUp(false);
}

TEST_F(MenuPanelsTest, PowerUpRowsShowTheirLevelEffectAndPriceAndReachTheirCallbacks) {
    auto* list = panelObject_->AddComponent<PowerUpListUI>();
    std::vector<int32_t> clicks, downs;
    UpgradeRowCallbacks callbacks;
    callbacks.onClick = [&clicks](int32_t i) { clicks.push_back(i); };
    callbacks.onPointerDown = [&downs](int32_t i) { downs.push_back(i); };
    list->Setup(&world, callbacks);
    // From level 19 the next purchase reaches 20, hence the second text and a full bar of 9/9.
    list->UpdateRow(1, 19);
    EXPECT_EQ(list->rows[1].lvText->text(), "lv19");
    EXPECT_EQ(list->rows[1].costButton->text->text(), "btn-reinforce-2");
    EXPECT_FLOAT_EQ(list->rows[1].costButton->fill->fillAmount(), 1);
    // Compared through the same formatting as the panel, so the check depends on the amount and
    // not on how numbers are written.
    EXPECT_EQ(list->rows[1].costButton->currencyUI->valueText->text(),
              BigInteger(10).ToReadableString());
    EXPECT_TRUE(Shown(list->rows[1].focusUI->gameObject())) << "the portal row's camera button";
    EXPECT_FALSE(Shown(list->rows[0].focusUI->gameObject()));
    // Invokes the button's event directly, without a press; the callback must receive the row's
    // index, 3.
    list->rows[3].costButton->button->onClick.Invoke();
    EXPECT_EQ(clicks, std::vector<int32_t>{3});
    list->SetRowVisible(1, false);
    EXPECT_FALSE(Shown(list->rows[1].root));
}

TEST_F(MenuPanelsTest, QuestRowsHideUntilFoundAndTheBadgeOutlivesTheLastAffordableRow) {
    auto* list = panelObject_->AddComponent<QuestListUI>();
    // Set before Setup, so the rows are made with the rule already in place. Quest 1 counts as not
    // found.
    list->SetFoundPredicate([](const QuestMaster& q) { return q.questId != 1; });
    list->Setup(&world, master().questTable.rows, {});
    ASSERT_EQ(list->rows.size(), 3u);
    run->enQuest.SetLevel(0, 0);  // a run starts with its first quest at level 1
    // Unfound: no row, no badge.
    EXPECT_FALSE(list->CheckRow(1));
    EXPECT_FALSE(Shown(list->rows[1].root));
    // Found, level 0, payable: yellow with its badge, not yet startable.
    EXPECT_TRUE(list->CheckRow(0));
    EXPECT_EQ(list->rows[0].costButton->currentColor, 1);
    EXPECT_TRUE(list->rows[0].startBtn->dark->gameObject()->activeSelf());
    // Levelled and running: the start button stays off and reads as running.
    run->enQuest.SetLevel(0, 3);
    // The level was written straight into the run and no row check comes between, so SetRunning
    // has to bring the start button up to date itself. At level 3 the button's state then depends
    // on whether the quest is running.
    list->SetRunning(0, true);
    EXPECT_TRUE(list->rows[0].startBtn->dark->gameObject()->activeSelf());
    EXPECT_EQ(list->rows[0].startBtnText->text(), "btn-in-quest");
    list->SetRunning(0, false);
    EXPECT_FALSE(list->rows[0].startBtn->dark->gameObject()->activeSelf());
    EXPECT_EQ(list->rows[0].startBtnText->text(), "btn-start-quest");

    run->enQuest.SetLevel(0, 0);
    ASSERT_TRUE(list->OnItemOrCurrencyChanged());
    run->stats.coin = BigInteger(0);
    // Six frames are twice the number of rows, yet the badge stays although nothing can be paid.
    // Unlike the power-up sweep, ticking does not lower it here; the whole refresh that follows
    // does, and later frames then report none.
    for (int frame = 0; frame < 6; ++frame) EXPECT_TRUE(list->OnUpdate()) << "frame " << frame;
    EXPECT_FALSE(list->OnItemOrCurrencyChanged());
    EXPECT_FALSE(list->OnUpdate());
}

TEST_F(MenuPanelsTest, QuestRowsReadTheirLevelPriceAndLock) {
    auto* list = panelObject_->AddComponent<QuestListUI>();
    std::vector<int32_t> starts;
    UpgradeRowCallbacks callbacks;
    callbacks.onStartClick = [&starts](int32_t i) { starts.push_back(i); };
    list->Setup(&world, master().questTable.rows, callbacks);
    // Level 99 leads to 100, hence the third text. The last argument marks the quest as automated,
    // which hides the button that would buy it.
    list->UpdateUI(2, 99, 0, 1000, true);
    EXPECT_EQ(list->rows[2].lvText->text(), "lv99");
    EXPECT_EQ(list->rows[2].costButton->text->text(), "btn-reinforce-3");
    EXPECT_FALSE(Shown(list->rows[2].autoButton->gameObject())) << "already automated";
    EXPECT_FALSE(Shown(list->rows[2].lockImage2));
    // The second lock image follows the level shown, appearing at 0, while the first one follows
    // the canUnlock flag set next.
    list->UpdateLvAndCost(2, 0);
    EXPECT_EQ(list->rows[2].costButton->text->text(), "btn-unlock");
    EXPECT_TRUE(Shown(list->rows[2].lockImage2));
    // The cost is reported as payable, yet the button goes dark: a row that cannot be unlocked
    // cannot be bought either.
    list->SetCanUnlock(2, false, true);
    EXPECT_TRUE(Shown(list->rows[2].lockImage));
    EXPECT_TRUE(Dark(*list->rows[2].costButton));
    // Invokes the event directly, so the wiring to onStartClick is checked whatever the button
    // looks like.
    list->rows[2].startBtn->onClick.Invoke();
    EXPECT_EQ(starts, std::vector<int32_t>{2});
    // The list has three rows; an index outside them throws instead of giving a null button.
    EXPECT_THROW(list->CostButtonOf(7), std::out_of_range);
}

TEST_F(MenuPanelsTest, CookingRowsShowTheirCostsStateAndAPreviewCappedAtTheMaximum) {
    CookingMaster single;
    single.index = 0;
    single.rewardId = 501000000;
    single.costIds = {201000000, -1};
    single.costValues = {3, 0};
    single.cost = 50;
    single.maxLevel = 3;
    // Replaced before Setup, because the list makes its rows from this table: one entry, one row.
    master().cookingTable.rows = {single};
    auto* list = panelObject_->AddComponent<CookingListUI>();
    list->Setup(&world, {});
    ASSERT_EQ(list->rows.size(), 1u);
    CookingRowUI& row = list->rows[0];
    run->item.AddItem(201000000, 1);
    // The price shown is for one above the third argument, so 4 gives the cost at 5. The last two
    // flags stand for cooking and for being at the maximum, as the calls below show by switching
    // them on in turn.
    list->UpdateRow(0, 1, 4, BigInteger(0), true, false, false);
    EXPECT_TRUE(Shown(row.costs[0].root));
    EXPECT_FALSE(Shown(row.costs[1].root)) << "a second cost id of -1 shows one cost";
    EXPECT_EQ(row.costs[0].costText->text(), "x3(<color=red>1</color>)");
    EXPECT_EQ(row.costButton->currencyUI->valueText->text(),
              LevelLogic::CalcCostSimple(50, 5).ToReadableString());
    EXPECT_EQ(row.costButton->text->text(), "btn-cooking");
    // Cooking: off and reading so, even with everything affordable.
    list->UpdateRow(0, 1, 4, BigInteger(0), false, true, false);
    EXPECT_EQ(row.costButton->text->text(), "btn-in-cooking");
    EXPECT_TRUE(Dark(*row.costButton));
    // At the maximum: the maximum's text and no price.
    list->UpdateRow(0, 3, 4, BigInteger(0), false, false, true);
    EXPECT_EQ(row.costButton->text->text(), "btn-max-level");
    EXPECT_FALSE(Shown(row.costButton->currencyUI->gameObject()));
    // The preview shows one more than held, never past the maximum.
    run->item.AddItem(501000000, 1);
    // One is held, so the preview reads 1 + 1 = 2. After five more it would be 6 + 1 = 7, which is
    // cut to the maximum of 3.
    list->UpdateLevelUpUI(0);
    EXPECT_EQ(row.lvText->text(), "lv2");
    run->item.AddItem(501000000, 5);
    list->UpdateLevelUpUI(0);
    EXPECT_EQ(row.lvText->text(), "lv3");
    EXPECT_FALSE(list->OnItemOrCurrencyChanged()) << "the cooking tab has no badge";
}

}  // namespace
}  // namespace solvane::testing_actions
