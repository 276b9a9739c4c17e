// The gift box's rules: concurrent fetches share one backend call, store products already in the
// inventory at the first fetch are never granted, a gift this client cannot honour is dropped
// with a reason, the kinds grant what they hold, a second tap during a receipt and a failed claim
// change nothing, the badge follows the list; and a store product cut by a kill anywhere in its
// receipt is granted exactly once.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/Main.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/GiftScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/usecases/UseCase_ReceiveGift.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "items/RewardManager.h"
#include "masterdata/RewardTables.h"
#include "modes/IGameMode.h"
#include "platform/SaveFile.h"
#include "save/FakeServer.h"
#include "save/OnePlayData.h"
#include "save/PaymentData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"

namespace solvane {
namespace gift_test {

constexpr int32_t kCoin = 100000000;
constexpr int32_t kGem = 101000000;
constexpr int32_t kDia = 102000000;

// Supplies the run record that the flows reach through the world's current mode. The two cost
// overrides return empty costs, as no gift test buys a quest or a power-up.
class GiftMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    OnePlayData* one() const override { return run; }
    OnePlayData* run = nullptr;
};

// The backend's gift calls: a fetch answers `fetchCode` with `gifts` after `delayFrames`, a claim
// answers `claimCode`.
class GiftServer : public FakeServer {
public:
    bool isLoggedIn() const override { return loggedIn; }
    engine::Task<std::pair<int32_t, std::optional<std::vector<SolvaneGift>>>> FetchUserGiftsAsync()
        override {
        // Counted before the first suspension, so a fetch that is still waiting already shows up
        // in the count.
        ++fetchCalls;
        // With delayFrames at 0 the loop never suspends and the answer is ready without a frame. A
        // test that needs two calls to overlap has to raise it first.
        for (int i = 0; i < delayFrames; ++i) co_await engine::Tasks::DelayFrame(1);
        // The gifts go out together with a failing code too, so a test that sets fetchCode to 1123
        // shows that the code decides, not the presence of a list. The list is read after the
        // delay, as it stands at that moment.
        co_return std::pair<int32_t, std::optional<std::vector<SolvaneGift>>>{fetchCode, gifts};
    }
    engine::Task<std::pair<int32_t, std::optional<nlohmann::json>>> ReceiveGiftAsync(
        std::string itemId) override {
        // Recorded on arrival, so claims also holds those that are answered with a failure. An
        // empty vector therefore means that the backend was not asked at all.
        claims.push_back(itemId);
        for (int i = 0; i < delayFrames; ++i) co_await engine::Tasks::DelayFrame(1);
        co_return std::pair<int32_t, std::optional<nlohmann::json>>{claimCode, nlohmann::json{}};
    }
    bool loggedIn = true;
    int fetchCalls = 0;
    int fetchCode = 0;
    int claimCode = 0;
    int delayFrames = 0;
    std::vector<SolvaneGift> gifts;
    std::vector<std::string> claims;
};

struct RecordingBox : IGiftBoxUI {
    void SetOnRecieve(std::function<void(const SolvaneGift&, IGiftRowUI*)> callback) override {
        onReceive = std::move(callback);
    }
    void UpdateUI(const std::vector<SolvaneGift>& list) override {
        // Each update replaces the rows, so they mirror the last list shown and not a history.
        rows.clear();
        for (const SolvaneGift& gift : list) rows.push_back(gift.itemInstanceId);
    }
    void Show() override { ++shows; }
    void CheckRestGift(IGiftRowUI*) override { ++removed; }
    std::function<void(const SolvaneGift&, IGiftRowUI*)> onReceive;
    std::vector<std::string> rows;
    int shows = 0;
    int removed = 0;
};

struct RecordingPopup : IRewardGetUI {
    // Clearing on every opening makes rewards hold the last receipt only, while shows keeps
    // counting across receipts.
    void ClearUI() override { rewards.clear(); }
    void AddReward(int32_t rewardId, const BigInteger& value) override {
        // Narrowed to a whole number so that the tests can compare pairs exactly; a fraction would
        // be cut off here.
        rewards.emplace_back(rewardId, static_cast<int64_t>(value.Value()));
    }
    void SetRewardMsg(const std::string&) override {}
    void Show() override { ++shows; }
    // Stays false even after Show, so a flow that asks for an open popup finds none and is not
    // held up by it.
    bool IsShown() const override { return false; }
    std::vector<std::pair<int32_t, int64_t>> rewards;
    int shows = 0;
};

// The item id differs from the instance id on purpose: lists and the record of granted store
// products are checked by instance, claims by item id, so a mix-up of the two shows. The meaning
// of id depends on the type: a shop id for Shop and IAPItem, an event reward id for Event.
SolvaneGift Gift(GiftType type, int32_t id, const std::string& instance) {
    SolvaneGift gift;
    gift.itemId = "item." + instance;
    gift.itemInstanceId = instance;
    gift.giftType = type;
    gift.id = id;
    return gift;
}

// Runs the gift flow against real save records, with the backend, the box and the popup replaced
// by recorders. SetUp fills the tables before the game start, and Wire then connects the flows.
// Tests change server_ first and look at the records and recorders afterwards.
class GiftTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        gem_.rewardId = kGem;
        coin_.rewardId = kCoin;
        ShopMaster pack;
        pack.shopId = 10;
        pack.isPack = true;
        pack.priceType = CurrencyType::Money;
        pack.purchaseItemId = "solvane.pack.10";
        pack.packContents = {PackContent{10, kGem, 100, 20}, PackContent{10, kCoin, 5, 0}};
        ShopMaster dia;
        dia.shopId = 11;
        dia.rewardType = RewardType::Diamond;
        dia.rewardId = kDia;
        dia.value = 100;
        dia.priceType = CurrencyType::Money;
        dia.purchaseItemId = "solvane.dia.100";
        master().shopTable.rows = {pack, dia};
        RankingReward ranks;
        ranks.eventId = 1;
        ranks.eventRewardId = 1000;
        // Rewards and values are paired by position. The -1 in the middle stands for no reward, so
        // its 8 must be skipped without shifting the 9 away from the diamonds.
        ranks.rewardIds = {kGem, -1, kDia};
        ranks.values = {7, 8, 9};
        master().gameEventTable.rows[1].rankingRewards = {ranks};
        // The rows have to be in place before Load and the game start, and the flows are wired
        // last, when the save records exist.
        master().Load();
        manager().OnGameStart();
        Wire();
    }
    // Kept apart from SetUp because the kill test's child calls it again after its own restart, to
    // connect the flows to the newly loaded records.
    void Wire() {
        run_.Validate();
        mode_.run = &run_;
        world_.currentMode = &mode_;
        root_.world = &world_;
        root_.useCase = &useCases_;
        rewards_.Setup();
        useCases_.receiveReward.Setup(&root_);
        useCases_.purchase.Setup(&root_);
        gift().Setup(&root_);
    }
    UseCase_ReceiveGift& gift() { return useCases_.receiveGift; }
    // Looked up on each call, so after a Restart it reads the record loaded then and not an
    // earlier one.
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    int badge() { return useCases_.option.badgedGiftNumber; }
    // Drives a task to its answer by stepping frames. It gives up after 60 of them, reports a
    // failure and returns a default value, so a task that never answers fails the test instead of
    // hanging it.
    template <class T>
    T Await(engine::Task<T> task) {
        std::optional<T> out;
        // The task and the result slot are parameters and not captures: parameters are kept in the
        // coroutine frame, while captures would live in the lambda object. The slot is a reference
        // to the local above, which outlives the loop.
        auto run = [](engine::Task<T> t, std::optional<T>& o) -> engine::Task<> { o = co_await t; };
        engine::Task<> runner = run(std::move(task), out);
        for (int i = 0; i < 60 && !out; ++i) engine::Runtime::Step(1.0f / 60.0f);
        EXPECT_TRUE(out) << "no answer";
        return out.value_or(T{});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0f / 60.0f);
    }
    // The id is -1 because this kind carries its rewards itself and needs no table row. The
    // rewards point at the fixture's own currency rows, so such a gift must not outlive the
    // fixture.
    SolvaneGift RewardGift(const std::string& instance) {
        SolvaneGift g = Gift(GiftType::Reward, -1, instance);
        g.reward = GiftRewards{{&gem_, 30}, {&coin_, 40}};
        return g;
    }
    // Fetches and receives one listed gift by its instance id.
    void Receive(const std::string& instance) {
        // The list must already be there from an earlier CreateGiftBoxAsync. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_TRUE(gift().serverGifts);
        for (const SolvaneGift& g : *gift().serverGifts)
            if (g.itemInstanceId == instance) {
                // A receipt removes its row from serverGifts, which would leave the loop's
                // reference dangling, so the gift is copied first. For the same reason the helper
                // returns at once and does not continue the loop.
                const SolvaneGift copy = g;
                auto receipt = gift().ReceiveGiftAsync(copy, nullptr);
                Frames(3);
                return;
            }
        FAIL() << instance << " is not listed";
    }

    CurrencyMaster gem_, coin_;
    OnePlayData run_;
    GiftMode mode_;
    World world_;
    Main root_;
    UseCases useCases_;
    RewardManager rewards_;
    GiftServer server_;
    RecordingBox box_;
    engine::ScopedService<IGiftBoxUI> boxSlot_{&box_};
    RecordingPopup popup_;
    engine::ScopedService<IRewardGetUI> popupSlot_{&popup_};
};

