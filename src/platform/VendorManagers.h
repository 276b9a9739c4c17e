#pragma once
// Local stand-ins of the vendor services the registry holds beside analytics: store purchases,
// local notifications, rewarded ads and attribution. They keep what the game asks of them so the
// flows built on them run on every machine; the features that use them complete them.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Task.h"
#include "platform/PurchaseCode.h"
#include "platform/RewardAdUnit.h"

namespace platform {

// The test store: the platform's store package as this game's machines have it. Its catalogue
// is the product ids the game registers; price text, decimal price and currency come from
// designer data (data/store/products.json); a product missing there is not sold. A purchase is
// answered by the window's store sheet or by a scripted answer (`Answer`); a payment gets a
// transaction id and a receipt signed with the build's "storeReceiptKey". A paid transaction
// stays in `file` (the save folder's "store-transactions.json") until it is confirmed, and is
// delivered again after every initialisation.
class TestStore {
public:
    enum class AnswerKind { Buy, Later, Cancel, Decline, Fail };
    struct PurchaseAnswer {
        AnswerKind kind = AnswerKind::Buy;
        std::int32_t reason = 0;  // Fail: the store's failure reason, 0-7
    };
    // The window's store sheet (product, price): shows one purchase and calls `answer` once with
    // the player's choice. A sheet taken away before that (its screen destroyed) answers Cancel.
    class Sheet {
    public:
        virtual ~Sheet() = default;
        virtual void Open(const StoreProduct& product,
                          std::function<void(PurchaseAnswer)> answer) = 0;
        // Takes the sheet away unanswered: a scripted answer came first.
        virtual void Close() = 0;
    };

    // Takes the product file's document ({"products": [{"id", "priceText", "price",
    // "currency"}]}); none or a damaged one sells nothing (logged).
    void LoadProducts(const nlohmann::json* doc);
    // The answer to the next purchase (a scripted run, tests); answers one waiting at once.
    void Answer(PurchaseAnswer answer);

    // The receipt of a transaction: hexadecimal HMAC-SHA256 under `key` over the transaction id
    // and the product id; empty without a key.
    static std::string SignReceipt(const std::string& key, const std::string& transactionId,
                                   const std::string& productId);

    std::filesystem::path file;
    // The build's "storeReceiptKey"; empty: receipts are left empty.
    std::string receiptKey;
    Sheet* sheet = nullptr;
    int purchaseCount = 0;

private:
    friend class IAPManager;
    struct Priced {
        std::string priceText, price, currency;
    };
    std::map<std::string, Priced> priced_;
    std::vector<std::string> registered_;
    std::deque<PurchaseAnswer> answers_;
    std::vector<StoreProduct> pending_;

    const StoreProduct* Product(const std::string& id) const;
    std::vector<StoreProduct> products_;
    void LoadPending();
    void StorePending() const;
    // None when the payment cannot be kept (the store then takes none).
    std::optional<StoreProduct> NewTransaction(const StoreProduct& product);
    void Confirm(const std::string& transactionId);
};

// The store purchases: one at a time, each ending in an InAppPurchaseResult. What a product
// means to the game (its shop entry, whether it may be bought now, the backend login, the
// backend's receipt check) is asked through the hooks the game installs.
class IAPManager {
public:
    enum class State : std::int32_t {
        NotInitialized = 0,
        Initializing = 1,
        InitializeFails = 2,
        Prepared = 3,
        Purchasing = 4,
        Restoring = 7,
        RestoreSuccess = 8,
        RestoreFails = 9,
        BeforePrepared = 10,
    };
    enum class InitializationFailureReason : std::int32_t {
        PurchasingUnavailable = 0,
        NoProductsAvailable = 1,
        AppNotKnown = 2,
    };
    static constexpr int kLoginWaitMilliseconds = 30000;
    static constexpr int kPrepareMilliseconds = 10000;

    // The backend's answer to a receipt.
    enum class ReceiptVerdict { Valid, Refused, NoAnswer };

