// The unit screens: what each ability row kind shows, the list's layout from a unit's tables,
// the screen over the recycling list (hidden rows, read-only, the summon view), the status
// area's grid, the level-up popup's timing and the random draw's presentation.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SoldierMenuFixture.h"
#include "app/screens/Screens.h"
#include "common/WidgetDriver.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/LocalizationTable.h"
#include "foundation/scene/LocalizationManager.h"
#include "growth/LevelLogic.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "screens/units/AbilityRowLooks.h"
#include "screens/units/PlayerAbilityRateRows.h"
#include "screens/units/PlayerAbilityRateUI.h"
#include "screens/units/PlayerAbilityUI.h"
#include "screens/units/UnitPopupsUI.h"
#include "soldiers/SoldierAbilityLogic.h"

namespace solvane::testing_soldiers {
namespace {

using Status = AbilityStatusType;

// Texts as "<key>" or "<key>:<args>", so a test reads which key and which values were shown.
std::shared_ptr<LocalizationTable> KeyTable() {
    // The rows keep their {0} and {1} slots where a screen passes values, so an expected text such
    // as "Lv.2/5" proves both the key and the order of its arguments.
    auto table = std::make_shared<LocalizationTable>();
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"max-level-unit", "Lv.{0}/{1}"},
        {"max-level-unit-zero", "Lv.{0}/{1}"},
        {"drop-rate", "rate"},
        {"btn-reinforce", "reinforce"},
        {"btn-max-level", "max"},
        {"draw-special-ability", "draw"},
        {"reset-special-ability", "reset"},
        {"artifact-unknown-name", "???"},
        {"ability-found-condition", "find:"},
        {"gacha-number", "n{0}"},
        {"solder-range-text", "{0}m"},
        {"solder-summon-text", "x{0}"},
        {"chest-rarity", "rarity {0}"},
        {"rarity-color-illusion", "ILL"},
        {"rarity-color-legend", "LEG"},
        {"ability-value-up-prev", "value"},
        {"draw-special-ability-desc", "draw-desc"},
        {"ability-rate-annotation", "price {0}/{1}"},
    };
    for (const auto& [key, en] : rows) {
        LocalizationData row;
        row.key = key;
        row.en = en;
        // The Japanese text is the English one behind "ja:", so "reinforce" turns into
        // "ja:reinforce". A test can then tell from the text alone whether a row was redrawn after
        // a change of language.
        row.ja = std::string("ja:") + en;
        table->rows.push_back(row);
    }
    return table;
}

// Builds a small ability row in which the index goes into the key and the reward id. Rows made
// with different indexes can therefore be told apart by reward id, which the status maps and the
// click records below rely on. The base cost of 40 is the price that the point rows are expected
// to show.
SoldierAbilityMaster Ability(int32_t index, AbilityAcquireType acquire, int32_t maxLevel,
                             RarityType rarity = RarityType::Rare) {
    SoldierAbilityMaster row;
    row.key = "ab" + std::to_string(index);
    row.baseKey = row.key;
    row.rewardId = SoldierAbilityMaster::ToRewardId(1, index);
    row.acquireType = acquire;
    row.maxLevel = maxLevel;
    row.baseCostExp = 40;
    row.rarityType = rarity;
    row.weight = 1;
    return row;
}

// Holds what the unit screen tests share: a localization manager on the key table, soldier 1's
// data, and one sample row of each purchasable kind. The derived fixtures run this SetUp before
// they build their screens, so texts and data are ready by then.
class UnitScreensTest : public SoldierMenuTest {
protected:
    void SetUp() override {
        SoldierMenuTest::SetUp();
        auto* localObject = engine::GameObject::Create("Local");
        // The object stays inactive while the component is added and given its tables. They are in
        // place before it is activated and set up, and the language is chosen after that.
        localObject->SetActive(false);
        local_ = localObject->AddComponent<LocalizationManager>();
        local_->tables = {KeyTable()};
        localObject->SetActive(true);
        local_->Setup();
        local_->SetLanguage("en");
        Mgr::SetLocal(local_);
        // data_ points at soldier 1's own record. An AddAbility through it is therefore seen by a
        // screen opened for unit 1 once that screen is drawn or refreshed.
        ASSERT_TRUE(play().TryGetSoldierData(1, data_));
        ap_ = Ability(1, AbilityAcquireType::Ap, 5);
        random_ = Ability(10, AbilityAcquireType::Random, 3);
        draw_.key = "random-ability-1";
        draw_.rewardId = 601000001;
        draw_.price = 300;
        reset_.key = "reset-ability-1";
        reset_.rewardId = 602000001;
        reset_.price = 500;
        limit_.key = "level_limit_break_0";
        limit_.rewardId = 404000000;
        limit_.priceType = CurrencyType::Medal;
        limit_.price = 50;
    }
    void TearDown() override {
        // Mgr holds a plain pointer that outlasts this test, so it is set back to null before the
        // base fixture takes the rest down.
        Mgr::SetLocal(nullptr);
        SoldierMenuTest::TearDown();
    }
    // Returns a reference into the master table, not a copy, so a test that edits a row changes
    // what a later call hands out. The index must name an existing row, since it is used without a
    // range check.
    const PlayerParamMaster& Unit(int index) {
        return master().playerTable.rows[static_cast<std::size_t>(index)];
    }

    LocalizationManager* local_ = nullptr;
    SoldierData* data_ = nullptr;
    SoldierAbilityMaster ap_, random_;
    RandomAbilityMaster draw_;
    ResetAbilityMaster reset_;
    SoldierLvLimitBreakMaster limit_;
};

// --- the row kinds ------------------------------------------------------------------------

