#pragma once
// The level-up count selector shared by the power-up, quest and soldier panels: x1, x10, x100
// and the most affordable. The rules live with the player actions (src/actions).
#include <cstdint>

namespace solvane {

class Main;

class UseCase_ChangeLevelUpNum {
public:
    // Every launch and scene set-up starts at x1 (in memory; the saved count is left).
    void Setup(Main* mainRoot);
    static int32_t ConvertLevelUpNumToIndex(int32_t count);
    void OnClickLevelUpNum();

    Main* main = nullptr;
    int32_t currentIndex = 0;
};

}  // namespace solvane
