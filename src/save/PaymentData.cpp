/*
 * Follows each purchase from its first log entry to a closed or removed one, and remembers which
 * transactions were already granted. State changes and removals go through FindOpen, so they touch
 * only a log that is not closed. The granted ids form a separate list that the log methods do not
 * change.
 */
#include "save/PaymentData.h"

#include <algorithm>
#include <utility>

#include "save/RecordFields.h"

namespace solvane {

IAPLogData::IAPLogData(int shopId_, std::string purchaseItemId_, DateTime purchaseDate_,
                       PurchaseLogState state_)
    : shopId(shopId_),
      purchaseItemId(std::move(purchaseItemId_)),
      purchaseDate(purchaseDate_),
      state(state_) {}

template <class V>
void IAPLogData::Fields(V& v) {
    v("shopId", shopId);
    v("purchaseItemId", purchaseItemId);
    v("purchaseDate", purchaseDate);
    v.Enum("state", state);
    v("resultCode", resultCode);
}

void IAPLogData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void IAPLogData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

void PaymentData::AddPurchaseLog(int shopId, const std::string& purchaseId, DateTime purchaseDate) {
    // No check for an open log with the same item, so an item can have several at once.
    histories_.emplace_back(shopId, purchaseId, purchaseDate, PurchaseLogState::BeforePurchase);
}

std::ptrdiff_t PaymentData::FindOpen(const std::string& purchaseItemId) const {
    // Searches from the newest entry back. With A open, B open and A open, looking for A gives
    // index 2. The index is signed so that the loop can end below 0, and an empty list gives -1 at
    // once.
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(histories_.size()) - 1; i >= 0; --i) {
        const IAPLogData& log = histories_[static_cast<std::size_t>(i)];
        if (log.purchaseItemId == purchaseItemId && !log.IsClosed()) return i;
    }
    return -1;
}

// The pointer leads into the list itself, which lets TryChangePurchaseState edit the log in place.
bool PaymentData::TryGetNotClosedIAPLog(const std::string& purchaseItemId, IAPLogData*& found) {
    const std::ptrdiff_t i = FindOpen(purchaseItemId);
    found = i < 0 ? nullptr : &histories_[static_cast<std::size_t>(i)];
    return found != nullptr;
}

bool PaymentData::TryChangePurchaseState(const std::string& purchaseItemId, PurchaseLogState state,
                                         const platform::TarvoPurchaseCode* resultCode) {
    IAPLogData* log = nullptr;
    if (!TryGetNotClosedIAPLog(purchaseItemId, log)) return false;
    // Once this state counts as closed, the next search for the item passes over the log and may
    // find an older open one.
    log->state = state;
    // A null code keeps the result code already in the log.
    if (resultCode) log->resultCode = resultCode->value();
    return true;
}

bool PaymentData::TryRemovePurchaseState(const std::string& purchaseItemId) {
    const std::ptrdiff_t i = FindOpen(purchaseItemId);
    if (i < 0) return false;
    // Erasing moves the later logs, so a pointer from TryGetNotClosedIAPLog must not be kept
    // across this call.
    histories_.erase(histories_.begin() + i);
    return true;
}

template <class V>
void PaymentData::Fields(V& v) {
    v.RecordList("histories", histories_);
    v.List("grantedTransactions", grantedTransactions_);
}

bool PaymentData::IsTransactionGranted(const std::string& transactionId) const {
    // An empty id never counts as granted.
    return !transactionId.empty() &&
           std::find(grantedTransactions_.begin(), grantedTransactions_.end(), transactionId) !=
               grantedTransactions_.end();
}

void PaymentData::AddGrantedTransaction(const std::string& transactionId) {
    // The empty check is needed here as well: IsTransactionGranted answers false for an empty id,
    // which would otherwise be added on each call. A repeated id is stored once.
    if (!transactionId.empty() && !IsTransactionGranted(transactionId))
        grantedTransactions_.push_back(transactionId);
}

void PaymentData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
    // Files written before the list existed stay byte for byte the same while it is empty.
    if (grantedTransactions_.empty()) data.erase("grantedTransactions");
}

void PaymentData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
