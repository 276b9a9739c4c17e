// The purchases of shop entries and the rules the shop asks first.
#include "app/usecases/UseCase_Purchase.h"

#include <exception>
#include <utility>
#include <vector>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/ActionScreens.h"
#include "app/screens/PlayerAbilityScreens.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/TextTemplate.h"
#include "foundation/Utils.h"
#include "growth/AbilityManager.h"
#include "items/GrantSave.h"
#include "items/RewardManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/SampleTables.h"
#include "masterdata/ShopTable.h"
#include "masterdata/types/AbilityType.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/RewardType.h"
#include "modes/IGameMode.h"
#include "platform/AnalyticsManager.h"
#include "platform/VendorManagers.h"
#include "run/ActionSeams.h"
#include "save/AnalyticsData.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/ConsumeData.h"
#include "save/OnePlayData.h"
#include "save/PaymentData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SeasonalShopData.h"
#include "save/UseCase_AutoSave.h"
#include "server/ServerManager.h"
#include "shop/PurchaseRules.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace {

// Gives the save manager only when all its records are loaded. Callers treat null as "cannot
// purchase now", so a half-loaded save is neither checked nor changed.
SaveManager* PurchaseSave() {
    SaveManager* save = Mgr::SaveOrNull();
    return save && save->IsAllLoaded() ? save : nullptr;
}

IGameMode* PurchaseMode(Main* main) {
    World* world = main ? main->world : nullptr;
    return world ? world->currentMode : nullptr;
}

void PurchaseCrashLog(const std::string& line) {
    if (AnalyticsManager* analytics = Mgr::AnalyticsOrNull()) analytics->AddCrashReportLog(line);
}

// The purchase's own records beside the grant's: the seasonal shop's counts, the options the
// character unlocks change, the analytics' figures when the purchase moved them.
void SavePurchaseRecords(SaveManager& save, bool analyticsChanged) {
    save.Get<ConfigData>(SaveRecordSlot::config).Save(false);
    save.Get<SeasonalShopData>(SaveRecordSlot::seasonalShopData).Save(false);
    if (analyticsChanged) save.Get<AnalyticsData>(SaveRecordSlot::analytics).Save(false);
}

// Keeps the order and the duplicates of the granted list and drops the amounts; SaveGrants is
// given the ids alone.
std::vector<int32_t> RewardIdsOf(const UseCase_Purchase::GrantedList& granted) {
    std::vector<int32_t> ids;
    ids.reserve(granted.size());
    for (const auto& [rewardId, amount] : granted) ids.push_back(rewardId);
    return ids;
}

}  // namespace

// The end of a player purchase on every way out: the busy flag cleared, the caller answered,
// the world unlocked, in this order, also when granting throws.
struct PurchaseCleanUp {
    // Takes pointers to the coroutine's own onFinish and isSuccess, so Run sees the values as they
    // are at the end. The object has to be declared after both, so that it is destroyed before
    // them.
    PurchaseCleanUp(UseCase_Purchase* owner, std::function<void(bool)>* finish, bool* success,
                    World* lockedWorld, int id)
        : self(owner),
          ownerExists(owner->existsToken),
          onFinish(finish),
          isSuccess(success),
          world(lockedWorld),
          lockId(id) {}
    UseCase_Purchase* self;
    // A shared copy of the flag outlives the use case, so it can be read after self is gone. It
    // has to be checked before self is touched.
    std::shared_ptr<bool> ownerExists;
    std::function<void(bool)>* onFinish;
    bool* isSuccess;
    engine::WeakRef<World> world;
    int lockId;
    bool done = false;
    void Run() {
        // TryPurchaseAsync calls Run by hand on success and the destructor calls it again; the
        // flag makes the second call do nothing, so the caller is answered once.
        if (done) return;
        done = true;
        // Dropped with the scene after its use cases went: nothing left to tell or unlock.
        if (!*ownerExists) return;
        // Cleared before the callback, so a callback that starts another purchase is not refused
        // as busy.
        self->isPurchasing = false;
        if (*onFinish) (*onFinish)(*isSuccess);
        // The weak reference covers a world that went away during a wait. A lockId of -1 means
        // there was no world to lock.
        if (World* w = world.get(); w && lockId >= 0) w->Unlock(lockId);
    }
    ~PurchaseCleanUp() { Run(); }
    PurchaseCleanUp(const PurchaseCleanUp&) = delete;
    PurchaseCleanUp& operator=(const PurchaseCleanUp&) = delete;
};

