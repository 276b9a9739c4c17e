#pragma once
// Whether the game's frames are drawn in a window. The executable says so once its front end is
// open; tests, simulators and headless runs leave it off. What only a watching player needs (the
// screens' own animations, a stand-in screen that waits for a press) asks it, so that a headless
// run plays exactly as it did without them.
namespace solvane {

class GameDisplay {
public:
    static bool windowShown() { return windowShown_; }
    static void SetWindowShown(bool shown) { windowShown_ = shown; }

private:
    static inline bool windowShown_ = false;
};

}  // namespace solvane
