// The bar menu's rules: the lodging's last purchase and its limit, the cheapest dia-locked party
// slot, the price shown, and the slot purchase landing dia and slot together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoldiersFixture.h"
#include "app/screens/BarScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/UpgradeScreens.h"
#include "app/usecases/UseCase_Purchase.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "engine/Service.h"
#include "items/RewardManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardTables.h"
#include "masterdata/ShopTable.h"
#include "masterdata/UnlockFormingTable.h"
#include "save/BarData.h"
#include "save/ConsumeData.h"
#include "soldiers/BarLogic.h"

namespace solvane::testing_soldiers {
namespace {

// Collects both kinds of toast in one list, so a test can count refusals without caring which way
// they were shown.
struct BarToasts : UpgradeToasts {
    void Show(const std::string& message, float) override { shown.push_back(message); }
    void ShowMiddle(const std::string& message, float) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

// Stands in for the tab and keeps just the values these tests read; the other calls are accepted
// and dropped.
struct FakeBarList : IBarListUI {
    void Setup(Callbacks) override {}
    void UpdateConvocationPrice(int32_t, bool, bool) override {}
    void UpdateTotal(int32_t) override {}
    void UpdateExpandLodgingRow(int32_t, int32_t) override {}
    void UpdateLodgingNum(int32_t max, bool enabled) override {
        lodgingMax = max;
        lodgingEnabled = enabled;
    }
    void UpdateExpandFormingRow(int32_t rewardId, int32_t price) override {
        formingReward = rewardId;
        formingPrice = price;
    }
    void UpdateBuyImmortalPotionRow(int32_t, int32_t) override {}
    void UpdateImmortalPotionNum(int64_t) override {}
    void SetImmortalPotionRowShown(bool) override {}
    void UpdateBarLevel(int32_t, int32_t, int32_t) override {}
    void UpdatePartyLock(bool) override {}
    void SetBadge(bool) override {}
    void SetBadgeType(BadgeType) override {}
    int32_t lodgingMax = 0;
    // Starts as true so that a false read later must have come from an update, not from the
    // default.
    bool lodgingEnabled = true;
    int32_t formingReward = 0;
    int32_t formingPrice = 0;
};

// The use case gets no list or toast handed to it: it reaches the two fakes through the registered
// services, and the tests compare what arrives there with the save data.
class BarMenuTest : public SoldiersTest {
protected:
    void AddRows(MasterManager& m) override {
        OtherRewardMaster lodging;
        lodging.key = "expand_lodging_3";
        // The lodging purchase needs a reward row under this id; the first test sees it add 3
        // places.
        lodging.rewardId = BarLogic::ExpandLodgingRewardId;
        lodging.rewardType = RewardType::ExpandLodging;
        m.otherRewardTable.rows.push_back(lodging);
        // Slots 0, 1 open; 2 by bar level; 3 and 4 for dia (1,000 then 500); 5 by a pack.
        const std::vector<std::pair<LockFormingType, int32_t>> slots = {
            {LockFormingType::Unlock, 0},
            {LockFormingType::Unlock, 0},
            {LockFormingType::LockedByBarLevel, 20},
            {LockFormingType::LockedByDia, 1000},
            {LockFormingType::LockedByDia, 500},
            {LockFormingType::LockedByPack, 0}};
        // The position in the table runs through everything: row i has reward id 708000000 + i and
        // its flag at isUnlockForming[i]. Slot 4 is therefore 708000004.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            UnlockFormingMaster row;
            row.key = "slot" + std::to_string(i);
            row.rewardId = 708000000 + static_cast<int32_t>(i);
            row.rewardType = RewardType::UnlockForming;
            row.unlockType = slots[i].first;
            row.unlockValue = slots[i].second;
            m.unlockFormingTable.rows.push_back(row);
        }
    }
    void SetUp() override {
        SoldiersTest::SetUp();
        rewards_.Setup();
        play().dia = BigInteger(100000);
        // One flag for each of the six rows, with the two slots that are open from the start
        // already set.
        bar().isUnlockForming.assign(6, false);
        bar().isUnlockForming[0] = bar().isUnlockForming[1] = true;
    }
    BarData& bar() { return manager().Get<BarData>(SaveRecordSlot::bar); }

