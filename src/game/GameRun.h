#pragma once
// One launch of the game as the executable runs it: the scenes registered, the action script of
// a scripted run (development builds), the counters the run keeps, and the figures printed at
// the end, so one seed can be compared with itself (the headless game is the regression
// harness).
#include <cstdio>
#include <memory>
#include <string>

namespace solvane {

class GameRun {
public:
    GameRun();
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Registers the scenes and the execution order; call once before anything else.
    static void RegisterScenes();
    // Whether the game can start here: its content (data/ under the content root; a missing
    // picture or sound only draws or plays nothing) and a save folder that is a folder it may
    // write to. False with the reason on `err`.
    static bool CheckFolders(std::FILE* err);
    // Reads an action script and registers the verbs it may use; throws ActionScriptError on a
    // bad line or an unknown verb, before the first frame.
    void LoadScript(const std::string& file);
    // Subscribes the counters, makes the report object (kept across scene loads) and loads the
    // first scene. A start that fails is reported on `err` at once; without a window (nothing
    // shows the boot-failure screen) it also ends the frames.
    void Start(bool hasWindow, std::FILE* err);
    // The game could not start (the boot-failure screen came up): the program exits non-zero.
    bool startFailed() const;
    // After the frames: prints the figures to `out` and reports every script line never
    // reached. True when the script (if any) ran whole.
    bool Finish(std::FILE* out, std::FILE* err);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace solvane