TEST_F(GiftTest, ConcurrentFetchesShareOneCallAndTheWaiterSeesTheOutcome) {
    struct Case {
        const char* name;
        int code;
        bool expected;
        int badge;
    };
    // The badge starts at 5 in both cases, so 1 shows the count of the list and 0 shows a reset,
    // and neither can be a value left untouched.
    for (const Case c : {Case{"success", 0, true, 1}, Case{"failure: badge 0", 1123, false, 0}}) {
        SCOPED_TRACE(c.name);
        server_.fetchCode = c.code;
        server_.fetchCalls = 0;
        // Two frames of delay keep the first fetch open while the second one starts. Without them
        // the first would be over by then and there would be nothing to share.
        server_.delayFrames = 2;
        server_.gifts = {RewardGift("r1")};
        useCases_.option.badgedGiftNumber = 5;
        auto first = gift().CreateGiftBoxAsync();
        auto second = gift().CreateGiftBoxAsync();
        // The waiter is awaited before the caller that owns the fetch, so it has to finish by
        // itself and with the same outcome.
        const bool waited = Await(std::move(second));
        EXPECT_EQ(Await(std::move(first)), c.expected);
        EXPECT_EQ(waited, c.expected);
        EXPECT_EQ(server_.fetchCalls, 1);
        EXPECT_EQ(badge(), c.badge);
        // The success case leaves a list behind, so the failure case also proves that an old list
        // is discarded and not kept.
        EXPECT_EQ(gift().serverGifts.has_value(), c.expected);
        EXPECT_FALSE(gift().isFetching);
    }
    // Offline: no call, an empty list, the badge left as it was.
    server_.loggedIn = false;
    server_.fetchCalls = 0;
    EXPECT_FALSE(Await(gift().CreateGiftBoxAsync()));
    EXPECT_EQ(server_.fetchCalls, 0);
    // Here the list exists and is empty, whereas a failed fetch leaves none at all. The badge of 0
    // comes from the failure case just before.
    ASSERT_TRUE(gift().serverGifts);
    EXPECT_TRUE(gift().serverGifts->empty());
    EXPECT_EQ(badge(), 0);
}

