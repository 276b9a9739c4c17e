// Buying shop entries: which entries may be bought now (the backend's offers counted only while
// they publish), the weekly limited-pack draw, the coin pack's area, and a store delivery that
// survives a kill anywhere in its save: granted once, never lost, never twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/usecases/UseCase_Purchase.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Mgr.h"
#include "items/RewardManager.h"
#include "masterdata/SampleTables.h"
#include "masterdata/ShopTable.h"
#include "platform/SaveFile.h"
#include "save/DailyData.h"
#include "save/PaymentData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"
#include "save/SeasonalMissionData.h"
#include "shop/PurchaseRules.h"

namespace solvane {
namespace {

// The tests run the purchase rules as plain functions over a hand-built context, then a whole
// delivery against real save files. The rule tests need no saved records: the entry, the player's
// history and the server time are all set in the test. The delivery tests share a fixture whose
// purchase use case writes to the play, payment and season records, and they restart the record
// manager to see what reached the disk. At gives noon of a day in June 2026, which places a case
// inside or outside the backend's offer window.
DateTime At(int day) {
    return DateTime(2026, 6, day, 12, 0, 0);
}

// The base entry pays out 100 diamonds for real money. Tests override the reward, price or lock
// they are about, so an amount of 100 in an expectation comes from here.
ShopMaster Entry(int32_t shopId, bool consumable) {
    ShopMaster m;
    m.shopId = shopId;
    m.isConsume = consumable;
    m.rewardType = RewardType::Diamond;
    m.rewardId = 102000000;
    m.value = 100;
    m.priceType = CurrencyType::Money;
    m.purchaseItemId = "solvane.dia.100";
    return m;
}

TEST(PurchaseRulesTest, WhoMayBuyWhat) {
    // The resale runs from 1 to 10 June, so day 5 is inside its window and day 12 is past it. It
    // carries shop id 20, which is why entry 21 finds no offer.
    ServerShopData backend;
    OneServerShopData resale;
    resale.shopId = 20;
    resale.flag = "spring";
    resale.isResale = true;
    resale.startDate = "2026-06-01T00:00:00";
    resale.endDate = "2026-06-10T00:00:00";
    backend.shopItems.push_back(resale);

    // The bought field records a purchase of the entry itself, while resaleFlagBought records that
    // this resale round was used up. The two are separate: a one-time entry can be bought again in
    // a resale until the resale's flag is recorded.
    struct Case {
        const char* name;
        ShopMaster entry;
        bool bought;
        std::string resaleFlagBought;
        bool dailyPackBought;
        bool serverTime;
        int day;
        bool expected;
    };
    ShopMaster daily = Entry(30, true);
    daily.rewardType = RewardType::DailyPack;
    // The lock works in reverse of an unlock: once entry 10 has been bought, entry 31 can no
    // longer be.
    ShopMaster locked = Entry(31, true);
    locked.lockShopId = 10;
    ShopMaster serverOnly = Entry(20, false);
    serverOnly.serverOnly = true;
    const std::vector<Case> cases = {
        {"consumable bought before", Entry(10, true), true, "", false, true, 5, true},
        {"one-time, never bought", Entry(20, false), false, "", false, true, 5, true},
        {"one-time, bought, resale publishing", Entry(20, false), true, "", false, true, 5, true},
        {"one-time, bought, resale flag bought", Entry(20, false), true, "spring", false, true, 5,
         false},
        {"one-time, bought, resale out of its window", Entry(20, false), true, "", false, true, 12,
         false},
        {"one-time, bought, no server time", Entry(20, false), true, "", false, false, 5, false},
        {"one-time, bought, no backend entry", Entry(21, false), true, "", false, true, 5, false},
        {"server-only resale without a first purchase", serverOnly, false, "", false, true, 5,
         true},
        {"daily pack, not bought today", daily, false, "", false, true, 5, true},
        {"daily pack, bought today", daily, false, "", true, true, 5, false},
        {"locked by a bought entry", locked, false, "", false, true, 5, false},
    };
    for (const Case& c : cases) {
        // The records are new for each case, so no purchase carries over. The context holds
        // pointers to them and is used before they go out of scope.
        PlayData play;
        DailyData dailyData;
        if (c.bought) play.OnPurchased(c.entry.shopId);
        // A lockShopId of -1 means that no other entry locks this one.
        if (c.entry.lockShopId != -1) play.OnPurchased(c.entry.lockShopId);
        if (!c.resaleFlagBought.empty()) play.OnReselePurchased(c.resaleFlagBought);
        dailyData.isBuyDailyPack = c.dailyPackBought;
        shop::PurchaseContext ctx;
        ctx.play = &play;
        ctx.daily = &dailyData;
        ctx.flags = &play.flag;
        ctx.serverShop = &backend;
        // The time is filled in even when this is false. The case without server time has day 5,
        // inside the window, so its refusal comes from this flag and not from the date.
        ctx.hasServerTime = c.serverTime;
        ctx.serverTimeNow = At(c.day);
        EXPECT_EQ(shop::CanPurchase(c.entry, ctx), c.expected) << c.name;
    }
}

TEST(PurchaseRulesTest, LastWeeksPackIsNotOfferedAgain) {
    std::vector<LimitedPackSampleMaster> rows(3);
    for (int i = 0; i < 3; ++i) {
        rows[i].shopId = 5101 + i;
        rows[i].limitedPackType = LimitedPackType::Small;
        rows[i].weight = 1.0f;
    }
    // These pointers lead into rows, which must not grow or be moved from while they are in use.
    const std::vector<const LimitedPackSampleMaster*> all = {&rows[0], &rows[1], &rows[2]};
    engine::RandomGenerator random(7);
    std::vector<int> seen(3, 0);
    // With equal weights, 200 draws should show both remaining packs. Pack 5101 was last week's,
    // so a single draw of it fails the test.
    for (int i = 0; i < 200; ++i) {
        const int32_t id = shop::SampleLimitedPack(all, {5101}, &random);
        ASSERT_TRUE(id == 5102 || id == 5103) << id;
        ++seen[id - 5101];
    }
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    // When the exclusion leaves no candidate the answer is -1. It does not fall back to last
    // week's pack.
    EXPECT_EQ(shop::SampleLimitedPack({&rows[0]}, {5101}, &random), -1) << "only last week's";
    EXPECT_EQ(shop::SampleLimitedPack({}, {}, &random), -1);
}

TEST(PurchaseRulesTest, CoinPackCountsTheAreaOfTheRunDepth) {
    // The pairs sit on both sides of each step: depth 5 is still area 0 and 6 is area 1, depth 8
    // is still area 1 and 9 is area 2.
    const std::vector<std::pair<int32_t, int32_t>> depthToArea = {{0, 0}, {3, 0}, {5, 0}, {6, 1},
                                                                  {8, 1}, {9, 2}, {10, 2}};
    for (const auto& [depth, area] : depthToArea)
        EXPECT_EQ(shop::CoinAreaIndex(depth), area) << "depth " << depth;
}

// The fixture starts the game records first and then wires the use case to the root. The tests
// call purchase_ directly, and rewards_ is set up before it so that grants can be carried out.
class PurchaseDeliveryTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        root_.useCase = &useCases_;
        rewards_.Setup();
        purchase_.Setup(&root_);
    }
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    PaymentData& payment() { return manager().Get<PaymentData>(SaveRecordSlot::payment); }

