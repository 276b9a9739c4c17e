#pragma once
// The game's scenes: the first scene, whose only object loads "Main", and the main scene. Also
// runs the process start-up hook. The executable calls this once before loading "Logo".
namespace solvane {

void RegisterGameScenes();
// Builds the main scene's objects (the scene builder of "Main"; tests call it directly).
void BuildMainScene();

}  // namespace solvane