TEST_F(GiftTest, TheFetchCorrectsStoreProductsMarksPurchasesAndDropsWhatCannotBeHonoured) {
    engine::LogCapture log;
    // The first-fetch flag is still off here, so this store product counts as one the player
    // already has: it is recorded as granted instead of being listed.
    server_.gifts = {Gift(GiftType::IAPItem, 11, "iap-old")};
    ASSERT_TRUE(Await(gift().CreateGiftBoxAsync()));
    EXPECT_TRUE(gift().serverGifts->empty()) << "already in the inventory at the first fetch";
    EXPECT_TRUE(play().flag.IsTrue(FlagType::CorrectIAPItem));
    EXPECT_TRUE(play().IsPurchased(11)) << "marked bought before it is received";
    EXPECT_FALSE(log.Contains("不正な Gift を除外"))
        << "a granted store product is dropped silently";

    // The reward is present but has no entries, a different case from a gift without that field.
    SolvaneGift emptyReward = Gift(GiftType::Reward, -1, "empty");
    emptyReward.reward = GiftRewards{};
    // Eight gifts go in: three are listed, four are dropped with a logged reason, and iap-old goes
    // silently. Both iap gifts name shop row 11, so only the instance id can tell the granted one
    // from the new one.
    server_.gifts = {RewardGift("r1"),
                     Gift(GiftType::IAPItem, 11, "iap-old"),
                     Gift(GiftType::IAPItem, 11, "iap-new"),
                     Gift(GiftType::Shop, 999, "no-shop"),
                     Gift(GiftType::Event, 4242, "no-rank"),
                     emptyReward,
                     Gift(GiftType::None, 0, "none"),
                     Gift(GiftType::Shop, 10, "pack")};
    ASSERT_TRUE(Await(gift().CreateGiftBoxAsync()));
    std::vector<std::string> listed;
    for (const SolvaneGift& g : *gift().serverGifts) listed.push_back(g.itemInstanceId);
    EXPECT_EQ(listed, (std::vector<std::string>{"r1", "iap-new", "pack"}));
    EXPECT_EQ(badge(), 3);
    for (const char* reason :
         {"GiftType.Shop の shopId に対応する ShopMaster が見つかりません.",
          "GiftType.Event の eventRewardId に対応する RankingReward が見つかりません.",
          "GiftType.Reward は最低１つ以上の reward が必要.", "不正な GiftType: None"})
        EXPECT_TRUE(log.Contains(std::string("不正な Gift を除外: ") + reason)) << reason;
}

