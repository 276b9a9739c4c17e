#pragma once
// The developer panel's commands as a scripted-play verb: `debug NAME` runs the command of that
// name as the panel's command row does, against the live save and the current run.
namespace solvane {

class ActionVerbs;
class Main;
struct DebugCommandContext;

// What the commands reach in the running game: the save records, the current mode and its run,
// the world's portal, the server time, the login and the footer buttons.
DebugCommandContext LiveDebugCommandContext(Main& main);

void RegisterDebugActions(ActionVerbs& verbs);

}  // namespace solvane
