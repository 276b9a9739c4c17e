#pragma once
// Outlines the background views draw around a selected background while the game is edited.
// The game has no editor view, so the lines are drawn nowhere: both helpers do nothing.

namespace solvane {

class SolvaneGizmosUtils {
public:
    // From (x, up, z) to (x, bottom, z).
    static void DrawVerticalLine(float x, float up, float bottom, float z) {
        (void)x, (void)up, (void)bottom, (void)z;
    }
    // From (left, y, z) to (right, y, z).
    static void DrawHorizontalLine(float y, float left, float right, float z) {
        (void)y, (void)left, (void)right, (void)z;
    }
};

}  // namespace solvane
