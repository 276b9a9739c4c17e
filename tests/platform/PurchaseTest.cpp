// The purchase result codes and the store purchase manager over the test store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>

#include "../engine/TaskTestSupport.h"
#include "engine/Service.h"
#include "platform/PurchaseCode.h"
#include "platform/RewardAdUnit.h"
#include "platform/VendorManagers.h"

namespace {

using platform::IAPManager;
using platform::InAppPurchaseResult;
using platform::TarvoPurchaseCode;
using platform::TestStore;

// Pins which codes may be compared by address. From(4) hands out the same object each time, which
// is why later tests can check a result's code against &TarvoPurchaseCode::From(4). From(100000)
// equals Success() by value but is a separate object, so a pointer comparison would call the two
// different.
TEST(PurchaseCodeTest, StoreReasonsAreSharedAndCodesCompareByValue) {
    EXPECT_EQ(TarvoPurchaseCode::Success().ToString(), "Success");
    const TarvoPurchaseCode& cancelled = TarvoPurchaseCode::From(4);
    EXPECT_EQ(cancelled.ToString(), "UserCancelled");
    EXPECT_EQ(&TarvoPurchaseCode::From(4), &cancelled);
    EXPECT_TRUE(InAppPurchaseResult(4).IsCancelled());
    EXPECT_FALSE(InAppPurchaseResult(5).IsCancelled());

    // The game's own value through From is an object of its own, named by its number.
    const TarvoPurchaseCode& made = TarvoPurchaseCode::From(100000);
    EXPECT_NE(&made, &TarvoPurchaseCode::Success());
    EXPECT_EQ(made.ToString(), "100000");
    EXPECT_TRUE(made == TarvoPurchaseCode::Success());
    // SameCode looks at the values behind the pointers and accepts null: two nulls are the same
    // code, a null and a real code are not. A result whose code may be null can therefore be
    // compared without a check beforehand.
    EXPECT_TRUE(platform::SameCode(&made, &TarvoPurchaseCode::Success()));
    EXPECT_TRUE(platform::SameCode(nullptr, nullptr));
    EXPECT_FALSE(platform::SameCode(&made, nullptr));
    EXPECT_EQ(static_cast<std::int32_t>(TarvoPurchaseCode::NotPrepared()), 100105);
    EXPECT_EQ(TarvoPurchaseCode::From(42).ToString(), "42");

    // A failed delivery is neither a success nor a cancellation, yet paymentSuccess stays true.
    // Code that looks only at IsSuccess() cannot tell a paid but undelivered purchase from one
    // that took no money.
    const InAppPurchaseResult delivery =
        InAppPurchaseResult::DeliveryFailed(TarvoPurchaseCode::HasNotReceipt(), nullptr);
    EXPECT_FALSE(delivery.IsSuccess());
    EXPECT_FALSE(delivery.IsCancelled());
    EXPECT_TRUE(delivery.paymentSuccess);
    EXPECT_TRUE(InAppPurchaseResult::Success(nullptr).IsSuccess());
}

// Time moves only through Frame and FramesUntilDone, so waits of ten or thirty seconds are counted
// in frames of 0.1. The switches and counters below belong to the fixture, not to a manager: every
// manager passed to Configure reads the same loggedIn, backendSilent and soldOut and adds to the
// same granted and checks.
class StoreTest : public engine::testing::TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        std::random_device rd;
        // Two random numbers in the name keep test runs at the same time out of each other's
        // files. The folder is only named here, not created.
        folder_ = std::filesystem::temp_directory_path() /
                  ("solvane-store-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        Configure(iap_);
    }
    void TearDown() override {
        TaskTest::TearDown();
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        std::filesystem::remove_all(folder_, ec);
    }
    // Wires a manager to this fixture. Calling it for a second manager points that one at the same
    // transaction file, which is how the tests stand in for a restart of the game. The callbacks
    // keep a reference to iap, so the manager must not be moved or destroyed while they can still
    // run.
    void Configure(IAPManager& iap) {
        iap.store.file = folder_ / "store-transactions.json";
        // The same key for every configured manager, so a receipt signed under one manager still
        // passes Check under the next one reading the file.
        iap.store.receiptKey = std::string(64, 'a');
        // The file leaves out "solo.sale", "gone" and "gone.sale", which the catalogue below does
        // name. That gives the price tests a product without a sale price and one the store does
        // not know at all.
        const nlohmann::json products = {
            {"products",
             {{{"id", "gem"}, {"priceText", "¥1000"}, {"price", "1000"}, {"currency", "JPY"}},
              {{"id", "gem.sale"}, {"priceText", "¥700"}, {"price", "700"}, {"currency", "JPY"}},
              {{"id", "pack"}, {"priceText", "¥400"}, {"price", "400"}, {"currency", "JPY"}},
              {{"id", "pack.sale"}, {"priceText", "¥250"}, {"price", "250"}, {"currency", "JPY"}},
              {{"id", "box"}, {"priceText", "¥400"}, {"price", "400"}, {"currency", "JPY"}},
              {{"id", "box.sale"}, {"priceText", "¥350"}, {"price", "350"}, {"currency", "JPY"}},
              {{"id", "solo"}, {"priceText", "$1.99"}, {"price", "1.99"}, {"currency", "USD"}}}}};
        iap.store.LoadProducts(&products);
        // Read at the time of the call, so a test can change loggedIn after Configure and the
        // manager sees the new value.
        iap.isLoggedIn = [this] { return loggedIn; };
        iap.catalogue = [] {
            return std::vector<std::string>{"gem",  "gem.sale", "pack", "pack.sale",
                                            "box",  "box.sale", "solo", "solo.sale",
                                            "gone", "gone.sale"};
        };
        // Maps a normal product and its sale variant to one shop entry. "gem.sale" has 8
        // characters, loses the last 5 and becomes "gem", entry 1. The size check leaves a bare
        // ".sale" as it is, and an id such as "gone" has no entry.
        iap.shopEntryOf = [](const std::string& id) -> std::optional<std::int32_t> {
            std::string base = id;
            if (base.size() > 5 && base.ends_with(".sale")) base.resize(base.size() - 5);
            if (base == "gem") return 1;
            if (base == "pack") return 2;
            if (base == "box") return 3;
            if (base == "solo") return 4;
            return std::nullopt;
        };
        // Entries run from 1 to 4, so the default soldOut of -1 blocks none of them.
        iap.canPurchase = [this](std::int32_t shopId) { return shopId != soldOut; };
        // The backend's check stands in as the receipt's own signature check.
        iap.checkReceipt = [this, &iap](platform::StoreProduct p) {
            return Check(std::move(p), &iap);
        };
        // Plays the game's part: it records the grant, then confirms the product. Confirming is
        // what ends the pending state; a payment that does not get this far is delivered again at
        // the next start.
        iap.onPurchaseCompleted.push_back(
            [this, &iap](const platform::StoreProduct& p, std::int32_t shopId) {
                granted.push_back(shopId);
                iap.ConfirmPendingProduct(p);
            });
    }
    // Takes the product by value, so the coroutine owns its copy and does not depend on the
    // caller's object. The expected receipt is signed over the transaction id and the product id,
    // so a receipt moved to another transaction or product is refused.
    engine::Task<IAPManager::ReceiptVerdict> Check(platform::StoreProduct p, IAPManager* iap) {
        // Counted before the silent branch, so a question left without an answer counts too.
        ++checks;
        if (backendSilent) co_return IAPManager::ReceiptVerdict::NoAnswer;
        co_return p.receipt == TestStore::SignReceipt(iap->store.receiptKey, p.transactionId, p.id)
            ? IAPManager::ReceiptVerdict::Valid
            : IAPManager::ReceiptVerdict::Refused;
    }
    // Initialises and waits out the ten seconds before purchases open.
    void Prepare(IAPManager& iap) {
        // InitializeAsync finishes before purchases open, so the state is checked only after
        // another 120 frames of 0.1, which is 12 seconds and clears the ten with some margin. A
        // failed ASSERT here leaves only this helper; the calling test goes on.
        auto init = iap.InitializeAsync();
        ASSERT_GT(FramesUntilDone(init, 0.1, 0.1, 100), 0);
        ASSERT_TRUE(init.GetResult().success);
        for (int i = 0; i < 120; ++i) Frame(0.1, 0.1);
        ASSERT_EQ(iap.state(), IAPManager::State::Prepared);
    }
    // Runs one purchase to its end. The scripted answer is handed over before the purchase starts;
    // nullopt is for purchases expected to end without the store being asked. A purchase that does
    // not finish fails the EXPECT and yields a default result, so GetResult is not called on an
    // unfinished task.
    InAppPurchaseResult Buy(IAPManager& iap, const std::string& id,
                            std::optional<TestStore::PurchaseAnswer> answer) {
        if (answer) iap.store.Answer(*answer);
        auto purchase = iap.PurchaseAsync(0, id);
        EXPECT_GT(FramesUntilDone(purchase, 0.1, 0.1, 100), 0);
        return purchase.IsCompleted() ? purchase.GetResult() : InAppPurchaseResult();
    }

