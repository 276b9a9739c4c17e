#pragma once
// The action-script verbs of the event modes: `event ID` changes the started game to that
// event's mode, as the event screen does (it waits for the first start, then the reloaded
// scene's start-up picks the event's mode); `eventreport` prints the event run's figures
// (the depth and event gems of a labyrinth, the boss level, the wave, medals and gems of a
// defence).
namespace solvane {

class ActionVerbs;

void RegisterEventActions(ActionVerbs& verbs);

}  // namespace solvane
