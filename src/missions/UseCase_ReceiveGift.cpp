/*
 * Turns gifts held at the backend into rewards in the player's save. CreateGiftBoxAsync fetches
 * and filters the list into serverGifts, OpenGiftAsync shows that list in the gift box, and a tap
 * on a row reaches ReceiveGiftAsync, which grants, saves and fills the reward popup. Setup has to
 * run first, because main and viewBar are set there. isFetching and isReceiving admit one fetch
 * and one receipt at a time, and CheckGiftNum passes the size of the list on to the option badge.
 */
#include "app/usecases/UseCase_ReceiveGift.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Bar.h"
#include "app/Main.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/GiftScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_Option.h"
#include "app/usecases/UseCase_Purchase.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "app/usecases/UseCase_ViewShopMenu.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "items/GrantSave.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/ShopTable.h"
#include "modes/IGameMode.h"
#include "save/ConfigData.h"
#include "save/PaymentData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SeasonalShopData.h"
#include "server/ServerManager.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace receive_gift {

// Null unless the play record exists, so a caller that gets a pointer can read PlayData without a
// further check.
SaveManager* Records() {
    SaveManager* save = Mgr::SaveOrNull();
    return save && save->HasRecord(SaveRecordSlot::play) ? save : nullptr;
}

IGameMode* Mode(const Main* main) {
    return main && main->world ? main->world->currentMode : nullptr;
}

void ShowToast(const std::string& key) {
    if (ToastManager* toast = Mgr::ToastOrNull()) toast->ShowMsg(MasterText::Get(key), 2.0f);
}

// The UI input lock and the loading screen for a scope, released on every way out.
class BusyScope {
public:
    // The input lock is taken in both cases and the loading screen only on request.
    // ReceiveGiftAsync nests a loading scope inside a plain one, so each Lock needs its own
    // Unlock.
    explicit BusyScope(bool loading) : loading_(loading) {
        if (UIManager* ui = Mgr::UIOrNull()) ui->Lock();
        if (loading_)
            if (ISimpleLoadingUI* screen = Screens::Find<ISimpleLoadingUI>()) screen->Show("");
    }
    // The screen and the UI manager are looked up again instead of being kept from the
    // constructor, since a coroutine may have waited in between and either can be gone by now.
    ~BusyScope() {
        if (loading_)
            if (ISimpleLoadingUI* screen = Screens::Find<ISimpleLoadingUI>()) screen->Hide();
        if (UIManager* ui = Mgr::UIOrNull()) ui->Unlock();
    }
    // A copy would hide the screen and unlock the input a second time.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool loading_;
};

// Clears a flag on every way out of a scope.
// The flag belongs to a use case that may go while the scope waits: `alive` says whether it is
// still there.
class FlagScope {
public:
    // The scope does not look at the old value. The caller has to test the flag before building
    // one, or the end of this scope would clear a flag that another running call still holds.
    FlagScope(bool& flag, std::shared_ptr<bool> alive) : flag_(flag), alive_(std::move(alive)) {
        flag_ = true;
    }
    ~FlagScope() {
        // Once the owner is gone flag_ refers to a dead member, so alive_ is read first. It is a
        // shared pointer of its own and outlives the owner.
        if (*alive_) flag_ = false;
    }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    std::shared_ptr<bool> alive_;
};

}  // namespace receive_gift

void UseCase_ReceiveGift::Setup(Main* mainRoot) {
    isFetching = false;
    isReceiving = false;
    main = mainRoot;
    viewBar = main && main->bar ? main->bar->GetUseCase<UseCase_ViewBar>() : nullptr;
    // The box may not be found at this point, in which case no handler is set here; OpenGiftAsync
    // sets the same handler again before it shows the box.
    if (IGiftBoxUI* box = Screens::Find<IGiftBoxUI>())
        box->SetOnRecieve(
            [this](const SolvaneGift& gift, IGiftRowUI* row) { OnReceived(gift, row); });
}

