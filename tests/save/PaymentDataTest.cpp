/*
 * Exercises the purchase history, a list of logs that is searched by product id. A log starts as
 * BeforePurchase and counts as open until its state becomes Received or Failed. Lookup, state
 * change and removal all act on the most recently added open log of a product, so closing or
 * removing that one exposes the older one behind it. The last test saves a history and loads it
 * into a second record, then feeds damaged text to the parser.
 */
#include <gtest/gtest.h>

#include "SaveTestFixture.h"
#include "save/PaymentData.h"
#include "save/SaveFileUtils.h"

using namespace solvane;

namespace {
const DateTime kDay(2026, 3, 1);
}

TEST(PaymentDataTest, LogStatesAnswerTheirQuestions) {
    struct Case {
        PurchaseLogState state;
        bool processing, closed, purchased;
    };
    // Processing and closed are not opposites: BeforePurchase is neither, yet it is still open.
    // Purchased cuts across both, being true for Validated, which is processing, and for Received,
    // which is closed.
    for (const Case& c : {Case{PurchaseLogState::BeforePurchase, false, false, false},
                          Case{PurchaseLogState::PaymentSuccessAndValidating, true, false, false},
                          Case{PurchaseLogState::Validated, true, false, true},
                          Case{PurchaseLogState::Received, false, true, true},
                          Case{PurchaseLogState::Failed, false, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        const IAPLogData log(1, "p", kDay, c.state);
        EXPECT_EQ(log.IsProcessing(), c.processing);
        EXPECT_EQ(log.IsClosed(), c.closed);
        EXPECT_EQ(log.IsPurchased(), c.purchased);
        EXPECT_EQ(static_cast<std::int32_t>(log.resultCode), IAPLogData::kNoneResultCode);
    }
}

TEST(PaymentDataTest, TheNewestOpenLogIsMatchedAndClosedLogsNeverAre) {
    PaymentData payment;
    // A non-null marker that is never dereferenced. It proves that a failed lookup writes nullptr
    // instead of leaving the caller's pointer as it was.
    IAPLogData* found = reinterpret_cast<IAPLogData*>(1);
    EXPECT_FALSE(payment.TryGetNotClosedIAPLog("gem_pack", found));
    EXPECT_EQ(found, nullptr);

    payment.AddPurchaseLog(10, "gem_pack", kDay);                      // 0: old open
    payment.AddPurchaseLog(11, "other", kDay);                         // 1
    payment.AddPurchaseLog(12, "gem_pack", kDay + TimeSpan(1, 0, 0));  // 2: newest open
    ASSERT_TRUE(payment.TryGetNotClosedIAPLog("gem_pack", found));
    EXPECT_EQ(static_cast<std::int32_t>(found->shopId), 12);
    EXPECT_EQ(found->state, PurchaseLogState::BeforePurchase);

    // Closing the newest exposes the older open one; the closed one is never found again.
    ASSERT_TRUE(payment.TryChangePurchaseState("gem_pack", PurchaseLogState::Received,
                                               &platform::TarvoPurchaseCode::From(0)));
    ASSERT_TRUE(payment.TryGetNotClosedIAPLog("gem_pack", found));
    EXPECT_EQ(static_cast<std::int32_t>(found->shopId), 10);
    ASSERT_TRUE(payment.TryChangePurchaseState("gem_pack", PurchaseLogState::Failed,
                                               &platform::TarvoPurchaseCode::From(4)));
    EXPECT_FALSE(payment.TryGetNotClosedIAPLog("gem_pack", found));
    // A closed log cannot be reopened or removed through its product id; with no open log left,
    // both calls report false and change nothing.
    EXPECT_FALSE(payment.TryChangePurchaseState("gem_pack", PurchaseLogState::Validated,
                                                &platform::TarvoPurchaseCode::From(0)));
    EXPECT_FALSE(payment.TryRemovePurchaseState("gem_pack"));
    ASSERT_EQ(payment.Histories().size(), 3u);  // closed logs stay
    EXPECT_EQ(static_cast<std::int32_t>(payment.Histories()[0].resultCode), 4);
    EXPECT_EQ(static_cast<std::int32_t>(payment.Histories()[2].resultCode), 0);
}

TEST(PaymentDataTest, ANullCodeKeepsTheStoredCodeAndRemovalTakesTheNewest) {
    PaymentData payment;
    payment.AddPurchaseLog(1, "p", kDay);
    // Both logs carry the same date, so the order of adding alone decides which is the newest.
    payment.AddPurchaseLog(2, "p", kDay);
    ASSERT_TRUE(payment.TryChangePurchaseState("p", PurchaseLogState::PaymentSuccessAndValidating,
                                               &platform::TarvoPurchaseCode::Success()));
    // The code is passed by pointer so that nullptr can mean "no new code". The state moves on
    // while the code stored from Success() stays.
    ASSERT_TRUE(payment.TryChangePurchaseState("p", PurchaseLogState::Validated, nullptr));
    EXPECT_EQ(payment.Histories()[1].state, PurchaseLogState::Validated);
    EXPECT_EQ(static_cast<std::int32_t>(payment.Histories()[1].resultCode), 100000);

    // Validated still counts as open, so this log can be removed. It is erased from the history,
    // not closed, and shopId 1 remains.
    ASSERT_TRUE(payment.TryRemovePurchaseState("p"));
    ASSERT_EQ(payment.Histories().size(), 1u);
    EXPECT_EQ(static_cast<std::int32_t>(payment.Histories()[0].shopId), 1);
    EXPECT_FALSE(payment.TryRemovePurchaseState("unknown"));
}

class PaymentFileTest : public SaveTest {};

TEST_F(PaymentFileTest, OpenLogsSurviveARestartAndDamagedLogsFailTheLoad) {
    PaymentData payment;
    payment.Setup();
    payment.AddPurchaseLog(7, "starter", kDay);
    payment.TryChangePurchaseState("starter", PurchaseLogState::Validated,
                                   &platform::TarvoPurchaseCode::From(3));
    payment.Save(false);

    PaymentData read;
    read.Setup();
    read.Load(true);
    IAPLogData* found = nullptr;
    ASSERT_TRUE(read.TryGetNotClosedIAPLog("starter", found));
    EXPECT_EQ(found->state, PurchaseLogState::Validated);
    EXPECT_EQ(found->purchaseDate, kDay);
    EXPECT_EQ(static_cast<std::int32_t>(found->resultCode), 3);

    // The damage goes one level deeper each time: the list is not a list, an entry is not an
    // object, a field has the wrong kind. Each must throw rather than load a partial history.
    for (const char* bad : {R"({"data": {"histories": 5}})", R"({"data": {"histories": [3]}})",
                            R"({"data": {"histories": [{"shopId": "x"}]}})"}) {
        SCOPED_TRACE(bad);
        PaymentData target;
        // The text is plain JSON, so it is parsed with no encryption.
        EXPECT_ANY_THROW(SaveFileUtils::FromJson(bad, target, platform::EncryptionType::None));
    }
}