TEST_F(UnitScreensTest, EachRowKindShowsItsElements) {
    // One expected look. The buttonText field counts only when button is true, and currency and
    // cost only when price is true, so the values given for a hidden element are not compared.
    struct Case {
        const char* what;
        AbilityRowLook look;
        float nameWidth, height;
        bool button;
        std::string buttonText;
        bool price;
        CurrencyType currency;
        int64_t cost;
        bool free, badge, alternative, level;
        std::string desc;
    };
    const SoldierAbilityMaster& ap = ap_;
    const SoldierAbilityMaster& rnd = random_;
    // The second argument of Level is the current level. With a maximum of 5, level 2 describes
    // the step from 2 to 3 at a price of 40, while level 5 describes that level alone and keeps
    // its button, now reading "max", without a price. Read-only and the employ display drop the
    // button but keep the price.
    const std::vector<Case> cases = {
        {"point ability below its maximum", ability_rows::Level(ap, 2, true, false), 240, 130, true,
         "reinforce", true, CurrencyType::SoldierAP, 40, false, false, false, true,
         ap.GetLevelUpDesc(2, 3)},
        {"point ability at its maximum", ability_rows::Level(ap, 5, true, false), 240, 130, true,
         "max", false, CurrencyType::SoldierAP, 0, false, false, false, true, ap.GetDesc(5)},
        {"point ability on the employ display", ability_rows::Level(ap, 2, true, true), 240, 130,
         false, "reinforce", true, CurrencyType::SoldierAP, 40, false, false, false, true,
         ap.GetLevelUpDesc(2, 3)},
        {"point ability read-only", ability_rows::Level(ap, 2, false, false), 240, 130, false,
         "reinforce", true, CurrencyType::SoldierAP, 40, false, false, false, true,
         ap.GetLevelUpDesc(2, 3)},
        {"random ability at its maximum", ability_rows::Random(rnd, 3, 0, true), 240, 130, false,
         "", false, CurrencyType::SoldierAP, 0, false, false, true, true, rnd.GetDesc(3)},
        {"random ability read-only", ability_rows::Random(rnd, 1, 0.25f, false), 240, 130, false,
         "", false, CurrencyType::SoldierAP, 0, false, false, false, true,
         rnd.GetLevelUpDesc(1, 2)},
        {"free draw, one left", ability_rows::Draw(draw_, true, true, true), 370, 150, true, "draw",
         false, CurrencyType::Dia, 0, true, true, false, false, "draw-desc"},
        {"free draw, none left", ability_rows::Draw(draw_, true, false, true), 370, 150, true,
         "draw", false, CurrencyType::Dia, 0, true, false, false, false, "draw-desc"},
        {"paid draw", ability_rows::Draw(draw_, false, true, true), 370, 150, true, "draw", true,
         CurrencyType::Dia, 300, false, false, false, false, "draw-desc"},
        {"free draw read-only", ability_rows::Draw(draw_, true, true, false), 370, 150, false,
         "draw", false, CurrencyType::Dia, 0, false, true, false, false, "draw-desc"},
        {"found limit break", ability_rows::LimitBreak(limit_, true), 370, 130, true, "reinforce",
         true, CurrencyType::Medal, 50, false, false, false, false, limit_.GetDesc(0)},
        {"reset", ability_rows::Reset(reset_, true), 370, 150, true, "reset", true,
         CurrencyType::Dia, 500, false, false, false, false, reset_.desc()},
        {"not found", ability_rows::NotFound(ap, ap, Unit(1)), 370, 130, false, "", false,
         CurrencyType::Dia, 0, false, false, false, false, "find:" + ap.GetNotFoundDesc(Unit(1))},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, as the checks below are the same lines for the
        // whole table.
        SCOPED_TRACE(c.what);
        const AbilityRowLook& l = c.look;
        EXPECT_EQ(l.nameWidth, c.nameWidth);
        EXPECT_EQ(l.height, c.height);
        EXPECT_EQ(l.buttonShown, c.button);
        if (c.button) {
            EXPECT_EQ(l.buttonText, c.buttonText);
        }
        EXPECT_EQ(l.priceShown, c.price);
        if (c.price) {
            EXPECT_EQ(l.priceCurrency, c.currency);
            EXPECT_EQ(l.price, c.cost);
        }
        // The free text and the badge follow different conditions. A free draw with none left
        // keeps the text and loses the badge, a read-only one keeps the badge and loses the text,
        // and a paid draw has neither even when its left flag is true.
        EXPECT_EQ(l.freeShown, c.free);
        EXPECT_EQ(l.badgeShown, c.badge);
        EXPECT_EQ(l.alternativeShown, c.alternative);
        EXPECT_EQ(l.levelShown, c.level);
        EXPECT_EQ(l.desc, c.desc);
    }
}

TEST_F(UnitScreensTest, RowTextsUseTheLevelTheRateAndTheNotFoundName) {
    // Level 0 is written out like other levels, so an ability not yet bought reads "Lv.0/5" and
    // not an empty text.
    EXPECT_EQ(ability_rows::Level(ap_, 0, true, false).levelText, "Lv.0/5");
    EXPECT_EQ(ability_rows::Level(ap_, 3, true, false).levelText, "Lv.3/5");
    // The rate is a fraction shown as a percentage with one decimal: 0.125 gives "12.5%", and 0
    // still gives "0.0%".
    EXPECT_EQ(ability_rows::Random(random_, 0, 0.125f, true).dropRateText, "rate 12.5%");
    EXPECT_EQ(ability_rows::Random(random_, 0, 0, true).dropRateText, "rate 0.0%");
    EXPECT_EQ(ability_rows::NotFound(ap_, ap_, Unit(1)).name, "???");
    // A limit break names itself before it is found.
    EXPECT_EQ(ability_rows::NotFound(limit_, limit_, Unit(1)).name, limit_.name());
}

// --- the layout ---------------------------------------------------------------------------

