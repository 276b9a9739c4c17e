// The shop menu flow on a recording panel: an ad row cools for 30 minutes of running time (open
// panel every frame, closed panel in ten-frame steps), a magic key keeps it clickable, the
// defender mode gets four empty tabs, and a seasonal entry bought to its limit is refused.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/ShopScreens.h"
#include "battle/World.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "items/RewardManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/ShopTable.h"
#include "modes/IGameMode.h"
#include "save/ConfigData.h"
#include "save/FlagType.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"
#include "save/SeasonalShopData.h"
#include "server/ScriptedServerManager.h"
#include "server/SeasonalShopTitleData.h"
#include "server/TitleData.h"

namespace solvane {
namespace {

struct RecordingRow : IShopRowUI {
    explicit RecordingRow(const ShopMaster* m) : entry(m) {}
    const ShopMaster* entry;
    bool shown = true, interactable = true, timeBar = false, limitedText = false, badge = false;
    // The milliseconds left, as total minus elapsed; -1 means that no update has reached the row
    // yet.
    int32_t left = -1;
    const ShopMaster* master() const override { return entry; }
    bool IsActiveInScene() const override { return shown; }
    bool IsShown() const override { return shown; }
    void SetShown(bool s) override { shown = s; }
    void SetInteractable(bool i) override { interactable = i; }
    void SetTimeBarTotal(int32_t) override {}
    void SetTimeBarShown(bool s) override { timeBar = s; }
    void UpdateTimeBarLeft(int32_t elapsed, int32_t total) override { left = total - elapsed; }
    void SetLimitedTextShown(bool s) override { limitedText = s; }
    void SetLimitedText(DateTime, DateTime) override {}
    void UpdateUI(const ShopMaster&) override {}
    void UpdateHeldNum(int64_t) override {}
    // The kind is dropped, so a test can tell that a badge is shown but not which one.
    void ShowBadge(ShopBadgeKind) override { badge = true; }
    void HideBadge() override { badge = false; }
};

// Building a tab destroys its old rows. A reference or pointer taken before a rebuild is invalid
// afterwards, so the tests fetch a row again through the fixture each time.
struct RecordingList : IShopListUI {
    // The rows are held by pointer because rows() hands out their addresses, which must not change
    // when the vector grows.
    std::map<int, std::vector<std::unique_ptr<RecordingRow>>> tabs;
    bool open = false;
    // The callbacks are ignored: the tests call the use cases themselves and do not click on rows.
    void Setup(std::function<void(const ShopMaster*)>,
               std::function<bool(const ShopMaster&)>) override {}
    void SetOnToggled(std::function<void(int)>) override {}
    void CreateRows(int tab, const std::vector<RecommendedData>& records) override {
        tabs[tab].clear();
        for (const RecommendedData& r : records)
            tabs[tab].push_back(std::make_unique<RecordingRow>(r.master));
    }
    void CreateRows(int tab, const std::vector<const ShopMaster*>& masters) override {
        tabs[tab].clear();
        for (const ShopMaster* m : masters) tabs[tab].push_back(std::make_unique<RecordingRow>(m));
    }
    // The packs live in tab 0, so an update of the pack rows is a rebuild of that tab.
    void UpdatePackRows(const std::vector<RecommendedData>& records) override {
        CreateRows(0, records);
    }
    std::vector<IShopRowUI*> rows(int tab) override {
        std::vector<IShopRowUI*> out;
        for (auto& r : tabs[tab]) out.push_back(r.get());
        return out;
    }
    // Tab 1, where the ad rows are created, counts as the selected one.
    int currentIndex() const override { return 1; }
    bool IsOpen() const override { return open; }
    void OnActivated(int) override {}
    void ShowBadge(int, ShopBadgeKind) override {}
    void HideBadge(int) override {}
    bool diaHasBadge() const override { return false; }
    bool otherHasBadge() const override { return false; }
    void UpdateCoin(const BigInteger&) override {}
    void UpdateSkillRecoveryPrice(const BigInteger&, bool) override {}
    void OnItemOrCurrencyChanged() override {}
    void MarkArtifactChanged(bool) override {}
    void UpdateIAPPrice() override {}
};

// The kind can be changed while a test runs, which lets it switch modes by setting up the menu
// again. The costs are default values, as no test here depends on them.
struct LaneMode : IGameMode {
    GameModeType kind = GameModeType::Normal;
    GameModeType type() const override { return kind; }
    AcquisitionRouteType routeType() const override { return AcquisitionRouteType::Normal; }
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
};

// Each test starts with the two ad rows below in the shop table; several tests replace them before
// they set up the menu.
class ShopMenuFlowTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        ShopMaster ad;
        ad.shopId = 3000;
        ad.shopType = ShopType::Dia;
        ad.priceType = CurrencyType::Ads;
        ad.routeType = AcquisitionRouteType::NormalOrHard;
        // This row differs from the first in its id and route alone, so its absence in normal mode
        // is due to the route.
        ShopMaster hardOnly = ad;
        hardOnly.shopId = 3001;
        hardOnly.routeType = AcquisitionRouteType::Hard;
        master().shopTable.rows = {ad, hardOnly};
        root_.useCase = &useCases_;
        root_.world = &world_;
        world_.currentMode = &mode_;
        rewards_.Setup();
        useCases_.purchase.Setup(&root_);
        useCases_.recommendItem.Setup(&root_);
        useCases_.viewShopMenu.Setup(&root_);
        // The shop menu counts as unlocked from the start. Recommendations are refused without
        // this flag, as the test that switches it off shows.
        play().flag.SetOn(FlagType::UnlockMenuShop);
    }
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    // An index past the end throws from at(), while an unknown tab is created empty first, so it
    // ends in the same exception.
    RecordingRow& row(int tab, std::size_t i) { return *list_.tabs[tab].at(i); }

