#pragma once
// The bar's actions in the action script.
namespace solvane {

class ActionVerbs;

// tutorial-draw (development builds): the next recruitment is the tutorial's free draw.
void RegisterBarActions(ActionVerbs& verbs);

}  // namespace solvane