TEST_F(UnitScreensTest, TheLayoutPutsTheDrawFirstAndTheResetLast) {
    std::vector<SoldierAbilityMaster> points = {Ability(1, AbilityAcquireType::Ap, 5),
                                                Ability(2, AbilityAcquireType::Ap, 5),
                                                Ability(3, AbilityAcquireType::Ap, 5)};
    std::vector<SoldierAbilityMaster> randoms = {Ability(10, AbilityAcquireType::Random, 3),
                                                 Ability(11, AbilityAcquireType::Random, 3)};
    // The three breaks are copies that differ just in their reward ids. What happens to them in
    // the layout therefore depends on the status that a case assigns to the id and on nothing else
    // in the row.
    SoldierLvLimitBreakMaster done = limit_, open = limit_, hidden = limit_;
    done.rewardId = 404000000;
    open.rewardId = 404000001;
    hidden.rewardId = 404000002;
    std::vector<SoldierLvLimitBreakMaster> breaks = {done, open, hidden};
    struct Case {
        const char* what;
        std::map<int32_t, Status> statuses;  // by reward id; others CanLevelUp
        bool withBreaks;
        std::vector<int32_t> normalIds;  // in row order, from row 1 after the breaks
        int32_t breakRows;
    };
    const std::vector<Case> cases = {
        {"nothing visible bought with points",
         {{points[0].rewardId, Status::Hidden},
          {points[1].rewardId, Status::Hidden},
          {points[2].rewardId, Status::Hidden}},
         false,
         {},
         0},
        {"not found and maximum are listed, hidden is not",
         {{points[0].rewardId, Status::NotFound},
          {points[1].rewardId, Status::Hidden},
          {points[2].rewardId, Status::MaxLevel}},
         false,
         {points[0].rewardId, points[2].rewardId},
         0},
        {"a done and a hidden break are left out",
         {{done.rewardId, Status::MaxLevel}, {hidden.rewardId, Status::Hidden}},
         true,
         {points[0].rewardId, points[1].rewardId, points[2].rewardId},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stands in for the game's own lookup. The interface does not lead straight to a reward
        // id, so the ability is cast to RewardBase first. An ability that fails the cast or is not
        // in the map counts as CanLevelUp, so a case lists just its exceptions.
        const AbilityCheckFound check = [&c](const ISoldierAbility& ability,
                                             const PlayerParamMasterBase&, ISoldierData&, int32_t) {
            const auto* reward = dynamic_cast<const RewardBase*>(&ability);
            auto it = reward ? c.statuses.find(reward->rewardId) : c.statuses.end();
            return it == c.statuses.end() ? Status::CanLevelUp : it->second;
        };
        AbilityListLayout layout;
        // A null pointer for the breaks means a unit without limit breaks, and the point abilities
        // then start right behind the draw at row 1.
        layout.Build(c.withBreaks ? &breaks : nullptr, &points, &randoms, check, Unit(1), *data_);
        EXPECT_EQ(layout.randomPickRowIndex, 0);
        ASSERT_EQ(static_cast<int32_t>(layout.limitBreaks.size()), c.breakRows);
        if (c.breakRows == 1) {
            EXPECT_EQ(layout.limitBreaks.at(1)->rewardId, open.rewardId);
        }
        // Walks the rows in the order the layout must give them. In the last case the draw is row
        // 0, the open break 1, the point abilities 2 to 4, the random ones 5 and 6 and the reset
        // 7, so rowCount is 8. In the first case the random rows follow the draw at once and the
        // reset is row 3.
        int32_t row = 1 + c.breakRows;
        for (int32_t id : c.normalIds) {
            // The row is asserted to exist first, because at() throws for a missing key and the
            // failure would then not show which row was absent.
            ASSERT_TRUE(layout.normals.count(row)) << row;
            EXPECT_EQ(layout.normals.at(row++).master->rewardId, id);
        }
        // The addresses are compared, not the contents: the layout keeps pointers into the vectors
        // it was built from. Those vectors must outlive the layout and must not grow while it is
        // in use.
        EXPECT_EQ(layout.randoms.at(row++), &randoms[0]);
        EXPECT_EQ(layout.randoms.at(row++), &randoms[1]);
        EXPECT_EQ(layout.resetPickRowIndex, row);
        EXPECT_EQ(layout.rowCount(), row + 1);
    }
}

// --- the screen ---------------------------------------------------------------------------

class AbilityScreenTest : public UnitScreensTest {
protected:
    void SetUp() override {
        UnitScreensTest::SetUp();
        auto* canvas = engine::GameObject::Create("UI");
        // The canvas has a fixed size because the list makes cells for the rows in view. The
        // height thus decides which indexes Row can return in the tests below.
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        canvas->AddComponent<engine::Canvas>();
        auto* panel = engine::GameObject::Create("AbilityPanel", canvas->transform());
        panel->AddComponent<engine::RectTransform>();
        panel->AddComponent<engine::Image>();
        root.uiObject = canvas;
        BuildUnitScreens(&root);
        // The registry hands out the interface. The tests need the concrete class for its rows,
        // layout and hooks, so a failed cast ends the setup before the pointer is used.
        screen_ = dynamic_cast<PlayerAbilityUI*>(Screens::Find<IPlayerAbilityUI>());
        ASSERT_NE(screen_, nullptr);
        PlayerAbilityCallbacks callbacks;
        // The callbacks write to and read from the fixture's fields at the time of the call. A
        // test can change left_, free_ or statuses_ after SetUp and the screen sees the new value
        // the next time it asks.
        callbacks.onClick = [this](const RewardBase& row) { clicked_.push_back(row.rewardId); };
        callbacks.onExit = [this] { ++exits_; };
        callbacks.dropRate = [](const SoldierAbilityMaster&) { return 0.5f; };
        callbacks.totalCount = [this] { return left_; };
        screen_->Setup(std::move(callbacks));
        screen_->freeDrawLeft = [this] { return free_; };
        screen_->checkFound = [this](const ISoldierAbility& ability, const PlayerParamMasterBase&,
                                     ISoldierData&, int32_t) {
            const auto* reward = dynamic_cast<const RewardBase*>(&ability);
            auto it = reward ? statuses_.find(reward->rewardId) : statuses_.end();
            return it == statuses_.end() ? Status::CanLevelUp : it->second;
        };
        // With nothing hidden and no breaks this makes five rows: the draw, two point abilities,
        // one random ability and the reset.
        table_.rows = {Ability(1, AbilityAcquireType::Ap, 5),
                       Ability(2, AbilityAcquireType::Ap, 5)};
        table_.randomRows = {Ability(10, AbilityAcquireType::Random, 3)};
    }
    void TearDown() override {
        // The registry is shared between tests, so the three screens are taken out of it. A later
        // Find could otherwise return one that belongs to a test already over.
        Screens::Clear<IPlayerAbilityUI>(screen_);
        Screens::Clear<IGeneralLvUpUI>(Screens::Find<IGeneralLvUpUI>());
        Screens::Clear<IPlayerRandomAbilityGetUI>(Screens::Find<IPlayerRandomAbilityGetUI>());
        UnitScreensTest::TearDown();
    }
    // Runs the opening sequence: unit and data first, then the tables, then Show. The 3 is the
    // unit count, seen later as "n3", and the null means no limit breaks. A failed ASSERT leaves
    // this helper but not the test that called it.
    void Open(int unit, bool canTrain) {
        SoldierData* data = nullptr;
        ASSERT_TRUE(play().TryGetSoldierData(unit, data));
        screen_->UpdateUI(Unit(unit), *data, 3, canTrain);
        screen_->UpdateAbilityList(&table_, nullptr, &draw_, &reset_);
        screen_->Show();
    }
    // Returns null for a row beyond the cells made so far, which happens for rows below the view.
    // A negative index turns into a very large unsigned number and ends up as null too.
    PlayerAbilityRowUI* Row(int index) {
        const auto at = static_cast<std::size_t>(index);
        return at < screen_->rows.size() ? screen_->rows[at] : nullptr;
    }
    static bool Shown(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        // Asks for activity in the hierarchy, so an element that is itself active but sits under a
        // hidden parent counts as not shown.
        return go && go->activeInHierarchy();
    }
    static std::string TextAt(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    PlayerAbilityUI* screen_ = nullptr;
    EachSoldierAbilityTable table_;
    std::map<int32_t, Status> statuses_;
    std::vector<int32_t> clicked_;
    int exits_ = 0;
    int32_t left_ = 1;
    bool free_ = true;
};

TEST_F(AbilityScreenTest, TheListShowsEachRowByItsIndexAndPressesReachTheUseCase) {
    statuses_[table_.rows[1].rewardId] = Status::Hidden;
    Open(1, true);
    // Draw, one point ability (the other hidden), the random one, the reset.
    EXPECT_EQ(screen_->layout().rowCount(), 4);
    ASSERT_NE(Row(0), nullptr);
    EXPECT_EQ(Row(0)->look().kind, AbilityRowKind::Draw);
    EXPECT_EQ(Row(1)->look().kind, AbilityRowKind::Level);
    EXPECT_EQ(Row(2)->look().kind, AbilityRowKind::Random);
    EXPECT_EQ(Row(3)->look().kind, AbilityRowKind::Reset);
    EXPECT_TRUE(Shown("AbilityRow0Free"));
    EXPECT_TRUE(Shown("AbilityRow1Cost"));
    EXPECT_FALSE(Shown("AbilityRow2Cost"));
    EXPECT_EQ(TextAt("AbilityRow2DropRate"), "rate 50.0%");
    // GetAbilityRow counts point abilities and not list rows. Ability 0 is found in row 1, behind
    // the draw, and ability 1 has no row because it is hidden.
    EXPECT_EQ(screen_->GetAbilityRow(0), Row(1));
    EXPECT_EQ(screen_->GetAbilityRow(1), nullptr);
    EXPECT_EQ(screen_->FindRow(reset_), Row(3));
    // The rows are pressed in reverse order, so the recorded ids show that a press reports its own
    // row and not simply the next one in the list.
    Row(1)->OnCostClicked();
    Row(0)->OnCostClicked();
    EXPECT_EQ(clicked_, (std::vector<int32_t>{table_.rows[0].rewardId, draw_.rewardId}));
}

TEST_F(AbilityScreenTest, AFingerPressesARowByNameAndScrollsToTheReset) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // Eight more abilities make 13 rows: the draw at 0, point abilities at 1 to 10, the random one
    // at 11 and the reset at 12. At 150 for the draw and the reset and 130 for the other eleven
    // that is 1730 high, more than the canvas's 1280.
    for (int i = 0; i < 8; ++i) table_.rows.push_back(Ability(20 + i, AbilityAcquireType::Ap, 5));
    Open(1, true);
    solvane::testing::WidgetDriver ui;
    ASSERT_TRUE(ui.Tap("AbilityRow1Cost"));
    ASSERT_TRUE(ui.Tap("AbilityRow0Cost"));
    EXPECT_EQ(clicked_, (std::vector<int32_t>{table_.rows[0].rewardId, draw_.rewardId}));
    // The reset is the last row, far below the view: the list brings it in as it scrolls.
    const std::string reset = "AbilityRow" + std::to_string(screen_->layout().resetPickRowIndex);
    // Shows that the reset has no cell yet. Without this check the scroll below could succeed
    // without moving the list at all.
    EXPECT_EQ(ui.Find(reset + "Cost"), nullptr);
    ASSERT_TRUE(ui.ScrollUntilShown("AbilityList", reset, {0, 300}));
    ASSERT_TRUE(ui.Tap(reset + "Cost"));
    EXPECT_EQ(clicked_.back(), reset_.rewardId);
}

TEST_F(AbilityScreenTest, ReadOnlyShowsNoButtonFreeTextOrRateButKeepsLevels) {
    // The random ability is given level 2 of 3 before the screen opens, so its row has a level to
    // show and is not at its maximum.
    data_->AddAbility(table_.randomRows[0].rewardId, 2, 3);
    Open(1, false);
    int filled = 0;
    for (int i = 0; i < screen_->layout().rowCount(); ++i) {
        SCOPED_TRACE(i);
        if (!Row(i)) continue;  // below the view
        ++filled;
        EXPECT_FALSE(Row(i)->costObject->activeSelf());
        EXPECT_FALSE(Row(i)->buttonAlternativeObj->activeSelf());
    }
    // The loop skips rows without a cell, so with an empty list it would pass without checking
    // anything. Four filled rows reach from the draw to the random ability at index 3, which is
    // read next.
    EXPECT_GE(filled, 4);
    ASSERT_EQ(Row(3)->look().kind, AbilityRowKind::Random);
    EXPECT_EQ(Row(3)->look().levelText, "Lv.2/3");
    EXPECT_EQ(Row(3)->look().desc, table_.randomRows[0].GetLevelUpDesc(2, 3));
}

TEST_F(AbilityScreenTest, AFinishedLimitBreakLeavesTheListAtTheRedraw) {
    // The steps are written out here because Open passes no breaks. The vector lives until the end
    // of the test, as the layout points into it.
    std::vector<SoldierLvLimitBreakMaster> breaks = {limit_};
    SoldierData* data = nullptr;
    ASSERT_TRUE(play().TryGetSoldierData(1, data));
    screen_->UpdateUI(Unit(1), *data, 3, true);
    screen_->UpdateAbilityList(&table_, &breaks, &draw_, &reset_);
    screen_->Show();
    ASSERT_EQ(Row(1)->look().kind, AbilityRowKind::LimitBreak);
    EXPECT_EQ(Row(1)->look().priceCurrency, CurrencyType::Medal);
    // The status has to change before ReDraw, which asks for it again; a break still reported as
    // CanLevelUp would be listed once more.
    statuses_[limit_.rewardId] = Status::MaxLevel;
    // HideRow switches the cell off at once, while the list closes up at ReDraw. Row 1 then
    // belongs to the first point ability, so its cell must be switched on again or that ability
    // would stay invisible.
    screen_->HideRow(limit_);
    EXPECT_FALSE(Row(1)->gameObject()->activeSelf());
    screen_->ReDraw();
    EXPECT_EQ(Row(1)->look().kind, AbilityRowKind::Level);
    EXPECT_TRUE(Row(1)->gameObject()->activeInHierarchy()) << "the hidden cell shows again";
    EXPECT_TRUE(screen_->layout().limitBreaks.empty());
}

// A row shown again reuses what it showed only while its level, the language and the unit stay.
TEST_F(AbilityScreenTest, ARowShownAgainFollowsItsLevelTheLanguageAndTheUnit) {
    Open(1, true);
    ASSERT_EQ(TextAt("AbilityRow1Level"), "Lv.0/5");
    EXPECT_EQ(Row(1)->costText->text(), "reinforce");
    // The level changes behind the screen's back, in the record it was opened with. Refresh has to
    // notice this although the ability in the row is the same.
    data_->AddAbility(table_.rows[0].rewardId, 2, 5);
    screen_->Refresh();
    EXPECT_EQ(TextAt("AbilityRow1Level"), "Lv.2/5");
    EXPECT_EQ(Row(1)->look().desc, table_.rows[0].GetLevelUpDesc(2, 3));
    local_->SetLanguage("ja");
    screen_->Refresh();
    // The level did not change this time, so a reuse check based on the level alone would leave
    // the English text standing.
    EXPECT_EQ(Row(1)->costText->text(), "ja:reinforce");
    // Closed and opened again in the same language and level: the same texts.
    screen_->Hide();
    Open(1, true);
    EXPECT_EQ(Row(1)->costText->text(), "ja:reinforce");
    EXPECT_EQ(TextAt("AbilityRow1Level"), "ja:Lv.2/5");
    // Another unit with the same tables: its own not-found condition, nothing of the first.
    statuses_[table_.rows[0].rewardId] = Status::NotFound;
    screen_->Hide();
    Open(2, true);
    EXPECT_EQ(Row(1)->look().kind, AbilityRowKind::NotFound);
    // The expected text is built from unit 2, because the condition depends on the unit as well as
    // on the ability. The prefix is still the Japanese one, as the language was not set back.
    EXPECT_EQ(Row(1)->look().desc, "ja:find:" + table_.rows[0].GetNotFoundDesc(Unit(2)));
}

TEST_F(AbilityScreenTest, TheHeroShowsNoCountAndTheSummonLinkSwitchesTheView) {
    // Makes unit 1 summon unit 2, with at most 4 of them. The 4 differs from the 3 that Open
    // passes, so "n4" and "n3" show which of the two units the panel describes.
    master().playerTable.rows[1].summonTiming = static_cast<SummonTiming>(1);
    master().playerTable.rows[1].summonIndex = 2;
    chara.GetPlayerParam(1).values().maxSummon = 4;
    Open(0, true);
    // Open passes a count of 3 for the hero as well, so the empty text comes from the unit being
    // the hero and not from a missing number.
    EXPECT_EQ(TextAt("AbilityUnitNumber"), "");
    EXPECT_FALSE(Shown("AbilitySummonLink"));
    screen_->Hide();
    Open(1, true);
    EXPECT_EQ(TextAt("AbilityUnitNumber"), "n3");
    ASSERT_TRUE(Shown("AbilitySummonLink"));
    PlayerAbilityInfoPanelUI& panel = *screen_->infoPanelUI;
    // The same call goes both ways: given the summoned unit it enters the summon view, and given
    // the summoner it returns to the normal one.
    panel.OnClickSummonChara(1, Unit(2));
    EXPECT_TRUE(panel.inSummonedSoldierView);
    EXPECT_EQ(TextAt("AbilityUnitNumber"), "n4");
    EXPECT_FALSE(Shown("AbilityList"));
    EXPECT_FALSE(Shown("AbilityPoints"));
    EXPECT_TRUE(Shown("AbilitySummonLink"));  // now back to the summoner
    panel.OnClickSummonChara(1, Unit(1));
    EXPECT_FALSE(panel.inSummonedSoldierView);
    EXPECT_EQ(TextAt("AbilityUnitNumber"), "n3");
    EXPECT_TRUE(Shown("AbilityList"));
    // Hidden while the summoned unit shows, then opened for another: the normal view.
    panel.OnClickSummonChara(1, Unit(2));
    screen_->Hide();
    // Hide runs the exit callback once per closing: the first came after the hero's screen and the
    // second just now. Switching to the summon view and back adds none.
    EXPECT_EQ(exits_, 2);
    Open(2, true);
    // The flag must be cleared by the time the screen is open for another unit. Otherwise unit 2
    // would appear with its list and points still hidden.
    EXPECT_FALSE(panel.inSummonedSoldierView);
    EXPECT_TRUE(Shown("AbilityList"));
    EXPECT_TRUE(Shown("AbilityPoints"));
}

// --- the status area ----------------------------------------------------------------------

TEST_F(UnitScreensTest, TheStatusGridClosesUpOverHiddenPanels) {
    auto* host = engine::GameObject::Create("Host");
    host->AddComponent<engine::RectTransform>();
    StatusAreaUI* area = BuildStatusArea(host->transform(), "S");
    StatusAreaValues v;
    v.atk = BigInteger(120);
    v.maxHp = BigInteger(900);
    v.knockBack = 1.25f;
    v.atkRange = 2.5f;
    v.multipleRange = 0.755f;
    const auto x = [area](StatusAreaUI::Panel p) {
        return area->panels[p]->GetComponent<engine::RectTransform>()->anchoredPosition();
    };
    // A single target hides the multiple-range panel even though multipleRange holds a value. The
    // summon panel is hidden because summons has not been set yet.
    v.attackTargetType = AttackTargetType::Single;
    area->UpdateUI(v);
    EXPECT_FALSE(area->shown(StatusAreaUI::MultipleRange));
    EXPECT_FALSE(area->shown(StatusAreaUI::Summon));
    // Ranges are written with as many decimals as they need, so 1.25 gives "1.25m" and 2.5 gives
    // "2.5m", without zeros at the end.
    EXPECT_EQ(area->text(StatusAreaUI::KnockBack), "1.25m");
    EXPECT_EQ(area->text(StatusAreaUI::Range), "2.5m");
    v.attackTargetType = AttackTargetType::Multiple;
    v.summons = true;
    v.maxSummon = 3;
    area->UpdateUI(v);
    EXPECT_TRUE(area->shown(StatusAreaUI::MultipleRange));
    EXPECT_EQ(area->text(StatusAreaUI::MultipleRange), "0.755m");
    EXPECT_EQ(area->text(StatusAreaUI::Summon), "x3");
    // The position is read while the multiple-range panel is still shown, because the next update
    // moves the summon panel.
    const engine::Vector2 withMultiple = x(StatusAreaUI::Summon);
    v.attackTargetType = AttackTargetType::Single;
    area->UpdateUI(v);
    // The summon panel takes the multiple-range panel's cell.
    EXPECT_NE(x(StatusAreaUI::Summon).x, withMultiple.x);
    // Seven panels are shown ahead of the summon panel now, so its cell has index 7 and its column
    // is the remainder by the column count. With two columns, for example, that would be column 1,
    // one cell width from the left.
    EXPECT_EQ(x(StatusAreaUI::Summon).x, static_cast<float>(7 % area->columns) * area->cellWidth);
    // Zeros at the end go together with the decimal point, and digits beyond the given number of
    // places are dropped: 2.0 becomes "2" and 0.1234 becomes "0.123".
    EXPECT_EQ(ShortDecimal(2.0f, 3), "2");
    EXPECT_EQ(ShortDecimal(0.1234f, 3), "0.123");
}

// --- the level-up popup -------------------------------------------------------------------

TEST_F(UnitScreensTest, ThePopupStaysForItsTimeFromTheLastLevelUp) {
    auto* host = engine::GameObject::Create("Host");
    host->AddComponent<engine::RectTransform>();
    host->AddComponent<engine::Canvas>();
    GeneralLvUpUI* popup = BuildGeneralLvUpUI(host->transform());
    // Steps the engine at 60 frames a second. The small margin absorbs rounding in the summed
    // time: pass(1.0f) makes 60 steps, where a sum landing just below 1 would otherwise add
    // another.
    const auto pass = [](float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60.0f) engine::Runtime::Step(1.0f / 60);
    };
    popup->ShowAndPlay(ap_, 0, 1);
    EXPECT_EQ(popup->prevLevelText->text(), "LV 0");
    EXPECT_EQ(popup->nextLevelText->text(), "1");
    // The value shown on the old side is calculated for the old level, here 0, and not for the
    // level just reached.
    EXPECT_EQ(popup->prevValueText->text(),
              "value " + std::to_string(LevelLogic::CalcEquipValue(ap_, 0)));
    // The frame begins at its start height right after the call and has reached its end height,
    // with the content fully opaque, one second later.
    EXPECT_EQ(popup->frameHeight(), GeneralLvUpUI::FrameStartHeight);
    pass(1.0f);
    EXPECT_EQ(popup->frameHeight(), GeneralLvUpUI::FrameEndHeight);
    EXPECT_EQ(popup->contentAlpha(), 1.0f);
    // A second level-up arrives while the popup is open and restarts its time. After 1.7 seconds
    // more it is still shown, 2.7 seconds after the first call, and at 1.9 seconds after the
    // second it is gone.
    popup->ShowAndPlay(ap_, 1, 2);
    EXPECT_EQ(popup->prevLevelText->text(), "LV 1");
    pass(1.7f);
    EXPECT_TRUE(popup->isShown());
    pass(0.2f);
    EXPECT_FALSE(popup->isShown());
    // The sound plays once for a call, also when the popup was already open.
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "se/lvup-ability"), 2);
    engine::Object::DestroyImmediate(host);
}

