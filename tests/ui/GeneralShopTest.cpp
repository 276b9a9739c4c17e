// The after-death shop: a list that asks for its own entries and makes its rows, its refresh
// rules (artifact levels, bought soldier unlocks, unreached unlock flags, the owner's hooks), and
// the tabbed shop over five such lists (its first tab, its refreshes when shown, the end button
// and the answer nobody watching gives).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/game/TempSaveFolder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/FakeRecords.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/menu/GeneralShopInnerListUI.h"
#include "screens/menu/GeneralShopUI.h"
#include "screens/menu/ShopRows.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/CostButtons.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

// Runs the shop lists on real master tables and a save in a temporary folder. A list gets its
// entries from GetShopMasters, makes rows in Setup, and judges them again at each
// OnItemOrCurrencyChanged, so tests change the save or the flags, refresh, and read the rows. The
// tabbed shop is fed through innerPanels instead and passes the same kind of hooks on to its five
// lists.
class GeneralShopTest : public uitest::UiTest {
protected:
    // The order matters to what follows: Mgr holds the master manager before Load, and the save
    // starts once the tables are loaded.
    void SetUp() override {
        UiTest::SetUp();
        master_.LoadTables();
        Mgr::SetMaster(&master_);
        master_.Load();
        folder_.emplace("solvane-general-shop-");
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        ASSERT_TRUE(save_->OnGameStart());
        canvas_ = MakeCanvas("root");
        Frame();
    }
    // Clean comes first, while Mgr still has the save and the tables. Each pointer in Mgr is
    // cleared before its object goes.
    void TearDown() override {
        Clean();
        Mgr::SetSave(nullptr);
        save_.reset();
        Mgr::SetMaster(nullptr);
        UiTest::TearDown();
    }
    PlayData& play() { return save_->Get<PlayData>(SaveRecordSlot::play); }
    ConfigData& config() { return save_->Get<ConfigData>(SaveRecordSlot::config); }

    // The list keeps a copy of the pointers only. The entries belong to the test and must live as
    // long as the list may refresh.
    GeneralShopInnerListUI* MakeList(std::vector<const ShopMaster*> entries) {
        auto* go = engine::GameObject::Create("list", canvas_->transform());
        auto* list = go->AddComponent<GeneralShopInnerListUI>();
        list->content = go->transform();
        list->rowTemplate = ShopRowTemplate();
        list->charaLockTemplate = ShopRowTemplate();
        list->GetShopMasters = [entries] { return entries; };
        return list;
    }
    // The first callback records what was bought, the second tells whether an entry can be bought.
    // It reads refused_ when called, so a test fills that set before the Setup that should see it.
    void Setup(GeneralShopInnerListUI& list) {
        list.Setup([this](const ShopMaster& m) { pressed_.push_back(m.shopId); },
                   [this](const ShopMaster& m) { return !refused_.contains(m.shopId); });
    }
    // The reward id stays the same whatever type is passed, so an entry of another type has a
    // reward that does not match it. The artifact test relies on this.
    static ShopMaster Entry(int32_t shopId, RewardType type = RewardType::Coin) {
        ShopMaster m;
        m.shopId = shopId;
        m.rewardType = type;
        m.rewardId = 100000000;
        m.priceType = CurrencyType::Gem;
        m.price = 10;
        return m;
    }

    MasterManager master_;
    std::optional<solvane::testing::TempSaveFolder> folder_;
    std::unique_ptr<SaveManager> save_;
    engine::Canvas* canvas_ = nullptr;
    std::vector<int32_t> pressed_;
    // Shop ids that the fixture's callback reports as not buyable.
    std::set<int32_t> refused_;
};

TEST_F(GeneralShopTest, AListWithoutARowSourceSaysSoAndStaysEmpty) {
    auto* list = engine::GameObject::Create("list", canvas_->transform())
                     ->AddComponent<GeneralShopInnerListUI>();
    list->content = list->transform();
    list->rowTemplate = ShopRowTemplate();
    // Starts before Setup, which is where the message is logged.
    engine::LogCapture log;
    Setup(*list);
    EXPECT_TRUE(log.Contains("GetShopMasters is null"));
    EXPECT_TRUE(list->masters.empty());
    EXPECT_TRUE(list->rows.empty());
    // A refresh of a list that never got rows must simply return.
    list->OnUpdate();
}