// Gives true only when serverGifts holds a list from the backend. False covers no login, an error
// code and an owner that went during the wait. A caller that arrives during a fetch gets the
// outcome of that fetch.
engine::Task<bool> UseCase_ReceiveGift::CreateGiftBoxAsync() {
    // The copy lives in the coroutine frame, so it can still be read after a wait when the use
    // case itself is gone.
    const std::shared_ptr<bool> alive = alive_;
    if (isFetching) {
        // The running fetch answers for both; no second backend call.
        const std::function<bool()> running = [this, alive] { return *alive && isFetching; };
        co_await engine::Tasks::WaitWhile(running);
        // The order of the two tests matters: serverGifts is a member and may be read only while
        // the owner is alive. A failed fetch leaves it without a value, which gives false here.
        co_return *alive&& serverGifts.has_value();
    }
    receive_gift::FlagScope fetching(isFetching, alive);
    // Emptied before the call, so a failure cannot leave the previous list to be taken for a new
    // one by a waiting caller.
    serverGifts.reset();
    ServerManager* server = Mgr::ServerOrNull();
    if (!server || !server->isLoggedIn()) {
        serverGifts.emplace();  // the badge stays as it was
        co_return false;
    }
    auto fetch = server->FetchUserGiftsAsync();
    auto [code, fetched] = co_await fetch;
    // The scene went (a reload) while the backend answered: nothing here to fill.
    if (!*alive) co_return false;
    // An error clears the badge to 0 and leaves serverGifts without a value, unlike the missing
    // login above.
    if (code != 0) {
        CheckGiftNum(std::nullopt);
        co_return false;
    }
    // A success without a list counts as an empty gift box, not as a failure.
    std::vector<SolvaneGift> gifts = fetched ? std::move(*fetched) : std::vector<SolvaneGift>{};

    SaveManager* save = receive_gift::Records();
    PlayData* play = save ? &save->Get<PlayData>(SaveRecordSlot::play) : nullptr;
    if (play) {
        // The store products already in the inventory at the first fetch were bought before
        // gifts were honoured: they count as granted and are never granted again.
        if (play->flag.IsFalse(FlagType::CorrectIAPItem)) {
            for (auto it = gifts.rbegin(); it != gifts.rend(); ++it)
                if (it->giftType == GiftType::IAPItem) play->flag.AddIAPItemId(it->itemInstanceId);
            // Set even if no store product was in the list, so this baseline is taken once per
            // play record and later store products are left to the normal path.
            play->flag.SetOn(FlagType::CorrectIAPItem);
        }
        bool marked = false;
        // Runs before the validity filter below, so a store product counts as purchased even if
        // its gift is then dropped from the list.
        for (const SolvaneGift& gift : gifts)
            if (gift.giftType == GiftType::IAPItem && !play->IsPurchased(gift.id)) {
                play->OnPurchased(gift.id);
                marked = true;
            }
        // The save and the rebuild of the pack rows are needed only when a product was newly
        // marked; a repeated fetch of the same gifts skips both.
        if (marked) {
            play->Save(false);
            if (main && main->useCase) main->useCase->viewShopMenu.RecreatePackRows(true);
        }
    }
    const MasterManager* master = Mgr::MasterOrNull();
    const FlagData* flags = play ? &play->flag : nullptr;
    // Goes from the back so that an erase moves only entries already checked. With three gifts i
    // is 2, 1, 0, and the test before the decrement ends the loop without wrapping the unsigned
    // index.
    for (std::size_t i = gifts.size(); i-- > 0;) {
        auto [valid, reason] = gifts[i].IsValid(master, flags);
        if (valid) continue;
        // A gift may be invalid without a reason; it is then dropped with no log entry.
        if (reason) engine::Log::Error("不正な Gift を除外: " + *reason);
        gifts.erase(gifts.begin() + static_cast<std::ptrdiff_t>(i));
    }
    serverGifts = std::move(gifts);
    CheckGiftNum(serverGifts);
    co_return true;
}

