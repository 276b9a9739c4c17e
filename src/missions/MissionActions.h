#pragma once
// The action-script verbs of the events and the time attack: `time-attack` starts a time attack
// with five seconds left on the run under way (development builds only, as the debug panel's
// command), so a headless run reaches its result.
namespace solvane {

class ActionVerbs;

void RegisterMissionActions(ActionVerbs& verbs);

}  // namespace solvane