// --- the drop-rate rows -------------------------------------------------------------------

TEST_F(UnitScreensTest, ARateRowShowsOnlyItsRarityInListOrder) {
    auto* host = engine::GameObject::Create("Host");
    host->AddComponent<engine::RectTransform>();
    PlayerAbilityRateRowUI* row = BuildPlayerAbilityRateRow(host->transform());
    // Three Rare abilities stand at 0, 2 and 3 with a Legend between them, so the row has to skip
    // an entry and still keep the list's order.
    const std::vector<SoldierAbilityMaster> randoms = {
        Ability(10, AbilityAcquireType::Random, 3, RarityType::Rare),
        Ability(11, AbilityAcquireType::Random, 3, RarityType::Legend),
        Ability(12, AbilityAcquireType::Random, 3, RarityType::Rare),
        Ability(13, AbilityAcquireType::Random, 3, RarityType::Rare)};
    const std::map<int32_t, float> rates = {{randoms[0].rewardId, 0.125f},
                                            {randoms[1].rewardId, 0.5f},
                                            {randoms[2].rewardId, 1.0f / 3},
                                            {randoms[3].rewardId, 0}};
    // The lambda refers to the map above and looks up with at(), which throws for an unknown id.
    // The map must therefore cover the whole list and stay alive as long as the row asks for
    // rates.
    row->getDropRate = [&rates](const SoldierAbilityMaster& a) { return rates.at(a.rewardId); };
    int presses = 0;
    row->Setup([&presses](PlayerAbilityRateRowUI&) { ++presses; });
    row->UpdateUI(randoms, RarityType::Rare);
    ASSERT_EQ(row->shownIcons(), 3);
    // The icons point at the entries of the list handed in, so that list must stay in place while
    // the row shows it.
    EXPECT_EQ(row->icons[0]->master, &randoms[0]);
    EXPECT_EQ(row->icons[1]->master, &randoms[2]);
    EXPECT_EQ(row->icons[2]->master, &randoms[3]);
    EXPECT_EQ(row->icons[0]->rateText->text(), "12.5%");
    EXPECT_EQ(row->icons[1]->rateText->text(), "33.3%");
    // An ability that cannot be drawn keeps its icon and reads "0.0%"; a rate of zero does not
    // remove it from the row.
    EXPECT_EQ(row->icons[2]->rateText->text(), "0.0%");
    EXPECT_EQ(row->icons[1]->parentUI, row);
    // Redrawn for another rarity: its one icon, the others hidden and kept for reuse.
    row->UpdateUI(randoms, RarityType::Legend);
    EXPECT_EQ(row->shownIcons(), 1);
    EXPECT_EQ(row->icons[0]->master, &randoms[1]);
    // The number of icon objects does not shrink with the number shown, so code that counts
    // visible icons has to use shownIcons and not the size of the vector.
    EXPECT_EQ(row->icons.size(), 3u);
    row->UpdateUI(randoms, RarityType::God);
    EXPECT_EQ(row->shownIcons(), 0);
    // A press still reaches the callback when the row has no icon to show.
    row->OnCostClicked();
    EXPECT_EQ(presses, 1);
    engine::Object::DestroyImmediate(host);
}

