// The platform services' start-up, the art-style choice and the credits.
#include <exception>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/SessionManager.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/screens/ShopScreens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "platform/VendorManagers.h"
#include "save/ConfigData.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

// With no owner at hand the result is a default token. Otherwise the token belongs to
// main->useCase, so a wait made with it ends with that object and not with the flow that awaits.
engine::CancellationToken DestroyToken(Main* main) {
    if (main && main->useCase) return main->useCase->GetCancellationTokenOnDestroy();
    return {};
}

// Clears the world's stop flag on every way out, unless the world is gone by then.
class WorldStopGuard {
public:
    // Meant to be a local of a coroutine: it then spans every co_await of the flow, and its
    // destructor runs on a normal return, on an exception and when the coroutine is destroyed
    // half-way. The flag is set, not counted, so of two overlapping guards the first to end starts
    // the world again.
    explicit WorldStopGuard(World* world) : world_(world) {
        if (world) world->stop = true;
    }
    ~WorldStopGuard() {
        if (World* world = world_.get()) world->stop = false;
    }
    // A copy would clear the flag at its own end while the first guard still wants the world
    // stopped.
    WorldStopGuard(const WorldStopGuard&) = delete;
    WorldStopGuard& operator=(const WorldStopGuard&) = delete;

private:
    // Weak because the world can be destroyed while the flow is suspended; a plain pointer would
    // dangle in the destructor.
    engine::WeakRef<World> world_;
};

}  // namespace

void UseCase_SetupExLibrary::Setup(Main* mainRoot) {
    main = mainRoot;
    world = mainRoot ? mainRoot->world : nullptr;
    ui = mainRoot ? mainRoot->ui : nullptr;
}

// Brings the services up one after another with a frame between the steps, so their start-up work
// is not piled onto a single frame. The order is notifications, purchases, ads, attribution and
// then the optional leaderboard login.
engine::Task<> UseCase_SetupExLibrary::SetupLibrariesAsync() {
    // Failed counts as done: a set-up that threw is not tried again in this process.
    const Mgr::SetupStatus state = currentState();
    if (state == Mgr::SetupStatus::InSetup || state == Mgr::SetupStatus::Setup ||
        state == Mgr::SetupStatus::Failed)
        co_return;
    // Has to be set before the first co_await: a second call made while this one is suspended then
    // finds InSetup and returns, instead of starting the services twice.
    SetCurrentState(Mgr::SetupStatus::InSetup);
    const engine::CancellationToken token = DestroyToken(main);
    // Capturing the token by reference works because token and lambda both live in this
    // coroutine's frame; the lambda must not be handed to anything that outlives it.
    auto nextFrame = [&token] {
        return engine::Tasks::Yield(engine::FramePhase::BeforeUpdate, token);
    };
    try {
        if (NotificationManager* notification = Mgr::NotificationOrNull())
            notification->Initialize("SolvaneChannelId", "Default Game Channel",
                                     "Generic notifications");
        co_await nextFrame();
        // Started but not awaited, as are the ads below, so a slow store does not hold up the
        // other services. The Setup status therefore does not mean that purchases or ads are
        // ready.
        if (main && main->useCase) main->useCase->purchase.InitializeIAPAsync().Forget();
        co_await nextFrame();
        if (AdsManager* ads = Mgr::AdsOrNull()) {
            // Both callbacks are in place before InitializeAsync, so a result that comes early is
            // not lost. They capture nothing and look their manager up on each call, which lets
            // them outlive this use case.
            ads->generalRewardAdUnit.onLoadFailed = [](const std::string& responseId) {
                if (SessionManager* session = Mgr::SessionOrNull())
                    session->data.lastAdsErrorResponseId = responseId;
            };
            ads->generalRewardAdUnit.onPaid = [](std::int64_t micros, const std::string& currency) {
                if (AttributionManager* attribution = Mgr::AttributionOrNull())
                    attribution->TrackAdsRevenue(micros, currency);
            };
            ads->InitializeAsync().Forget();
        }
        co_await nextFrame();
        if (AttributionManager* attribution = Mgr::AttributionOrNull()) {
            attribution->Connect(false);
            attribution->RequestTrackingAuthorization();
        }
        SaveManager* save = Mgr::SaveOrNull();
        if (save && save->Get<ConfigData>(SaveRecordSlot::config).autoLogin) {
            co_await nextFrame();
            if (main && main->useCase) main->useCase->viewLeaderboard.Login();
        }
    } catch (...) {
        // Kept for diagnosis; step 1 treats it like a finished set-up.
        SetCurrentState(Mgr::SetupStatus::Failed);
        // Whoever awaits the task still gets the exception. Steps before the throw stay done, and
        // those after it are not run.
        throw;
    }
    SetCurrentState(Mgr::SetupStatus::Setup);
}

