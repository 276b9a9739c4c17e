#pragma once
// The fast-forward button of the battle HUD: normal speed or a faster one whose size comes from
// abilities (inside an event, from the event's own abilities when it says so). The speed is the
// engine's time scale; the chosen speed is kept in the options.
#include "engine/Event.h"
#include "save/GameSpeedType.h"

namespace solvane {

class Main;
class World;
class IGameMode;
class IFastBtn;

class UseCase_SwitchGameSpeed {
public:
    UseCase_SwitchGameSpeed() = default;
    UseCase_SwitchGameSpeed(const UseCase_SwitchGameSpeed&) = delete;
    UseCase_SwitchGameSpeed& operator=(const UseCase_SwitchGameSpeed&) = delete;

    void Setup(Main* mainRoot);
    void SetupNewMode(World* world);
    // Recomputes the speed-up and applies the speed again.
    void OnArtifactReflected();
    void ReflectSpeedUp(GameSpeedType type);
    // The saved speed (after a story).
    void RestoreSpeedUpFromConfig();
    void OnServerDisconnected();
    // The button's action.
    void OnClicked();

    Main* main = nullptr;
    IGameMode* currentMode = nullptr;
    GameSpeedType currentSpeed = GameSpeedType::Normal;
    // The speed-up in percent; 0: none available.
    float speedUpValue = 0;
    bool isSetup = false;

private:
    void UseGameSpeedUpNormal();
    IFastBtn* fastBtn() const;
};

}  // namespace solvane
