// The shop's ranking for this player, the recommendation popup and the daily pack button.
#include "app/usecases/UseCase_RecommendItem.h"

#include <functional>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/screens/ShopScreens.h"
#include "app/usecases/UseCase_Purchase.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"
#include "modes/IGameMode.h"
#include "save/AnalyticsData.h"
#include "save/CachedData.h"
#include "save/PlayData.h"
#include "server/ServerManager.h"
#include "server/TitleData.h"
#include "shop/RecommendRules.h"

namespace solvane {

namespace {

// Without a play record the shop counts as locked, so neither an offer nor a popup is made.
bool ShopMenuUnlocked() {
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    return play && play->flag.IsTrue(FlagType::UnlockMenuShop);
}

}  // namespace

// Drops the ranking and the daily pick of an earlier setup. useCasePurhcase may end up null; the
// ranking then comes out empty and the purchase callbacks do nothing.
void UseCase_RecommendItem::Setup(Main* mainRoot) {
    main = mainRoot;
    sortedItems.clear();
    isChecked = false;
    currentDailyRecommendedItem = nullptr;
    useCasePurhcase = main && main->useCase ? &main->useCase->purchase : nullptr;
}

void UseCase_RecommendItem::OnUpdate() {
    IRecommendItemUI* popup = Screens::Find<IRecommendItemUI>();
    if (popup && popup->IsShown()) popup->UpdateTime();
}

// Fills the caller's list with shop rows ranked for this player. It gathers facts from the saved
// records, turns them into user attributes and leaves filtering and weighting to
// shop::RankShopRows. The list is cleared first, so a missing master table gives an empty result
// and not an old one. Being const, it does not touch isChecked; callers that pass sortedItems set
// that themselves.
void UseCase_RecommendItem::CheckRecommendedItems(std::vector<RecommendedData>& list,
                                                  RecommendType filterType, bool filter1000) const {
    list.clear();
    MasterManager* masters = Mgr::MasterOrNull();
    if (!masters) return;
    shop::PlayerFacts facts;
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    // A missing record leaves its facts at their defaults, and the ranking goes on with whatever
    // is known.
    if (play) {
        facts.maxDepth = play->playStats.GetValue(PlayStatsCategory::MaxDepth);
        facts.realWatchAds = play->playStats.GetValue(PlayStatsCategory::RealWatchAds);
        facts.monsterTap = play->playStats.GetValue(PlayStatsCategory::MonsterTap);
        facts.noLimitAdsRemoved = play->flag.IsTrue(FlagType::NoLimitAdsRemoved);
        facts.shopRemoveAds = play->flag.IsTrue(FlagType::ShopRemoveAds);
        facts.firstSecretBoss = play->flag.IsTrue(FlagType::FirstSecretBoss);
    }
    if (const auto* analytics = SavedRecordOrNull<AnalyticsData>(SaveRecordSlot::analytics)) {
        facts.secretBossTicketPurchaseCount = analytics->secretBossTicketPurchaseCount;
        facts.barNewbie = analytics->barNewbie;
    }
    shop::RankingInput input;
    input.attributes = shop::CheckUserAttribute(facts);
    const UseCase_Purchase* buyer = useCasePurhcase;
    if (buyer) {
        input.canPurchase = [buyer](const ShopMaster& m) { return buyer->CanPurchase(m); };
        input.serverDataOf = [buyer](const ShopMaster& m) {
            return buyer->TryGetServerShopData(m);
        };
    } else {
        // Without the purchase rules nothing can be bought, so nothing is ranked.
        input.canPurchase = [](const ShopMaster&) { return false; };
    }
    ServerManager* server = Mgr::ServerOrNull();
    input.hasServerTime = server && server->hasServerTimeFetched();
    // MinValue is a placeholder for an unknown time; hasServerTime tells the rules whether utcNow
    // means anything.
    input.utcNow = input.hasServerTime ? server->UtcNow() : DateTime::MinValue;
    shop::RankShopRows(masters->shopTable.rows, filterType, filter1000, input, list);
}

// Serves the cached ranking and builds it on first use or when forced. The returned reference is
// to the member itself, so its contents change with the next forced check or
// SetRecommendDailyPack; copy what has to last.
const std::vector<RecommendedData>& UseCase_RecommendItem::GetSortedRecommendedItems(
    bool forceCheck) {
    if (!isChecked || forceCheck) {
        CheckRecommendedItems(sortedItems, RecommendType::None, false);
        isChecked = true;
        // The daily record is a copy; its pointer stays with it.
    }
    return sortedItems;
}

// Tells whether this type may still be offered today, not whether there is anything to offer.
// RecommendAsync does not ask it, so the trial-end offers go ahead even if their type is already
// marked as shown.
bool UseCase_RecommendItem::CanRecommend(RecommendType type) const {
    if (!ShopMenuUnlocked()) return false;
    const auto* cached = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache);
    return cached && !cached->dailyData.IsRecommendShown(type);
}