    RecordingList list_;
    // The slot is declared after list_ and so is destroyed before it, which keeps the registered
    // pointer valid for the slot's whole life.
    engine::ScopedService<IShopListUI> slot_{&list_};
    Main root_;
    UseCases useCases_;
    World world_;
    LaneMode mode_;
    RewardManager rewards_;
};

TEST_F(ShopMenuFlowTest, AnAdRowCoolsForThirtyMinutesOfRunningTime) {
    UseCase_ViewShopMenu& shop = useCases_.viewShopMenu;
    // An entry in this map means that the row is cooling, with the milliseconds elapsed so far. A
    // row that is ready has no entry.
    play().shopId2elapsedMillisecs[CryptoInt(3000)] = 0;  // just watched
    shop.SetupNewMode(&world_);
    ASSERT_EQ(list_.tabs[1].size(), 1u) << "the hard mode's row is not offered in the normal one";
    EXPECT_TRUE(row(1, 0).timeBar);
    EXPECT_FALSE(row(1, 0).interactable) << "no magic key: disabled while cooling";
    EXPECT_FALSE(row(1, 0).badge);

    // The closed panel: one long frame of a minute counts ten seconds in a ten-frame step.
    engine::Time::BeginFrame(60.0);
    shop.OnLowUpdate();
    // The frame lasted 60 seconds but counts as one second at most, and the closed panel's step
    // stands for ten frames: 10 times 1000 ms.
    EXPECT_EQ(static_cast<int32_t>(play().shopId2elapsedMillisecs[CryptoInt(3000)]), 10000);
    // The open panel: every frame, a second at most.
    list_.open = true;
    shop.OnLowUpdate();  // the closed panel's step does nothing while it is open
    EXPECT_EQ(static_cast<int32_t>(play().shopId2elapsedMillisecs[CryptoInt(3000)]), 10000);
    // Each open frame adds 1000 ms: 10,000 + 1789 × 1000 = 1,799,000, one second short of the
    // 1,800,000 that make up 30 minutes. The row must still be disabled here.
    for (int i = 0; i < 1789; ++i) shop.OnUpdate();
    EXPECT_FALSE(row(1, 0).interactable);
    EXPECT_EQ(row(1, 0).left, 1000);
    shop.OnUpdate();
    // The last second ends the cooldown, and the entry is erased and not left at its full value.
    EXPECT_FALSE(play().shopId2elapsedMillisecs.contains(CryptoInt(3000)));
    EXPECT_TRUE(row(1, 0).interactable);
    EXPECT_FALSE(row(1, 0).timeBar);
    EXPECT_TRUE(row(1, 0).badge) << "ready again: the ad badge";
    // The frame time is shared by the whole process, so the long frame is cleared for the tests
    // that follow.
    engine::Time::Reset();
}

