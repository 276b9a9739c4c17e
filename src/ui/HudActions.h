#pragma once
// The HUD's verbs of scripted play: `tap NAME` touches the centre of a named scene object on
// screen, as a finger would (down this frame, up the next), and `log NAME` logs the text the
// object (or its first text child) shows.
#include <string>

namespace engine {
class GameObject;
}

namespace solvane {

class ActionVerbs;

void RegisterHudActions(ActionVerbs& verbs);

// What `tap` does to a shown object (`name` for the error texts): a touch at its centre, lifted
// the next frame. Throws ActionScriptError when it is not a shown UI object or world figure.
void TapShownObject(engine::GameObject* go, const std::string& name);

}  // namespace solvane