TEST_F(GiftTest, EachKindGrantsWhatItHoldsAndTheLastGiftEmptiesTheBadge) {
    server_.gifts = {RewardGift("r1"), Gift(GiftType::Shop, 10, "pack"),
                     Gift(GiftType::Event, 1000, "rank")};
    play().flag.SetOn(FlagType::CorrectIAPItem);
    ASSERT_TRUE(Await(gift().CreateGiftBoxAsync()));
    ASSERT_EQ(badge(), 3);

    // Each Receive takes its row out of the list, so the badge falls from 3 to 0 without another
    // fetch.
    Receive("r1");
    EXPECT_EQ(popup_.rewards, (std::vector<std::pair<int32_t, int64_t>>{{kGem, 30}, {kCoin, 40}}))
        << "both rewards, in catalogue order";
    EXPECT_EQ(badge(), 2);
    Receive("pack");
    EXPECT_EQ(popup_.rewards, (std::vector<std::pair<int32_t, int64_t>>{{kGem, 120}, {kCoin, 5}}));
    Receive("rank");
    EXPECT_EQ(popup_.rewards, (std::vector<std::pair<int32_t, int64_t>>{{kGem, 7}, {kDia, 9}}))
        << "a -1 position grants nothing";
    // The popup shows one receipt at a time but the balance adds up: 30 from the reward gift, 120
    // from the pack and 7 from the ranking make 157.
    EXPECT_EQ(play().gem.Value(), 30 + 120 + 7);
    EXPECT_EQ(play().dia.Value(), 9);
    EXPECT_EQ(badge(), 0);
    EXPECT_TRUE(gift().serverGifts->empty());
    EXPECT_EQ(box_.removed, 3);
    EXPECT_EQ(popup_.shows, 3);
    EXPECT_EQ(server_.claims, (std::vector<std::string>{"item.r1", "item.pack", "item.rank"}));
}

TEST_F(GiftTest, ATapDuringAReceiptIsIgnoredAndAFailedClaimKeepsTheGift) {
    server_.gifts = {RewardGift("r1"), RewardGift("r2")};
    play().flag.SetOn(FlagType::CorrectIAPItem);
    ASSERT_TRUE(Await(gift().CreateGiftBoxAsync()));
    // Raised only after the fetch, so that the first claim is still waiting when the second tap
    // arrives.
    server_.delayFrames = 3;
    // A copy, because the first receipt shortens serverGifts; listed[1] is needed again for the
    // failing claim further down.
    const std::vector<SolvaneGift> listed = *gift().serverGifts;
    auto first = gift().ReceiveGiftAsync(listed[0], nullptr);
    auto second = gift().ReceiveGiftAsync(listed[1], nullptr);
    Frames(6);
    // Six frames outlast the three-frame claim, so the second tap was dropped and not merely put
    // off until the first was done.
    EXPECT_EQ(server_.claims, std::vector<std::string>{"item.r1"});
    EXPECT_EQ(play().gem.Value(), 30);
    EXPECT_EQ(badge(), 1);

    engine::LogCapture log;
    server_.claimCode = 1123;
    auto failed = gift().ReceiveGiftAsync(listed[1], nullptr);
    Frames(6);
    EXPECT_TRUE(log.Contains("ギフトの受け取りに失敗しました"));
    EXPECT_EQ(gift().serverGifts->size(), 1u) << "the row stays for another try";
    EXPECT_EQ(badge(), 1);
    EXPECT_EQ(play().gem.Value(), 30);
    // Both the flag and the input lock must be released on failure too, or later taps would be
    // ignored. The lock is checked only if a UI manager exists.
    EXPECT_FALSE(gift().isReceiving);
    EXPECT_FALSE(Mgr::UIOrNull() && Mgr::UIOrNull()->isEventSystemLocked());
}

