#pragma once
// The chest verb of scripted play: "chest TYPE N" gives the player N chests of kind TYPE (a
// development aid; a script then opens them by tapping the HUD's chest buttons).
namespace solvane {

class ActionVerbs;

void RegisterChestActions(ActionVerbs& verbs);

}  // namespace solvane