    Main root_;
    UseCases useCases_;
    RewardManager rewards_;
    UseCase_Purchase purchase_;
};

// A process killed at each write of a store delivery's save in turn, then started again and
// handed the same unconfirmed transaction, as the store does: the diamonds arrive exactly once
// and the log ends received, wherever the kill fell.
TEST_F(PurchaseDeliveryTest, AKillAnywhereInTheGrantNeitherLosesNorDoublesIt) {
    engine::LogCapture quiet;
    const ShopMaster entry = Entry(1, true);
    // The log entry is put in the state of a payment that was made but not yet granted, then
    // saved. This is the point from which the store's delivery starts in every round.
    payment().AddPurchaseLog(1, "solvane.dia.100", At(5));
    payment().TryChangePurchaseState("solvane.dia.100",
                                     PurchaseLogState::PaymentSuccessAndValidating, nullptr);
    manager().SaveAll(false);
    const auto base = Snapshot();
    bool finished = false;
    int kills = 0;
    // killAt counts hook calls from 1. The loop moves the kill one call later each round and ends
    // with the first child that gets through the whole delivery; 200 is a bound against running on
    // without end.
    for (int killAt = 1; !finished && killAt < 200; ++killAt) {
        // The files are removed before the snapshot is written back, so nothing left by the
        // previous round, such as a file that the snapshot does not contain, can influence this
        // one.
        for (const auto& name : Files()) std::filesystem::remove_all(PathOf(name));
        for (const auto& [name, bytes] : base) Write(name, bytes);
        // The delivery runs in a child process, so that the kill takes the child and leaves the
        // test alive. The hook is set in the child and does not reach the parent's own saves.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child loads the restored files before it sets the hook, so the count starts with
            // the delivery and not with the loading.
            Restart();
            manager().OnGameStart();
            int calls = 0;
            platform::SaveFile::SetTestHook(
                [&calls, killAt](platform::SaveFileStage, const std::string&) {
                    // With killAt 3, the first two calls pass and the third ends the process at
                    // once. SIGKILL cannot be caught, so no destructor or later write gets to tidy
                    // up.
                    if (++calls == killAt) ::raise(SIGKILL);
                });
            purchase_.OnPurchaseCompleted("solvane.dia.100", "T0001", entry);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A child must either finish with exit code 0 or die by the hook's signal. Any other end,
        // such as a crash, fails the test and is not counted as a kill.
        ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));
        kills += finished ? 0 : 1;
        // The parent drops its records and reads what the child left on disk, as a fresh start of
        // the game would.
        Restart();
        ASSERT_NO_THROW(manager().OnGameStart());
        const double before = play().dia.Value();
        // The grant is all or nothing: the saved balance is 0 or the full 100. Either is allowed
        // here, because the kill may fall before or after the point where the save takes effect.
        ASSERT_TRUE(before == 0 || before == 100) << "killed at write " << killAt;
        // The store delivers the transaction again: it was never confirmed.
        EXPECT_TRUE(purchase_.OnPurchaseCompleted("solvane.dia.100", "T0001", entry));
        // If the child's grant was saved, the same transaction id adds nothing; if it was lost,
        // this delivery grants it. Both ways end at 100.
        EXPECT_EQ(play().dia.Value(), 100) << "killed at write " << killAt;
        ASSERT_FALSE(payment().Histories().empty());
        EXPECT_EQ(payment().Histories().back().state, PurchaseLogState::Received);
        EXPECT_EQ(static_cast<int32_t>(payment().Histories().back().resultCode), 100000);
        // Another restart makes the checks read the files again, so a grant that existed in memory
        // alone would fail here.
        Restart();
        manager().OnGameStart();
        EXPECT_EQ(play().dia.Value(), 100) << "the second delivery is saved";
        EXPECT_TRUE(payment().IsTransactionGranted("T0001"));
    }
    EXPECT_TRUE(finished);
    // Without this, a hook that was never called would let the first child finish and the test
    // pass with no kill at all.
    EXPECT_GT(kills, 3) << "the delivery's save has several writes to be killed at";
}