TEST_F(ShopMenuFlowTest, AMagicKeyKeepsACoolingRowClickableAndTheDefenderHasNoTabs) {
    play().shopId2elapsedMillisecs[CryptoInt(3000)] = 0;
    play().magicKey = 1;
    useCases_.viewShopMenu.SetupNewMode(&world_);
    // The key changes what the row allows, not what it shows: the cooldown is still running and
    // its bar stays visible.
    EXPECT_TRUE(row(1, 0).timeBar);
    EXPECT_TRUE(row(1, 0).interactable);

    mode_.kind = GameModeType::Defender;
    useCases_.viewShopMenu.SetupNewMode(&world_);
    for (int tab = 0; tab < IShopListUI::kTabCount; ++tab) EXPECT_TRUE(list_.tabs[tab].empty());
    // The lookup of ad rows must be emptied together with the tabs, since the rows it was made
    // from no longer exist.
    EXPECT_TRUE(useCases_.viewShopMenu.shopId2adsRow.empty());
}

TEST_F(ShopMenuFlowTest, ASeasonalEntryBoughtToItsLimitIsRefusedUntilItsReset) {
    OneServerSeasonalShopItemData item;
    item.limit = 2;
    master().shopId2SeasonShopItem[402001] = item;
    ShopMaster entry;
    entry.shopId = 402001;
    entry.rewardType = RewardType::Diamond;
    auto& record = manager().Get<SeasonalShopData>(SaveRecordSlot::seasonalShopData);
    UseCase_ViewSeasonalShopMenu& seasonal = useCases_.viewSeasonalShopMenuMenu;
    // One purchase of two leaves room for another; at a count of 2 the limit is reached and the
    // entry is refused.
    record.seasonalShopId2BuyCount[CryptoInt(402001)] = 1;
    EXPECT_TRUE(seasonal.CanPurchase(entry));
    record.seasonalShopId2BuyCount[CryptoInt(402001)] = 2;
    EXPECT_FALSE(seasonal.CanPurchase(entry));
    record.SetNextResetTime(2, DateTime(2026, 6, 8));
    // The reset is due at the very moment it is set for, not just after it. It clears the count,
    // so the same entry can be bought again.
    EXPECT_TRUE(record.ResetBuyCount(DateTime(2026, 6, 8)));
    EXPECT_TRUE(seasonal.CanPurchase(entry));
}

TEST_F(ShopMenuFlowTest, WithoutServerTimeTheSeasonalHeaderSaysSoAndNoPerkEnds) {
    UseCase_ViewSeasonalShopMenu& seasonal = useCases_.viewSeasonalShopMenuMenu;
    // No server is installed in this test, so there is no time by which a shop could be seen to
    // publish. The list stays empty and the header explains why.
    seasonal.RecreateRows();
    EXPECT_TRUE(seasonal.currentShops.empty());
    EXPECT_EQ(seasonal.headerText, MasterText::Get("seasonal-shop-cannot-show"));

    play().flag.SetOn(FlagType::ShopRemoveAdsOneDay);
    // The end date is decades past, so the trial would surely end if any time were known. Without
    // server time it is kept, and the flag stays set.
    play().endRemoveAdsDate = DateTime(2001, 1, 1);
    useCases_.checkTrialItemEnd.main = &root_;
    EXPECT_FALSE(useCases_.checkTrialItemEnd.CheckAdsRemoveTrial1day());
    EXPECT_TRUE(play().flag.IsTrue(FlagType::ShopRemoveAdsOneDay));
}

TEST_F(ShopMenuFlowTest, TwoTrialsEndingTogetherNeedTwoChecksAndABoughtRemovalEndsSilently) {
    ScriptedServerManager server;
    // The manager keeps a pointer to this local server, so it is set back to null before the test
    // returns.
    Mgr::SetServer(&server);
    const DateTime now(2026, 6, 10, 12, 0, 0);
    server.SetServerTimeNow(now);
    play().flag.SetOn(FlagType::ShopRemoveAdsOneDay);
    // Half a day before noon is midnight of the same day, so both trials are already over at the
    // first check.
    play().endRemoveAdsDate = now.AddDays(-0.5);
    play().flag.SetOn(FlagType::GameSpeedUpOneDay);
    play().endGameSpeedUpDate = now.AddDays(-0.5);
    auto& config = manager().Get<ConfigData>(SaveRecordSlot::config);
    // The speed starts at Fast so that the fall back to Normal at the end of the trial can be
    // seen.
    config.currentSpeedType = GameSpeedType::Fast;
    UseCase_CheckTrialItemEnd& perks = useCases_.checkTrialItemEnd;
    perks.main = &root_;
    // The check may need some frames to complete, so the runtime is stepped up to five times. A
    // task that is still running is reported as a failure and gives false.
    const auto check = [&perks] {
        auto task = perks.CheckTrialEndAsync();
        for (int i = 0; i < 5 && !task.IsCompleted(); ++i) engine::Runtime::Step(0.016f);
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() && task.GetResult();
    };
    EXPECT_TRUE(check()) << "the ad trial ends and its offer is tried";
    EXPECT_TRUE(play().flag.IsFalse(FlagType::ShopRemoveAdsOneDay));
    EXPECT_TRUE(play().flag.IsTrue(FlagType::GameSpeedUpOneDay)) << "left to the next check";
    // The marker must be cleared after a check; the next call would otherwise risk being taken for
    // one that is still running.
    EXPECT_FALSE(perks.isChecking);
    EXPECT_TRUE(check());
    EXPECT_TRUE(play().flag.IsFalse(FlagType::GameSpeedUpOneDay));
    EXPECT_EQ(config.currentSpeedType, GameSpeedType::Normal);
    EXPECT_FALSE(check()) << "nothing left to end";

    // The bought removal ends without an offer, and the check goes on to the speed-up.
    play().flag.SetOn(FlagType::ShopRemoveAds);
    // An end equal to the current time already counts as reached.
    play().endRemoveAdsDate = now;
    // False means here that no offer was tried, not that nothing ended: the flag is off and the
    // date is cleared afterwards.
    EXPECT_FALSE(check());
    EXPECT_TRUE(play().flag.IsFalse(FlagType::ShopRemoveAds));
    EXPECT_EQ(play().endRemoveAdsDate, DateTime::MinValue);
    Mgr::SetServer(nullptr);
}