engine::Task<> UseCase_ReceiveGift::OpenGiftAsync() {
    const std::shared_ptr<bool> alive = alive_;
    bool ready = false;
    {
        // The inner block ends the scope before the toast or the box appears, so neither comes up
        // under the loading screen or the input lock.
        receive_gift::BusyScope busy(true);
        UseCase_ReceiveGift& flow = main && main->useCase ? main->useCase->receiveGift : *this;
        auto fetch = flow.CreateGiftBoxAsync();
        ready = co_await fetch;
    }
    if (!*alive) co_return;
    if (!ready) {
        receive_gift::ShowToast("gift-receive-failed");
        co_return;
    }
    if (IGiftBoxUI* box = Screens::Find<IGiftBoxUI>()) {
        box->SetOnRecieve(
            [this](const SolvaneGift& gift, IGiftRowUI* row) { OnReceived(gift, row); });
        box->UpdateUI(serverGifts ? *serverGifts : std::vector<SolvaneGift>{});
        box->Show();
    }
}

// The row's callback cannot wait, so the receipt runs on by itself. ReceiveGiftAsync takes the
// gift by value because the reference given here need not outlast the callback.
void UseCase_ReceiveGift::OnReceived(const SolvaneGift& gift, IGiftRowUI* row) {
    auto receipt = ReceiveGiftAsync(gift, row);
    receipt.Forget();
}

