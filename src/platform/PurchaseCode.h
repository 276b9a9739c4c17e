#pragma once
// The outcome of a store purchase: a code (the game's own from 100000, or the store's failure
// reason with its small number) and whether the store took the payment and the game granted it.
#include <cstdint>
#include <string>

namespace platform {

class TarvoPurchaseCode {
public:
    // One shared object per value, made on first use.
    static const TarvoPurchaseCode& Success();
    static const TarvoPurchaseCode& AlreadyPurchasing();
    static const TarvoPurchaseCode& InternetNotReachable();
    static const TarvoPurchaseCode& ProductNotFound();
    static const TarvoPurchaseCode& HasNotReceipt();
    static const TarvoPurchaseCode& NonConsumableAlreadyPurchased();
    static const TarvoPurchaseCode& NotPrepared();
    static const TarvoPurchaseCode& None();

    // The store's purchase-failure reasons.
    enum Reason : std::int32_t {
        PurchasingUnavailable = 0,
        ExistingPurchasePending = 1,
        ProductUnavailable = 2,
        SignatureInvalid = 3,
        UserCancelled = 4,
        PaymentDeclined = 5,
        DuplicateTransaction = 6,
        Unknown = 7,
    };
    // The store reason's name; its number as text for any other value.
    static std::string ReasonName(std::int32_t reason);

    // The code of a store reason: one object per value, kept from the first call on (the game's
    // own codes are not looked up: From(100000) is a code of its own, equal to Success).
    static const TarvoPurchaseCode& From(std::int32_t reason);

    std::int32_t value() const { return value_; }
    const std::string& name() const { return name_; }
    std::int32_t ToPurchaseFailureReason() const { return value_; }
    const std::string& ToString() const { return name_; }
    std::int32_t GetHashCode() const { return value_; }
    explicit operator std::int32_t() const { return value_; }

    bool operator==(const TarvoPurchaseCode& other) const { return value_ == other.value_; }

    TarvoPurchaseCode(std::int32_t value, std::string name)
        : value_(value), name_(std::move(name)) {}
    TarvoPurchaseCode(const TarvoPurchaseCode&) = delete;
    TarvoPurchaseCode& operator=(const TarvoPurchaseCode&) = delete;

private:
    std::int32_t value_;
    std::string name_;
};

// Null-safe comparison of shared codes: two nulls are equal, a null and a code are not.
inline bool SameCode(const TarvoPurchaseCode* a, const TarvoPurchaseCode* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

// A product of the store's catalogue as the purchase sees it.
struct StoreProduct {
    std::string id;
    // The price as the store shows it ("¥120"), as a decimal text ("120", "1.99"), its currency.
    std::string localizedPriceString;
    std::string localizedPrice;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
    // Set on a bought product: the store's transaction and its signed receipt.
    std::string transactionId;
    std::string receipt;
};

class InAppPurchaseResult {
public:
    InAppPurchaseResult() = default;
    explicit InAppPurchaseResult(std::int32_t reason) : code(&TarvoPurchaseCode::From(reason)) {}
    InAppPurchaseResult(const TarvoPurchaseCode& resultCode, bool paid, bool delivered,
                        const StoreProduct* product)
        : code(&resultCode),
          purchasedProduct(product ? *product : StoreProduct{}),
          hasProduct(product != nullptr),
          paymentSuccess(paid),
          deliverySuccess(delivered) {}

    static InAppPurchaseResult Failed(const TarvoPurchaseCode& code,
                                      const StoreProduct* product = nullptr) {
        return {code, false, false, product};
    }
    static InAppPurchaseResult DeliveryFailed(const TarvoPurchaseCode& code,
                                              const StoreProduct* product) {
        return {code, true, false, product};
    }
    static InAppPurchaseResult Success(const StoreProduct* product) {
        return {TarvoPurchaseCode::Success(), true, true, product};
    }

    bool IsSuccess() const { return paymentSuccess && deliverySuccess; }
    bool IsCancelled() const { return code && code->value() == TarvoPurchaseCode::UserCancelled; }

    // None before an outcome.
    const TarvoPurchaseCode* code = nullptr;
    StoreProduct purchasedProduct;
    bool hasProduct = false;
    std::string message;
    bool paymentSuccess = false;
    bool deliverySuccess = false;
};

}  // namespace platform
