// The soldier tab's panel over the soldier menu's fixture: which rows stand where, what a kind's
// row shows at a level and in a hire mode, the summon switch, and a unique soldier's row through
// death and revival.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoldierMenuFixture.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "screens/menu/PlayerListUI.h"
#include "ui/HudCommon.h"

namespace solvane::testing_soldiers {
namespace {

// Drives one soldier panel, built afresh for each test on the soldier menu's fixture, and reads
// the result from its widgets. A test first puts counts, levels, unlock flags or a formed soldier
// into the run and the save, then calls Setup with a mode, then the update under test. Setup comes
// before any row is read, and a later change to the run is followed by another update call before
// the widgets are read again. HireMode is the second mode beside the fixture's own, for the rows
// that offer a hire.
class HireMode : public MenuMode {
public:
    bool ShowHireButton() const override { return true; }
    // Kind 2 costs 0 and the other kinds 50 coins, so a single mode gives both a paid and a free
    // hire to compare.
    HireCost CalcSoldierHireCost(const PlayerParamMaster& master) const override {
        return {CurrencyType::Coin, BigInteger(master.index == 2 ? 0 : 50)};
    }
};

class PlayerListPanelTest : public SoldierMenuTest {
protected:
    void SetUp() override {
        SoldierMenuTest::SetUp();
        panel_ = engine::GameObject::Create("SoldierPanel");
        list_ = panel_->AddComponent<PlayerListUI>();
        for (int kind : {0, 1, 2}) play().flag.SetCharacterUnlocked(kind, true);
        // Kind 3 stays locked, which gives the tests a row that is hidden from the start.
        play().flag.SetCharacterUnlocked(3, false);
        // Four entries, one for each kind, must exist before a test writes playerLevels[1] by
        // index.
        run->chara.playerLevels.assign(4, CryptoInt(0));
    }
    void TearDown() override {
        // The panel goes before the fixture, because it was set up with the fixture's mode.
        engine::Object::DestroyImmediate(panel_);
        SoldierMenuTest::TearDown();
    }
    // Takes kinds 0 to 3, which have a row even while it is hidden. The expectation only reports a
    // missing row and the reference is still taken, so a kind without a row must not be passed.
    PlayerRowUI& Row(int kind) {
        PlayerRowUI* row = list_->GetRow(kind);
        EXPECT_NE(row, nullptr);
        return *row;
    }
    engine::GameObject* panel_ = nullptr;
    PlayerListUI* list_ = nullptr;
};

// The hero first even while its row is hidden, then the kinds held, the party, the kinds held
// zero times; a hidden row gets no place.
TEST_F(PlayerListPanelTest, RowsStandHeroHeldKindsPartyThenKindsNotHeld) {
    // By `order` the kinds stand 2, 0, 1, 3: kind 2 sorts first but is held zero times.
    for (int kind = 0; kind < 4; ++kind)
        master().playerTable.rows[static_cast<std::size_t>(kind)].order = kind == 2 ? 0 : kind + 1;
    // Locking kind 0 hides the hero's row, while kind 1 is held twice and kind 2 not at all.
    play().flag.SetCharacterUnlocked(0, false);
    run->chara.SetPlayerSize(1, 2);
    Form(0);
    list_->Setup(&mode, {});
    list_->UpdateVisibleIndex();
    EXPECT_FALSE(Row(0).gameObject()->activeSelf());
    EXPECT_FALSE(Row(3).gameObject()->activeSelf());
    UniquePlayerRowUI* unique = nullptr;
    ASSERT_TRUE(list_->TryGetUniqueRow(0, unique));
    ASSERT_NE(unique, nullptr);
    // The index counts places from 1 while the sibling index counts from 0. The hero is 1 and kind
    // 1 is 2, the party's soldier stands third at sibling 2, and kind 2 follows at 4. A row
    // without a place has 0.
    EXPECT_EQ(Row(0).index, 1) << "the hero keeps the first place";
    EXPECT_EQ(Row(1).index, 2);
    EXPECT_EQ(Row(0).transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(unique->transform()->GetSiblingIndex(), 2) << "after the kinds held";
    EXPECT_EQ(Row(2).index, 4);
    EXPECT_EQ(Row(3).index, 0) << "a hidden kind is not placed";
    // Slots without a soldier hold no row; a slot past the party is refused.
    ASSERT_TRUE(list_->TryGetUniqueRow(1, unique));
    EXPECT_EQ(unique, nullptr);
    EXPECT_FALSE(list_->TryGetUniqueRow(SolvaneConst::MaxFormingSoldierNum, unique));
    EXPECT_EQ(unique, nullptr);
}

TEST_F(PlayerListPanelTest, ALevelsLabelFillAndLockFollowItsStep) {
    list_->Setup(&mode, {});
    struct Case {
        int32_t level;
        const char* key;
        float fill;
        bool locked;
    };
    // The fill is the part of the current step that is done: level 3 gives 3 / 9, and 9, 99 and
    // 109 each complete a step and give 1. The label does not simply grow with the level, since 99
    // has the third label and 109 the second again.
    for (const Case& c :
         {Case{0, "btn-reinforce", 0.0f, true}, Case{3, "btn-reinforce", 3 / 9.0f, false},
          Case{9, "btn-reinforce-2", 1.0f, false}, Case{99, "btn-reinforce-3", 1.0f, false},
          Case{109, "btn-reinforce-2", 1.0f, false}}) {
        SCOPED_TRACE(c.level);
        // The level is written to the run as well as passed on, because UpdateCanReinforce is
        // given only the kind.
        run->chara.playerLevels[1] = c.level;
        list_->UpdateUI(1, c.level);
        list_->UpdateCanReinforce(1);
        EXPECT_EQ(Row(1).costButton->text->text(), hud::Localized(c.key));
        EXPECT_FLOAT_EQ(Row(1).costButton->fill->fillAmount(), c.fill);
        EXPECT_EQ(Row(1).lockImage->activeSelf(), c.locked);
        EXPECT_EQ(Row(1).costButton->button->dark->gameObject()->activeSelf(), c.locked)
            << "level 0 cannot be levelled; the others are paid for";
    }
}

TEST_F(PlayerListPanelTest, TheSameCostIsNotDrawnAgainAChangedOneIs) {
    list_->Setup(&mode, {});
    run->chara.playerLevels[1] = 5;
    list_->UpdateUI(1, 5);
    engine::Text* price = Row(1).costButton->currencyUI->valueText;
    const std::string shown = price->text();
    // The marker stands in for the drawn price: any redraw would overwrite it, even one that
    // writes the same number.
    price->SetText("stale");
    list_->UpdateUI(1, 5);
    EXPECT_EQ(price->text(), "stale") << "an unchanged cost is left alone";
    list_->UpdateUI(1, 6);
    // Two checks are needed here. Differing from the marker proves a redraw, and differing from
    // the first price proves that level 6 has its own cost.
    EXPECT_NE(price->text(), "stale");
    EXPECT_NE(price->text(), shown);
}

TEST_F(PlayerListPanelTest, HireModesShowTheHireButtonInsteadOfTheSpeed) {
    HireMode hire;
    // This mode is built in the test, so it is handed the fixture's run by hand.
    hire.run = run.get();
    for (IGameMode* m : {static_cast<IGameMode*>(&mode), static_cast<IGameMode*>(&hire)}) {
        const bool hires = m == &hire;
        SCOPED_TRACE(hires);
        // The world's current mode is switched together with the mode given to Setup, so that both
        // name the same one.
        world.currentMode = m;
        list_->Setup(m, {});
        for (int kind : {1, 2}) list_->UpdateCanReinforce(kind);
        // The offset is measured from the right anchor, so -270 ends the centre 95 units further
        // left than -175 does.
        EXPECT_FLOAT_EQ(Row(1).center->offsetMax().x, hires ? -270.0f : -175.0f);
        EXPECT_EQ(Row(1).spdPanel->gameObject()->activeSelf(), !hires);
        EXPECT_EQ(Row(1).hireButton->gameObject()->activeSelf(), hires);
        // Kind 2 has no hire button in either pass: the first mode does not hire, and in the
        // second its cost is 0.
        EXPECT_FALSE(Row(2).hireButton->gameObject()->activeSelf()) << "a free hire has no button";
    }
    // The hire mode is a local of this test, so the world must stop pointing at it before it goes
    // out of scope.
    world.currentMode = &mode;
}

TEST_F(PlayerListPanelTest, TheSummonButtonPressedTwiceShowsTheKindItselfAgain) {
    list_->Setup(&mode, {});
    run->chara.SetPlayerSize(1, 3);
    list_->UpdateUI(1, 1);
    PlayerRowUI& row = Row(1);
    ASSERT_TRUE(row.summonParamButton->gameObject()->activeSelf());
    EXPECT_FALSE(Row(2).summonParamButton->gameObject()->activeSelf()) << "kind 2 summons nobody";
    // The row's own name is kept before the first press, so the second press can be compared with
    // exactly what stood there.
    const std::string own = row.nameText->text();
    EXPECT_EQ(own, master().playerTable.rows[1].name() + " x3");
    row.summonParamButton->onClick.Invoke();
    EXPECT_TRUE(row.showSummonParam);
    // Kind 1 summons kind 2. The count beside the name changes with it, from the 3 held of kind 1
    // to the 0 held of kind 2.
    EXPECT_EQ(row.nameText->text(), master().playerTable.rows[2].name() + " x0");
    row.summonParamButton->onClick.Invoke();
    EXPECT_FALSE(row.showSummonParam);
    EXPECT_EQ(row.nameText->text(), own);
    // The hero shows its name alone.
    EXPECT_EQ(Row(0).nameText->text(), master().playerTable.rows[0].name());
}

TEST_F(PlayerListPanelTest, AUniqueRowPaysWhatIsLeftLosesItsCostWhileDeadAndGetsItBack) {
    mode.uniqueCost = 100;
    UniqueSoldierData& soldier = Form(0);
    // Of the cost of 100, 30 coins are already paid in, so the row asks for the remaining 70.
    Slot(0).unUsedCoin = BigInteger(30);
    list_->Setup(&mode, {});
    UniquePlayerParams* params = nullptr;
    ASSERT_TRUE(chara.TryGetUniquePlayerParam(0, params));
    list_->UpdateUniqueRowUI(0, *params);
    UniquePlayerRowUI* row = nullptr;
    ASSERT_TRUE(list_->TryGetUniqueRow(0, row));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->currencyUI->valueText->text(), BigInteger(70).ToReadableString());
    EXPECT_TRUE(row->costObj->activeSelf());
    EXPECT_FALSE(row->deadObj->activeSelf());

    // The soldier's state changes first and the panel is told afterwards. The death is reported by
    // the soldier's unique id, the revival by its parameters.
    soldier.SetAlive(false);
    list_->UpdateUniqueSoldierDead(row->UniqueId());
    EXPECT_FALSE(row->costObj->activeSelf());
    EXPECT_TRUE(row->deadObj->activeSelf());

    soldier.SetAlive(true);
    // The paid part changes while the soldier is dead, so the revived row has to work its price
    // out again: 100 - 45 = 55, not the 70 shown before.
    Slot(0).unUsedCoin = BigInteger(45);
    list_->UpdateUniqueSoldierRevive(*params);
    EXPECT_TRUE(row->costObj->activeSelf());
    EXPECT_FALSE(row->deadObj->activeSelf());
    EXPECT_EQ(row->currencyUI->valueText->text(), BigInteger(55).ToReadableString());

    // Without a mode the row asks nothing.
    row->Setup(nullptr, nullptr);
    const LevelCost none = row->CalcSoldierCostInCurrentMode(*params, 1);
    EXPECT_EQ(none.currency, CurrencyType::Coin);
    EXPECT_EQ(none.amount.Value(), 0.0);
}

// The draw button: price and count while soldiers can be added, the cap text once full, greyed
// while the draw cannot be paid.
TEST_F(PlayerListPanelTest, TheDrawButtonShowsPriceAndCountOrTheCapAndFollowsTheCoins) {
    // The button is attached before Setup, and the other tests here attach none.
    list_->gachaButton = MakeGachaButton(*list_, panel_->transform());
    list_->Setup(&mode, {});
    int clicks = 0, rates = 0;
    list_->SetOnGachaClick([&clicks] { ++clicks; });
    list_->SetOnGachaIconClick([&rates] { ++rates; });
    GachaButton& gacha = *list_->gachaButton;
    // The arguments carry the price of 500, the 2 soldiers counted and whether the cap is reached.
    list_->UpdateGachaButton(true, BigInteger(500), 2, false, CurrencyType::Coin);
    EXPECT_TRUE(gacha.button->text->gameObject()->activeSelf());
    EXPECT_TRUE(gacha.cost->gameObject()->activeSelf());
    EXPECT_FALSE(gacha.maxText->gameObject()->activeSelf());
    EXPECT_EQ(gacha.currentTotal->text(), hud::LocalizedFormat("total-soldier-num", {2}));
    EXPECT_FALSE(gacha.button->button->dark->gameObject()->activeSelf());
    // At the cap the text, the price and the cap notice trade places, and the button is greyed
    // whatever the coins.
    list_->UpdateGachaButton(true, BigInteger(500), 9, true, CurrencyType::Coin);
    EXPECT_FALSE(gacha.button->text->gameObject()->activeSelf());
    EXPECT_FALSE(gacha.cost->gameObject()->activeSelf());
    EXPECT_TRUE(gacha.maxText->gameObject()->activeSelf());
    EXPECT_TRUE(gacha.button->button->dark->gameObject()->activeSelf()) << "no draw at the cap";

    // Back under the cap, the coins decide.
    list_->UpdateGachaButton(true, BigInteger(500), 2, false, CurrencyType::Coin);
    // One coin short of the price greys the button and exactly 500 frees it. The notification
    // carries no price, so the button compares against the one from its last update.
    run->stats.coin = BigInteger(499);
    list_->OnItemOrCurrencyChanged();
    EXPECT_TRUE(gacha.button->button->dark->gameObject()->activeSelf());
    run->stats.coin = BigInteger(500);
    list_->OnItemOrCurrencyChanged();
    EXPECT_FALSE(gacha.button->button->dark->gameObject()->activeSelf());

    // The draw and the icon have separate callbacks, and the two counters show that neither press
    // reaches the other's.
    list_->ClickGacha();
    gacha.iconButton->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rates, 1);
    // Modes that draw no soldiers hide it.
    list_->SetGachaButtonActive(false);
    EXPECT_FALSE(gacha.gameObject()->activeSelf());
}

}  // namespace
}  // namespace solvane::testing_soldiers
