// Prints the root UI's layout in screen pixels of a 720 × 1280 screen, one row a line:
// "NAME x y width height" (top-left origin). The screenshot check reads it to know where the
// HUD's panels are.
#include <cstdio>

#include "ui/HudScene.h"

int main() {
    for (const solvane::HudLayoutRow& row : solvane::HudLayout()) {
        const engine::Rect r = solvane::HudScreenRect(row.name);
        std::printf("%.*s %.0f %.0f %.0f %.0f\n", static_cast<int>(row.name.size()),
                    row.name.data(), r.x, r.y, r.width, r.height);
    }
    return 0;
}
