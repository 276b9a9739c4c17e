#pragma once
// The player's actions in the action script: taps on the nearest monster (once or held), on the
// hero, the footer menu and the language.
namespace solvane {

class ActionVerbs;

// tap-nearest, hold-nearest FRAMES, tap-hero, menu TYPE, lang CODE.
void RegisterPlayerActions(ActionVerbs& verbs);

}  // namespace solvane