// May be called again: the busy flag, main and the coin entry are refreshed each time, but the
// store handlers are added once. Without a store manager the flag stays unset, so a later call can
// still subscribe.
void UseCase_Purchase::Setup(Main* mainRoot) {
    isPurchasing = false;
    main = mainRoot;
    MasterManager* master = Mgr::MasterOrNull();
    coinMaster = master ? master->GetShopMaster(SolvaneConst::shopIdBuyCoin) : nullptr;
    IAPManager* iap = Mgr::IAPOrNull();
    if (isStoreEventSubscribed || !iap) return;
    // The store manager outlives this use case: its handlers reach it through a token that
    // the destructor clears.
    alive_ = std::make_shared<UseCase_Purchase*>(this);
    // The handlers hold a weak pointer, since a shared one would keep the token alive after the
    // destructor drops it and they would then call a dead object.
    std::weak_ptr<UseCase_Purchase*> token = alive_;
    iap->onPaymentSuccess.push_back([token](const platform::StoreProduct& product) {
        if (auto self = token.lock()) (*self)->OnPaymentSuccess(product.id);
    });
    iap->onPurchaseCompleted.push_back(
        [token](const platform::StoreProduct& product, std::int32_t shopId) {
            auto self = token.lock();
            MasterManager* masters = Mgr::MasterOrNull();
            const ShopMaster* entry = masters ? masters->GetShopMaster(shopId) : nullptr;
            if (!self || !entry) return;
            // The store is told to forget the transaction only when the grant reports true. An
            // unknown shop id, or a save that is not loaded, leaves the product pending.
            if ((*self)->OnPurchaseCompleted(product.id, product.transactionId, *entry))
                if (IAPManager* store = Mgr::IAPOrNull()) store->ConfirmPendingProduct(product);
        });
    iap->canPurchase = [token](std::int32_t shopId) {
        auto self = token.lock();
        MasterManager* masters = Mgr::MasterOrNull();
        const ShopMaster* entry = masters ? masters->GetShopMaster(shopId) : nullptr;
        // A gone use case or an unknown shop id answers false, so the store manager gets a refusal
        // rather than a missing rule.
        return self && entry && (*self)->CanPurchase(*entry);
    };
    isStoreEventSubscribed = true;
}

UseCase_Purchase::~UseCase_Purchase() {
    *existsToken = false;
    // With the token dropped, lock() in the store's handlers returns null and they turn into
    // no-ops. The handlers themselves stay registered.
    alive_.reset();
    isStoreEventSubscribed = false;
}

void UseCase_Purchase::Toast(const std::string& key) const {
    actions::Toast(key, 2.0f);
}

void UseCase_Purchase::Toast(const std::string& key, const TemplateArgs& args) const {
    // A script's feedback sees the key; a player sees the text with its arguments.
    if (Screens::Find<ActionFeedback>() || !Mgr::ToastOrNull()) {
        actions::Toast(key, 2.0f);
        return;
    }
    Mgr::Toast().ShowMsg(TextTemplate::Format(actions::Text(key), args), 2.0f);
}

// The popup's buy action keeps the master pointer and its own copy of the callback, so the entry
// has to outlive the popup. The discount flag is fixed when the popup is created.
void UseCase_Purchase::CreateDetailBundlePopup(const ShopMaster* master,
                                               std::function<void(bool)> onPurchaseFinish) {
    const OneServerShopData* offer = TryGetServerShopData(*master);
    auto buy = [this, master, onPurchaseFinish = std::move(onPurchaseFinish)] {
        auto task = TryPurchaseAsync(master, onPurchaseFinish);
        task.Forget();
    };
    master->CreateDetailPopup(std::move(buy), offer && offer->isDiscount);
}

// --- the flow -------------------------------------------------------------------------------

void UseCase_Purchase::OnPurchaseClickedWithCallback(const ShopMaster* shop,
                                                     std::function<void(bool)> callback) {
    // The one early refusal here that answers the callback itself; past this point a started
    // purchase answers through PurchaseCleanUp.
    if (shop == nullptr || PurchaseSave() == nullptr) {
        if (callback) callback(false);
        return;
    }
    if (shop->priceType == CurrencyType::Money) {
        IAPManager* iap = Mgr::IAPOrNull();
        if (!iap || !iap->IsInitialized()) {
            Toast("toast-payment-not-prepared");
            return;
        }
    }
    if (shop->HasDetail() && shop->isPack) {
        // The pack is bought from its detail popup (none without an opener).
        if (!shop->HasExpiredDate() || HasFetchedServerTime())
            CreateDetailBundlePopup(shop, std::move(callback));
        else
            Toast("toast-iap-purchase-failed-server-not-login", {shop->name()});
        return;
    }
    // Shared by the direct path and the confirmation dialog. It copies callback on each call
    // rather than moving it, so the dialog may run it more than once.
    auto proceed = [this, shop, callback = std::move(callback)] {
        auto task = TryPurchaseAsync(shop, callback);
        task.Forget();
    };
    SaveManager* save = PurchaseSave();
    const bool asks = shop->hasConfirmation && save->HasRecord(SaveRecordSlot::config) &&
                      save->Get<ConfigData>(SaveRecordSlot::config).showPurchaseConfirmation;
    // When the entry asks for confirmation but no dialog is registered, confirm is null and the
    // purchase goes ahead unasked.
    if (IShopConfirmUI* confirm = asks ? Screens::Find<IShopConfirmUI>() : nullptr) {
        confirm->SetOnClick(*shop, std::move(proceed));
        confirm->UpdateUI(*shop, *this);
        confirm->Show();
        return;
    }
    proceed();
}

