/*
 * Builds the shared purchase codes, the game's own as function-local statics stamped out by a
 * macro and the store's reasons in a map filled on demand, so callers can hold plain pointers to
 * them.
 */
#include "platform/PurchaseCode.h"

#include <map>
#include <memory>

namespace platform {

// The stringised NAME becomes the code's text, so renaming an entry also changes what name() and
// ToString() return.
#define SOLVANE_PURCHASE_CODE(NAME, VALUE)                 \
    const TarvoPurchaseCode& TarvoPurchaseCode::NAME() {   \
        static const TarvoPurchaseCode code(VALUE, #NAME); \
        return code;                                       \
    }
SOLVANE_PURCHASE_CODE(Success, 100000)
SOLVANE_PURCHASE_CODE(AlreadyPurchasing, 100100)
SOLVANE_PURCHASE_CODE(InternetNotReachable, 100101)
SOLVANE_PURCHASE_CODE(ProductNotFound, 100102)
SOLVANE_PURCHASE_CODE(HasNotReceipt, 100103)
SOLVANE_PURCHASE_CODE(NonConsumableAlreadyPurchased, 100104)
SOLVANE_PURCHASE_CODE(NotPrepared, 100105)
SOLVANE_PURCHASE_CODE(None, 999999)
#undef SOLVANE_PURCHASE_CODE

std::string TarvoPurchaseCode::ReasonName(std::int32_t reason) {
    // Indexed by Reason, so the order must follow the enum: 4 gives "UserCancelled".
    static constexpr const char* kNames[] = {
        "PurchasingUnavailable", "ExistingPurchasePending",
        "ProductUnavailable",    "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",
        "DuplicateTransaction",  "Unknown",
    };
    if (reason >= 0 && reason <= Unknown) return kNames[reason];
    return std::to_string(reason);
}

const TarvoPurchaseCode& TarvoPurchaseCode::From(std::int32_t reason) {
    // Purchases run on the main thread only; the nodes of the map never move.
    static std::map<std::int32_t, std::unique_ptr<TarvoPurchaseCode>> cachedOriginalCode;
    // operator[] leaves a null slot for a new reason, which the next line fills once.
    auto& slot = cachedOriginalCode[reason];
    if (!slot) slot = std::make_unique<TarvoPurchaseCode>(reason, ReasonName(reason));
    return *slot;
}

}  // namespace platform