    // Hooks of the game.
    std::function<bool()> isLoggedIn;
    // The store product ids of the real-money shop entries (each with its ".sale" id).
    std::function<std::vector<std::string>()> catalogue;
    // The shop id of a product's entry (a ".sale" id maps to its normal product's); none.
    std::function<std::optional<std::int32_t>(const std::string&)> shopEntryOf;
    // Whether the entry may be bought now (a one-time pack bought already may not).
    std::function<bool(std::int32_t)> canPurchase;
    // Asks the backend whether the receipt is genuine and this player's; none: always Refused.
    std::function<engine::Task<ReceiptVerdict>(StoreProduct)> checkReceipt;
    // The attribution purchase event (price as a number, currency, transaction id).
    std::function<void(double, const std::string&, const std::string&)> trackPurchase;

    // Events: the store took a payment; a paid purchase passed the checks (product, shop id).
    std::vector<std::function<void(const StoreProduct&)>> onPaymentSuccess;
    std::vector<std::function<void(const StoreProduct&, std::int32_t)>> onPurchaseCompleted;

    bool IsInitialized() const { return isInitialized; }
    bool IsInitializing() const { return currentState == State::Initializing; }
    State state() const { return currentState; }

    struct InitializeResult {
        bool success = false;
        std::optional<InitializationFailureReason> reason;
    };
    engine::Task<InitializeResult> InitializeAsync();
    engine::Task<InAppPurchaseResult> PurchaseAsync(std::int32_t shopId, std::string productId);
    void FinishPurchasing(InAppPurchaseResult result, const std::string* msg);
    // Closes the product's transaction at the store.
    void ConfirmPendingProduct(const StoreProduct& product);
    engine::Task<bool> RestoreAsync();

    bool CanBuy(const std::string& productId) const;
    std::string GetLocalizedPrice(const std::string& productId) const;
    std::string GetLocalizedSalePrice(const std::string& productId) const {
        return GetLocalizedPrice(productId + ".sale");
    }
    int GetDiscountPercent(const std::string& productId) const;

    // Store callbacks (on the main thread, between frames).
    void OnInitialized();
    void OnInitializeFailed(InitializationFailureReason reason, const std::string* message);
    // Always leaves the transaction pending: only ConfirmPendingProduct closes it.
    engine::Task<> ProcessPurchase(StoreProduct product);
    void OnPurchaseFailed(const StoreProduct* product, std::int32_t reason);

    TestStore store;
    int initializeCount = 0;

private:
    engine::Task<> PrepareLater();
    engine::Task<> StartStorePurchase(std::string productId);
    void Deliver(StoreProduct product);

    bool controller_ = false;
    // The transaction of the purchase under way: a pending one delivered meanwhile does not
    // answer it.
    std::string purchasingTransaction_;
    State currentState = State::NotInitialized;
    bool isPurchasing = false;
    bool isInitialized = false;
    InAppPurchaseResult purchaseResult;
    std::optional<InitializationFailureReason> initializationFailureReason;
};

// The local-notification service (one channel). The stand-in keeps the schedule the device
// would hold: one entry per id (a new one replaces the old), with its delivery time on the
// device's local clock (engine::Clock ticks), written to `file` after every change and read back
// by Load, so a later launch (or a test) sees what was scheduled.
class NotificationManager {
public:
    struct Scheduled {
        std::int32_t id = 0;
        std::string title;
        std::string text;
        // Seconds from now; used when no delivery time is given.
        double fireInSeconds = 0;
        // The delivery time as local-clock ticks; 0: now + fireInSeconds.
        std::int64_t deliveryTicks = 0;
    };
    // A new notification to fill in and schedule; none when the service cannot make one
    // (`failCreate`, which tests set).
    std::optional<Scheduled> CreateNotification();
    void Schedule(Scheduled notification);
    void Cancel(std::int32_t id);
    const Scheduled* Find(std::int32_t id) const;
    // The app goes to the background / comes to the foreground.
    void OnBackground() { ++backgroundCount; }
    void OnForeground() { ++foregroundCount; }

    // Creates the one channel notifications are posted on.
    void Initialize(const std::string& channelId, const std::string& name,
                    const std::string& description);
    // Takes every notification on display off the screen.
    void DismissAllDisplayed();

