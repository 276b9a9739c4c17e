#pragma once
// The bar's actions in the action script, and the app's focus.
namespace solvane {

class ActionVerbs;

// tutorial-draw (development builds): the next recruitment is the tutorial's free draw;
// focus on|off: the app gains or loses the focus (the player switches away and back).
void RegisterBarActions(ActionVerbs& verbs);

}  // namespace solvane