// Runs one purchase from the checks to the presentation: payment first, then the grant, then the
// caller's answer. Each co_return false after cleanUp is built leaves isSuccess false, so the
// callback hears of the failure without further code.
engine::Task<bool> UseCase_Purchase::TryPurchaseAsync(const ShopMaster* master,
                                                      std::function<void(bool)> onFinish) {
    // Refused before the clean-up object exists. Otherwise this second call would clear the flag
    // of the purchase still running.
    if (isPurchasing) {
        Toast("Purchase is already processing.");
        co_return false;
    }
    isPurchasing = true;
    bool isSuccess = false;
    World* world = main ? main->world : nullptr;
    // The world stays locked through payment, grant and presentation. PurchaseCleanUp gives the
    // same lock id back.
    const int lockId = world ? world->Lock() : -1;
    PurchaseCleanUp cleanUp(this, &onFinish, &isSuccess, world, lockId);

    MasterManager* masters = Mgr::MasterOrNull();
    // Checked ahead of the payment, so a player is not charged for an artifact that is already at
    // its highest level.
    if (master->rewardType == RewardType::Artifact) {
        const RewardBase* row = masters ? masters->FindRewardById(master->rewardId) : nullptr;
        const auto* artifact = dynamic_cast<const ArtifactMaster*>(row);
        if (!artifact) {
            Toast("Invalid artifact: " + std::to_string(master->rewardId));
            co_return false;
        }
        SaveManager* save = PurchaseSave();
        if (save && save->Get<PlayData>(SaveRecordSlot::play).CheckArtifactLevelMax(*artifact)) {
            Toast("toast-ins-maxlevel", {artifact->name()});
            co_return false;
        }
    }
    // Free entries need the server's time before they are handed out; paid ones skip this check.
    if (master->priceType == CurrencyType::Free && !FetchedTimeServer()) {
        Toast("not-available-free-item", {master->name()});
        co_return false;
    }
    const BigInteger price = master->CalcPrice();
    auto payment = ProcessPayment(master, price);
    const auto [paid, usedMagicKey] = co_await payment;
    if (!paid) co_return false;

    const bool isMoney = master->priceType == CurrencyType::Money;
    std::exception_ptr failure;
    try {
        // A delayed entry is granted in memory only and its play record is written by the reserved
        // save, while other entries save inside the grant.
        const bool delayed = master->IsDelaySave();
        // A money purchase was already granted by OnPurchaseCompleted while the store call was
        // awaited, so here its rewards are only listed for the presentation. Granting again would
        // pay them twice.
        GrantedList granted = isMoney ? GetPurchasedItems(*master)
                                      : GrantPurchasedItem(*master, usedMagicKey, !delayed);
        if (delayed && main && main->useCase)
            main->useCase->autoSave.ReserveSave(1.0f, SaveDataType::Play, false);
        auto presentation = OnPurchaseSuccessAsync(master, std::move(granted), usedMagicKey);
        co_await presentation;
    } catch (const std::exception& e) {
        if (ServerManager* server = Mgr::ServerOrNull()) server->WriteErrorEvent(e.what());
        engine::Log::Error(std::string("UseCase_Purchase: granting failed: ") + e.what());
        // Held instead of rethrown at once, so that the backup of a money purchase still starts.
        // The later rethrow leaves isSuccess false, and the clean-up answers the caller with that.
        failure = std::current_exception();
    }
    if (isMoney && main && main->useCase) {
        auto backup = main->useCase->backupAndRestore.BackupAsync(false);
        backup.Forget();
    }
    if (failure) std::rethrow_exception(failure);
    isSuccess = true;
    const CurrencyType priceType = master->priceType;
    const int32_t shopId = master->shopId;
    // Run before the follow-ups: the caller has its answer and the world is unlocked while the
    // offer below is open, and a purchase made from that offer is not refused as busy.
    cleanUp.Run();
    if (priceType == CurrencyType::Dia || priceType == CurrencyType::Money) {
        if (ServerManager* server = Mgr::ServerOrNull()) server->WriteBuyShopEvent(shopId);
    }
    // The ad-removal offer follows an ad that was really watched. Using the magic key, or having
    // ads removed already, skips it.
    if (priceType == CurrencyType::Ads && !usedMagicKey && main && main->useCase) {
        SaveManager* saves = PurchaseSave();
        const bool adsRemoved =
            saves && saves->Get<PlayData>(SaveRecordSlot::play).flag.IsAdsRemoved();
        UseCase_RecommendItem& recommend = main->useCase->recommendItem;
        if (!adsRemoved && recommend.CanRecommend(RecommendType::AdsRemove)) {
            auto offer = recommend.RecommendAsync(RecommendType::AdsRemove);
            co_await offer;
        }
    }
    co_return true;
}