TEST_F(GeneralShopTest, RowsAreMadeAnewPerSetupAndTheirButtonBuysTheirEntry) {
    ShopMaster a = Entry(50001);
    ShopMaster b = Entry(50002);
    GeneralShopInnerListUI* list = MakeList({&a, &b});
    Setup(*list);
    ASSERT_EQ(list->rows.size(), 2u);
    ShopRowUI* first = list->rows[0];
    first->button->button->onClick.Invoke();
    list->rows[1]->button->button->onClick.Invoke();
    EXPECT_EQ(pressed_, (std::vector<int32_t>{50001, 50002}));
    // The second Setup replaces the rows, so the pointer taken from the first one is no longer
    // used from here on.
    Setup(*list);
    // The list's own vector is new at once, but the children are counted only after a frame. Old
    // rows left behind would make four.
    Frame();
    ASSERT_EQ(list->rows.size(), 2u);
    EXPECT_EQ(list->content->childCount(), 2) << "the old rows are gone";
}

TEST_F(GeneralShopTest, AnArtifactShowsItsNextLevelUntilItsMaximumThenSoldOut) {
    const ShopMaster* merchant = nullptr;  // an artifact sold to level 5
    // There is no break, so the last matching entry is the one used.
    for (const ShopMaster* m : master_.shopArtifactShopTable)
        if (m->rewardId == 301100000) merchant = m;
    ASSERT_NE(merchant, nullptr);
    const auto* artifact =
        dynamic_cast<const ArtifactMaster*>(master_.FindRewardById(merchant->rewardId));
    ASSERT_NE(artifact, nullptr);
    ShopMaster broken = Entry(50003, RewardType::Artifact);  // its reward is coins
    GeneralShopInnerListUI* list = MakeList({merchant, &broken});
    engine::LogCapture log;
    // One level below the maximum: the row is still for sale and describes the step from 4 to 5.
    play().artifacts[CryptoInt(merchant->rewardId)] = 4;
    Setup(*list);
    // A refresh keeps the row objects, unlike Setup, so this reference stays good for the second
    // half.
    ShopRowUI& row = *list->rows[0];
    EXPECT_FALSE(row.button->soldOut->gameObject()->activeSelf());
    EXPECT_EQ(row.descText->text(), artifact->GetLevelUpDesc(4, 5));
    EXPECT_TRUE(log.Contains("artifactMaster is null: 100000000"));

    // At level 5 nothing is left to buy. The row stays visible, marked as sold out, and its text
    // changes from the step up to the description of level 5 itself.
    play().artifacts[CryptoInt(merchant->rewardId)] = 5;
    list->OnItemOrCurrencyChanged();
    EXPECT_TRUE(row.IsShown());
    EXPECT_TRUE(row.button->soldOut->gameObject()->activeSelf());
    EXPECT_EQ(row.button->soldOut->text(), hud::Localized("shop-soldout"));
    EXPECT_EQ(row.descText->text(), artifact->GetDesc(5));
}

