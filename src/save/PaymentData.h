#pragma once
// The log of store purchases, oldest first. An open log (neither received nor failed) survives a
// restart, so a purchase interrupted between payment and grant is found and finished later.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/CryptoInt.h"
#include "foundation/DateTime.h"
#include "platform/PurchaseCode.h"
#include "save/SavableBase.h"

namespace solvane {

enum class PurchaseLogState : std::int32_t {
    BeforePurchase = 1,
    PaymentSuccessAndValidating = 2,
    Validated = 3,
    Received = 4,
    Failed = 100,
};

class IAPLogData {
public:
    using Json = nlohmann::json;
    // The value of the purchase result code "no outcome yet".
    static constexpr std::int32_t kNoneResultCode = 999999;

    IAPLogData() = default;
    IAPLogData(int shopId, std::string purchaseItemId, DateTime purchaseDate,
               PurchaseLogState state);

    bool IsProcessing() const {
        return state == PurchaseLogState::PaymentSuccessAndValidating ||
               state == PurchaseLogState::Validated;
    }
    bool IsClosed() const {
        return state == PurchaseLogState::Received || state == PurchaseLogState::Failed;
    }
    bool IsPurchased() const {
        return state == PurchaseLogState::Validated || state == PurchaseLogState::Received;
    }

    CryptoInt shopId;
    std::string purchaseItemId;
    DateTime purchaseDate;
    PurchaseLogState state = PurchaseLogState::BeforePurchase;
    CryptoInt resultCode = kNoneResultCode;

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);
};

class PaymentData : public SavableBase {
public:
    std::string Key() const override { return "payment"; }
    bool Validate() override { return true; }

    void AddPurchaseLog(int shopId, const std::string& purchaseId, DateTime purchaseDate);
    // The newest open log of the product; none when every log of it is closed.
    bool TryGetNotClosedIAPLog(const std::string& purchaseItemId, IAPLogData*& found);
    // Stores the reported purchase code's value; null keeps the stored one.
    bool TryChangePurchaseState(const std::string& purchaseItemId, PurchaseLogState state,
                                const platform::TarvoPurchaseCode* resultCode);
    bool TryRemovePurchaseState(const std::string& purchaseItemId);

    const std::vector<IAPLogData>& Histories() const { return histories_; }

    // The store transactions already granted. The store delivers a transaction again until it
    // is confirmed; one listed here was granted before a restart and is only confirmed.
    bool IsTransactionGranted(const std::string& transactionId) const;
    void AddGrantedTransaction(const std::string& transactionId);
    const std::vector<std::string>& GrantedTransactions() const { return grantedTransactions_; }

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;

private:
    // Position of the newest open log of the product, or -1.
    std::ptrdiff_t FindOpen(const std::string& purchaseItemId) const;

    std::vector<IAPLogData> histories_;
    std::vector<std::string> grantedTransactions_;
};

}  // namespace solvane
