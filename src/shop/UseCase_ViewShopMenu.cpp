// The shop menu's tabs, rows, cool times, dated rows, badges and sale flag.
#include "app/usecases/UseCase_ViewShopMenu.h"

#include <string>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/PlayerAbilityScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/ShopScreens.h"
#include "app/usecases/UseCase_Purchase.h"
#include "app/usecases/UseCase_RecommendItem.h"
#include "battle/GameTime.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/RewardLogic.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"
#include "masterdata/types/RewardType.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "server/ServerManager.h"
#include "server/TitleData.h"
#include "shop/ShopMenuRules.h"
#include "ui/OverlayUI.h"

namespace solvane {

namespace {

PlayData* ShopPlay() {
    return SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
}

// With no UI manager nothing covers the shop, so RecreatePackRows may reactivate the open tab.
bool OverlayShown() {
    UIManager* ui = Mgr::UIOrNull();
    return ui && ui->overlayStackUI && ui->overlayStackUI->CountOfStack() > 0;
}

}  // namespace

// Binds the list and the neighbouring use cases and drops row lookups from an earlier setup. It
// creates no rows; that waits for SetupNewMode, which knows the mode.
void UseCase_ViewShopMenu::Setup(Main* mainRoot) {
    main = mainRoot;
    listUI = Screens::Find<IShopListUI>();
    UseCases* u = main ? main->useCase : nullptr;
    purchase = u ? &u->purchase : nullptr;
    recommend = u ? &u->recommendItem : nullptr;
    shopId2adsRow.clear();
    shopId2limitedRow.clear();
    rewardId2showHeldRow.clear();
    shopId2ServerDataRow.clear();
    if (listUI) {
        UseCase_Purchase* buyer = purchase;
        // Without purchase rules the second callback answers false, so no row counts as buyable.
        listUI->Setup([this](const ShopMaster* m) { OnPurchaseClicked(m); },
                      [buyer](const ShopMaster& m) { return buyer && buyer->CanPurchase(m); });
        listUI->SetOnToggled([this](int index) { OnToggled(index); });
    }
    // The skill-recovery entry's price follows the run's cooling skills; the row in the master
    // table is rewritten, so every seller of the entry charges the current price.
    recoveryMaster = nullptr;
    // recoveryMaster points into the table's own storage, so it is valid only as long as the rows
    // are not rebuilt or moved. If no row matches it stays null and the price is not written.
    if (MasterManager* masters = Mgr::MasterOrNull())
        for (ShopMaster& row : masters->shopTable.rows)
            if (row.shopId == SolvaneConst::shopIdSkillRecovery) recoveryMaster = &row;
    isAdBadge = false;
    isSale = false;
    if (auto* confirm = Screens::Find<IShopConfirmUI>())
        confirm->Setup([this](bool isOn) { OnChangeConfirmOption(isOn); });
}

AcquisitionRouteType UseCase_ViewShopMenu::Route() const {
    return gameMode ? gameMode->routeType() : AcquisitionRouteType::None;
}

// True for each mode except Defender; having no mode is not a lane mode. SetupNewMode fills the
// tabs only when this holds.
bool UseCase_ViewShopMenu::IsLaneMode() const {
    return gameMode && gameMode->type() != GameModeType::Defender;
}

// Builds the pack tab from the cached ranking, the route and the dated packs in the play record.
// It does not rank again; a caller that needs fresh data has to force the check first.
std::vector<RecommendedData> UseCase_ViewShopMenu::GetPackMasters(AcquisitionRouteType route) {
    // The static empty list gives both branches of the choice below the same lasting type, so
    // ranked binds to the cache without a copy and does not dangle when there is no recommender.
    static const std::vector<RecommendedData> kNone;
    const std::vector<RecommendedData>& ranked =
        recommend ? recommend->GetSortedRecommendedItems(false) : kNone;
    PlayData* play = ShopPlay();
    static const OrderedMap<CryptoInt, DateTime> kNoPacks;
    MasterManager* masters = Mgr::MasterOrNull();
    return shop::PackRecords(
        ranked, route, play ? play->limitedPackDate : kNoPacks,
        [masters](int32_t id) { return masters ? masters->GetShopMaster(id) : nullptr; });
}

// The counterpart for tab 3: the same cached ranking joined with the secret boss shop entries,
// filtered by what can be bought.
std::vector<RecommendedData> UseCase_ViewShopMenu::GetOtherMasters(AcquisitionRouteType route) {
    static const std::vector<RecommendedData> kNone;
    const std::vector<RecommendedData>& ranked =
        recommend ? recommend->GetSortedRecommendedItems(false) : kNone;
    MasterManager* masters = Mgr::MasterOrNull();
    static const std::vector<const ShopMaster*> kNoEntries;
    UseCase_Purchase* buyer = purchase;
    return shop::OtherRecords(
        ranked, route, masters ? masters->secretBossDefinitionShopTable : kNoEntries,
        [buyer](const ShopMaster& m) { return buyer && buyer->CanPurchase(m); });
}

void UseCase_ViewShopMenu::SetupNewMode(World* world) {
    // Stored before the list is tested, because the route, the recovery price and RecreatePackRows
    // depend on the mode even without a list.
    gameMode = world ? world->currentMode : nullptr;
    if (!listUI) return;
    if (IsLaneMode()) {
        const AcquisitionRouteType route = Route();
        MasterManager* masters = Mgr::MasterOrNull();
        std::vector<const ShopMaster*> table;
        if (masters)
            for (const ShopMaster& m : masters->shopTable.rows) table.push_back(&m);
        // Tab numbers are fixed across this class: 0 packs, 1 dia, 2 func, 3 the rest. OnToggled
        // and the badge code rely on the same numbers.
        listUI->CreateRows(0, GetPackMasters(route));
        listUI->CreateRows(1, shop::EntriesOf(table, ShopType::Dia, route));
        listUI->CreateRows(2, shop::EntriesOf(masters ? masters->shopArtifactShopTable
                                                      : std::vector<const ShopMaster*>{},
                                              ShopType::Func, route));
        listUI->CreateRows(3, GetOtherMasters(route));
    } else {
        // Outside lane modes the tabs are emptied, so rows of the previous mode do not stay on
        // screen.
        for (int tab = 0; tab < IShopListUI::kTabCount; ++tab)
            listUI->CreateRows(tab, std::vector<const ShopMaster*>{});
    }
    // The order is required: OnRowsModified rebuilds the lookups, then CheckBadge reads the ad
    // rows and hasPackBadge, and CheckSale reads datedIds_.
    OnRowsModified();
    CheckBadge();
    CheckSale();
}

void UseCase_ViewShopMenu::OnServerTitleDataReceived(const ServerShopData* serverShopData) {
    (void)serverShopData;  // the purchase rules hold it
    // Forced, because the ranking draws on server shop data and the cached one was made before
    // this arrived.
    RecreatePackRows(true);
}

// Rebuilds the pack tab alone, and only in Normal or Hard, which is narrower than IsLaneMode. With
// forceCheck the ranking is renewed first; otherwise the cached one is laid out again.
void UseCase_ViewShopMenu::RecreatePackRows(bool forceCheck) {
    if (!gameMode ||
        (gameMode->type() != GameModeType::Normal && gameMode->type() != GameModeType::Hard))
        return;
    // Done before the list is tested, so that the cache is renewed for its other readers even
    // without a list.
    if (forceCheck && recommend) recommend->GetSortedRecommendedItems(true);
    if (!listUI) return;
    listUI->UpdatePackRows(GetPackMasters(Route()));
    // The pack tab is on screen with nothing over it, so its new rows have to be activated now;
    // otherwise no toggle would come to do it.
    if (listUI->IsOpen() && listUI->currentIndex() == 0 && !OverlayShown()) listUI->OnActivated(0);
    OnRowsModified();
    CheckBadge();
    CheckSale();
}

// Refreshes just the tab being opened: the coin value on tab 1 and the skill recovery price on tab
// 3.
void UseCase_ViewShopMenu::OnToggled(int newIndex) {
    if (newIndex == 1) {
        if (purchase) {
            purchase->OnCoinCalculated();
            OnCoinCalculated(purchase->currentCoinValue);
        }
    } else if (newIndex == 3) {
        OnSkillCoolTimeChanged();
    }
}

// Opening the panel need not come with a tab change, so both values that OnToggled handles are
// refreshed whichever tab is in front.
void UseCase_ViewShopMenu::OnPanelOpened() {
    if (purchase) {
        purchase->OnCoinCalculated();
        OnCoinCalculated(purchase->currentCoinValue);
    }
    OnSkillCoolTimeChanged();
}

void UseCase_ViewShopMenu::OnCoinCalculated(const BigInteger& currentCoinValue) {
    if (listUI) listUI->UpdateCoin(currentCoinValue);
}

// Recomputes the recovery price from the current run and writes it into the shared shop row before
// the label, so that charge and display agree. Without a run the last price stays.
void UseCase_ViewShopMenu::OnSkillCoolTimeChanged() {
    const OnePlayData* one = gameMode ? gameMode->one() : nullptr;
    if (!one) return;
    const auto [price, anyCooling] = RewardLogic::CalcCurrentSkillRecoveryPrice(one->stats);
    if (recoveryMaster) recoveryMaster->price = price;
    if (listUI) listUI->UpdateSkillRecoveryPrice(BigInteger(price), anyCooling);
}

// Refreshes the list, and the after-death shop as well when that is open. The player list and
// quests are reloaded only in that case, and only while a mode is running.
void UseCase_ViewShopMenu::OnItemOrCurrencyChanged(int shopId) {
    (void)shopId;  // what is refreshed does not depend on it
    UseCases* u = main ? main->useCase : nullptr;
    if (!u || !u->afterDead.isAfterDeadShown) {
        if (listUI) listUI->OnItemOrCurrencyChanged();
        return;
    }
    // Bought from the after-death shop: it and the lists behind it catch up.
    u->afterDead.OnItemOrCurrencyChanged();
    if (listUI) listUI->OnItemOrCurrencyChanged();
    if (main && main->world && main->world->currentMode) {
        u->viewPlayerList.Reload();
        u->quest.Reload();
    }
}

void UseCase_ViewShopMenu::OnArtifactChanged() {
    if (listUI) listUI->MarkArtifactChanged(listUI->IsOpen());
}

void UseCase_ViewShopMenu::OnPurchaseClicked(const ShopMaster* master) {
    if (purchase) purchase->OnPurchaseClickedWithCallback(master, nullptr);
}

// Brings the shop up to date after a purchase. Held counts come first, then packs or ad and free
// rows, then the daily pack, and the general refresh last, when the rows have settled.
void UseCase_ViewShopMenu::OnPurchaseSuccess(
    const ShopMaster& master, const std::vector<std::pair<int32_t, BigInteger>>& rewards,
    bool useMagicKey) {
    if (master.showHeldNum)
        for (const auto& [rewardId, amount] : rewards) {
            (void)amount;
            UpdateShowHeldRowUI(rewardId);
        }
    if (master.isPack) {
        const OneServerShopData* resale = nullptr;
        // A pack that can no longer be bought has to leave the list. One that is sold again takes
        // its resale badge and weight. The three reward types named below rebuild the tab even if
        // the pack itself is still on sale.
        if (purchase && !purchase->CanPurchase(master)) {
            RecreatePackRows(true);
        } else if (purchase && (resale = purchase->TryCheckResale(master)) != nullptr) {
            if (recommend) recommend->UpdateResaleItem(*resale);
            RecreatePackRows(true);
        } else if (master.rewardType == RewardType::RemoveAds ||
                   master.rewardType == RewardType::DailyPack ||
                   master.rewardType == RewardType::GameSpeedUp) {
            RecreatePackRows(true);
        }
    } else {
        if (master.priceType == CurrencyType::Ads) {
            // Without a magic key the bought row is blocked and its time bar shown at once, not at
            // the next time step. With the key it stays pressable.
            if (!useMagicKey) {
                const auto it = shopId2adsRow.find(master.shopId);
                if (it != shopId2adsRow.end()) {
                    it->second->SetInteractable(false);
                    it->second->SetTimeBarShown(true);
                    CheckBadge(*it->second, true);
                }
            }
            UpdateAdsRowUI();
        } else if (master.priceType == CurrencyType::Free) {
            // The cached ranking is enough here; laying out the rows again makes OnRowsModified
            // recount the unclaimed free entries and so clears or keeps the pack badge.
            RecreatePackRows(false);
        }
        // Gaining a magic key affects each ad row, not just the one bought, so they are all
        // refreshed.
        if (master.rewardType == RewardType::MagicKey) UpdateAdsRowUI();
    }
    // If the purchase was the daily pack, the pick is made again, so the button outside the shop
    // does not keep an outdated offer.
    if (recommend && recommend->HasDailyRecommended() &&
        recommend->CurrentDailyRecommendedItem()->master &&
        recommend->CurrentDailyRecommendedItem()->master->shopId == master.shopId)
        recommend->SetRecommendDailyPack(true);
    OnItemOrCurrencyChanged(master.shopId);
}

// Updates held counts for rewards from any source. The held rows are keyed by reward id, so each
// case first maps the shop entry to its reward.
void UseCase_ViewShopMenu::OnRewarded(int32_t rewardId, int32_t val, int32_t addedValue) {
    (void)val;
    (void)addedValue;
    MasterManager* masters = Mgr::MasterOrNull();
    const auto rewardOf = [masters](int shopId) {
        const ShopMaster* m = masters ? masters->GetShopMaster(shopId) : nullptr;
        // An unknown shop entry gives -1, for which UpdateShowHeldRowUI normally finds no row and
        // returns.
        return m ? m->rewardId : -1;
    };
    switch (RewardTypeExtensions::ToRewardType(rewardId)) {
        case RewardType::SoldierExpTicket:
            UpdateShowHeldRowUI(rewardOf(SolvaneConst::shopIdSoldierExpTicket));
            break;
        case RewardType::SecretBossTicket:
            UpdateShowHeldRowUI(rewardOf(SolvaneConst::shopIdSecretBossTicket));
            break;
        case RewardType::ImmortalPotion:
            UpdateShowHeldRowUI(rewardOf(SolvaneConst::shopIdImmortalPotion));
            break;
        case RewardType::Artifact:
            // Among artifacts only the epic key has its held count followed here, so any other
            // artifact is passed over.
            if (rewardId == rewardOf(SolvaneConst::shopIdKeyEpic)) UpdateShowHeldRowUI(rewardId);
            break;
        case RewardType::MagicKey:
            UpdateAdsRowUI();
            UpdateShowHeldRowUI(rewardOf(SolvaneConst::shopIdMagicKey));
            break;
        default:
            break;
    }
}

// An entry in the map means the cool time is still running, whatever its value: UpdateTime erases
// it on completion. An elapsed value of 0 is therefore cooling, not ready.
bool UseCase_ViewShopMenu::HasCoolTime(int32_t shopId) const {
    PlayData* play = ShopPlay();
    return play && play->shopId2elapsedMillisecs.contains(CryptoInt(shopId));
}

// Redraws each ad row from its master and sets its badge again, as both depend on the cool time
// and on holding a magic key.
void UseCase_ViewShopMenu::UpdateAdsRowUI() {
    for (auto& [shopId, row] : shopId2adsRow) {
        if (const ShopMaster* m = row->master()) row->UpdateUI(*m);
        CheckBadge(*row, HasCoolTime(shopId));
    }
}

void UseCase_ViewShopMenu::UpdateShowHeldRowUI(int32_t rewardId) {
    const auto it = rewardId2showHeldRow.find(rewardId);
    if (it == rewardId2showHeldRow.end()) return;
    MasterManager* masters = Mgr::MasterOrNull();
    const RewardBase* reward = masters ? masters->FindRewardById(rewardId) : nullptr;
    // The count is read fresh from the player's holdings and not added up from the purchase, so
    // repeated calls do no harm.
    if (reward) it->second->UpdateHeldNum(Utils::GetItemSize(*reward));
}

void UseCase_ViewShopMenu::OnUpdate() {
    // Open and closed are split between this method and OnLowUpdate, so the same stretch of time
    // is not counted by both. Open, each frame counts as one.
    if (listUI && listUI->IsOpen()) UpdateTime(1);
}

void UseCase_ViewShopMenu::OnLowUpdate() {
    // Closed, one call stands for ten frames. The 10 must match how often OnLowUpdate is called,
    // or cool times run at a different speed while the shop is shut.
    if (!listUI || !listUI->IsOpen()) UpdateTime(10);
}

void UseCase_ViewShopMenu::OnChangeConfirmOption(bool isOn) {
    ConfigData* config = SavedRecordOrNull<ConfigData>(SaveRecordSlot::config);
    if (!config) return;
    // The option is worded the other way round: switching it on turns the confirmation off.
    config->showPurchaseConfirmation = !isOn;
    config->Save(false);
}

// Rebuilds the lookups from the rows on screen. They hold raw row pointers, so this must follow
// each CreateRows or UpdatePackRows before UpdateTime or CheckBadge uses them.
void UseCase_ViewShopMenu::OnRowsModified() {
    shopId2adsRow.clear();
    shopId2limitedRow.clear();
    rewardId2showHeldRow.clear();
    shopId2ServerDataRow.clear();
    hasPackBadge = false;
    if (!listUI) return;
    PlayData* play = ShopPlay();
    const bool hasTime = HasFetchedServerTime();
    const DateTime now = FetchedServerNow();
    const ServerShopData* backend = purchase ? purchase->serverShopData.get() : nullptr;
    for (int tab = 0; tab < IShopListUI::kTabCount; ++tab) {
        for (IShopRowUI* row : listUI->rows(tab)) {
            const ShopMaster* m = row ? row->master() : nullptr;
            if (!m) continue;
            if (m->limitedPackType != LimitedPackType::None) {
                shopId2limitedRow[m->shopId] = row;
                row->SetLimitedTextShown(true);
                row->SetShown(false);  // the time step shows it while its week runs
            } else {
                const OneServerShopData* offer = backend ? backend->Find(m->shopId) : nullptr;
                // A row enters the dated lookup only if its offer is running at this moment;
                // UpdateTime can then hide it and show it again.
                if (offer && hasTime && offer->IsPublishing(now)) {
                    shopId2ServerDataRow[m->shopId] = row;
                    row->SetLimitedTextShown(offer->HasEndDate());
                } else {
                    row->SetLimitedTextShown(false);
                }
            }
            // Limited and dated rows are already registered above, so UpdateTime can reveal one
            // that is inactive now. The ad, held and badge steps below apply to active rows only.
            if (!row->IsActiveInScene()) continue;
            if (m->priceType == CurrencyType::Ads) {
                shopId2adsRow[m->shopId] = row;
                row->SetTimeBarTotal(adsCoolTimeMillisec);
                if (HasCoolTime(m->shopId)) {
                    row->SetTimeBarShown(true);
                    // A magic key lets the player use the row during its cool time, so the bar is
                    // shown but the button stays active.
                    if (!play || !play->hasMagickKey()) row->SetInteractable(false);
                }
            }
            // One row is kept per reward: if two entries give the same reward, the later one
            // replaces the earlier and receives the held count.
            if (m->showHeldNum) rewardId2showHeldRow[m->rewardId] = row;
            if (m->priceType == CurrencyType::Free && play && !play->IsPurchased(m->shopId)) {
                hasPackBadge = true;
                row->ShowBadge(ShopBadgeKind::Normal);
            }
        }
    }
    // CheckSale takes a plain list of ids, so it is renewed here along with the lookup it comes
    // from.
    datedIds_.clear();
    for (const auto& [shopId, row] : shopId2ServerDataRow) {
        (void)row;
        datedIds_.push_back(shopId);
    }
}

// Sets one row's badge, then derives the badges of tabs 1 and 3 from what their rows now show. The
// row has to come first, or the tabs would reflect its old state. isTimer means the row is
// cooling.
void UseCase_ViewShopMenu::CheckBadge(IShopRowUI& row, bool isTimer) {
    ConfigData* config = SavedRecordOrNull<ConfigData>(SaveRecordSlot::config);
    PlayData* play = ShopPlay();
    const bool badgesOff = config && !config->showShopBadge;
    const bool locked = !play || !play->flag.IsMenuUnlocked(MenuType::Shop);
    if (badgesOff || locked || isTimer)
        row.HideBadge();
    else
        row.ShowBadge(ShopBadgeKind::Ad);
    if (!listUI) return;
    if (listUI->diaHasBadge()) {
        listUI->ShowBadge(1, ShopBadgeKind::Ad);
        // This overload raises isAdBadge but does not lower it; that is left to Setup and to a
        // pack badge in CheckBadge().
        isAdBadge = true;
    } else {
        listUI->HideBadge(1);
    }
    if (listUI->otherHasBadge()) {
        listUI->ShowBadge(3, ShopBadgeKind::Ad);
        isAdBadge = true;
    } else {
        listUI->HideBadge(3);
    }
}

// Handles the ad rows first and the pack tab last, so that an unclaimed free pack overrides the ad
// state: with both present, isAdBadge ends up false.
void UseCase_ViewShopMenu::CheckBadge() {
    for (auto& [shopId, row] : shopId2adsRow) CheckBadge(*row, HasCoolTime(shopId));
    if (!listUI) return;
    PlayData* play = ShopPlay();
    if (play && play->flag.IsMenuUnlocked(MenuType::Shop) && hasPackBadge) {
        listUI->ShowBadge(0, ShopBadgeKind::Normal);
        isAdBadge = false;
    } else {
        listUI->HideBadge(0);
    }
}

// Judges the sale by the dated ids from the last OnRowsModified against the backend's data, not by
// which rows are visible.
void UseCase_ViewShopMenu::CheckSale() {
    const ServerShopData* backend = purchase ? purchase->serverShopData.get() : nullptr;
    isSale = shop::IsSale(backend, datedIds_, HasFetchedServerTime(), FetchedServerNow());
}

// Moves three things on: ad cool times, limited packs and dated offers. The first runs on frame
// time and works without a server; the other two need the backend's clock. While the shop is
// closed, rows may be hidden but are not shown or given new text.
void UseCase_ViewShopMenu::UpdateTime(int32_t frameCount) {
    PlayData* play = ShopPlay();
    const bool open = listUI && listUI->IsOpen();
    if (play) {
        for (auto& [shopId, row] : shopId2adsRow) {
            auto it = play->shopId2elapsedMillisecs.find(CryptoInt(shopId));
            if (it == play->shopId2elapsedMillisecs.end()) {
                row->SetInteractable(true);
                row->SetTimeBarShown(false);
                continue;
            }
            // Unscaled time keeps the cool time independent of the game speed, and frameCount
            // makes up for the rarer calls while the shop is closed.
            const int32_t elapsed = shop::AdvanceCoolTime(
                static_cast<int32_t>(it->second), GameTime::unscaledDeltaTime(), frameCount);
            it->second = elapsed;
            // Reaching the total is enough: with a total of 60000, 59999 is still cooling and
            // 60000 is done.
            if (elapsed >= adsCoolTimeMillisec) {
                // Erased before the row is redrawn, so that HasCoolTime already reports it as
                // ready. The iterator is invalid from here on.
                play->shopId2elapsedMillisecs.erase(CryptoInt(shopId));
                row->SetInteractable(true);
                row->SetTimeBarShown(false);
                if (const ShopMaster* m = row->master()) row->UpdateUI(*m);
                CheckBadge(*row, false);
            } else if (open) {
                row->UpdateTimeBarLeft(elapsed, adsCoolTimeMillisec);
            }
        }
    }
    if (!FetchedTimeServer()) return;
    const DateTime now = FetchedServerNow();
    for (auto& [shopId, row] : shopId2limitedRow) {
        // A pack with no recorded date keeps MinValue, and IsLimitedPackOver decides on that value
        // like on any other.
        DateTime end = DateTime::MinValue;
        if (play) {
            const auto it = play->limitedPackDate.find(CryptoInt(shopId));
            if (it != play->limitedPackDate.end()) end = it->second;
        }
        if (shop::IsLimitedPackOver(end, now)) {
            // Testing the current state first means the row is switched and logged once, not on
            // each step.
            if (row->IsShown()) {
                row->SetShown(false);
                engine::Log::InfoF("UseCase_ViewShopMenu: limited pack {} hidden, its week is over",
                                   shopId);
            }
        } else if (open) {
            if (!row->IsShown()) {
                row->SetShown(true);
                engine::Log::InfoF("UseCase_ViewShopMenu: limited pack {} shown until {}", shopId,
                                   end.ToString());
            }
            row->SetLimitedText(end, now);
        }
    }
    const ServerShopData* backend = purchase ? purchase->serverShopData.get() : nullptr;
    if (!backend) return;
    bool changed = false;
    for (const OneServerShopData& offer : backend->shopItems) {
        const auto it = shopId2ServerDataRow.find(offer.shopId);
        // Offers without a registered row are passed over, such as those not publishing when the
        // rows were last indexed.
        if (it == shopId2ServerDataRow.end()) continue;
        IShopRowUI* row = it->second;
        if (offer.IsPublishing(now)) {
            if (!open) continue;
            if (!row->IsShown()) {
                row->SetShown(true);
                changed = true;
            }
            if (offer.HasEndDate()) row->SetLimitedText(offer.EndDateTime(), now);
        } else if (row->IsShown()) {
            row->SetShown(false);
            changed = true;
        }
    }
    // Checked once after the loop, and only if a row appeared or vanished, so a quiet frame costs
    // no sale check.
    if (changed) CheckSale();
}

}  // namespace solvane