// Returns no value: the answer reaches SelectedElei through the callback, which stores it in the
// config and hides the screen, and the hiding is what ends the wait here. The world stays stopped
// all that time.
engine::Task<> UseCase_SelectArtStyle::ShowSelectEleiAsync() {
    WorldStopGuard stop(main ? main->world : nullptr);
    SolvaneUI* ui = main ? main->ui : nullptr;
    ISelectArtStyleUI* screen = ui ? ui->selectArtStyleUI() : nullptr;
    if (!screen) {
        // Without the screen (headless) the choice is answered at once with the normal style.
        engine::Log::Info("UseCase_SelectArtStyle: no screen; the normal style is chosen");
        SelectedElei(0);
        co_return;
    }
    // Goes in before Show because the screen may answer from inside Show. The callback holds this,
    // so the use case must live as long as the screen can call it.
    screen->Setup([this](int style) { SelectedElei(style); });
    screen->CreateElieObject();
    screen->Show();
    // Answered as it showed (nobody to ask): no frame is waited.
    if (!screen->IsShown()) co_return;
    // Polls the screen rather than the choice, so a screen hidden for another reason also ends the
    // wait.
    co_await engine::Tasks::WaitWhile([screen] { return screen->IsShown(); },
                                      engine::FramePhase::BeforeUpdate, DestroyToken(main));
}

// Runs with or without a screen, hence the checks on the UI; the save manager, in contrast, must
// already exist. The style is stored before the talk views are destroyed, so a view built
// afterwards finds the new value in the config.
void UseCase_SelectArtStyle::SelectedElei(int style) {
    ConfigData& config = Mgr::Save().Get<ConfigData>(SaveRecordSlot::config);
    config.elieArtStyle = style;
    SolvaneUI* ui = main ? main->ui : nullptr;
    if (ISelectArtStyleUI* screen = ui ? ui->selectArtStyleUI() : nullptr) screen->Hide();
    if (ui) {
        ui->DestroyAllTalkCharaViews();
        ui->DestroyAllBarTalkCharaViews();
    }
    config.Save(false);
}

engine::Task<> UseCase_Option::ShowCreditAsync() {
    WorldStopGuard stop(main ? main->world : nullptr);
    SolvaneUI* ui = main ? main->ui : nullptr;
    IStaffRollUI* roll = ui ? ui->staffRollUI() : nullptr;
    if (!roll) co_return;
    roll->SetBackground(true);
    co_await roll->ShowAsync();
}

namespace {

ShopTable* Shops() {
    MasterManager* master = Mgr::MasterOrNull();
    return master ? &master->shopTable : nullptr;
}

// The product is taken by value, so the coroutine keeps its own copy across the await. A code of 0
// means Valid, a positive one such as 3 Refused, and a negative one such as -1 NoAnswer, which
// keeps an unanswered check apart from a refused receipt.
engine::Task<IAPManager::ReceiptVerdict> CheckReceipt(platform::StoreProduct product) {
    ServerManager* server = Mgr::ServerOrNull();
    if (!server) co_return IAPManager::ReceiptVerdict::NoAnswer;
    auto call = server->ValidateReceiptAsync(product.id, product.transactionId, product.receipt);
    const int32_t code = co_await call;
    if (code < 0) co_return IAPManager::ReceiptVerdict::NoAnswer;
    co_return code == 0 ? IAPManager::ReceiptVerdict::Valid : IAPManager::ReceiptVerdict::Refused;
}

}  // namespace

// Gives the purchase manager its hooks to the server, the shop table and the attribution service.
// Each hook looks its manager up when called, so none holds a pointer that could go stale.
engine::Task<> UseCase_Purchase::InitializeIAPAsync() {
    IAPManager* iap = Mgr::IAPOrNull();
    if (!iap) co_return;
    iap->isLoggedIn = [] {
        ServerManager* server = Mgr::ServerOrNull();
        return server && server->isLoggedIn();
    };
    iap->catalogue = [] {
        std::vector<std::string> ids;
        if (ShopTable* shops = Shops())
            for (const ShopMaster& entry : shops->rows) {
                if (!entry.IsIAP()) continue;
                // A missing id and an empty one are treated alike, and the dereference further
                // down relies on this check.
                if (entry.purchaseItemId.value_or("").empty()) {
                    engine::Log::WarningF("課金アイテムの purchaseItemId が指定されていない: {}",
                                          entry.shopId);
                    continue;
                }
                // Each usable row yields two ids, the normal and the discount product: three rows
                // of which one lacks its id give four ids and one warning.
                ids.push_back(*entry.purchaseItemId);
                ids.push_back(entry.discountPurchaseItemId());
            }
        return ids;
    };
    // An empty result means that no shop row sells the product, which a plain number could not
    // tell apart from a real shopId.
    iap->shopEntryOf = [](const std::string& productId) -> std::optional<int32_t> {
        ShopTable* shops = Shops();
        const ShopMaster* entry = shops ? shops->GetIapMaster(productId) : nullptr;
        if (!entry) return std::nullopt;
        return entry->shopId;
    };
    iap->checkReceipt = [](platform::StoreProduct product) {
        return CheckReceipt(std::move(product));
    };
    iap->trackPurchase = [](double amount, const std::string& currency,
                            const std::string& transactionId) {
        if (AttributionManager* attribution = Mgr::AttributionOrNull())
            attribution->TrackPurchase(amount, currency, transactionId);
    };
    // Comes after all the hooks, since the manager may need them while it initialises.
    auto init = iap->InitializeAsync();
    co_await init;
    // The shop's store rows read "Connecting..." until now.
    if (auto* shop = Screens::Find<IShopListUI>()) shop->UpdateIAPPrice();
}

}  // namespace solvane