    // Reads the schedule from `file`; a missing file is an empty schedule, a damaged one is
    // logged and replaced by an empty one.
    void Load();

    std::vector<Scheduled> scheduled;
    // Where the schedule is kept; empty: in memory only.
    std::filesystem::path file;
    bool failCreate = false;
    std::string channelId;
    int initializeCount = 0;
    int dismissCount = 0;
    int backgroundCount = 0;
    int foregroundCount = 0;

private:
    void Store() const;
};

// The rewarded-ads service.
class AdsManager {
public:
    // Initialises the service; the stand-in is ready at once.
    engine::Task<void> InitializeAsync();
    int initializeCount = 0;
    bool isInitialized = false;
    // The general rewarded ad unit every ad flow plays through (the local test ad).
    RewardAdUnit generalRewardAdUnit;

    // The service's diagnostic inspector: the stand-in logs the service's state and the ad
    // unit's status, then closes; it closes with an error while the service is not initialised.
    // `onClosed` gets the error's message, empty when there was none.
    void OpenAdInspector(std::function<void(const std::string& error)> onClosed);
    int inspectorOpenCount = 0;
};

class AnalyticsManager;

// The attribution service. Its events go to the analytics stand-in's file when one is given.
class AttributionManager {
public:
    // The event tokens of the depth milestones (settings of the build).
    static constexpr const char* EventToken_depth_300 = "dp300m";
    static constexpr const char* EventToken_depth_600 = "dp600m";
    static constexpr const char* EventToken_iap_purchase = "iapbuy";

    // Sends one event by its token.
    void FireEvent(const std::string& eventToken);
    // A real-money purchase: its price, currency and the store's transaction id.
    void TrackPurchase(double amount, const std::string& currency,
                       const std::string& transactionId);
    // An ad's revenue report, in micro-units of the currency.
    void TrackAdsRevenue(std::int64_t valueMicros, const std::string& currency);
    // The build is a development one: the service runs in its sandbox.
    bool developmentBuild = false;
    std::vector<std::string> firedEvents;
    AnalyticsManager* analytics = nullptr;

    // Starts the service with the app token (the token itself is never logged), in the sandbox
    // when asked or in a development build.
    void Connect(bool forceSandbox);
    void RequestTrackingAuthorization();
    bool isConnected = false;
    bool sandbox = false;
    int connectCount = 0;
    int trackingRequests = 0;
};

// The platform's game services (achievements and leaderboards). Linking and logging in do
// nothing and succeed: the boards are the backend's.
// The platform's game services on this machine: sign-in answers `signInAnswer`; achievement
// progress and leaderboard scores are kept in the JSON file `file` ({"achievements": {id:
// percent}, "leaderboards": {id: best score}}); every answer comes a frame later, as the
// platform's would. Its two screens list that file.
class GameServicesManager {
public:
    using Answer = std::function<void(bool)>;

    void Setup() { isSetup_ = true; }
    bool IsSetup() const { return isSetup_; }
    void LinkGameServicesAsync() {}
    engine::Task<std::int32_t> LoginGameServicesAsync();
    // Counts the sign-in and answers whether it succeeded.
    void SignIn(Answer onResult = nullptr);
    // A progress report (percent, kept when higher than the stored one); refused while signed
    // out or while `refuseReports` is set.
    void ReportProgress(const std::string& achievementId, double percent, Answer onResult);
    // A leaderboard score (the best one is kept); same refusals as progress.
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Answer onResult);
    // The platform's screens: the lines of the file, logged and kept in `shownLines`.
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    // The stored document; an empty one when there is no file or it does not read.
    nlohmann::json Read() const;

    bool signInAnswer = true;
    bool refuseReports = false;
    bool isSignedIn = false;
    int signInCount = 0;
    // Where progress and scores are kept; empty: nothing is kept.
    std::filesystem::path file;
    std::vector<std::string> shownLines;

private:
    void Later(Answer onResult, bool ok);
    bool Store(const char* section, const std::string& id, double value);
    void Show(const char* section, const char* title);
    bool isSetup_ = false;
};

}  // namespace platform