// --- the draw presentation ----------------------------------------------------------------

class DrawPresentationTest : public UnitScreensTest {
protected:
    void SetUp() override {
        UnitScreensTest::SetUp();
        host_ = engine::GameObject::Create("Host");
        host_->AddComponent<engine::RectTransform>();
        host_->AddComponent<engine::Canvas>();
        screen_ = BuildPlayerRandomAbilityGetUI(host_->transform());
    }
    void TearDown() override {
        // The screen hangs under this host, so destroying the host removes both. This is done
        // while the base fixture's sounds and texts still exist.
        engine::Object::DestroyImmediate(host_);
        UnitScreensTest::TearDown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0f / 60);
    }
    // The touch begins and ends in separate frames, so the engine sees both phases. One tap
    // therefore takes two frames, which matters for the frame counts below.
    static void Tap() {
        engine::Input::InjectTouch(1, {5, 5}, engine::TouchPhase::Began);
        engine::Runtime::Step(1.0f / 60);
        engine::Input::InjectTouch(1, {5, 5}, engine::TouchPhase::Ended);
        engine::Runtime::Step(1.0f / 60);
    }
    // Plays one draw through; taps every 5th frame during the effect steps.
    void PlayThrough(const SoldierAbilityMaster& ability, int32_t oldLevel, int32_t newLevel) {
        auto task = screen_->WaitForDrawAndPlayEffect(ability, Unit(1), oldLevel, newLevel);
        // After three frames the presentation stands at step 3, and the tap that follows takes it
        // on to the effect steps.
        Frames(3);
        ASSERT_EQ(screen_->step, 3);
        Tap();
        // The limit of 200 passes keeps a stuck presentation from hanging the test. Forty of them
        // tap for two frames and 160 wait for one, which makes 240 frames or four seconds.
        for (int i = 0; i < 200 && screen_->step != 8; ++i) {
            // Catches a tap that would close the screen early, since the step would then fall back
            // to 0 instead of moving on towards 8.
            ASSERT_GE(screen_->step, 4);
            if (i % 5 == 0)
                Tap();
            else
                Frames(1);
        }
        // The loop also ends when its passes run out, so the step is checked again before the
        // closing tap.
        ASSERT_EQ(screen_->step, 8);
        Frames(10);
        EXPECT_EQ(screen_->step, 8);  // only a tap closes it
        Tap();
        Frames(2);
        EXPECT_EQ(screen_->step, 0);
        EXPECT_FALSE(screen_->gameObject()->activeSelf());
    }
    engine::GameObject* host_ = nullptr;
    PlayerRandomAbilityGetUI* screen_ = nullptr;
};

