/*
 * Collects a name, price, caution text and purchase handler through separate setters, and Show
 * presents them as one log line, scripted buttons and a panel. The setters belong before Show,
 * since a later change appears only at the next one. Buying and closing both go through Hide, and
 * the purchase itself is left to the handler.
 */
#include "ui/standins/PlayerAbilityStandIns.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "app/Main.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "save/CachedData.h"
#include "save/SaveManager.h"
#include "save/SoldierData.h"
#include "ui/HudCommon.h"
#include "ui/standins/StandInSlot.h"

namespace solvane {

// --- the logging stand-ins ----------------------------------------------------------------

StandInShopConfirmUI::~StandInShopConfirmUI() {
    // The offered buttons capture this object, so they must not outlive it.
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInShopConfirmUI::SetOnClick(std::function<void()> purchase, bool hasConfirmation) {
    (void)hasConfirmation;
    // Kept after Hide: a later Show without a new SetOnClick buys with the same handler.
    purchase_ = std::move(purchase);
}

void StandInShopConfirmUI::UpdateUI(const RewardBase& master, bool hasConfirmation) {
    (void)hasConfirmation;
    name_ = master.name();
}

void StandInShopConfirmUI::UpdatePriceUI(CurrencyType currency, int32_t price, int32_t eventId) {
    (void)currency;
    (void)eventId;
    price_ = price;
}

void StandInShopConfirmUI::Show() {
    engine::Log::Info("ShopConfirmUI: " + name_ + " for " + std::to_string(price_));
    const auto buy = [this] {
        // The copy keeps the running handler alive even if it sets a new one. Hiding comes first,
        // so a handler that shows this screen again is not closed afterwards.
        auto purchase = purchase_;
        Hide();
        if (purchase) purchase();
    };
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying("shop_confirm_buy", buy, this);
    ScriptButtons::OfferIfPlaying(
        "shop_confirm_close", [this] { Hide(); }, this);
    view_.Show("shop-confirm-title", name_ + "\n" + std::to_string(price_) + "\n" + caution_,
               {{"shop-confirm-buy", buy}, {"gacha-close", [this] { Hide(); }}});
}

void StandInShopConfirmUI::Hide() {
    ScriptButtons::WithdrawIfPlaying(this);
    view_.Hide();
}

// --- building -----------------------------------------------------------------------------

void BuildPlayerAbilityStandIns() {
    AddStandIn<IShopConfirmUI, StandInShopConfirmUI>();
}

}  // namespace solvane
