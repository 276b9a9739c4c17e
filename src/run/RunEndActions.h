#pragma once
// The scripted-play verbs of the run end: `die` (the debug panel's death button) and
// `press BUTTON` (a button of a shown screen, waited for up to 10 s of frames).
namespace solvane {

class ActionVerbs;

void RegisterRunEndActions(ActionVerbs& verbs);

}  // namespace solvane
