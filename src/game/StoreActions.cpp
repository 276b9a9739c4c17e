/*
 * Registers the script verb that drives the test store. Most forms are parsed into an answer
 * handed to the store; the purchase form starts a purchase itself and logs its end from a detached
 * task. The same two parsers serve check and run, so what check lets through run can read.
 */
#include "game/StoreActions.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "foundation/ActionScript.h"
#include "foundation/Mgr.h"
#include "platform/VendorManagers.h"

namespace solvane {
namespace {

std::optional<platform::TestStore::PurchaseAnswer> ParseAnswer(
    const std::vector<std::string>& args) {
    using Kind = platform::TestStore::AnswerKind;
    platform::TestStore::PurchaseAnswer answer;
    const std::string& word = args[0];
    // Only fail takes a second word, a reason that has to be a whole number from 0 to 7. "fail 3"
    // parses; "fail", "fail 8" and "fail 3x" give nullopt.
    if (word == "fail") {
        if (args.size() != 2) return std::nullopt;
        int reason = -1;
        const auto [end, ec] =
            std::from_chars(args[1].data(), args[1].data() + args[1].size(), reason);
        if (ec != std::errc() || end != args[1].data() + args[1].size() || reason < 0 || reason > 7)
            return std::nullopt;
        answer.kind = Kind::Fail;
        answer.reason = reason;
        return answer;
    }
    // The other answers stand alone, so "buy 2" is refused.
    if (args.size() != 1) return std::nullopt;
    if (word == "buy")
        answer.kind = Kind::Buy;
    else if (word == "later")
        answer.kind = Kind::Later;
    else if (word == "cancel")
        answer.kind = Kind::Cancel;
    else if (word == "decline")
        answer.kind = Kind::Decline;
    else
        return std::nullopt;
    return answer;
}

bool IsPurchase(const std::vector<std::string>& args) {
    return args.size() == 2 && args[0] == "purchase" && !args[1].empty();
}

// The product id is taken by value and lives in the coroutine while the purchase is pending. The
// manager is a raw pointer and has to outlive the task.
engine::Task<> PurchaseFromScript(IAPManager* iap, std::string productId) {
    auto purchase = iap->PurchaseAsync(0, productId);
    const platform::InAppPurchaseResult result = co_await purchase;
    // The result may carry no code, which is logged as "none".
    engine::Log::InfoF("store: purchase {} ended {}, paid {}", productId,
                       result.code ? result.code->ToString() : std::string("none"),
                       result.paymentSuccess ? "yes" : "no");
}

}  // namespace

void RegisterStoreActions(ActionVerbs& verbs) {
    ActionVerb store;
    store.name = "store";
    store.usage = "buy|later|cancel|decline|fail N";
    store.minArgs = 1;
    store.maxArgs = 2;
    store.check = [](const std::vector<std::string>& args) -> std::string {
        // The purchase form is tested first because ParseAnswer does not know that word.
        if (IsPurchase(args) || ParseAnswer(args)) return {};
        return "unknown store answer (buy, later, cancel, decline, fail N with N from 0 to 7; "
               "purchase PRODUCT)";
    };
    store.run = [](const ActionCall& call) {
        IAPManager* iap = Mgr::IAPOrNull();
        if (!iap) throw ActionScriptError("the store is not set up");
        if (IsPurchase(call.args)) {
            // A way into the store sheet and the store's outcomes before a shop screen sells.
            if (!engine::Application::developmentBuild())
                throw ActionScriptError("only a development build starts a store purchase");
            std::string productId = call.args[1];
            auto purchase = PurchaseFromScript(iap, productId);
            // Detaches the task so that the verb returns at once. Waiting here would hold up the
            // script, whose next store command may be the answer this purchase needs.
            purchase.Forget();
            return;
        }
        // check has already refused words that do not parse, so the dereference has a value.
        iap->store.Answer(*ParseAnswer(call.args));
    };
    verbs.Add(std::move(store));
}

}  // namespace solvane
