#pragma once
// The game's scenes: the first scene, whose only object loads "Main", and the main scene. Also
// runs the process start-up hooks. The executable calls RegisterGameScenes once before loading
// "Logo".
//
// The main scene is built by a table of rows, one object (or one screen, or one stand-in) each.
// Every field the code reads as scene data is filled by exactly one row; MainSceneData() lists
// those fields with the row that fills them, so a test can build the scene row by row and name a
// field that is left empty or filled twice. A stand-in is replaced by swapping its row for the
// real screen's row.
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

class Main;

// What the rows of one build share: the root every row wires its objects into.
struct MainSceneBuild {
    Main* main = nullptr;
};

struct SceneBuilderRow {
    std::string_view name;
    void (*build)(MainSceneBuild& build);
};

// One field of scene data, the row that fills it, and whether it is filled in the scene built
// last. A field whose part is not built yet names no row: it stays empty and nothing reads it.
struct SceneDataField {
    std::string_view name;
    std::string_view row;
    bool (*filled)();
};

// The rows of the main scene, in build order.
const std::vector<SceneBuilderRow>& MainSceneRows();
// Every field of the main scene's scene data.
const std::vector<SceneDataField>& MainSceneData();
// The fields whose row is given but that are empty in the current scene.
std::vector<std::string> EmptySceneData();

// Registers the scenes; the executable calls it once before loading "Logo".
void RegisterGameScenes();
// Registers the process-wide factories of the drawn game (event modes, background sets, fighter
// figures, HP views). Tests that build worlds of their own leave them out.
void RegisterGameFactories();
// Builds the main scene's objects (the scene builder of "Main"; tests call it directly).
void BuildMainScene();
// Builds the main scene from the given rows (a test's fixture builder).
void BuildMainScene(const std::vector<SceneBuilderRow>& rows);

}  // namespace solvane