    std::filesystem::path folder_;
    IAPManager iap_;
    bool loggedIn = true;
    bool backendSilent = false;
    std::int32_t soldOut = -1;
    int checks = 0;
    // Shop entries in the order they were granted, by whichever manager granted them.
    std::vector<std::int32_t> granted;
};

TEST_F(StoreTest, PricesAndDiscountsFollowTheProductFile) {
    // Before the store has opened, a price is a placeholder text and a discount is 0, so both can
    // be asked for at any time.
    EXPECT_EQ(iap_.GetLocalizedPrice("gem"), "Connecting...");
    EXPECT_EQ(iap_.GetDiscountPercent("gem"), 0);
    Prepare(iap_);
    EXPECT_EQ(iap_.GetLocalizedPrice("gem"), "¥1000");
    EXPECT_EQ(iap_.GetLocalizedSalePrice("pack"), "¥250");
    // "gone" is in the catalogue but not in the product file; "never-registered" is in neither.
    // Both read the same to the player.
    EXPECT_EQ(iap_.GetLocalizedPrice("gone"), "Unavailable");
    EXPECT_EQ(iap_.GetLocalizedPrice("never-registered"), "Unavailable");
    // Exact halves go to the even number. The pack drops from 400 to 250, 37.5 percent, shown as
    // 38; the box drops from 400 to 350, 12.5 percent, shown as 12. Rounding halves up would give
    // 13 for the box. Without a sale product or a known price the discount is 0.
    const struct {
        const char* id;
        int percent;
    } cases[] = {{"gem", 30}, {"pack", 38}, {"box", 12}, {"solo", 0}, {"gone", 0}};
    for (const auto& c : cases) EXPECT_EQ(iap_.GetDiscountPercent(c.id), c.percent) << c.id;
}

