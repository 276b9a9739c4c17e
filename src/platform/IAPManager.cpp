// The store purchase manager over the test store.
#include <cfenv>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/JsonDepth.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "platform/Crypto.h"
#include "platform/RewardAdUnit.h"
#include "platform/SideFile.h"
#include "platform/VendorManagers.h"

namespace platform {
namespace {

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The bytes are read as unsigned, since a negative char would index outside the digits. The
    // byte 0x3f gives "3f".
    for (unsigned char c : bytes) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

// A decimal text of the product file ("120", "1.99"): digits with at most one point.
bool IsDecimal(const std::string& text) {
    bool digit = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // At least one digit is required, so "" and "." are refused, while "5." and ".5" pass. The
    // length limit applies to the whole text, point included.
    return digit && text.size() <= 24;
}

const char* StateName(IAPManager::InitializationFailureReason reason) {
    switch (reason) {
        case IAPManager::InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case IAPManager::InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case IAPManager::InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return "Unknown";
}

}  // namespace

// ---- the test store ----

void TestStore::LoadProducts(const nlohmann::json* doc) {
    // Cleared first, so that a missing or damaged file leaves nothing for sale rather than the
    // prices of an earlier load.
    priced_.clear();
    if (!doc) {
        engine::Log::Warning("store: no product file; nothing is sold");
        return;
    }
    try {
        // Rows are gathered in a separate map and moved over at the end: one bad row discards the
        // whole file, and priced_ never holds half of it.
        std::map<std::string, Priced> read;
        for (const nlohmann::json& row : doc->at("products")) {
            Priced p{row.at("priceText").get<std::string>(), row.at("price").get<std::string>(),
                     row.at("currency").get<std::string>()};
            const std::string id = row.at("id").get<std::string>();
            if (id.empty() || !IsDecimal(p.price) || p.currency.size() != 3)
                throw std::runtime_error("product \"" + id +
                                         "\" needs an id, a decimal price and a 3-letter currency");
            if (!read.emplace(id, std::move(p)).second)
                throw std::runtime_error("product \"" + id + "\" is listed twice");
        }
        priced_ = std::move(read);
    } catch (const std::exception& e) {
        priced_.clear();
        engine::Log::ErrorF("store: the product file is damaged ({}); nothing is sold", e.what());
    }
}

void TestStore::Answer(PurchaseAnswer answer) {
    answers_.push_back(answer);
}

// The signature covers both ids, so a receipt does not fit another transaction or product. Without
// a key the receipt is empty, and ProcessPurchase turns such a purchase down with HasNotReceipt.
std::string TestStore::SignReceipt(const std::string& key, const std::string& transactionId,
                                   const std::string& productId) {
    if (key.empty()) return {};
    return Hex(Crypto::HmacSha256(key, transactionId + "\n" + productId));
}

// The pointer leads into products_, which InitializeAsync clears and refills, so a caller that
// waits in between must copy the product, as StartStorePurchase does.
const StoreProduct* TestStore::Product(const std::string& id) const {
    for (const StoreProduct& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

// Replaces the pending list with the one in the file; no file means an empty list. Only the ids
// and the receipt are stored, and OnInitialized adds the price fields from the current catalogue.
void TestStore::LoadPending() {
    pending_.clear();
    if (file.empty()) return;
    const std::optional<std::string> text = SideFile::Read(file);
    if (!text) return;
    try {
        const std::optional<nlohmann::json> doc = engine::ParseJsonWithinDepth(*text, 8);
        if (!doc) throw std::runtime_error("not JSON");
        for (const nlohmann::json& row : doc->at("transactions")) {
            StoreProduct p;
            p.id = row.at("productId").get<std::string>();
            p.transactionId = row.at("transactionId").get<std::string>();
            p.receipt = row.at("receipt").get<std::string>();
            pending_.push_back(std::move(p));
        }
    } catch (const std::exception& e) {
        // Kept aside, not overwritten: it may hold payments a later build can still read.
        pending_.clear();
        std::string aside;
        try {
            // Moving the file can fail as well. The reason then takes the place of the new name in
            // the log line, and the store goes on with an empty list.
            aside = SideFile::MoveAside(file);
        } catch (const std::exception& moved) {
            aside = std::string("nothing: ") + moved.what();
        }
        engine::Log::ErrorF("store: {} is damaged ({}); kept as {}", file.string(), e.what(),
                            aside);
    }
}

// Writes the whole list each time, which is how a confirmed payment leaves the file. A
// SideFileError goes up to the caller: NewTransaction then drops the payment, while Confirm logs
// it and carries on.
void TestStore::StorePending() const {
    if (file.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const StoreProduct& p : pending_)
        list.push_back(
            {{"productId", p.id}, {"transactionId", p.transactionId}, {"receipt", p.receipt}});
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    SideFile::Replace(file, nlohmann::json{{"transactions", list}}.dump(2) + "\n");
}

std::optional<StoreProduct> TestStore::NewTransaction(const StoreProduct& product) {
    StoreProduct bought = product;
    // The id is "T" and 24 hex digits from 12 random bytes. It has to be set before the receipt is
    // signed, because the signature covers it.
    bought.transactionId = "T" + Hex(Crypto::RandomBytes(12));
    bought.receipt = SignReceipt(receiptKey, bought.transactionId, bought.id);
    pending_.push_back(bought);
    // The payment is kept before anyone hears of it: a kill now delivers it at the next start.
    // A store that cannot keep it takes no payment.
    try {
        StorePending();
    } catch (const SideFileError& e) {
        // The new payment was added last, so this removes exactly that one and leaves the earlier
        // ones pending.
        pending_.pop_back();
        engine::Log::ErrorF("store: the payment is not taken, {} cannot be written ({})",
                            file.string(), e.what());
        return std::nullopt;
    }
    return bought;
}

void TestStore::Confirm(const std::string& transactionId) {
    const auto before = pending_.size();
    std::erase_if(pending_,
                  [&](const StoreProduct& p) { return p.transactionId == transactionId; });
    // An id that is unknown or already confirmed removed nothing, so the file is not written
    // again.
    if (pending_.size() == before) return;
    try {
        StorePending();
    } catch (const SideFileError& e) {
        // Delivered again at the next start; the game's own purchase log tells it was granted.
        engine::Log::ErrorF("store: the confirmation is not kept, {} cannot be written ({})",
                            file.string(), e.what());
    }
}

// ---- the manager ----

engine::Task<IAPManager::InitializeResult> IAPManager::InitializeAsync() {
    if (isInitialized) co_return InitializeResult{true, std::nullopt};
    // The first caller does the work; one that arrives while the state is Initializing skips this
    // block and waits in the loop at the end for the same outcome. After a failure the state is
    // InitializeFails, so a further call tries again.
    if (currentState != State::Initializing) {
        ++initializeCount;
        currentState = State::Initializing;
        // The store starts once the backend is logged in, or after 30 s without a login.
        engine::Task<> timeout = engine::Tasks::Delay(kLoginWaitMilliseconds);
        // An unset isLoggedIn counts as not logged in, so the full wait then passes before the
        // store starts.
        while (!(isLoggedIn && isLoggedIn()) && !timeout.IsCompleted())
            co_await engine::Tasks::Yield();
        std::vector<std::string> ids = catalogue ? catalogue() : std::vector<std::string>{};
        store.registered_ = ids;
        store.products_.clear();
        // Each catalogue id gets an entry, but only one with a row in the product file is marked
        // available. The others can still be looked up, and CanBuy refuses them.
        for (const std::string& id : ids) {
            StoreProduct p;
            p.id = id;
            if (auto it = store.priced_.find(id); it != store.priced_.end()) {
                p.localizedPriceString = it->second.priceText;
                p.localizedPrice = it->second.price;
                p.isoCurrencyCode = it->second.currency;
                p.availableToPurchase = true;
            }
            store.products_.push_back(std::move(p));
        }
        // The store answers between frames, as a platform store does.
        co_await engine::Tasks::Yield();
        // One product that can be sold is enough for the store to start.
        bool any = false;
        for (const StoreProduct& p : store.products_) any = any || p.availableToPurchase;
        if (any) {
            OnInitialized();
        } else {
            const std::string message = "no product of the catalogue is sold";
            OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, &message);
        }
    }
    while (currentState == State::Initializing) co_await engine::Tasks::Yield();
    if (isInitialized) co_return InitializeResult{true, std::nullopt};
    if (currentState == State::InitializeFails)
        co_return InitializeResult{false, initializationFailureReason};
    co_return InitializeResult{false, std::nullopt};
}

void IAPManager::OnInitialized() {
    engine::Log::Info("<color=green>IAP.OnInitialized Success!</color>");
    controller_ = true;
    currentState = State::BeforePrepared;
    isInitialized = true;
    // Not awaited, so the replay below begins during the delay. Until the delay is over the state
    // is BeforePrepared and PurchaseAsync answers NotPrepared.
    PrepareLater().Forget();
    // Payments not yet confirmed reach the game again, one by one, on the main thread.
    store.LoadPending();
    // The loop runs over a copy, because a handler called during a delivery may confirm the
    // payment, which erases it from store.pending_.
    std::vector<StoreProduct> replay = store.pending_;
    for (StoreProduct& p : replay) {
        // Starts from the catalogue's entry to get the price fields, then puts the stored
        // transaction id and receipt back. A product the catalogue no longer lists is delivered
        // with only what the file held.
        if (const StoreProduct* known = store.Product(p.id)) {
            StoreProduct full = *known;
            full.transactionId = p.transactionId;
            full.receipt = p.receipt;
            p = std::move(full);
        }
        engine::Log::InfoF("IAP: delivering the pending purchase of {}", p.id);
        Deliver(std::move(p));
    }
}

engine::Task<> IAPManager::PrepareLater() {
    co_await engine::Tasks::Delay(kPrepareMilliseconds);
    // Checked again after the delay, so that a state set in the meantime is not overwritten.
    if (currentState == State::BeforePrepared) currentState = State::Prepared;
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason,
                                    const std::string* message) {
    // The stored reason is what InitializeAsync returns once the state below ends its waiting
    // loop.
    initializationFailureReason = reason;
    currentState = State::InitializeFails;
    isInitialized = false;
    if (message)
        engine::Log::ErrorF("OnInitialized Fails: {}, {}", StateName(reason), *message);
    else
        engine::Log::ErrorF("OnInitialized Fails: {}", StateName(reason));
}

// Runs one purchase at a time and completes when it has a result. StartStorePurchase is started
// without being awaited; the purchase ends when ProcessPurchase, OnPurchaseFailed or
// FinishPurchasing stores purchaseResult and clears isPurchasing, which the loop below watches.
engine::Task<InAppPurchaseResult> IAPManager::PurchaseAsync(std::int32_t /*shopId*/,
                                                            std::string productId) {
    engine::Log::InfoF("PurchaseAsync: {}", productId);
    if (isPurchasing) co_return InAppPurchaseResult::Failed(TarvoPurchaseCode::AlreadyPurchasing());
    switch (currentState) {
        case State::Prepared:
            break;
        case State::Purchasing:
        case State::Restoring:
            co_return InAppPurchaseResult::Failed(TarvoPurchaseCode::AlreadyPurchasing());
        // Covers a store that is not initialised, one that failed to start and one still in its
        // preparation delay.
        default:
            co_return InAppPurchaseResult::Failed(TarvoPurchaseCode::NotPrepared());
    }
    if (!NetworkReachability::IsReachable()) {
        currentState = State::Prepared;
        co_return InAppPurchaseResult::Failed(TarvoPurchaseCode::InternetNotReachable());
    }
    if (productId.empty() || !CanBuy(productId))
        co_return InAppPurchaseResult::Failed(TarvoPurchaseCode::ProductNotFound());
    // No co_await lies between the checks above and these two lines, so a second call on the same
    // thread finds the purchase already running.
    currentState = State::Purchasing;
    isPurchasing = true;
    purchaseResult = InAppPurchaseResult();
    // Forgets the previous transaction, so that a late delivery of it is not taken for this
    // purchase.
    purchasingTransaction_.clear();
    ++store.purchaseCount;
    StartStorePurchase(productId).Forget();
    try {
        while (isPurchasing) co_await engine::Tasks::Yield();
    } catch (...) {
        // An exception during the wait must not leave the manager in Purchasing, or each later
        // purchase would be refused as AlreadyPurchasing.
        isPurchasing = false;
        currentState = State::Prepared;
        throw;
    }
    isPurchasing = false;
    currentState = State::Prepared;
    co_return purchaseResult;
}

engine::Task<> IAPManager::StartStorePurchase(std::string productId) {
    const StoreProduct* found = store.Product(productId);
    if (!found) co_return;
    // Copied because the waits below may outlast the pointer into the product list.
    const StoreProduct product = *found;
    TestStore::PurchaseAnswer answer;
    // A scripted answer that is already queued is used without opening the sheet. Failing that the
    // sheet asks the player, and without a sheet the purchase waits for a script.
    if (!store.answers_.empty()) {
        answer = store.answers_.front();
        store.answers_.pop_front();
    } else if (store.sheet) {
        // The sheet's answer outlives the sheet: a late press finds its slot.
        auto chosen = std::make_shared<std::optional<TestStore::PurchaseAnswer>>();
        store.sheet->Open(product, [chosen](TestStore::PurchaseAnswer picked) {
            // Only the first press counts; a later one finds the slot filled and changes nothing.
            if (!*chosen) *chosen = picked;
        });
        // A scripted answer (the `store` verb) also answers a purchase the sheet shows.
        while (!*chosen && store.answers_.empty()) co_await engine::Tasks::Yield();
        // If a press and a scripted answer arrive together, the press wins and the scripted answer
        // stays queued for the next purchase.
        if (*chosen) {
            answer = **chosen;
        } else {
            if (store.sheet) store.sheet->Close();
            answer = store.answers_.front();
            store.answers_.pop_front();
        }
    } else {
        // Headless: the purchase waits for a scripted answer.
        while (store.answers_.empty()) co_await engine::Tasks::Yield();
        answer = store.answers_.front();
        store.answers_.pop_front();
    }
    // The store's answers arrive between frames.
    co_await engine::Tasks::Yield();
    switch (answer.kind) {
        case TestStore::AnswerKind::Buy:
            if (std::optional<StoreProduct> bought = store.NewTransaction(product)) {
                // Set before the delivery starts, because ProcessPurchase compares this id to tell
                // whether the product belongs to the waiting purchase.
                purchasingTransaction_ = bought->transactionId;
                Deliver(std::move(*bought));
            } else
                OnPurchaseFailed(&product, TarvoPurchaseCode::PurchasingUnavailable);
            break;
        case TestStore::AnswerKind::Later:
            // Paid, but the store holds the delivery back until the next start.
            OnPurchaseFailed(&product, store.NewTransaction(product)
                                           ? TarvoPurchaseCode::ExistingPurchasePending
                                           : TarvoPurchaseCode::PurchasingUnavailable);
            break;
        case TestStore::AnswerKind::Cancel:
            OnPurchaseFailed(&product, TarvoPurchaseCode::UserCancelled);
            break;
        case TestStore::AnswerKind::Decline:
            OnPurchaseFailed(&product, TarvoPurchaseCode::PaymentDeclined);
            break;
        case TestStore::AnswerKind::Fail:
            OnPurchaseFailed(&product, answer.reason);
            break;
    }
}

// Starts the delivery without waiting for it, so a slow receipt check of one replayed payment does
// not hold up the next.
void IAPManager::Deliver(StoreProduct product) {
    ProcessPurchase(std::move(product)).Forget();
}

// Decides whether a paid product is granted, for new and replayed payments alike. The checks run
// from the product id, the receipt and the shop entry to canPurchase and the receipt check, and
// the first failure stops them. Neither outcome confirms the payment here: it stays pending, and
// is delivered again at a later start, until ConfirmPendingProduct is called for it.
engine::Task<> IAPManager::ProcessPurchase(StoreProduct product) {
    // The handlers run over a copy of the list, so one of them may add or remove handlers. They
    // hear of the payment before any check, so this call does not mean that the product is
    // granted.
    for (const auto& handler : std::vector(onPaymentSuccess)) handler(product);
    const TarvoPurchaseCode* failure = nullptr;
    // Filled inside the third condition below, so it holds a value whenever failure is still null;
    // each later use of *shopId relies on that.
    std::optional<std::int32_t> shopId;
    if (product.id.empty()) {
        failure = &TarvoPurchaseCode::ProductNotFound();
    } else if (product.receipt.empty()) {
        failure = &TarvoPurchaseCode::HasNotReceipt();
    } else if (!(shopId = shopEntryOf ? shopEntryOf(product.id) : std::nullopt)) {
        failure = &TarvoPurchaseCode::ProductNotFound();
    } else if (canPurchase && !canPurchase(*shopId)) {
        failure = &TarvoPurchaseCode::NonConsumableAlreadyPurchased();
    }
    if (!failure) {
        // A receipt is granted only once the backend has found it genuine and this player's.
        ReceiptVerdict verdict = ReceiptVerdict::Refused;
        // The verdict starts as Refused, so nothing is granted when no checkReceipt is set.
        if (checkReceipt) {
            auto check = checkReceipt(product);
            verdict = co_await check;
        }
        if (verdict == ReceiptVerdict::Refused)
            failure = &TarvoPurchaseCode::From(TarvoPurchaseCode::SignatureInvalid);
        else if (verdict == ReceiptVerdict::NoAnswer)
            failure = &TarvoPurchaseCode::InternetNotReachable();
    }
    if (failure) {
        engine::Log::WarningF("IAP: the purchase of {} is not granted ({})", product.id,
                              failure->name());
        // Only the transaction PurchaseAsync is waiting for may end its wait. A replayed payment
        // refused during another purchase leaves that purchase's result alone.
        if (isPurchasing && product.transactionId == purchasingTransaction_) {
            purchaseResult = InAppPurchaseResult::DeliveryFailed(*failure, &product);
            isPurchasing = false;
        }
        co_return;
    }
    // The handlers have run before the waiting purchase is marked successful, so they are done by
    // the time PurchaseAsync returns.
    for (const auto& handler : std::vector(onPurchaseCompleted)) handler(product, *shopId);
    if (isPurchasing && product.transactionId == purchasingTransaction_) {
        purchaseResult = InAppPurchaseResult::Success(&product);
        isPurchasing = false;
    }
    // Replayed payments are tracked too, as they take the same path; refused ones have already
    // returned above.
    if (trackPurchase) {
        char* end = nullptr;
        const double price = std::strtod(product.localizedPrice.c_str(), &end);
        trackPurchase(price, product.isoCurrencyCode, product.transactionId);
    }
}

void IAPManager::OnPurchaseFailed(const StoreProduct* product, std::int32_t reason) {
    // Drops an answer that comes after the purchase has ended, so a stored result is not replaced.
    if (!isPurchasing) return;
    purchaseResult = InAppPurchaseResult::Failed(TarvoPurchaseCode::From(reason), product);
    isPurchasing = false;
}

void IAPManager::FinishPurchasing(InAppPurchaseResult result, const std::string* msg) {
    purchaseResult = std::move(result);
    // The message is overwritten even without a msg, so one already carried by result does not
    // survive.
    purchaseResult.message = msg ? *msg : std::string();
    isPurchasing = false;
}

// To be called once the grant is kept: a confirmed payment leaves the pending list and is not
// delivered again. Before the store has started the call does nothing.
void IAPManager::ConfirmPendingProduct(const StoreProduct& product) {
    if (!controller_) return;
    store.Confirm(product.transactionId);
}

engine::Task<bool> IAPManager::RestoreAsync() {
    if (!isInitialized || currentState == State::Purchasing || currentState == State::Restoring)
        co_return false;
    // While this state holds across the wait below, PurchaseAsync answers AlreadyPurchasing and a
    // second restore returns false.
    currentState = State::Restoring;
    if (!NetworkReachability::IsReachable()) {
        currentState = State::Prepared;
        co_return false;
    }
    // The test store keeps its transactions itself: restoring delivers the pending ones again.
    co_await engine::Tasks::Yield();
    currentState = State::RestoreSuccess;
    const bool result = currentState != State::RestoreFails;
    currentState = State::Prepared;
    co_return result;
}

bool IAPManager::CanBuy(const std::string& productId) const {
    if (!isInitialized) {
        engine::Log::Info("Not Initialized");
        return false;
    }
    const StoreProduct* p = store.Product(productId);
    return p && p->availableToPurchase;
}

// Gives the shop a text in each case: one while the store has not started, the price of a product
// on sale, and another for a product that is unknown or has no price.
std::string IAPManager::GetLocalizedPrice(const std::string& productId) const {
    if (!controller_) return "Connecting...";
    const StoreProduct* p = store.Product(productId);
    if (p && p->availableToPurchase) return p->localizedPriceString;
    return "Unavailable";
}

// Compares a product with the entry of the same id plus ".sale" and gives the saving in whole
// percent. With 9.99 and 4.99 the ratio is about 0.4995, the saving 50.05 and the result 50. If
// either of the two is not sold, the answer is 0.
int IAPManager::GetDiscountPercent(const std::string& productId) const {
    if (!controller_) return 0;
    const StoreProduct* regular = store.Product(productId);
    const StoreProduct* sale = store.Product(productId + ".sale");
    if (!regular || !sale || !regular->availableToPurchase || !sale->availableToPurchase) return 0;
    const long double r = std::strtold(regular->localizedPrice.c_str(), nullptr);
    const long double s = std::strtold(sale->localizedPrice.c_str(), nullptr);
    // A product file may list a price of 0, which must not reach the division below.
    if (!(r > 0)) return 0;
    const float d = static_cast<float>(1.0L - s / r) * 100.0f;
    // Halves go to the even neighbour (37.5 → 38, 12.5 → 12).
    const int mode = std::fegetround();
    // nearbyint follows the current rounding mode, so the mode is set for this one call and then
    // put back for the code that runs after it.
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(d);
    std::fesetround(mode);
    return static_cast<int>(rounded);
}

}  // namespace platform