// Returns whether the entry is paid and whether the magic key replaced the ad. For stored
// currencies it only compares the balance with the price; the deduction comes later, in
// GrantPurchasedItem. Currencies without a case, such as Free, count as paid.
engine::Task<std::pair<bool, bool>> UseCase_Purchase::ProcessPayment(const ShopMaster* master,
                                                                     BigInteger price) {
    SaveManager* save = PurchaseSave();
    if (!save) co_return std::pair{false, false};
    PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
    switch (master->priceType) {
        case CurrencyType::Gem:
            // Strictly less, so a balance equal to the price is enough: 50 gems buy an entry
            // priced 50.
            if (play.gem < price) {
                Toast("toast-ins-gem");
                co_return std::pair{false, false};
            }
            break;
        case CurrencyType::Dia:
            if (play.dia < price) {
                Toast("toast-ins-dia");
                co_return std::pair{false, false};
            }
            break;
        case CurrencyType::Emerald:
            if (play.emerald < price) {
                Toast("toast-ins-emerald");
                co_return std::pair{false, false};
            }
            break;
        case CurrencyType::EventGem:
        case CurrencyType::EventTicket: {
            // Tested before the cast, because a negative id would turn into a huge unsigned index.
            if (master->eventId < 0) {
                Toast("invalid-event-id");
                co_return std::pair{false, false};
            }
            const auto id = static_cast<std::size_t>(master->eventId);
            // An event past the end of the list has no data yet. The null is then reported as too
            // little currency, for gems and tickets alike.
            const GameEventData* event =
                id < play.eventId2data.size() ? &play.eventId2data[id] : nullptr;
            if (master->priceType == CurrencyType::EventGem) {
                if (!event || event->gem < price) {
                    Toast("toast-ins-eventgem");
                    co_return std::pair{false, false};
                }
            } else if (!event || price > BigInteger(static_cast<int32_t>(event->ticket))) {
                {
                    Toast("toast-ins-ticket");
                    co_return std::pair{false, false};
                }
            }
            break;
        }
        case CurrencyType::SecretBossTicket:
            if (price > BigInteger(static_cast<int32_t>(play.secretBossTicket))) {
                Toast("toast-ins-secret-boss-ticket");
                co_return std::pair{false, false};
            }
            break;
        // Money and ads have no balance to compare; the outcome of the awaited store call or ad
        // decides.
        case CurrencyType::Money: {
            auto store = PurchaseIAPAsync(master);
            const bool bought = co_await store;
            co_return std::pair{bought, false};
        }
        case CurrencyType::Ads: {
            auto ad = PurchaseAdsAsync(master);
            co_return co_await ad;
        }
        default:
            break;
    }
    co_return std::pair{true, false};
}

// Records the attempt in the payment log, asks the store, then settles the log entry by the
// result. Only failures are settled here, since a success was handled while the store call was
// awaited.
engine::Task<bool> UseCase_Purchase::PurchaseIAPAsync(const ShopMaster* master) {
    std::string productId = master->purchaseItemId.value_or("");
    const OneServerShopData* offer = TryGetServerShopData(*master);
    // The discounted offer is sold under a product id of its own, and every log lookup below uses
    // the id chosen here.
    if (offer && offer->isDiscount) productId = master->discountPurchaseItemId();
    if (!FetchedTimeServer()) {
        Toast("toast-iap-purchase-failed-server-not-login", {master->name()});
        co_return false;
    }
    SaveManager* save = PurchaseSave();
    if (!save) co_return false;
    PaymentData& payment = save->Get<PaymentData>(SaveRecordSlot::payment);
    IAPLogData* open = nullptr;
    // An unclosed entry still in progress blocks a second payment for the same product. One that
    // is unclosed but idle is reused below instead of adding another.
    if (payment.TryGetNotClosedIAPLog(productId, open) && open->IsProcessing()) {
        Toast("toast-iap-purchase-failed-already-purchasing");
        co_return false;
    }
    if (open)
        open->state = PurchaseLogState::BeforePurchase;
    else
        payment.AddPurchaseLog(master->shopId, productId, FetchedServerNow());
    // Written before the store is called, so the attempt is on record even if the game ends during
    // payment.
    payment.Save(false);
    PurchaseCrashLog(
        Format("PurchaseAsync Start. shopId:{0}, productId:{1}", master->shopId, productId));
    IAPManager* iap = Mgr::IAPOrNull();
    platform::InAppPurchaseResult result;
    if (iap) {
        auto purchase = iap->PurchaseAsync(master->shopId, productId);
        result = co_await purchase;
    } else {
        // A missing store manager becomes an ordinary failed result, so the log and the toast
        // below treat it like the store's own refusal.
        result = platform::InAppPurchaseResult::Failed(platform::TarvoPurchaseCode::NotPrepared());
    }
    const std::string codeText = result.code ? result.code->ToString() : std::string("None");
    PurchaseCrashLog(Format("PurchaseAsync End. success:{0}, resultCode:{1}",
                            result.IsSuccess() ? "True" : "False", codeText));
    // A success was granted, saved and its log closed by the completion handler already.
    if (result.IsSuccess()) co_return true;
    // Looked up again because the save may have changed or gone during the wait; the earlier
    // payment reference is not used past it.
    save = PurchaseSave();
    if (save) {
        PaymentData& log = save->Get<PaymentData>(SaveRecordSlot::payment);
        const bool changed =
            result.IsCancelled()
                ? log.TryRemovePurchaseState(productId)
                : log.TryChangePurchaseState(productId, PurchaseLogState::Failed, result.code);
        if (changed) log.Save(false);
    }
    if (result.IsCancelled())
        Toast("toast-payment-fails", {codeText});
    else if (result.code && *result.code == platform::TarvoPurchaseCode::NotPrepared())
        Toast("toast-payment-not-prepared");
    else
        Toast(result.paymentSuccess ? "toast-purchase-fails" : "toast-payment-fails",
              {result.message.empty() ? codeText : result.message});
    co_return false;
}