TEST_F(StoreTest, PurchaseOutcomesByAnswerAndState) {
    using Kind = TestStore::AnswerKind;
    // Within the ten seconds after the store opened purchases are not prepared.
    auto init = iap_.InitializeAsync();
    ASSERT_GT(FramesUntilDone(init, 0.1, 0.1, 100), 0);
    // The refusal is there at once: GetResult is read without a frame in between.
    EXPECT_EQ(iap_.PurchaseAsync(0, "gem").GetResult().code, &TarvoPurchaseCode::NotPrepared());
    for (int i = 0; i < 120; ++i) Frame(0.1, 0.1);

    // Each row gives the store's answer and what the result must say about code, payment and
    // delivery. Later counts as unpaid here, since the money comes only with a later delivery. The
    // unknown and the empty id end with ProductNotFound and need no answer.
    const struct {
        const char* id;
        std::optional<TestStore::PurchaseAnswer> answer;
        const TarvoPurchaseCode* code;
        bool paid;
        bool delivered;
    } cases[] = {
        {"gem", TestStore::PurchaseAnswer{Kind::Buy, 0}, &TarvoPurchaseCode::Success(), true, true},
        {"gem.sale", TestStore::PurchaseAnswer{Kind::Buy, 0}, &TarvoPurchaseCode::Success(), true,
         true},
        {"gem", TestStore::PurchaseAnswer{Kind::Cancel, 0}, &TarvoPurchaseCode::From(4), false,
         false},
        {"gem", TestStore::PurchaseAnswer{Kind::Decline, 0}, &TarvoPurchaseCode::From(5), false,
         false},
        {"gem", TestStore::PurchaseAnswer{Kind::Fail, 6}, &TarvoPurchaseCode::From(6), false,
         false},
        {"gem", TestStore::PurchaseAnswer{Kind::Later, 0}, &TarvoPurchaseCode::From(1), false,
         false},
        {"gone", std::nullopt, &TarvoPurchaseCode::ProductNotFound(), false, false},
        {"", std::nullopt, &TarvoPurchaseCode::ProductNotFound(), false, false},
    };
    for (const auto& c : cases) {
        const InAppPurchaseResult r = Buy(iap_, c.id, c.answer);
        EXPECT_TRUE(platform::SameCode(r.code, c.code))
            << c.id << ": " << (r.code ? r.code->ToString() : "none");
        EXPECT_EQ(r.paymentSuccess, c.paid) << c.id;
        EXPECT_EQ(r.deliverySuccess, c.delivered) << c.id;
        // Every outcome, failures included, must return the manager to Prepared; otherwise the
        // next row would be refused for the wrong reason.
        EXPECT_EQ(iap_.state(), IAPManager::State::Prepared);
    }
    // The sale product is granted as its normal product's entry.
    EXPECT_EQ(granted, (std::vector<std::int32_t>{1, 1}));

    // One at a time: a second purchase is refused without reaching the store.
    auto first = iap_.PurchaseAsync(0, "gem");
    Frame(0.1, 0.1);
    // The baseline for the check below: the refused second purchase must leave this count
    // unchanged.
    const int storeCalls = iap_.store.purchaseCount;
    auto second = iap_.PurchaseAsync(0, "pack");
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.GetResult().code, &TarvoPurchaseCode::AlreadyPurchasing());
    EXPECT_EQ(iap_.store.purchaseCount, storeCalls);
    // Ends the first purchase, so the offline case below is not refused with AlreadyPurchasing.
    iap_.store.Answer({Kind::Cancel, 0});
    ASSERT_GT(FramesUntilDone(first, 0.1, 0.1, 100), 0);

    // Without a network the store is not asked and the state stays Prepared.
    platform::NetworkReachability off;
    off.reachable = false;
    // The service is given a pointer to the local object, so it has to be cleared before the test
    // ends. Buy reports problems with EXPECT, which does not return early, so Clear is reached
    // even when the purchase goes wrong.
    engine::Service<platform::NetworkReachability>::Set(&off);
    const InAppPurchaseResult offline = Buy(iap_, "gem", std::nullopt);
    engine::Service<platform::NetworkReachability>::Clear(&off);
    EXPECT_EQ(offline.code, &TarvoPurchaseCode::InternetNotReachable());
    EXPECT_EQ(iap_.state(), IAPManager::State::Prepared);
}

