#pragma once
// The HUD's verbs of scripted play: `tap NAME` touches the centre of a named scene object on
// screen, as a finger would (down this frame, up the next), and `log NAME` logs the text the
// object (or its first text child) shows.
namespace solvane {

class ActionVerbs;

void RegisterHudActions(ActionVerbs& verbs);

}  // namespace solvane