TEST_F(DrawPresentationTest, ALegendPlaysTheNormalEffectAndTheCraftingSound) {
    const SoldierAbilityMaster legend =
        Ability(10, AbilityAcquireType::Random, 3, RarityType::Legend);
    PlayThrough(legend, 0, 1);
    // Below Illusion the epic effect is ruled out, so this needs no fixed seed.
    EXPECT_FALSE(screen_->epicVfx);
    // The whole record is compared, so an extra sound or a different order fails as well.
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"se/lvup-10", "se/crafting-completed"}));
    EXPECT_EQ(screen_->descTextUI->text(), legend.GetLevelUpDesc(0, 1));
    EXPECT_EQ(screen_->rarityTextUI->text(), "rarity LEG");
    EXPECT_EQ(screen_->nameTextUI->text(), legend.name());
}

TEST_F(DrawPresentationTest, AnIllusionRevealsWithItsSoundAndTheEpicEffectSevenInTen) {
    const SoldierAbilityMaster illusion =
        Ability(12, AbilityAcquireType::Random, 3, RarityType::Illusion);
    // The seed makes the roll for the epic effect repeatable. The test does not assume which way
    // it falls and reads epicVfx further down instead.
    engine::Random::InitState(5);
    PlayThrough(illusion, 1, 2);
    EXPECT_EQ(sounds.played.back(), "se/get-illusion-ability");
    EXPECT_EQ(screen_->rarityTextUI->text(), "rarity ILL");
    // The normal effect plays this sound once and the epic one twice, so the expected count
    // follows from the roll that was made.
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "se/lvup-10"),
              screen_->epicVfx ? 2 : 1);
    engine::Random::InitState(1);
    int epic = 0;
    // Adds the boolean results as 0 or 1. At seven in ten, 1000 rolls should give about 700 with a
    // standard deviation near 14.5, so the allowed 50 is more than three of those.
    for (int i = 0; i < 1000; ++i) epic += PlayerRandomAbilityGetUI::RollEpic(RarityType::Illusion);
    EXPECT_NEAR(epic, 700, 50);
    for (RarityType below : {RarityType::Trash, RarityType::Rare, RarityType::Legend})
        for (int i = 0; i < 50; ++i) EXPECT_FALSE(PlayerRandomAbilityGetUI::RollEpic(below));
    // The same seed rolls the same.
    engine::Random::InitState(1);
    int again = 0;
    // These rolls are for God and not Illusion. Equal counts from the same seed thus also show
    // that both rarities have the same chance.
    for (int i = 0; i < 1000; ++i) again += PlayerRandomAbilityGetUI::RollEpic(RarityType::God);
    EXPECT_EQ(again, epic);
}