TEST_F(ShopMenuFlowTest, AOnceOnlyPackBoughtLeavesThePackTab) {
    ShopMaster pack;
    pack.shopId = 20;
    pack.shopType = ShopType::Pack;
    pack.isPack = true;
    pack.priceType = CurrencyType::Dia;
    pack.routeType = AcquisitionRouteType::NormalOrHard;
    ShopMaster consumable = pack;
    consumable.shopId = 21;
    consumable.isConsume = true;
    // The fixture's ad rows are replaced, so the pack tab holds exactly these two entries.
    master().shopTable.rows = {pack, consumable};
    UseCase_ViewShopMenu& shop = useCases_.viewShopMenu;
    shop.SetupNewMode(&world_);
    ASSERT_EQ(list_.tabs[0].size(), 2u);
    // The purchase is recorded before the menu is told of it, because the pack tab is rebuilt from
    // the player's record.
    play().OnPurchased(21);
    shop.OnPurchaseSuccess(master().shopTable.rows[1], {}, false);
    EXPECT_EQ(list_.tabs[0].size(), 2u) << "a consumable pack stays";
    play().OnPurchased(20);
    shop.OnPurchaseSuccess(master().shopTable.rows[0], {}, false);
    ASSERT_EQ(list_.tabs[0].size(), 1u);
    // The pack with id 20 is gone and the consumable one has moved up to the first place.
    EXPECT_EQ(row(0, 0).entry->shopId, 21);
}

// The popup keeps the ids and the header it was given last and counts how often it was shown, so a
// test can tell a refused offer from one that was opened but not seen.
struct RecordingPopup : IRecommendItemUI {
    std::vector<int32_t> shown;
    RecommendType header = RecommendType::None;
    int shows = 0;
    // False: nobody could answer it, so it was never on screen.
    bool seen = true;
    void Setup(const std::vector<RecommendedData>& records,
               std::function<void(const ShopMaster*)>) override {
        shown.clear();
        for (const RecommendedData& r : records) shown.push_back(r.master->shopId);
    }
    void UpdateRecommendType(RecommendType type) override { header = type; }
    // It returns without waiting, so a recommendation completes inside the call and the tests need
    // no frames to get its result.
    engine::Task<bool> ShowAsync() override {
        ++shows;
        co_return seen;
    }
    void Hide() override {}
    bool IsShown() const override { return false; }
    void UpdateTime() override {}
};

