// The seasonal shops: which are shown, the header's countdown, the per-entry buy limits.
#include "app/usecases/UseCase_ViewSeasonalShopMenu.h"

#include <string>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/screens/ShopScreens.h"
#include "app/usecases/UseCase_Purchase.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "items/RewardManager.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/ShopTable.h"
#include "masterdata/types/RewardType.h"
#include "save/PlayData.h"
#include "save/SeasonalShopData.h"
#include "server/SeasonalShopTitleData.h"
#include "server/ServerManager.h"
#include "shop/ShopMenuRules.h"

namespace solvane {

namespace {

// Lends the season data owned by the purchase use case. Null means there are no use cases or no
// data is held yet, and callers pass that on to the shop rules.
const ServerSeasonalShopData* SeasonBackend(Main* main) {
    UseCases* u = main ? main->useCase : nullptr;
    return u ? u->purchase.serverSeasonalShopData.get() : nullptr;
}

}  // namespace

// Runs once; later calls return at the first line and keep the first Main and list. The list's
// callbacks capture this object, so it has to outlive their use.
void UseCase_ViewSeasonalShopMenu::Setup(Main* mainRoot) {
    if (isSetup) return;
    main = mainRoot;
    listUI = Screens::Find<ISeasonalShopListUI>();
    if (listUI)
        listUI->Setup([this](const ShopMaster* m) { OnPurchase(m); },
                      [this](const ShopMaster& m) { return CanPurchase(m); },
                      [this](int index) { UpdateHeader(index); });
    currentShops.clear();
    prevUpdateTime = 0;
    // MinValue lies before any real server time, so the first OnSecsUpdate with a clock fails the
    // reset comparison and computes the true reset time.
    nextResetTime = DateTime::MinValue;
    isSetup = true;
}

void UseCase_ViewSeasonalShopMenu::SetupNewMode(World* world) {
    (void)world;
    RecreateRows();
}

// The order matters: the master tables must hold the new entries before RecreateRows reads them.
// The reset times come from the purchase use case's data and not from the argument, so that data
// has to be in place before this call.
void UseCase_ViewSeasonalShopMenu::OnServerTitleDataReceived(const ServerSeasonalShopData& data) {
    if (MasterManager* masters = Mgr::MasterOrNull()) masters->UpdateSeasonShopData(data);
    UpdateNextResetTime();
    RecreateRows();
}

// Picks the shops to show and lays them onto the tabs so that tab i stands for currentShops[i];
// UpdateHeader relies on that match. currentShops holds pointers, not copies, so it has to be
// rebuilt here when the backend's data is replaced.
void UseCase_ViewSeasonalShopMenu::RecreateRows() {
    currentShops.clear();
    MasterManager* masters = Mgr::MasterOrNull();
    std::vector<int32_t> indexes;
    if (masters)
        for (const auto& [index, entries] : masters->seasonalShopIndex2ShopMasters) {
            (void)entries;
            indexes.push_back(index);
        }
    currentShops = shop::CurrentSeasonalShops(indexes, SeasonBackend(main), HasFetchedServerTime(),
                                              FetchedServerNow());
    if (listUI && masters) {
        for (int i = 0; i < listUI->tabCount(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            // end() stands for both "no shop for this tab" and "shop without entries", and either
            // hides the tab. With three tabs and two shops, tab 2 is hidden; shops beyond the last
            // tab are not listed.
            const auto entries =
                k < currentShops.size()
                    ? masters->seasonalShopIndex2ShopMasters.find(currentShops[k]->seasonShopIndex)
                    : masters->seasonalShopIndex2ShopMasters.end();
            if (entries != masters->seasonalShopIndex2ShopMasters.end())
                listUI->ShowTab(i, currentShops[k]->name.GetLocalize(), currentShops[k]->iconKey,
                                entries->second);
            else
                listUI->HideTab(i);
        }
    }
    UpdateHeader(listUI ? listUI->currentIndex() : 0);
}

void UseCase_ViewSeasonalShopMenu::UpdateNextResetTime() {
    SeasonalShopData* record =
        SavedRecordOrNull<SeasonalShopData>(SaveRecordSlot::seasonalShopData);
    const ServerSeasonalShopData* backend = SeasonBackend(main);
    if (!record) {
        // Without a record there are no resets to follow. MaxValue keeps the comparison in
        // OnSecsUpdate true, so with a clock only a shop that stops publishing causes a rebuild.
        nextResetTime = DateTime::MaxValue;
        return;
    }
    bool changed = false;
    nextResetTime = shop::UpdateSeasonalResetTimes(*record, backend, HasFetchedServerTime(),
                                                   FetchedServerNow(), changed);
    // Saved only when the rule changed the record, as this may run every second while there is no
    // server time.
    if (changed) record->Save(false);
}

// Writes the header text and currency for one tab. The text is also kept in headerText, so it is
// up to date even without a list.
void UseCase_ViewSeasonalShopMenu::UpdateHeader(int index) {
    const auto show = [this](const std::string& text) {
        headerText = text;
        if (listUI) listUI->UpdateHeaderTextUI(text);
    };
    if (!FetchedTimeServer() || currentShops.empty()) {
        show(MasterText::Get(HasFetchedServerTime() ? "seasonal-shop-nothing"
                                                    : "seasonal-shop-cannot-show"));
        if (listUI) listUI->HideCurrencyUI();
        return;
    }
    // The open tab may have vanished in a rebuild: index 2 with two shops left falls back to 0.
    // Entry 0 exists because the empty case has returned above.
    if (index < 0 || static_cast<std::size_t>(index) >= currentShops.size()) {
        if (listUI) listUI->OnToggled(0);
        index = 0;
    }
    const OneServerSeasonalShopData& shop = *currentShops[static_cast<std::size_t>(index)];
    RewardManager* rewards = Mgr::RewardOrNull();
    const CurrencyMaster* currency =
        rewards ? rewards->GetMaster(shop.PriceType(), shop.eventId) : nullptr;
    if (listUI) {
        if (currency && rewards)
            listUI->UpdateCurrencyUI(*currency, rewards->GetCurrencyValue(*currency));
        else
            listUI->HideCurrencyUI();
    }
    const DateTime now = FetchedServerNow();
    const DateTime next = shop.GetNextResetTime(now);
    // If the next reset falls on the shop's end, nothing will be restocked and the text announces
    // the end. A shop ending in 5 hours with a reset in 2 counts down the 2 hours as a reset.
    const char* key = next == shop.EndDateTime() ? "seasonal-shop-end" : "seasonal-shop-next-reset";
    show(MasterText::Get(key) + ": " + Utils::ToColonSeparatedText(next - now));
}

// Once a second, either just moves the countdown or rebuilds. The cheap path needs a clock, a
// reset time not yet passed and each listed shop still publishing; an empty list passes that last
// test.
void UseCase_ViewSeasonalShopMenu::OnSecsUpdate() {
    const bool hasTime = HasFetchedServerTime();
    if (hasTime && FetchedServerNow() <= nextResetTime) {
        const DateTime now = FetchedServerNow();
        bool allPublishing = true;
        for (const OneServerSeasonalShopData* shop : currentShops)
            if (!shop->IsPublishing(now)) allPublishing = false;
        if (allPublishing) {
            UpdateHeader(listUI ? listUI->currentIndex() : 0);
            return;
        }
    }
    UpdateNextResetTime();
    RecreateRows();
    UpdateHeader(listUI ? listUI->currentIndex() : 0);
}

// Collects buy count, limit and held artifacts for the seasonal rule. A missing record, count or
// limit leaves that fact at its default. The list uses it for its rows and OnPurchase asks it
// again on the click.
bool UseCase_ViewSeasonalShopMenu::CanPurchase(const ShopMaster& master) const {
    shop::SeasonalPurchaseFacts facts;
    if (const auto* record =
            SavedRecordOrNull<SeasonalShopData>(SaveRecordSlot::seasonalShopData)) {
        const auto it = record->seasonalShopId2BuyCount.find(CryptoInt(master.shopId));
        if (it != record->seasonalShopId2BuyCount.end()) facts.buyCount = it->second;
    }
    MasterManager* masters = Mgr::MasterOrNull();
    if (masters) {
        const auto item = masters->shopId2SeasonShopItem.find(master.shopId);
        if (item != masters->shopId2SeasonShopItem.end()) facts.limit = item->second.limit;
        const ShopMaster* key = masters->GetShopMaster(SolvaneConst::shopIdKeyEpic);
        // The epic key is an artifact by type but is exempt from the level cap, so it can be
        // bought however many are held.
        const bool epicKey = key && key->rewardId == master.rewardId;
        if (master.rewardType == RewardType::Artifact && !epicKey) {
            // The cast gives null if the reward is not an artifact master, and then no level cap
            // applies.
            const auto* artifact =
                dynamic_cast<const ArtifactMaster*>(masters->FindRewardById(master.rewardId));
            const PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
            if (artifact) {
                facts.limitedArtifact = true;
                facts.maxLevel = artifact->maxLevel;
                facts.heldCount = play ? play->GetSize(master.rewardId) : 0;
            }
        }
    }
    return shop::CanPurchaseSeasonal(facts);
}

void UseCase_ViewSeasonalShopMenu::OnPurchase(const ShopMaster* master) {
    UseCases* u = main ? main->useCase : nullptr;
    if (!master || !u || !CanPurchase(*master)) return;
    const int32_t shopId = master->shopId;
    // The callback keeps the id and not the row pointer, so it does not need the row to exist when
    // the purchase is answered.
    u->purchase.OnPurchaseClickedWithCallback(master, [this, shopId](bool success) {
        if (!success) return;
        auto* record = SavedRecordOrNull<SeasonalShopData>(SaveRecordSlot::seasonalShopData);
        if (!record) return;
        // The first purchase creates the entry; after that a count of 2 becomes 3, and CanPurchase
        // reads the 3. The list is refreshed after the count is raised, so its rows see the new
        // value.
        CryptoInt& count = record->seasonalShopId2BuyCount[CryptoInt(shopId)];
        count = static_cast<int32_t>(count) + 1;
        record->Save(false);
        if (listUI) listUI->OnItemOrCurrencyChanged();
    });
}

void UseCase_ViewSeasonalShopMenu::OnItemOrCurrencyChanged() {
    if (listUI) listUI->OnItemOrCurrencyChanged();
}

void UseCase_ViewSeasonalShopMenu::OnUpdate() {
    // Unscaled time keeps the countdown running at the same pace when the game is sped up or
    // paused.
    const float now = engine::Time::unscaledTime();
    // Strictly more than a second must pass: after a run at 10.0, a frame at 11.0 does nothing and
    // one at 11.02 runs, with the next second counted from 11.02.
    if (now > prevUpdateTime + 1.0f) {
        prevUpdateTime = now;
        OnSecsUpdate();
    }
    if (listUI) listUI->OnUpdate();
}

}  // namespace solvane