// Ranks rows for the type, draws one reason at random, shows the rows that match it and waits for
// the popup. True means the popup was seen; each false exit leaves the day's mark unset.
engine::Task<bool> UseCase_RecommendItem::RecommendAsync(RecommendType type) {
    if (!ShopMenuUnlocked()) co_return false;
    std::vector<RecommendedData> ranked;
    // A local list keeps this filtered ranking out of sortedItems, which the shop tabs read as the
    // unfiltered one.
    CheckRecommendedItems(ranked, RecommendTypeExtensions::ToFilterType(type), true);
    if (ranked.empty()) co_return false;
    const std::vector<RecommendType> reasons = shop::CollectReasons(ranked);
    const auto count = static_cast<int32_t>(reasons.size());
    const int32_t n = random ? random->Range(0, count) : engine::Random::Range(0, count);
    // The index must stay below count, so the draw relies on Range leaving out its upper bound:
    // with three reasons, n is 0, 1 or 2.
    const RecommendType chosen = reasons[static_cast<std::size_t>(n)];
    engine::Log::InfoF("UseCase_RecommendItem: {} drew the reason {} of {}", EnumName(type),
                       EnumName(chosen), count);
    // None can be among the collected reasons, and drawing it means no offer this time.
    if (chosen == RecommendType::None) co_return false;
    IRecommendItemUI* popup = Screens::Find<IRecommendItemUI>();
    if (!popup) co_return false;  // nothing to show it on
    std::vector<RecommendedData> shown;
    for (const RecommendedData& r : ranked)
        if (r.MatchRecommendType(chosen)) shown.push_back(r);
    UseCase_Purchase* buyer = useCasePurhcase;
    // The callback captures the purchase rules and not this object, and looks the popup up again
    // on success, since the screen may be gone by the time the purchase is answered.
    popup->Setup(shown, [buyer](const ShopMaster* m) {
        if (!buyer) return;
        buyer->OnPurchaseClickedWithCallback(m, [](bool success) {
            if (!success) return;
            if (auto* p = Screens::Find<IRecommendItemUI>()) p->Hide();
        });
    });
    // The header names the occasion asked for, not the reason drawn: an AdsTrialEnd request keeps
    // the AdsTrialEnd header whichever reason picked the rows. The drawn reason is used when the
    // request was None.
    popup->UpdateRecommendType(type == RecommendType::None ? chosen : type);
    auto show = popup->ShowAsync();
    // An offer nobody could see leaves the day's offer open, as if there were no popup.
    const bool seen = co_await show;
    if (!seen) co_return false;
    // The mark goes to the requested type, because that is the one CanRecommend is asked about.
    // The record is fetched after the wait, not held across it.
    if (auto* cached = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache))
        cached->dailyData.SetRecommendShown(type);
    co_return true;
}

// Shows one given shop entry without ranking or purchase check. It leaves the day's mark alone, so
// an offer through RecommendAsync is still open afterwards. An unknown shopId gives false.
engine::Task<bool> UseCase_RecommendItem::RecommendOneItemAsync(RecommendType headerType,
                                                                int32_t shopId) {
    if (!ShopMenuUnlocked()) co_return false;
    MasterManager* masters = Mgr::MasterOrNull();
    const ShopMaster* m = masters ? masters->shopTable.Find(shopId) : nullptr;
    IRecommendItemUI* popup = Screens::Find<IRecommendItemUI>();
    if (!m || !popup) co_return false;
    std::vector<RecommendedData> one{
        RecommendedData(m, 1000, RecommendBadgeType::Popular, nullptr)};
    UseCase_Purchase* buyer = useCasePurhcase;
    popup->Setup(one, [buyer](const ShopMaster* entry) {
        if (!buyer) return;
        buyer->OnPurchaseClickedWithCallback(entry, [](bool success) {
            if (!success) return;
            if (auto* p = Screens::Find<IRecommendItemUI>()) p->Hide();
        });
    });
    popup->UpdateRecommendType(headerType);
    auto show = popup->ShowAsync();
    const bool seen = co_await show;
    co_return seen;
}

// Patches badge and weight of the first cached row with this shopId. The list is not sorted again,
// so the row keeps its place, and the next ranking overwrites the patch. The daily pick is a
// separate copy and keeps its old values.
void UseCase_RecommendItem::UpdateResaleItem(const OneServerShopData& data) {
    for (RecommendedData& r : sortedItems) {
        if (!r.master || r.master->shopId != data.shopId) continue;
        r.badgeType = data.badgeType;
        r.weight = data.weight;
        return;
    }
}

void UseCase_RecommendItem::SetRecommendDailyPack(bool forceCheck) {
    (void)forceCheck;  // the ranking is always recomputed
    World* world = main ? main->world : nullptr;
    IGameMode* mode = world ? world->currentMode : nullptr;
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    IRecommendDailyPackBtn* button = Screens::Find<IRecommendDailyPackBtn>();
    const bool normalOrHard =
        mode && (mode->type() == GameModeType::Normal || mode->type() == GameModeType::Hard);
    // Cleared before the early exit, so that leaving Normal or Hard mode also withdraws the
    // earlier pick.
    currentDailyRecommendedItem = nullptr;
    if (!play || play->flag.IsFalse(FlagType::Tutorial1) || !normalOrHard) {
        if (button) button->Hide();
        return;
    }
    CheckRecommendedItems(sortedItems, RecommendType::None, false);
    isChecked = true;
    if (const RecommendedData* pick = shop::ChooseDailyPack(sortedItems)) {
        // Copied because the next ranking clears sortedItems, which would leave a pointer into it
        // dangling.
        dailyRecord_ = *pick;
        currentDailyRecommendedItem = &dailyRecord_;
    }
    if (!button) return;
    if (!currentDailyRecommendedItem) {
        button->Hide();
        return;
    }
    const ShopMaster* master = currentDailyRecommendedItem->master;
    button->UpdateUI(*master);
    UseCase_Purchase* buyer = useCasePurhcase;
    // The click holds the shop row itself, so it does not depend on the daily record, which the
    // next pick overwrites.
    button->SetOnClick([buyer, master] {
        if (buyer) buyer->OnPurchaseClickedWithCallback(master, nullptr);
    });
    // Shown last, when the text and the click already belong to the new pack.
    button->Show();
}

}  // namespace solvane