// The grants, the flags and logs that say a gift was honoured, and the run are written in one
// save transaction before the popup shows: a process killed at any point leaves the gift either
// wholly granted or not at all (a store product is then offered again, a container was already
// opened at the backend and is lost only if the kill came before the save).
engine::Task<> UseCase_ReceiveGift::ReceiveGiftAsync(SolvaneGift gift, IGiftRowUI* row) {
    // A second tap during a receipt is dropped, not queued. The test stands before the FlagScope,
    // whose destructor would otherwise clear the flag of the receipt still running.
    if (isReceiving) co_return;
    receive_gift::FlagScope receiving(isReceiving, alive_);
    receive_gift::BusyScope locked(false);
    // Only a container has to be opened at the backend first. The code starts at -1, so a missing
    // server takes the same failure path as a refusal, and the gift stays in the list.
    if (gift.IsContainer()) {
        ServerManager* server = Mgr::ServerOrNull();
        int32_t code = -1;
        if (server) {
            receive_gift::BusyScope loading(true);
            auto claim = server->ReceiveGiftAsync(gift.itemId);
            auto answer = co_await claim;
            code = answer.first;
        }
        if (code != 0) {
            engine::Log::Error("ギフトの受け取りに失敗しました");
            co_return;
        }
    }
    if (serverGifts) {
        // Both ids must match, and the loop stops at the first hit because erase invalidates the
        // iterator.
        for (auto it = serverGifts->begin(); it != serverGifts->end(); ++it)
            if (it->itemInstanceId == gift.itemInstanceId && it->itemId == gift.itemId) {
                serverGifts->erase(it);
                break;
            }
    }
    IRewardGetUI* popup = Screens::Find<IRewardGetUI>();
    if (popup) popup->ClearUI();

    std::vector<std::pair<int32_t, BigInteger>> granted;
    // Passes one reward to main and notes it in granted, the list that later feeds the save, the
    // log and the popup.
    const std::function<void(int32_t, int64_t)> grant = [this, &granted](int32_t rewardId,
                                                                         int64_t amount) {
        const BigInteger value(static_cast<double>(amount));
        if (main) main->ReceiveReward(rewardId, value, false);
        granted.emplace_back(rewardId, value);
    };
    const MasterManager* master = Mgr::MasterOrNull();
    SaveManager* save = receive_gift::Records();
    bool paymentChanged = false;
    bool purchaseRecords = false;
    switch (gift.giftType) {
        case GiftType::Reward:
            if (gift.reward)
                for (const auto& [reward, amount] : *gift.reward)
                    if (reward) grant(reward->rewardId, amount);
            break;
        case GiftType::Shop:
            if (const ShopMaster* shop = master ? master->GetShopMaster(gift.id) : nullptr) {
                if (shop->isPack) {
                    // The value is widened before the addition, so the sum of base and added value
                    // is made in 64 bits.
                    for (const PackContent& content : shop->packContents)
                        grant(content.rewardId,
                              static_cast<int64_t>(content.value) + content.addedValue);
                } else {
                    grant(shop->rewardId, shop->totalValue());
                }
            }
            break;
        case GiftType::IAPItem:
            // GrantPurchasedItem does the granting itself and returns the list, so the grant
            // helper is not used here and granted is replaced as a whole.
            if (const ShopMaster* shop = master ? master->GetShopMaster(gift.id) : nullptr) {
                if (main && main->useCase)
                    granted = main->useCase->purchase.GrantPurchasedItem(*shop, false, false);
                purchaseRecords = true;
                if (save) {
                    // Leaves the same mark that the first fetch puts on old purchases, keyed by
                    // the item instance and not by the product.
                    save->Get<PlayData>(SaveRecordSlot::play)
                        .flag.AddIAPItemId(gift.itemInstanceId);
                    PaymentData& payment = save->Get<PaymentData>(SaveRecordSlot::payment);
                    IAPLogData* log = nullptr;
                    // Only an open log that is still processing moves to Received. paymentChanged
                    // keeps the result, so the payment record is written below only if its state
                    // did change.
                    if (payment.TryGetNotClosedIAPLog(shop->purchaseItemId.value_or(""), log) &&
                        log && log->IsProcessing()) {
                        paymentChanged = payment.TryChangePurchaseState(
                            shop->purchaseItemId.value_or(""), PurchaseLogState::Received,
                            &platform::TarvoPurchaseCode::Success());
                    }
                }
            }
            break;
        case GiftType::Event:
            if (const RankingReward* reward =
                    master ? master->gameEventTable.FindRankingReward(gift.id) : nullptr) {
                // The two lists run in parallel. An id of -1 is an empty slot, and an id without a
                // value is granted with 0: ids {5, -1, 7} with values {10, 0} give 5 x 10 and 7 x
                // 0.
                for (std::size_t i = 0; i < reward->rewardIds.size(); ++i) {
                    if (reward->rewardIds[i] == -1) continue;
                    grant(reward->rewardIds[i], i < reward->values.size() ? reward->values[i] : 0);
                }
            }
            break;
        default:
            break;
    }

    std::vector<int32_t> ids;
    ids.reserve(granted.size());
    for (const auto& [rewardId, amount] : granted) ids.push_back(rewardId);
    // The callback adds the records that only a store product touches to the same save, so they
    // are not written apart from the grants.
    SaveGrants(receive_gift::Mode(main), ids,
               [paymentChanged, purchaseRecords](SaveManager& records) {
                   if (purchaseRecords) {
                       records.Get<ConfigData>(SaveRecordSlot::config).Save(false);
                       records.Get<SeasonalShopData>(SaveRecordSlot::seasonalShopData).Save(false);
                   }
                   if (paymentChanged)
                       records.Get<PaymentData>(SaveRecordSlot::payment).Save(false);
               });
    for (const auto& [rewardId, amount] : granted)
        engine::Log::Info("Gift: received " + std::to_string(rewardId) + " x " +
                          std::to_string(static_cast<int64_t>(amount.Value())));

    // A store product was granted through the purchase flow, so the currency displays, the shop
    // menu and the bar are refreshed here, after the save.
    if (gift.giftType == GiftType::IAPItem && main && main->useCase) {
        UseCases& flows = *main->useCase;
        flows.receiveReward.OnCurrencyChanged(CurrencyType::Gem);
        flows.receiveReward.OnCurrencyChanged(CurrencyType::Emerald);
        flows.receiveReward.OnCurrencyChanged(CurrencyType::Dia);
        flows.viewShopMenu.OnItemOrCurrencyChanged(-1);
        if (viewBar) viewBar->UpdateBarListImmortalPotionNum();
    }
    if (popup)
        for (const auto& [rewardId, amount] : granted) popup->AddReward(rewardId, amount);
    if (IGiftBoxUI* box = Screens::Find<IGiftBoxUI>()) box->CheckRestGift(row);
    if (popup) popup->Show();
    if (main && main->useCase) main->useCase->openChest.ReflectArtifact();
    CheckGiftNum(serverGifts);
}

// Takes the list as a parameter so that a failed fetch can pass no value, which sets the badge to
// 0 just as an empty list does.
void UseCase_ReceiveGift::CheckGiftNum(const std::optional<std::vector<SolvaneGift>>& gifts) {
    if (!main || !main->useCase) return;
    UseCase_Option& option = main->useCase->option;
    option.badgedGiftNumber = gifts ? static_cast<int>(gifts->size()) : 0;
    option.OnBadgeNumberChanged();
}

}  // namespace solvane