engine::Task<std::pair<bool, bool>> UseCase_Purchase::PurchaseAdsAsync(const ShopMaster* master) {
    SaveManager* save = PurchaseSave();
    if (!save || !main) co_return std::pair{false, false};
    const PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
    const AdsType type =
        master->rewardType == RewardType::Roulette ? AdsType::ShopRoulette : AdsType::ShopDia;
    // GrantPurchasedItem adds the shop id to this map after an ad purchase made without the magic
    // key, so its presence means the entry is cooling down.
    const bool inCoolTime = play.shopId2elapsedMillisecs.contains(CryptoInt(master->shopId));
    auto ad = main->WatchMovieAd(type, inCoolTime);
    const auto [watched, usedKey] = co_await ad;
    // An ad that was not watched reports no key use either, so the caller cannot see a spent key
    // on an unpaid entry.
    co_return watched ? std::pair{true, usedKey} : std::pair{false, false};
}

// Hands out the rewards, takes the price and updates the counters as one step. With save false it
// only changes memory and the caller does the writing: TryPurchaseAsync by a reserved save,
// OnPurchaseCompleted inside its own transaction.
UseCase_Purchase::GrantedList UseCase_Purchase::GrantPurchasedItem(const ShopMaster& master,
                                                                   bool useMagicKey, bool save) {
    SaveManager* saves = PurchaseSave();
    if (!saves) return {};
    std::optional<SaveManager::TransactionDisposable> transaction;
    // Opened before the first change, so that everything below falls inside it.
    if (save) transaction.emplace(*saves);
    PlayData& play = saves->Get<PlayData>(SaveRecordSlot::play);
    GrantedList granted;
    // Calculated before rewards and counters change the play record, so this purchase cannot alter
    // its own price.
    const BigInteger price = master.CalcPrice();
    if (master.isPack) {
        if (master.rewardType == RewardType::DailyPack) {
            saves->Get<CachedData>(SaveRecordSlot::cache).dailyData.isBuyDailyPack = true;
            play.lastBuyDailyPackDate = FetchedServerNow();
        }
        for (const PackContent& content : master.packContents) {
            AddReward(content.rewardId, content.value, content.addedValue);
            granted.emplace_back(content.rewardId, BigInteger(content.value + content.addedValue));
        }
    } else {
        int32_t value = master.value;
        bool grant = true;
        if (master.priceType == CurrencyType::Ads) {
            if (master.rewardType == RewardType::Diamond) {
                // For example, r = 15 with an ability total of 10 gives 110 / 100 * 15 = 16.5, cut
                // to 16 diamonds. A test can fix the roll through random.
                const int32_t r = random ? random->Range(10, 51) : engine::Random::Range(10, 51);
                AbilityManager* ability = Mgr::AbilityOrNull();
                const int64_t total = ability ? ability->Get(AbilityType::AdsDia) : 0;
                value = static_cast<int32_t>(static_cast<float>(100 + total) / 100.0f *
                                             static_cast<float>(r));
            } else if (master.rewardType == RewardType::Roulette) {
                grant = false;  // the roulette grants its prize when it is shown
            }
            // Starts the cool time at zero elapsed milliseconds. A purchase by magic key leaves
            // the entry's cool time untouched.
            if (!useMagicKey) play.shopId2elapsedMillisecs[CryptoInt(master.shopId)] = 0;
        }
        if (grant) {
            AddReward(master.rewardId, value, master.addedValue);
            // Coin entries are listed with currentCoinValue, the same amount AddReward hands out;
            // the entry's own value is not used for them.
            granted.emplace_back(master.rewardId, master.rewardType == RewardType::Coin
                                                      ? currentCoinValue
                                                      : BigInteger(value + master.addedValue));
        }
    }
    if (const OneServerShopData* resale = TryCheckResale(master))
        play.OnReselePurchased(resale->flag);
    // The price is taken here and not in ProcessPayment, so payment and reward fall into the same
    // transaction when save is true.
    Utils::ConsumeCurrency(master, price, PurchaseMode(main));
    play.OnPurchased(master.shopId);
    play.mission.IncrementValue(MissionCategory::Purchase, 1);
    if (master.priceType == CurrencyType::Money)
        play.playStats.IncreaseValue(PlayStatsCategory::TotalRealMoney, price.Value());
    AnalyticsData& analytics = saves->Get<AnalyticsData>(SaveRecordSlot::analytics);
    // Kept so that the analytics record is written only when this purchase altered it.
    const bool analyticsChanged = analytics.OnPurchase(master);
    if (save) {
        const std::vector<int32_t> ids = RewardIdsOf(granted);
        // The callback adds the purchase's own records to the grant's save, and the commit comes
        // once all of them are written.
        SaveGrants(PurchaseMode(main), ids, [analyticsChanged](SaveManager& records) {
            SavePurchaseRecords(records, analyticsChanged);
        });
        transaction->Commit();
    }
    return granted;
}