TEST_F(StoreTest, PaidPurchasesThatCannotBeGrantedStayPendingUntilTheNextStart) {
    using Kind = TestStore::AnswerKind;
    Prepare(iap_);
    // A one-time pack already bought: paid, not granted, not confirmed.
    soldOut = 2;
    // Entry 2 is the pack. The refusal comes after the payment, hence paymentSuccess true with
    // deliverySuccess false.
    const InAppPurchaseResult again = Buy(iap_, "pack", TestStore::PurchaseAnswer{Kind::Buy, 0});
    EXPECT_EQ(again.code, &TarvoPurchaseCode::NonConsumableAlreadyPurchased());
    EXPECT_TRUE(again.paymentSuccess);
    EXPECT_FALSE(again.deliverySuccess);
    soldOut = -1;
    // The backend does not answer: the payment waits for the next start.
    backendSilent = true;
    const InAppPurchaseResult silent = Buy(iap_, "gem", TestStore::PurchaseAnswer{Kind::Buy, 0});
    EXPECT_EQ(silent.code, &TarvoPurchaseCode::InternetNotReachable());
    EXPECT_TRUE(silent.paymentSuccess);
    backendSilent = false;
    // Paid, delivered only at the next start.
    Buy(iap_, "box", TestStore::PurchaseAnswer{Kind::Later, 0});
    EXPECT_TRUE(granted.empty());

    // The next start delivers the three, and grants the two that may be granted now.
    IAPManager next;
    Configure(next);
    // Set before Prepare, because the pending payments can be delivered while it runs. The pack is
    // entry 2 and stays refused, which leaves the gem and the box: {1, 3}.
    soldOut = 2;
    Prepare(next);
    Frame(0.1, 0.1);
    EXPECT_EQ(granted, (std::vector<std::int32_t>{1, 3}));
    // The one still refused stays in the file for later.
    IAPManager third;
    Configure(third);
    // Cleared so that the list holds only what the third manager grants. Just the 2 must appear:
    // the gem and the box were confirmed under the second manager and may not be granted twice.
    granted.clear();
    soldOut = -1;
    Prepare(third);
    Frame(0.1, 0.1);
    EXPECT_EQ(granted, (std::vector<std::int32_t>{2}));
}

