#pragma once
// The developer tools as scripted-play verbs: `debug NAME` runs the command of that name as the
// panel's command row does, against the live save and the current run; `console LINE` runs a
// line as typed into the developer console.
namespace solvane {

class ActionVerbs;
class Main;
struct DebugCommandContext;
struct DebugPanelServices;

// What the commands reach in the running game: the save records, the current mode and its run,
// the world's portal, the server time, the login and the footer buttons.
DebugCommandContext LiveDebugCommandContext(Main& main);

// What the panel's frame reaches in the running game.
DebugPanelServices LiveDebugPanelServices(Main& main);
// Deletes the files of the save folder (not those of its sub-folders), lets go of the run record
// and reloads the scene: the start that follows is a first launch.
void ResetAllDebugData();

void RegisterDebugActions(ActionVerbs& verbs);

}  // namespace solvane