// Grants one reward, then tells the use cases that depend on its kind. The grant comes first
// because they read the state it changes. Without use cases the reward is still given and only the
// refresh is left out.
void UseCase_Purchase::AddReward(int32_t rewardId, int32_t value, int32_t addedValue) {
    const RewardType kind = RewardTypeExtensions::ToRewardType(rewardId);
    const BigInteger amount =
        kind == RewardType::Coin ? currentCoinValue : BigInteger(value) + BigInteger(addedValue);
    IGameMode* mode = PurchaseMode(main);
    Mgr::Reward().AddReward(rewardId, amount, mode);
    UseCases* u = main ? main->useCase : nullptr;
    if (!u) return;
    switch (kind) {
        case RewardType::Coin:
            // Coins belong to a running mode, so without one there is no coin display to refresh.
            if (mode) u->receiveReward.OnCurrencyChanged(CurrencyType::Coin);
            break;
        case RewardType::Artifact:
            u->openChest.ReflectArtifact();
            break;
        case RewardType::QuestAuto:
            u->quest.CheckAllAutomation();
            break;
        case RewardType::RemoveAds:
            u->checkTrialItemEnd.CheckItemLeftTime();
            break;
        case RewardType::GameSpeedUp:
            u->switchGameSpeed.OnArtifactReflected();
            break;
        default:
            break;
    }
    // Told for every kind, after the specific refresh, with the entry's raw numbers rather than
    // the calculated coin amount.
    u->viewShopMenu.OnRewarded(rewardId, value, addedValue);
}

// Lists the rewards of an entry without granting them. A single entry with value 100 and
// addedValue 20 is listed as 120; a single coin entry shows currentCoinValue.
UseCase_Purchase::GrantedList UseCase_Purchase::GetPurchasedItems(const ShopMaster& master) const {
    GrantedList list;
    if (master.isPack) {
        for (const PackContent& content : master.packContents)
            list.emplace_back(content.rewardId, BigInteger(content.value + content.addedValue));
    } else {
        list.emplace_back(master.rewardId, master.rewardType == RewardType::Coin
                                               ? currentCoinValue
                                               : BigInteger(master.value + master.addedValue));
    }
    return list;
}

// Tells the player about a purchase that is already granted. TryPurchaseAsync waits for it, so an
// exception here also counts as a failed purchase there.
engine::Task<> UseCase_Purchase::OnPurchaseSuccessAsync(const ShopMaster* master,
                                                        GrantedList granted, bool useMagicKey) {
    actions::PlaySE("se/lvup");
    if (main && main->useCase) {
        // The currencies are refreshed before the wheel or the toast, so the new balances are
        // visible while those show. Coins are refreshed by AddReward.
        for (CurrencyType type : {CurrencyType::Gem, CurrencyType::Emerald, CurrencyType::Dia})
            main->useCase->receiveReward.OnCurrencyChanged(type);
    }
    // A roulette entry's presentation is the wheel, which grants its prize itself.
    if (master->rewardType == RewardType::Roulette && main && main->useCase) {
        auto roulette = main->useCase->roulette.RouletteAsync();
        // Waited for, so the toast and the shop menu's update come after the wheel has finished.
        co_await roulette;
    }
    // The reward popup is not built: every other result is told by the toast.
    if (master->resultType != ShopResultType::LevelAndEffect)
        Toast("toast-purchase", {master->name()});
    engine::Log::InfoF("UseCase_Purchase: shop {} granted {} reward(s)", master->shopId,
                       granted.size());
    if (main && main->useCase)
        main->useCase->viewShopMenu.OnPurchaseSuccess(*master, granted, useMagicKey);
    co_return;
}