// --- the drop-rate screen -----------------------------------------------------------------

// Opened before any type was given it shows nothing; a type with Rare and Legend random
// abilities gives two rows, Legend first, and the note with the draw price twice; a type without
// random abilities an empty list, the note kept.
TEST_F(UnitScreensTest, TheRateScreenListsTheRaritiesHighestFirst) {
    auto* canvas = engine::GameObject::Create("RateCanvas");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
    canvas->AddComponent<engine::Canvas>();
    PlayerAbilityRateUI* screen = BuildPlayerAbilityRateUI(canvas->transform());
    screen->Setup([](const SoldierAbilityMaster&) { return 0.25f; });
    screen->Show();
    // Thirty frames give the screen half a second to open before its contents are read, and the
    // same again to close.
    for (int i = 0; i < 30; ++i) engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_TRUE(screen->existRarity.empty());
    EXPECT_EQ(screen->annotationText->text(), "");
    screen->Hide();
    for (int i = 0; i < 30; ++i) engine::Runtime::Step(1.0f / 60.0f);

    auto& tables = master().soldierAbilityTable.playerIndex2abilities;
    // The table is indexed by unit, so entry 1 needs a size of at least 2. It is enlarged just
    // when too short, which leaves a longer table as it was.
    if (tables.size() < 2) tables.resize(2);
    tables[1].randomRows = {Ability(10, AbilityAcquireType::Random, 3, RarityType::Rare),
                            Ability(11, AbilityAcquireType::Random, 3, RarityType::Legend),
                            Ability(12, AbilityAcquireType::Random, 3, RarityType::Rare)};
    screen->UpdateAbilityList(1, &draw_);
    // Each rarity appears once although two abilities are Rare, and the list runs from low to
    // high. The rows are served from its end, so row 0 shows Legend and row 1 shows Rare.
    EXPECT_EQ(screen->existRarity, (std::vector<RarityType>{RarityType::Rare, RarityType::Legend}));
    EXPECT_EQ(screen->annotationText->text(), "price 300/300");
    auto* host = engine::GameObject::Create("RateHost");
    host->AddComponent<engine::RectTransform>();
    PlayerAbilityRateRowUI* row = BuildPlayerAbilityRateRow(host->transform());
    // Calls the provider directly, as a list would for a cell. The same row is then filled for
    // index 1, so the Legend icon and its rarity must be replaced and not added to.
    screen->ProvideData(row->transform(), 0);
    EXPECT_EQ(row->master, RarityType::Legend);
    EXPECT_EQ(row->shownIcons(), 1);
    screen->ProvideData(row->transform(), 1);
    EXPECT_EQ(row->master, RarityType::Rare);
    EXPECT_EQ(row->shownIcons(), 2);

    tables[1].randomRows.clear();
    // The table changed in place and the unit index is the same as before, so the screen must read
    // the abilities again and not keep the rarities it found the first time.
    screen->UpdateAbilityList(1, &draw_);
    EXPECT_TRUE(screen->existRarity.empty());
    EXPECT_EQ(screen->annotationText->text(), "price 300/300");
    engine::Object::DestroyImmediate(host);
    engine::Object::DestroyImmediate(canvas);
}

}  // namespace
}  // namespace solvane::testing_soldiers
