/*
 * Registers the script verb that buys a shop entry through the same use case as a click. The verb
 * is handled in three stages: check rejects a malformed id, ready holds the script until the
 * purchase can start, and run looks the entry up again and starts it. The outcome comes back
 * through a callback that logs it.
 */
#include "game/PurchaseActions.h"

#include <charconv>
#include <optional>
#include <string>

#include "app/Main.h"
#include "app/UseCases.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "foundation/ActionScript.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"
#include "platform/VendorManagers.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"

namespace solvane {
namespace {

// Accepts only text that is a whole number to its last character. "12" gives 12; "12a" stops
// early, an empty text has no digits and "99999999999" does not fit 32 bits, so all three give
// nullopt.
std::optional<int32_t> ParseShopId(const std::string& text) {
    int32_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

}  // namespace

void RegisterPurchaseActions(ActionVerbs& verbs) {
    ActionVerb buy;
    buy.name = "buy";
    buy.usage = "SHOPID";
    buy.minArgs = buy.maxArgs = 1;
    buy.check = [](const std::vector<std::string>& args) -> std::string {
        return ParseShopId(args[0]) ? std::string()
                                    : "the shop id \"" + args[0] + "\" is not a number";
    };
    // A player finds the shop once the game has loaded; a store entry once the store takes
    // purchases and the backend's clock is known.
    buy.ready = [](const ActionCall& call) {
        // Returning false means wait and ask again.
        SaveManager* save = Mgr::SaveOrNull();
        Main* main = engine::Object::FindObjectOfType<Main>();
        if (!save || !save->IsAllLoaded() || !main || !main->useCase) return false;
        MasterManager* masters = Mgr::MasterOrNull();
        const std::optional<int32_t> id = ParseShopId(call.args[0]);
        const ShopMaster* entry = masters && id ? masters->GetShopMaster(*id) : nullptr;
        // An unknown id counts as ready, so run can report it at once instead of the script
        // waiting out its frames. An entry not sold through the store needs no more than the
        // loaded game.
        if (!entry || !entry->IsIAP()) return true;
        IAPManager* iap = Mgr::IAPOrNull();
        ServerManager* server = Mgr::ServerOrNull();
        return iap && iap->state() == IAPManager::State::Prepared && server &&
               server->hasServerTimeFetched();
    };
    // At 60 frames a second this is 30 seconds.
    buy.maxWaitFrames = 1800;
    buy.waitFailure = [](const ActionCall&) {
        return std::string("the shop never opened (no loaded game, or no store or server time)");
    };
    buy.run = [](const ActionCall& call) {
        // Dereferenced without a test because check has already refused ids that do not parse.
        const int32_t shopId = *ParseShopId(call.args[0]);
        MasterManager* masters = Mgr::MasterOrNull();
        const ShopMaster* entry = masters ? masters->GetShopMaster(shopId) : nullptr;
        if (!entry) throw ActionScriptError("no shop entry has the id " + call.args[0]);
        Main* main = engine::Object::FindObjectOfType<Main>();
        // Captures the id by value, since the purchase may end long after this call and its
        // arguments are gone.
        main->useCase->purchase.OnPurchaseClickedWithCallback(entry, [shopId](bool granted) {
            engine::Log::Info("buy: shop " + std::to_string(shopId) +
                              (granted ? " granted" : " not granted"));
        });
    };
    verbs.Add(std::move(buy));
}

}  // namespace solvane