// --- the store's events ---------------------------------------------------------------------

void UseCase_Purchase::OnPaymentSuccess(const std::string& productId) {
    SaveManager* save = PurchaseSave();
    if (!save) return;
    engine::Log::Info(Format("OnPaymentSuccess ({0}, {1})", productId, true));
    PaymentData& payment = save->Get<PaymentData>(SaveRecordSlot::payment);
    if (payment.TryChangePurchaseState(productId, PurchaseLogState::PaymentSuccessAndValidating,
                                       nullptr))
        payment.Save(false);
}

// Returns true when the store may confirm the product. It may run more than once for one
// transaction: the first call grants and records the id, and a repeat finds that id, grants
// nothing, closes the log and returns true again. An exception leaves the product unconfirmed.
bool UseCase_Purchase::OnPurchaseCompleted(const std::string& productId,
                                           const std::string& transactionId,
                                           const ShopMaster& master) {
    SaveManager* save = PurchaseSave();
    if (!save) return false;  // unconfirmed: the store delivers it again after the next start
    PaymentData& payment = save->Get<PaymentData>(SaveRecordSlot::payment);
    const bool alreadyGranted = payment.IsTransactionGranted(transactionId);
    GrantedList granted;
    {
        // The grant and everything that says it happened land together or not at all; only
        // then may the store forget the transaction.
        auto transaction = save->Transaction();
        if (!alreadyGranted) {
            // Neither a magic key nor a save of its own: the transaction opened above covers the
            // grant.
            granted = GrantPurchasedItem(master, false, false);
            // Recorded in the same transaction as the rewards. Saved apart, an interruption
            // between the two could repeat the grant or lose it.
            payment.AddGrantedTransaction(transactionId);
        }
        payment.TryChangePurchaseState(productId, PurchaseLogState::Received,
                                       &platform::TarvoPurchaseCode::Success());
        const std::vector<int32_t> ids = RewardIdsOf(granted);
        SaveGrants(PurchaseMode(main), ids, [&payment, alreadyGranted](SaveManager& records) {
            // The analytics are written regardless, because a grant with save off does not report
            // whether they changed. A repeat has no grant records to write, only the payment
            // record.
            if (!alreadyGranted) SavePurchaseRecords(records, true);
            payment.Save(false);
        });
        transaction.Commit();
    }
    if (alreadyGranted)
        engine::Log::Info("UseCase_Purchase: transaction " + transactionId +
                          " was granted before; confirmed only");
    // During a player's purchase TryPurchaseAsync presents the result itself, so doing it here as
    // well would show it twice. Products delivered outside such a purchase are presented here.
    if (!alreadyGranted && !isPurchasing) {
        auto presentation = OnPurchaseSuccessAsync(&master, std::move(granted), false);
        presentation.Forget();
    }
    return true;
}

// --- the rules ------------------------------------------------------------------------------

shop::PurchaseContext UseCase_Purchase::Context() const {
    shop::PurchaseContext ctx;
    if (SaveManager* save = PurchaseSave()) {
        PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
        ctx.play = &play;
        ctx.flags = &play.flag;
        ctx.daily = &save->Get<CachedData>(SaveRecordSlot::cache).dailyData;
    }
    ctx.serverShop = serverShopData.get();
    ctx.hasServerTime = HasFetchedServerTime();
    ctx.serverTimeNow = FetchedServerNow();
    ctx.meetsUnlock = &UnlockTypeExtensions::Meets;
    return ctx;
}

bool UseCase_Purchase::CanPurchase(const ShopMaster& master) const {
    return shop::CanPurchase(master, Context());
}

// Hands out a plain pointer, while a new server answer can replace the shop data. Callers here
// read it before their first wait.
const OneServerShopData* UseCase_Purchase::TryGetServerShopData(const ShopMaster& master) const {
    return shop::FindPublishingOffer(master, Context());
}

const OneServerShopData* UseCase_Purchase::TryCheckResale(const ShopMaster& master) const {
    return shop::FindResale(master, Context());
}

// Each half is judged by its own code. A failed answer clears the data held before instead of
// keeping it, and its menu is not notified.
void UseCase_Purchase::OnServerTitleDataReceived(
    const TitleDataEntry<ServerShopData>& shop,
    const TitleDataEntry<ServerSeasonalShopData>& seasonalShop) {
    serverShopData = shop.code.IsSuccess() ? shop.data : nullptr;
    serverSeasonalShopData = seasonalShop.code.IsSuccess() ? seasonalShop.data : nullptr;
    UseCases* u = main ? main->useCase : nullptr;
    if (!u) return;
    if (serverShopData) u->viewShopMenu.OnServerTitleDataReceived(serverShopData.get());
    if (serverSeasonalShopData)
        u->viewSeasonalShopMenuMenu.OnServerTitleDataReceived(*serverSeasonalShopData);
}