TEST_F(StoreTest, AForgedReceiptIsNeverGranted) {
    Prepare(iap_);
    platform::StoreProduct forged;
    forged.id = "gem";
    forged.transactionId = "T1";
    // Transaction and product match the purchase; only the signing key differs, so the signature
    // alone decides.
    forged.receipt = TestStore::SignReceipt(std::string(64, 'b'), "T1", "gem");
    auto process = iap_.ProcessPurchase(forged);
    // Adding one accepts a result of 0 as well, which the plain "greater than 0" checks elsewhere
    // in these tests reject.
    ASSERT_GT(FramesUntilDone(process, 0.1, 0.1, 10) + 1, 0);
    forged.receipt.clear();
    auto bare = iap_.ProcessPurchase(forged);
    FramesUntilDone(bare, 0.1, 0.1, 10);
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(checks, 1);  // a receipt-less purchase is refused before the backend is asked
}

TEST_F(StoreTest, OnlyThePurchasesOwnTransactionAnswersItAndAnUnkeptPaymentIsNotTaken) {
    using Kind = TestStore::AnswerKind;
    Prepare(iap_);
    auto waiting = iap_.PurchaseAsync(0, "gem");
    Frame(0.1, 0.1);
    // Another paid transaction delivered meanwhile is granted, but leaves the purchase waiting.
    platform::StoreProduct other;
    // This transaction is for another product and has a valid receipt, so it passes Check and is
    // granted as entry 2. If the manager took any delivery as the answer to the open purchase, the
    // gem purchase would finish here with a pack.
    other.id = "pack";
    other.transactionId = "T-other";
    other.receipt = TestStore::SignReceipt(iap_.store.receiptKey, other.transactionId, other.id);
    iap_.ProcessPurchase(other).Forget();
    Frame(0.1, 0.1);
    EXPECT_FALSE(waiting.IsCompleted());
    iap_.store.Answer({Kind::Buy, 0});
    ASSERT_GT(FramesUntilDone(waiting, 0.1, 0.1, 100), 0);
    EXPECT_TRUE(waiting.GetResult().IsSuccess());
    EXPECT_EQ(waiting.GetResult().purchasedProduct.id, "gem");
    // The order shows the course of events: the pack delivered in between first, then the gem that
    // was being waited for.
    EXPECT_EQ(granted, (std::vector<std::int32_t>{2, 1}));

    // A store that cannot keep the payment takes none.
    std::ofstream(folder_ / "blocker") << "a file where the folder should be";
    // A path below a regular file can be neither created nor written. The purchase is answered
    // with Buy and still must end unpaid, because a payment that is not on file could not be
    // delivered after a restart.
    iap_.store.file = folder_ / "blocker" / "store-transactions.json";
    const InAppPurchaseResult unkept = Buy(iap_, "gem", TestStore::PurchaseAnswer{Kind::Buy, 0});
    EXPECT_EQ(unkept.code, &TarvoPurchaseCode::From(0));
    EXPECT_FALSE(unkept.paymentSuccess);
}

// A window's store sheet: what it shows and how its answer, a scripted answer or its going away
// ends the purchase.
class FakeSheet : public TestStore::Sheet {
public:
    // Keeps the callback instead of calling it, so the purchase stays open until the test presses
    // a button.
    void Open(const platform::StoreProduct& product,
              std::function<void(TestStore::PurchaseAnswer)> answerWith) override {
        shown = product;
        answer = std::move(answerWith);
        ++opened;
    }
    // Drops the callback, so a sheet that was taken away has nothing left to press, and counts the
    // call. The tests expect this only when the answer came from somewhere else.
    void Close() override {
        answer = nullptr;
        ++closed;
    }
    std::optional<platform::StoreProduct> shown;
    std::function<void(TestStore::PurchaseAnswer)> answer;
    int opened = 0;
    int closed = 0;
};

