#pragma once
// The special-ability screen of a soldier type, opened from the soldier list once soldier
// training is open. Showing a type tops its ability points up to what the player's abilities
// grant. The rules live with the soldiers (src/soldiers).
#include <cstdint>

namespace solvane {

class Main;
class World;
class PlayerParamMaster;
class SoldierData;

class UseCase_ViewPlayerAbility {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }

    void SetupCurrentMode(World* /*world*/) {}
    // Nothing without the type's growth record.
    void OpenPlayerAbility(int32_t playerIndex);
    void OnShowAbility(const PlayerParamMaster& master, SoldierData& data);

    Main* main = nullptr;
    bool isFreeNextLevelUp = false;
    const PlayerParamMaster* playerMaster = nullptr;
    SoldierData* soldierData = nullptr;
};

}  // namespace solvane
