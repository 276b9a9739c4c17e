#pragma once
// The scripted-play verbs of gifts and news: `gift-grant ITEMID` (an operator's grant of a
// catalogue item to this player, on the embedded backend only), `gift-open` and `news-open` (the
// option menu's gift and news buttons, which no screen shows yet).
namespace solvane {

class ActionVerbs;

void RegisterGiftActions(ActionVerbs& verbs);

}  // namespace solvane