TEST_F(GiftTest, AStoreProductClosesItsProcessingLogWithoutABackendClaim) {
    // With the flag off, the fetch below would treat iap-1 as already granted and there would be
    // nothing to receive.
    play().flag.SetOn(FlagType::CorrectIAPItem);
    PaymentData& payment = manager().Get<PaymentData>(SaveRecordSlot::payment);
    // The log entry uses the purchase id of shop row 11, which is how the receipt can find it and
    // move it from Validated to Received.
    payment.AddPurchaseLog(11, "solvane.dia.100", DateTime(2026, 5, 1, 0, 0, 0));
    payment.TryChangePurchaseState("solvane.dia.100", PurchaseLogState::Validated, nullptr);
    server_.gifts = {Gift(GiftType::IAPItem, 11, "iap-1")};
    ASSERT_TRUE(Await(gift().CreateGiftBoxAsync()));
    Receive("iap-1");
    EXPECT_TRUE(server_.claims.empty());
    EXPECT_EQ(play().dia.Value(), 100);
    EXPECT_TRUE(play().flag.ContainsIAPItemId("iap-1"));
    ASSERT_FALSE(payment.Histories().empty());
    EXPECT_EQ(payment.Histories().back().state, PurchaseLogState::Received);
    EXPECT_EQ(static_cast<int32_t>(payment.Histories().back().resultCode), 100000);
    // The fake backend still returns iap-1, since no claim removed it. Only the instance id stored
    // in the play record keeps it out of the list.
    ASSERT_TRUE(Await(gift().CreateGiftBoxAsync()));
    EXPECT_TRUE(gift().serverGifts->empty()) << "granted once, never listed again";
}

// A process killed at each write of a store product's receipt in turn: after the restart the
// diamonds and the recorded instance id are both there or both not, so the next fetch offers it
// again exactly when it was not granted.
TEST_F(GiftTest, AStoreProductCutByAKillIsGrantedExactlyOnce) {
    engine::LogCapture quiet;
    play().flag.SetOn(FlagType::CorrectIAPItem);
    // The flag is saved before the snapshot, so every round starts from the same bytes with the
    // first-fetch correction already done.
    manager().SaveAll(false);
    const auto base = Snapshot();
    bool finished = false;
    int kills = 0;
    // killAt is the hook call at which the child dies. If a receipt makes N calls, rounds 1 to N
    // are killed and round N + 1 runs through and ends the loop; 200 only bounds it.
    for (int killAt = 1; !finished && killAt < 200; ++killAt) {
        // Everything is deleted before the base is written back, because a killed child may leave
        // files that the snapshot does not contain.
        for (const auto& name : Files()) std::filesystem::remove_all(PathOf(name));
        for (const auto& [name, bytes] : base) Write(name, bytes);
        // The kill must hit a process of its own: the child shares the files on disk with the test
        // but not its memory, so the parent can look at what was left.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Restart();
            manager().OnGameStart();
            Wire();
            int calls = 0;
            // Installed after the start and the wiring, so that only the receipt's own writes are
            // counted.
            platform::SaveFile::SetTestHook(
                [&calls, killAt](platform::SaveFileStage, const std::string&) {
                    if (++calls == killAt) ::raise(SIGKILL);
                });
            // No frame is stepped, so the grant has to be written within this call. _exit then
            // ends the child without running the rest of the test or any exit handlers.
            auto receipt = gift().ReceiveGiftAsync(Gift(GiftType::IAPItem, 11, "iap-k"), nullptr);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A child may end in two ways only, a normal exit with 0 or the planned SIGKILL. Another
        // exit code or signal is a real fault and stops the test.
        ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));
        kills += finished ? 0 : 1;
        Restart();
        ASSERT_NO_THROW(manager().OnGameStart());
        const double dia = play().dia.Value();
        const bool recorded = play().flag.ContainsIAPItemId("iap-k");
        // The diamonds and the instance id must reach the disk as one step. Diamonds alone would
        // be granted again by the next fetch, and the id alone would lose them.
        EXPECT_TRUE((dia == 0 && !recorded) || (dia == 100 && recorded))
            << "killed at write " << killAt << ": " << dia << " diamonds, recorded " << recorded;
        if (finished) {
            EXPECT_TRUE(recorded);
        }
    }
    EXPECT_TRUE(finished);
    // Guards against an empty pass: if the hook never fired, the first child would finish and
    // nothing would have been tested.
    EXPECT_GT(kills, 1);
}

}  // namespace gift_test
}  // namespace solvane