// Replaces the weekly packs, keeping the previous choice only as input for the draw. It needs the
// server's time, and without it the old packs stay as they are.
void UseCase_Purchase::ChooseLimitedPack() {
    SaveManager* save = PurchaseSave();
    MasterManager* masters = Mgr::MasterOrNull();
    if (!save || !masters || !FetchedTimeServer()) return;
    PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
    // Collected before the map is cleared, since the draw is given last week's packs. Entries
    // dated MinValue do not count as chosen.
    std::vector<int32_t> prevChosen;
    for (const auto& [shopId, date] : play.limitedPackDate)
        if (date != DateTime::MinValue) prevChosen.push_back(static_cast<int32_t>(shopId));
    play.limitedPackDate.clear();
    const DateTime until = Utils::GetNextWeekFirstDay(FetchedServerNow());
    // The weekly draw has a generator of its own, seeded from the game's seeded source and the
    // week: one seed draws the same packs, and drawing them moves none of the game's other
    // draws (a login on a new day would otherwise shift every later roll of the run).
    const auto state = engine::Random::Shared().GetState();
    engine::RandomGenerator weekly((static_cast<std::uint64_t>(state[0]) << 32 | state[1]) ^
                                   static_cast<std::uint64_t>(until.Ticks()));
    std::vector<int32_t> kept;
    // Draws once each for types 1 and 2. A draw of -1 means no pack for that type, so results of 7
    // and -1 store one pack.
    for (int32_t type = 1; type < 3; ++type) {
        const auto rows = masters->limitedPackSampleTable.Find(static_cast<LimitedPackType>(type));
        const int32_t id = shop::SampleLimitedPack(rows, prevChosen, random ? random : &weekly);
        if (id != -1) kept.push_back(id);
    }
    for (int32_t id : kept) play.limitedPackDate[CryptoInt(id)] = until;
    play.Save(false);
}

// Draws for a single type without storing the result, and gives -1 without master data. Unlike the
// weekly draw it uses the shared generator, so calling it moves the game's later rolls unless
// random is set.
int32_t UseCase_Purchase::SampleLimitedPack(int32_t limitedPackType,
                                            const std::vector<int32_t>& prevChosen) const {
    MasterManager* masters = Mgr::MasterOrNull();
    if (!masters) return -1;
    const auto rows =
        masters->limitedPackSampleTable.Find(static_cast<LimitedPackType>(limitedPackType));
    return shop::SampleLimitedPack(rows, prevChosen, random ? random : &engine::Random::Shared());
}

// The value of a coin purchase: the area's coin amount times the coin entry's total, plus ten
// minutes of quest income. With 50 coins, a total of 20 and quests worth 6000, that is 50 * 20 +
// 6000 = 7000.
BigInteger UseCase_Purchase::CalcCoinReward() const {
    IGameMode* mode = PurchaseMode(main);
    const OnePlayData* one = mode ? mode->one() : nullptr;
    const int32_t areaIndex = one ? shop::CoinAreaIndex(one->dungeon.Depth()) : 0;
    AbilityManager* ability = Mgr::AbilityOrNull();
    // Coins are a run's: before the ability totals know a mode there is no coin value yet.
    if (!ability || !coinMaster || !ability->currentMode()) return BigInteger(0);
    const BigInteger base = ability->CalcCoin(areaIndex) * BigInteger(coinMaster->totalValue());
    return base + CalcQuestCoinReward(600.0f);
}

// Adds up what the unlocked quests would earn in idleSecs. A quest that pays 30 and needs 3000
// milliseconds gives 30 / 3 * 600 = 6000 for 600 seconds. Without a run or the ability totals of a
// mode the sum is zero.
BigInteger UseCase_Purchase::CalcQuestCoinReward(float idleSecs) const {
    BigInteger total(0);
    IGameMode* mode = PurchaseMode(main);
    const OnePlayData* one = mode ? mode->one() : nullptr;
    MasterManager* masters = Mgr::MasterOrNull();
    AbilityManager* ability = Mgr::AbilityOrNull();
    if (!one || !masters || !ability || !ability->currentMode()) return total;
    for (const QuestMaster& quest : masters->questTable.rows) {
        if (one->enQuest.IsLocked(quest.questId)) continue;
        const float secs =
            static_cast<float>(ability->GetQuestRequiredMsecs(quest.questId)) / 1000.0f;
        total = total + ability->CalcCoinReward(one->enQuest, quest) / BigInteger(secs) *
                            BigInteger(idleSecs);
    }
    return total;
}

// Stores the amount that coin rewards then use for both display and grant, so the two agree.
// Purchases do not recalculate it, so this has to run again when the run's income changes.
void UseCase_Purchase::OnCoinCalculated() {
    currentCoinValue = CalcCoinReward();
}

}  // namespace solvane