// The season pass's pack writes the season record: its delivery saves it with the grant, so the
// pass and its bonus progress are there after the next start.
TEST_F(PurchaseDeliveryTest, ASeasonPassDeliveryKeepsThePassAndItsProgress) {
    ShopMaster pass = Entry(1040, true);
    pass.rewardType = RewardType::SeasonPass;
    pass.rewardId = 720000003;
    pass.isPack = true;
    pass.purchaseItemId = "solvane.pass.season3";
    // The pack holds two contents, the pass and 10 of a second item. The 10 is what the test later
    // reads back as the progress of season 3.
    pass.packContents = {{1040, 720000003, 1, 0}, {1040, 721000003, 10, 0}};
    ASSERT_TRUE(purchase_.OnPurchaseCompleted("solvane.pass.season3", "T0003", pass));
    // The restart discards the records in memory, so both checks below depend on the season record
    // having been saved.
    Restart();
    manager().OnGameStart();
    auto& seasons = manager().Get<SeasonalMissionData>(SaveRecordSlot::seasonalMission);
    EXPECT_TRUE(seasons.IsPurchasedSeasonPremiumPass(3));
    EXPECT_EQ(static_cast<int32_t>(seasons.Get(3).progress), 10);
}

TEST_F(PurchaseDeliveryTest, ASecondClickWhilePurchasingIsRefusedWithoutACallback) {
    ShopMaster entry = Entry(2, true);
    entry.priceType = CurrencyType::Dia;
    entry.price = 10;
    play().dia = BigInteger(50);
    int calls = 0;
    // Setting the flag by hand stands for a purchase still in progress. The click is then dropped:
    // nothing is paid and the callback does not run, not even with false.
    purchase_.isPurchasing = true;
    purchase_.OnPurchaseClickedWithCallback(&entry, [&calls](bool) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(play().dia.Value(), 50);
    purchase_.isPurchasing = false;
    bool granted = false;
    purchase_.OnPurchaseClickedWithCallback(&entry, [&](bool ok) {
        granted = ok;
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(granted);
    EXPECT_EQ(play().dia.Value(), 140) << "paid 10, granted 100";
    // The use case must clear the flag when it is done, or every later click would be dropped as a
    // second one.
    EXPECT_FALSE(purchase_.isPurchasing);
}

TEST_F(PurchaseDeliveryTest, ABalanceShortOfThePriceIsRefusedBeforeAnythingIsPaid) {
    struct Case {
        CurrencyType price;
        int32_t eventId;
    };
    // EventGem appears both with event id -1 and with 0, since its balance may depend on the
    // event.
    for (const Case& c :
         {Case{CurrencyType::Gem, -1}, Case{CurrencyType::Dia, -1}, Case{CurrencyType::Emerald, -1},
          Case{CurrencyType::EventGem, -1}, Case{CurrencyType::EventGem, 0},
          Case{CurrencyType::EventTicket, -1}, Case{CurrencyType::SecretBossTicket, -1}}) {
        SCOPED_TRACE(EnumName(c.price) + " event " + std::to_string(c.eventId));
        ShopMaster entry = Entry(3, true);
        entry.priceType = c.price;
        entry.price = 1'000'000;
        entry.eventId = c.eventId;
        // A list is used so that the comparison also proves that the callback ran exactly once,
        // with false.
        std::vector<bool> outcomes;
        purchase_.OnPurchaseClickedWithCallback(&entry,
                                                [&outcomes](bool ok) { outcomes.push_back(ok); });
        EXPECT_EQ(outcomes, std::vector<bool>{false});
        EXPECT_EQ(play().dia.Value(), 0) << "nothing granted";
        EXPECT_FALSE(play().IsPurchased(3));
        // The loop relies on this as well: with the flag left set, the next currency's click would
        // get no callback.
        EXPECT_FALSE(purchase_.isPurchasing);
    }
}

TEST_F(PurchaseDeliveryTest, AdDiamondsAreTenToFiftyAndCoolDownUnlessAKeyWasSpent) {
    ShopMaster ad = Entry(3000, true);
    ad.priceType = CurrencyType::Ads;
    engine::RandomGenerator random(3);
    purchase_.random = &random;
    int lowest = 1000, highest = 0;
    for (int i = 0; i < 200; ++i) {
        const bool key = i % 2 == 1;
        // The cooldown from the round before is cleared, so the check at the end of this round
        // sees what this grant did.
        play().shopId2elapsedMillisecs.clear();
        // The balance keeps growing over the rounds, so the amount granted is taken as a
        // difference.
        const double before = play().dia.Value();
        const auto granted = purchase_.GrantPurchasedItem(ad, key, false);
        const int gained = static_cast<int>(play().dia.Value() - before);
        ASSERT_EQ(granted.size(), 1u);
        EXPECT_EQ(granted[0].second.Value(), gained);
        lowest = std::min(lowest, gained);
        highest = std::max(highest, gained);
        // An odd round spends a key and must leave no cooldown entry; an even round must create
        // one.
        EXPECT_EQ(play().shopId2elapsedMillisecs.contains(CryptoInt(3000)), !key) << i;
    }
    // Over 200 draws the extremes are met exactly, so both 10 and 50 belong to the range.
    EXPECT_EQ(lowest, 10);
    EXPECT_EQ(highest, 50);

    ShopMaster roulette = ad;
    roulette.rewardType = RewardType::Roulette;
    roulette.rewardId = 701000000;
    EXPECT_TRUE(purchase_.GrantPurchasedItem(roulette, false, false).empty())
        << "the roulette grants its prize when it is shown";
}

}  // namespace
}  // namespace solvane
