#pragma once
// The party screen: the slots of the main party or an event's, filled with the strongest
// soldiers, emptied, a slot's soldier chosen on the change screen, locked slots opened; nothing
// reaches the saved party until the player saves. The rules live with the unique soldiers
// (src/soldiers/UseCase_ViewUniqueSoldierParty.cpp).
#include <array>
#include <cstdint>

#include "engine/Task.h"

namespace solvane {

class Main;
class Bar;
class UseCase_ViewBar;
class UniqueSoldierFormingData;

class UseCase_ViewUniqueSoldierParty {
public:
    static constexpr int32_t MaxFormingSoldierNum = 12;

    void Setup(Main* mainRoot);
    // An event's party, or the main party for -1.
    void Show(int32_t eventId);
    void LoadForming();
    void OnSaveForming();
    void OnSetStrongestForming();
    void OnRemovalForming();
    void OnUniqueSoldierChanged(int32_t index);
    engine::Task<> UnlockByDia(int32_t index);

    Main* main = nullptr;
    Bar* bar = nullptr;
    UseCase_ViewBar* viewBar = nullptr;
    std::array<int32_t, 12> currentFormingUniqueIds{};
    int32_t maxShownCount = 12;
    UniqueSoldierFormingData* currentFormingData = nullptr;

private:
    void Redraw();
};

}  // namespace solvane
