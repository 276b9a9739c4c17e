#pragma once
// The HUD's verbs of scripted play: `tap NAME` touches the centre of a named scene object on
// screen, as a finger would (down this frame, up the next), `drag NAME DX DY` puts a finger on
// its centre and slides it DX pixels right and DY pixels up (screen pixels, either sign) over a
// few frames before lifting it, `hold NAME FRAMES` puts a finger on its centre and lifts it
// FRAMES frames later (a long press), and `log NAME` logs the text the object (or its first text
// child) shows.
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace solvane {

class ActionVerbs;

void RegisterHudActions(ActionVerbs& verbs);

// What `tap` does to a shown object (`name` for the error texts): a touch at its centre, lifted
// the next frame. Throws ActionScriptError when it is not a shown UI object or world figure.
void TapShownObject(engine::GameObject* go, const std::string& name);

// What `drag` does: a finger down at the object's centre, moved by `by` screen pixels in even
// steps over the next frames, then lifted. Throws as TapShownObject does.
void DragShownObject(engine::GameObject* go, const std::string& name, engine::Vector2 by);

// What `hold` does: a finger down at the object's centre, lifted `frames` frames later. Throws
// as TapShownObject does.
void HoldShownObject(engine::GameObject* go, const std::string& name, int frames);

}  // namespace solvane