TEST_F(StoreTest, TheStoreSheetAnswersAPurchaseUnlessAScriptAnswersFirst) {
    using Kind = TestStore::AnswerKind;
    Prepare(iap_);
    const struct {
        const char* what;
        std::optional<Kind> pressed;  // none: a scripted Decline comes while the sheet shows
        const TarvoPurchaseCode* code;
        bool paid;
        int closed;  // the sheet is taken away unanswered
    } cases[] = {
        {"Buy", Kind::Buy, &TarvoPurchaseCode::Success(), true, 0},
        {"Later", Kind::Later, &TarvoPurchaseCode::From(1), false, 0},
        {"Cancel (also what a sheet destroyed mid-purchase answers)", Kind::Cancel,
         &TarvoPurchaseCode::From(4), false, 0},
        {"Decline", Kind::Decline, &TarvoPurchaseCode::From(5), false, 0},
        {"a scripted answer", std::nullopt, &TarvoPurchaseCode::From(5), false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSheet sheet;
        // The sheet lives for one pass of the loop and the store holds a bare pointer to it, so
        // the pointer is reset at the end of the pass.
        iap_.store.sheet = &sheet;
        auto purchase = iap_.PurchaseAsync(0, "gem");
        // Five frames let the purchase get as far as the sheet, and show that it then goes on
        // waiting.
        for (int i = 0; i < 5; ++i) Frame(0.1, 0.1);
        ASSERT_EQ(sheet.opened, 1);
        ASSERT_TRUE(sheet.shown);
        EXPECT_EQ(sheet.shown->id, "gem");
        EXPECT_EQ(sheet.shown->localizedPriceString, "¥1000");
        EXPECT_FALSE(purchase.IsCompleted()) << "the purchase waits for the sheet";
        if (c.pressed) {
            // Calls a copy, because Close resets the sheet's own member and the second press needs
            // a callback that still exists.
            auto answer = sheet.answer;
            answer({*c.pressed, 0});
            // A second press of a sheet gone is not a second answer.
            answer({Kind::Buy, 0});
        } else {
            iap_.store.Answer({Kind::Decline, 0});
        }
        ASSERT_GT(FramesUntilDone(purchase, 0.1, 0.1, 100), 0);
        EXPECT_EQ(purchase.GetResult().code, c.code);
        EXPECT_EQ(purchase.GetResult().IsSuccess(), c.paid);
        EXPECT_EQ(sheet.closed, c.closed);
        iap_.store.sheet = nullptr;
    }
    // One grant from five purchases. Each pressed sheet also got a late Buy, so a second answer
    // that counted would show up here as a further 1.
    EXPECT_EQ(granted, (std::vector<std::int32_t>{1}));
}

TEST_F(StoreTest, WithoutALoginTheStoreStartsAfterThirtySeconds) {
    loggedIn = false;
    auto init = iap_.InitializeAsync();
    // 290 frames of 0.1 make 29 seconds, just short of the limit; the 20 that follow reach 31 and
    // pass it. The margin on both sides keeps the test independent of the exact frame on which the
    // limit is noticed.
    for (int i = 0; i < 290; ++i) Frame(0.1, 0.1);
    EXPECT_EQ(iap_.state(), IAPManager::State::Initializing);
    for (int i = 0; i < 20; ++i) Frame(0.1, 0.1);
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_TRUE(iap_.IsInitialized());
}

}  // namespace

namespace {

// A damaged store file is kept aside and the store still opens.
TEST_F(StoreTest, ADamagedStoreFileIsKeptAsideAndTheStoreOpens) {
    // Three kinds of damage: text that does not parse, valid JSON with a number where the product
    // id should be a text, and a top level that is an array instead of an object.
    for (const char* text : {"{not json", "{\"transactions\": [{\"productId\": 5}]}", "[]"}) {
        // Needed on every pass: SetUp does not create the folder, the end of each pass removes it,
        // and an ofstream does not create missing folders.
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "store-transactions.json") << text;
        IAPManager iap;
        Configure(iap);
        Prepare(iap);
        EXPECT_TRUE(iap.IsInitialized()) << text;
        // Only the original name is checked: the damaged file must no longer be where the store
        // would read it again.
        EXPECT_FALSE(std::filesystem::exists(folder_ / "store-transactions.json")) << text;
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    EXPECT_TRUE(granted.empty());
}

}  // namespace
