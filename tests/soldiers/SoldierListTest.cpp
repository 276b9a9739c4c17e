// The soldier list's level-up by batch, its refusals and tutorial flag, the coin pass-on to the
// party's unique soldiers, the one-row-a-frame refresh, and the footer menu's level-up guide
// reaching the list.
#include <gtest/gtest.h>

#include "SoldierMenuFixture.h"
#include "actions/MenuBadges.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_HandleMenu.h"
#include "app/usecases/UseCase_ViewPlayerList.h"
#include "items/RewardManager.h"
#include "masterdata/ShopTable.h"
#include "save/PlayData.h"
#include "save/UniqueSoldierData.h"

namespace solvane::testing_soldiers {
namespace {

class SoldierListTest : public SoldierMenuTest {
protected:
    void SetUp() override {
        SoldierMenuTest::SetUp();
        run->chara.playerLevels.assign(4, CryptoInt(0));
        list_.Setup(&root);
        list_.playerListUI = &shown_;
        list_.SetupCurrentMode(&world);
    }
    double coins() const { return run->stats.coin.Value(); }

    UseCase_ViewPlayerList list_;
    RecordingList shown_;
};

TEST_F(SoldierListTest, ABatchOfTenStopsAtTheNextTenAndLevelsTheSummonToo) {
    config().levelUpNum = 10;
    run->chara.playerLevels[1] = 13;
    list_.OnClick(1);
    EXPECT_EQ(Level(1), 20);
    EXPECT_EQ(Level(2), 20) << "the summoned kind follows";
    EXPECT_DOUBLE_EQ(coins(), 100000 - (13 + 14 + 15 + 16 + 17 + 18 + 19));
    ASSERT_FALSE(sounds.played.empty());
    EXPECT_EQ(sounds.played.back(), "se/lvup-10");
    EXPECT_EQ(shown_.levels[1], 20);
    EXPECT_EQ(run->statistics.GetValue(OnePlayStatsCategory::MaxSolderLevel), 20);
    EXPECT_TRUE(play().flag.IsTrue(FlagType::Tutorial_LevelUp)) << "the first paid level-up";

    config().levelUpNum = 1;
    list_.OnClick(1);
    EXPECT_EQ(sounds.played.back(), "se/lvup");
}

TEST_F(SoldierListTest, RefusalsChangeNothing) {
    list_.OnClick(1);
    ASSERT_EQ(toasts.shown.size(), 1u);
    EXPECT_EQ(toasts.shown[0], "toast-not-found-chara");
    run->chara.playerLevels[1] = 13;
    run->stats.coin = BigInteger(12);
    list_.OnClick(1);
    ASSERT_EQ(toasts.shown.size(), 2u);
    EXPECT_EQ(toasts.shown[1], "toast-ins-coin");
    EXPECT_EQ(Level(1), 13);
    EXPECT_DOUBLE_EQ(coins(), 12);
    EXPECT_FALSE(play().flag.IsTrue(FlagType::Tutorial_LevelUp));
}

TEST_F(SoldierListTest, CoinsPassOnToTheSameTypeAndLevelTheLivingOnes) {
    Form(0);
    Form(1);
    Form(2, FighterType::Archer);
    UniqueSoldierData& fallen = Form(3);
    fallen.SetAlive(false);
    Slot(0).unUsedCoin = BigInteger(295);  // with the 13 paid: three levels and 8 left
    run->chara.playerLevels[1] = 13;
    list_.OnClick(1);
    EXPECT_EQ(static_cast<int32_t>(Slot(0).level), 4);
    EXPECT_DOUBLE_EQ(Slot(0).usedCoin.Value(), 300);
    EXPECT_DOUBLE_EQ(Slot(0).unUsedCoin.Value(), 8);
    EXPECT_EQ(static_cast<int32_t>(Slot(1).level), 1);
    EXPECT_DOUBLE_EQ(Slot(1).unUsedCoin.Value(), 13) << "the whole batch cost";
    EXPECT_DOUBLE_EQ(Slot(2).unUsedCoin.Value(), 0) << "another fighter type";
    EXPECT_DOUBLE_EQ(Slot(3).unUsedCoin.Value(), 13) << "a dead one collects";
    EXPECT_EQ(shown_.uniqueCosts.count(3), 0u) << "and is not levelled";
    EXPECT_EQ(shown_.uniqueCosts[0], std::make_pair(4, 8.0));

    // Alive again, it levels at the next level-up of its type.
    fallen.SetAlive(true);
    Slot(3).unUsedCoin = BigInteger(90);
    list_.OnClick(1);  // 14 coins
    EXPECT_EQ(static_cast<int32_t>(Slot(3).level), 2);
    EXPECT_DOUBLE_EQ(Slot(3).unUsedCoin.Value(), 4);
}

TEST_F(SoldierListTest, AFreeUniqueLevelEndsThePassOn) {
    Form(0);
    mode.uniqueCost = 0;
    run->chara.playerLevels[1] = 5;
    list_.OnClick(1);
    list_.OnClick(1);
    EXPECT_EQ(static_cast<int32_t>(Slot(0).level), 1);
    EXPECT_DOUBLE_EQ(Slot(0).unUsedCoin.Value(), 5 + 6);
    EXPECT_TRUE(list_.loggedFreeUniqueLevel);
}

TEST_F(SoldierListTest, OneRowIsRefreshedAFrameWhileThePanelIsOpen) {
    struct OpenList : RecordingList {
        bool isOpen() const override { return true; }
    } open;
    list_.playerListUI = &open;
    for (int i = 0; i < 5; ++i) list_.OnUpdate();
    EXPECT_EQ(open.reinforced, (std::vector<int32_t>{0, 1, 2, 3, 0}));
    EXPECT_TRUE(open.levels.empty()) << "costs are redrawn only for the 'as many as' setting";
    config().levelUpNum = -1;
    list_.OnUpdate();
    EXPECT_EQ(open.levels.size(), 1u);
}

// A unique row: its icon opens the soldier's detail with its party slot, and its badge shows
// points left to spend, looked at again on a new day.
TEST_F(SoldierListTest, AUniqueIconOpensItsDetailAndItsBadgeShowsPointsToSpend) {
    struct BadgeList : RecordingList {
        void SetIconBadge(int32_t index, bool unique, bool on) override {
            if (unique) badges[index] = on;
        }
        std::map<int32_t, bool> badges;
    } badged;
    list_.playerListUI = &badged;
    UniqueSoldierData& soldier = Form(3);
    soldier.uniqueStatus.AddPoint(2 - soldier.uniqueStatus.GetPoint());
    list_.SetIconBadges();
    EXPECT_TRUE(badged.badges[3]);
    EXPECT_FALSE(badged.badges[0]) << "an empty slot";
    soldier.uniqueStatus.ConsumePoint(2);
    useCases.checkChangeDate.onChangedDate.Invoke();  // a new day looks at the badges again
    EXPECT_EQ(badged.badges[3], useCases.viewUniqueSoldierDetail.GetHasBadge(soldier));
    EXPECT_FALSE(badged.badges[3]);

    useCases.viewUniqueSoldierDetail.main = &root;
    list_.OnIconClick(3, true);
    EXPECT_EQ(useCases.viewUniqueSoldierDetail.currentTargetData, &soldier);
    EXPECT_EQ(useCases.viewUniqueSoldierDetail.currentTargetFormingIndex, 3);
}

// A shop row on the panel is bought through the purchase flow; only a purchase that went
// through redraws the row of the type its reward names.
TEST_F(SoldierListTest, OnlyABoughtShopRowRedrawsItsTypesRow) {
    ShopMaster potion;
    potion.shopId = 9009;
    potion.isConsume = true;
    potion.rewardType = RewardType::ImmortalPotion;
    potion.rewardId = 115000000;  // names type 0
    potion.value = 1;
    potion.priceType = CurrencyType::Dia;
    potion.price = 300;
    RewardManager rewards;
    rewards.Setup();
    run->chara.playerLevels[0] = 4;
    shown_.levels.clear();
    play().dia = BigInteger(299);
    list_.OnPurchase(potion);
    EXPECT_TRUE(shown_.levels.empty()) << "too little dia";
    play().dia = BigInteger(300);
    list_.OnPurchase(potion);
    EXPECT_EQ(play().dia, BigInteger(0));
    EXPECT_EQ(shown_.levels, (std::map<int32_t, int32_t>{{0, 4}}));
}

// The footer menus read the soldier list through the scene's badge source: in the soldier tab a
// first soldier's affordable level-up puts the guide on row 1's cost button and the list back at
// its top; nothing when the soldier is not hired or not affordable, in another tab (the footer's
// arrow instead), or once the tutorial is done.
TEST_F(SoldierListTest, TheMenusLevelUpGuideReachesTheSoldierListsFirstRow) {
    struct GuideList : RecordingList {
        engine::RectTransform* CostButtonRect(int32_t index) override {
            asked.push_back(index);
            return nullptr;
        }
        void ResetScrollRectPosition() override { ++resets; }
        std::vector<int32_t> asked;
        int resets = 0;
    } guide;
    UseCase_ViewPlayerList& list = useCases.viewPlayerList;
    list.Setup(&root);
    list.playerListUI = &guide;
    list.SetupCurrentMode(&world);
    MenuBadges badges;
    badges.main = &root;
    ASSERT_EQ(Screens::Find<MenuBadgeSources>(), &badges);
    UseCase_HandleMenu& menu = useCases.handleMenu;

    struct Case {
        const char* name;
        int32_t level;
        double coins;
        MenuType tab;
        bool done;
        bool guided;
    };
    const Case cases[] = {
        {"not hired", 0, 100000, MenuType::Soldier, false, false},
        {"affordable", 1, 100000, MenuType::Soldier, false, true},
        {"not affordable", 1, 0, MenuType::Soldier, false, false},
        {"another tab", 1, 100000, MenuType::Quest, false, false},
        {"tutorial done", 1, 100000, MenuType::Soldier, true, false},
    };
    for (const Case& c : cases) {
        guide.asked.clear();
        guide.resets = 0;
        run->chara.playerLevels[1] = c.level;
        run->stats.coin = BigInteger(c.coins);
        menu.current = c.tab;
        if (c.done) play().flag.SetOn(FlagType::Tutorial_LevelUp);
        EXPECT_EQ(badges.canLevelUpSwordsman(), c.level > 0 && c.coins > 0) << c.name;
        menu.UpdateTapGuide();
        EXPECT_EQ(guide.asked, c.guided ? std::vector<int32_t>{1} : std::vector<int32_t>{})
            << c.name;
        EXPECT_EQ(guide.resets, c.guided ? 1 : 0) << c.name;
    }
}

}  // namespace
}  // namespace solvane::testing_soldiers