TEST_F(ShopMenuFlowTest, AShortageOfDiamondsOffersTheDiamondSaleAndMarksTheShortage) {
    ShopMaster sale;
    sale.shopId = 10;
    sale.priceType = CurrencyType::Ads;  // weight 1000
    sale.recommendType = RecommendType::SaleDia;
    // This entry has the same price type as the sale, so the recommend type is what keeps it out.
    // The light entry has the right type and is kept out by its weight.
    ShopMaster other = sale;
    other.shopId = 11;
    other.recommendType = RecommendType::AdsRemove;
    ShopMaster light = sale;
    light.shopId = 12;
    light.priceType = CurrencyType::Dia;  // weight 0: under the popup's threshold
    master().shopTable.rows = {light, other, sale};
    RecordingPopup popup;
    engine::ScopedService<IRecommendItemUI> popupSlot(&popup);
    UseCase_RecommendItem& recommend = useCases_.recommendItem;
    engine::RandomGenerator random(5);
    recommend.random = &random;
    ASSERT_TRUE(recommend.CanRecommend(RecommendType::InsufficientDia));
    auto task = recommend.RecommendAsync(RecommendType::InsufficientDia);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    // A shortage of diamonds looks for entries of the SaleDia type, and 10 is the one left after
    // both filters.
    EXPECT_EQ(popup.shown, (std::vector<int32_t>{10}));
    // The header carries the reason that was asked for, not the type of the entries found. The
    // daily mark follows the same rule, so SaleDia itself stays available.
    EXPECT_EQ(popup.header, RecommendType::InsufficientDia);
    EXPECT_FALSE(recommend.CanRecommend(RecommendType::InsufficientDia)) << "once a day";
    EXPECT_TRUE(recommend.CanRecommend(RecommendType::SaleDia)) << "the requested type is marked";

    // A popup nobody could see: the flow goes on as without one and the day's offer stays open.
    popup.seen = false;
    ASSERT_TRUE(recommend.CanRecommend(RecommendType::AdsRemove));
    auto unseen = recommend.RecommendAsync(RecommendType::AdsRemove);
    ASSERT_TRUE(unseen.IsCompleted());
    EXPECT_FALSE(unseen.GetResult());
    // The count rose from 1 to 2: the popup was opened for this offer and merely reported that
    // nobody saw it.
    EXPECT_EQ(popup.shows, 2);
    EXPECT_TRUE(recommend.CanRecommend(RecommendType::AdsRemove)) << "not marked when unseen";
    popup.seen = true;

    // The popup can be seen again and AdsRemove is not marked, so the locked menu is the one
    // reason left for a refusal.
    play().flag.SetOff(FlagType::UnlockMenuShop);
    EXPECT_FALSE(recommend.CanRecommend(RecommendType::AdsRemove)) << "the shop menu is locked";
    auto locked = recommend.RecommendAsync(RecommendType::AdsRemove);
    EXPECT_FALSE(locked.GetResult());
    // The count stays at 2, so a locked menu stops the offer before the popup is opened.
    EXPECT_EQ(popup.shows, 2);
}

TEST_F(ShopMenuFlowTest, ANoneRecommendationMayDrawTheDiscountAndThenShowsOnlyDiscounts) {
    ScriptedServerManager server;
    Mgr::SetServer(&server);
    server.SetServerTimeNow(DateTime(2026, 6, 10, 12, 0, 0));
    ShopMaster discounted;
    discounted.shopId = 10;
    discounted.priceType = CurrencyType::Ads;
    discounted.recommendType = RecommendType::SaleDia;
    // Both entries have the same type and weight, and differ in that the backend discounts entry
    // 10.
    ShopMaster plain = discounted;
    plain.shopId = 11;
    master().shopTable.rows = {discounted, plain};
    auto backend = std::make_shared<ServerShopData>();
    OneServerShopData offer;
    offer.shopId = 10;
    offer.isDiscount = true;
    // The offer has a start but no end date, and it still counts as publishing on 10 June.
    offer.startDate = "2026-06-01T00:00:00";
    backend->shopItems = {offer};
    useCases_.purchase.serverShopData = backend;
    RecordingPopup popup;
    engine::ScopedService<IRecommendItemUI> popupSlot(&popup);
    std::map<RecommendType, std::vector<int32_t>> shownByReason;
    // The reason is drawn at random, so sixteen seeds are tried to meet both outcomes. Every round
    // must succeed, which also shows that a None request is not limited to once a day.
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        engine::RandomGenerator random(seed);
        useCases_.recommendItem.random = &random;
        auto task = useCases_.recommendItem.RecommendAsync(RecommendType::None);
        ASSERT_TRUE(task.IsCompleted() && task.GetResult());
        // The popup's header tells which reason was drawn, and the ids shown are stored under it.
        shownByReason[popup.header] = popup.shown;
    }
    // A reason that was never drawn would give an empty list here, so the comparison also proves
    // that it came up. The discount shows entry 10 alone, while the diamond sale shows both
    // entries.
    EXPECT_EQ(shownByReason[RecommendType::Discount], (std::vector<int32_t>{10}));
    EXPECT_EQ(shownByReason[RecommendType::SaleDia], (std::vector<int32_t>{10, 11}));
    useCases_.purchase.serverShopData = nullptr;
    Mgr::SetServer(nullptr);
}

}  // namespace
}  // namespace solvane
