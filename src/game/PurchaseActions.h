#pragma once
// The action-script verb of the shop: `buy SHOPID` clicks the shop entry's purchase button, as
// any sales screen does, and logs how the purchase ended ("buy: shop <id> granted" or "... not
// granted"). A store-priced entry then waits for the `store` verb's answer.
namespace solvane {

class ActionVerbs;
void RegisterPurchaseActions(ActionVerbs& verbs);

}  // namespace solvane