TEST_F(GeneralShopTest, ABoughtSoldierUnlockShowsWhileTheSoldierIsLockedOrNotUnlocked) {
    // Soldier 3 (shop id mod 1000); its unlock is bought already, so it cannot be bought.
    ShopMaster unlock = Entry(41003, RewardType::CharacterUnlock);
    ShopMaster other = Entry(41004, RewardType::Coin);
    // Both entries are refused, so the soldier row can show only by its special rule, and the coin
    // row serves as the contrast.
    refused_ = {41003, 41004};
    GeneralShopInnerListUI* list = MakeList({&unlock, &other});
    struct Case {
        bool unlocked;
        bool locked;
        bool shown;
    };
    // Shown means locked or not unlocked, so only unlocked and not locked hides the row. The last
    // case shows that the lock wins over an unlock.
    const std::vector<Case> cases = {
        {false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
    Setup(*list);
    for (const Case& c : cases) {
        // The unlock is kept in the play data and the lock in the config, so the refresh has to
        // look at both.
        play().flag.SetCharacterUnlocked(3, c.unlocked);
        config().SetCharacterLocked(3, c.locked);
        list->OnItemOrCurrencyChanged();
        EXPECT_EQ(list->rows[0]->IsShown(), c.shown) << c.unlocked << c.locked;
        EXPECT_FALSE(list->rows[1]->IsShown()) << "any other entry that cannot be bought hides";
    }
}

TEST_F(GeneralShopTest, AnUnreachedUnlockFlagHidesTheRowBeforeTheOwnersHooks) {
    // Stands in for the reached flags. Nothing is in onFlags yet, so the gated entry starts out
    // hidden.
    solvane::testing::FakeRecords records;
    ShopMaster gated = Entry(50005);
    gated.unlockFlag = FlagType::UnlockSecretBoss;
    ShopMaster open = Entry(50006);
    GeneralShopInnerListUI* list = MakeList({&gated, &open});
    std::vector<int32_t> single;
    int whole = 0;
    list->OnItemOrCurrencyChangedActionSingle = [&single](ShopRowUI& row) {
        single.push_back(row.master()->shopId);
    };
    list->OnItemOrCurrencyChangedAction = [&whole](std::vector<ShopRowUI*>& rows) {
        whole += static_cast<int>(rows.size());
    };
    Setup(*list);
    EXPECT_FALSE(list->rows[0]->IsShown());
    EXPECT_TRUE(list->rows[1]->IsShown());
    // The hook for single rows is skipped for the gated row, so an owner cannot bring it back
    // there.
    EXPECT_EQ(single, (std::vector<int32_t>{50006}));
    // The hook for the whole list still gets the hidden row. A total of 2 also means that Setup
    // refreshed once, with both rows.
    EXPECT_EQ(whole, 2);
    // The flag alone changes nothing on screen; the refresh after it shows the row.
    records.onFlags.insert(static_cast<int32_t>(FlagType::UnlockSecretBoss));
    list->OnItemOrCurrencyChanged();
    EXPECT_TRUE(list->rows[0]->IsShown());
}

TEST_F(GeneralShopTest, TheShopOpensOnTabTwoRefreshesEveryListWhenShownAndClosesByItself) {
    GeneralShopUI* shop = BuildGeneralShopUI(canvas_->transform());
    // The hooks below keep pointers into this array, so it has to outlive their use.
    ShopMaster entries[5] = {Entry(51000), Entry(51001), Entry(51002), Entry(51003), Entry(51004)};
    std::vector<int> refreshed;
    for (int i = 0; i < 5; ++i) {
        const ShopMaster* entry = &entries[i];
        shop->innerPanels[static_cast<std::size_t>(i)].GetShopMasters = [entry] {
            return std::vector<const ShopMaster*>{entry};
        };
        // This hook gets row states rather than the rows themselves, and the visible value it
        // leaves there decides whether the row shows.
        shop->innerPanels[static_cast<std::size_t>(i)].OnItemOrCurrencyChangedAction =
            [&refreshed, i](std::vector<ShopRowState>& rows) {
                refreshed.push_back(i);
                // The flow's hook decides what shows: tab 3 hides its row.
                if (i == 3) rows[0].visible = false;
            };
    }
    int closed = 0;
    // Closing is left to the owner: the callback hides the shop, and the counter tells how often
    // it was asked.
    shop->Setup([this](const ShopMaster& m) { pressed_.push_back(m.shopId); },
                [&closed, shop] {
                    ++closed;
                    shop->Hide();
                },
                [](const ShopMaster&) { return true; });
    // kFunc is tab 2, as the two checks after this one confirm.
    EXPECT_EQ(shop->currentIndex, IGeneralShopUI::kFunc);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shop->lists[static_cast<std::size_t>(i)]->gameObject()->activeSelf(), i == 2);
    EXPECT_EQ(shop->toggleGroup->CurrentActiveIndex(), 2);

    // Forgets the refreshes made during Setup, so that the next check sees only those of the
    // showing.
    refreshed.clear();
    shop->Show();
    Frame();
    // All five lists refresh in order, hidden ones too, and list 1 comes a second time. The exact
    // sequence is compared, so an extra refresh fails here.
    EXPECT_EQ(refreshed, (std::vector<int>{0, 1, 2, 3, 4, 1}));
    EXPECT_FALSE(shop->lists[3]->rows[0]->IsShown());
    // Tab 2 is open, so the press buys entry 51002.
    shop->lists[2]->rows[0]->button->button->onClick.Invoke();
    EXPECT_EQ(pressed_, (std::vector<int32_t>{51002}));

    // A tab press shows its list; the flow's own call marks the tab without a click.
    PressIfShown(shop->GetToggle(0));
    EXPECT_EQ(shop->currentIndex, 0);
    EXPECT_TRUE(shop->lists[0]->gameObject()->activeSelf());
    EXPECT_FALSE(shop->lists[2]->gameObject()->activeSelf());
    refreshed.clear();
    // Unlike a showing, a change of items or currency refreshes the open tab alone, here tab 0
    // after the press.
    shop->OnItemOrCurrencyChanged();
    EXPECT_EQ(refreshed, (std::vector<int>{0})) << "only the current list";
    // Hides the tab's toggle; kEmerald is tab 4.
    shop->SetToggleVisible(IGeneralShopUI::kEmerald, false);
    EXPECT_FALSE(shop->GetToggle(4)->gameObject()->activeSelf());

    // Nobody at a window: the end button answers after a few frames.
    for (int i = 0; i < UnwatchedAnswer::kAnswerFrames + 5; ++i) Frame();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shop->IsShown());
}

}  // namespace