    RewardManager rewards_;
    UseCase_ViewBar viewBar_;
    BarToasts toasts_;
    FakeBarList list_;
    // Both services are declared after the fakes they point to. Members are destroyed in reverse
    // order, so the registrations go before the objects behind them.
    engine::ScopedService<UpgradeToasts> toastSlot_{&toasts_};
    engine::ScopedService<IBarListUI> listSlot_{&list_};
};

// With 49 purchases made, this click is the fiftieth. It costs 300 dia, raises the maximum from
// 187 to 190 and reports the row as disabled in the same update. A further click leaves the
// maximum alone and answers with a toast.
TEST_F(BarMenuTest, TheFiftiethLodgingPurchaseIsTheLast) {
    bar().expandLodgingDiaCount = 49;
    bar().lodgingMax = 187;
    // The task is dropped, yet the results are read on the next line: with nothing to wait for
    // here, the purchase runs to its end inside the call.
    viewBar_.OnClickExpandLodgingAsync(false).Forget();
    EXPECT_EQ(bar().lodgingMax, 190);
    EXPECT_EQ(play().dia.Value(), 100000 - 300);
    EXPECT_EQ(list_.lodgingMax, 190);
    EXPECT_FALSE(list_.lodgingEnabled);
    EXPECT_FALSE(viewBar_.showingExpand);

    viewBar_.OnClickExpandLodgingAsync(false).Forget();
    EXPECT_EQ(bar().lodgingMax, 190);
    ASSERT_EQ(toasts_.shown.size(), 1u);
    EXPECT_EQ(toasts_.shown[0], MasterText::Get("expand-lodging-max-msg"));
}

// 299 is one short of the price of 300. Neither the balance nor the maximum may move, and the
// player gets one toast.
TEST_F(BarMenuTest, TooLittleDiaBuysNothing) {
    play().dia = BigInteger(299);
    viewBar_.OnClickExpandLodgingAsync(false).Forget();
    EXPECT_EQ(bar().lodgingMax, BarData::defaultLodgingMax);
    EXPECT_EQ(play().dia.Value(), 299);
    EXPECT_EQ(toasts_.shown.size(), 1u);
}

// Slot 4 at 500 is offered before slot 3 at 1,000, although it comes later in the table. Each
// purchase refreshes the row with the next cheapest. Slots locked by bar level or pack are passed
// over, so after two purchases the price is -1, while the reward id falls back to slot 3.
TEST_F(BarMenuTest, TheSlotRowOffersTheCheapestDiaSlotThenStandsDisabled) {
    viewBar_.UpdateBarListExpandFormingRow();
    EXPECT_EQ(list_.formingReward, 708000004);
    EXPECT_EQ(list_.formingPrice, 500);

    viewBar_.OnClickExpandForming();
    EXPECT_TRUE(bar().isUnlockForming[4]);
    EXPECT_EQ(play().dia.Value(), 100000 - 500);
    EXPECT_EQ(list_.formingReward, 708000003);
    EXPECT_EQ(list_.formingPrice, 1000);

    viewBar_.OnClickExpandForming();
    EXPECT_TRUE(bar().isUnlockForming[3]);
    EXPECT_EQ(list_.formingReward, 708000003) << "the first dia-locked row";
    EXPECT_EQ(list_.formingPrice, -1);
    const double dia = play().dia.Value();
    // A click on the disabled row must not spend anything, even though the balance would cover
    // either slot.
    viewBar_.OnClickExpandForming();
    EXPECT_EQ(play().dia.Value(), dia);
}

// Slots 3 and 4 both cost 500 now. The earlier one has to win, so a later row replaces the best so
// far only when it is strictly cheaper.
TEST_F(BarMenuTest, EqualPricesOfferTheFirstInTableOrder) {
    master().unlockFormingTable.rows[3].unlockValue = 500;
    const UnlockFormingMaster* row = nullptr;
    ASSERT_TRUE(viewBar_.TryGetLowestPriceUnlockForming(row));
    EXPECT_EQ(row->Index(), 3);
}

// At exactly the goal the ad draw is ready; one millisecond less and the price is dia again. With
// the same full charge, passing true for the tutorial draw puts that draw ahead of the ad.
TEST_F(BarMenuTest, APendingTutorialDrawBeatsAFullCharge) {
    bar().adsRecruitCoolMsecs = BarLogic::GoalAdsRecruitCoolMsecs;
    viewBar_.UpdateAds(false);
    EXPECT_EQ(viewBar_.ShowingPriceType(), RecruitPriceType::AdsDraw);
    EXPECT_EQ(BarLogic::CheckRecruitPrice(bar(), true), RecruitPriceType::TutorialDraw);
    bar().adsRecruitCoolMsecs = BarLogic::GoalAdsRecruitCoolMsecs - 1;
    viewBar_.UpdateAds(false);
    EXPECT_EQ(viewBar_.ShowingPriceType(), RecruitPriceType::Dia);
}

}  // namespace
}  // namespace solvane::testing_soldiers

namespace solvane::testing_soldiers {
namespace {

// The three outcomes come from four calls: 299 dia is refused (false), 300 dia buys the potion
// (true), the store entry reports nothing, and the null entry reports false.
TEST_F(BarMenuTest, ADiaShopEntryIsPaidAndGrantedAtOnceOthersAreNot) {
    ShopMaster potion;
    potion.shopId = 9009;
    potion.isConsume = true;
    potion.rewardType = RewardType::ImmortalPotion;
    potion.rewardId = 115000000;
    potion.value = 1;
    potion.priceType = CurrencyType::Dia;
    potion.price = 300;
    ConsumeData& consume = manager().Get<ConsumeData>(SaveRecordSlot::consume);
    UseCase_Purchase purchase;
    std::vector<bool> outcomes;
    // Runs during the purchase call, so outcomes is already filled when the checks read it.
    const auto record = [&outcomes](bool granted) { outcomes.push_back(granted); };

    play().dia = BigInteger(299);
    purchase.OnPurchaseClickedWithCallback(&potion, record);
    play().dia = BigInteger(300);
    purchase.OnPurchaseClickedWithCallback(&potion, record);
    EXPECT_EQ(play().dia, BigInteger(0));
    EXPECT_EQ(static_cast<int32_t>(consume.immortalPotion), 1);

    // Bought in the store, not with dia: with no store ready it is refused before it starts,
    // so the callback never comes.
    ShopMaster store = potion;
    // The currency is the one difference from the potion above, so the different result comes from
    // it alone.
    store.priceType = CurrencyType::Money;
    // More than the price of 300, so an unchanged balance shows that the entry was not charged in
    // dia by mistake.
    play().dia = BigInteger(1000);
    purchase.OnPurchaseClickedWithCallback(&store, record);
    purchase.OnPurchaseClickedWithCallback(nullptr, record);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(play().dia, BigInteger(1000));
    EXPECT_EQ(static_cast<int32_t>(consume.immortalPotion), 1);
}

}  // namespace
}  // namespace solvane::testing_soldiers
