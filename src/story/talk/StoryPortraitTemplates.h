#pragma once
// The portrait templates of the talk screens, one builder under every key the master rows load
// (each story character in both art styles, "Story/unique/<key>/<key>_0" and "_1"), made from the
// portrait art: a body per character and the shared faces, mouth and eye frames.
namespace solvane {

class MasterManager;

// Registers (or replaces) every portrait template of the rows.
void RegisterStoryPortraitTemplates(const MasterManager& master);

}  // namespace solvane
