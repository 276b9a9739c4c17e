#pragma once
// The run's power-ups (tap attack, portal, the four skills, the return panel), bought with the
// mode's currency. The rules live with the player actions (src/actions).
#include <cstdint>
#include <memory>
#include <vector>

namespace solvane {

class Main;
class World;
class IGameMode;
class IPowerUpListUI;
class DungeonData;
class StatsData;
struct PowerUpMaster;
class UseCase_TapUnit;
class UseCase_UseSkill;
class UseCase_Return;
class UseCase_PowerUp_Portal;

class UseCase_PowerUp {
public:
    static constexpr int32_t PortalRow = 1;

    UseCase_PowerUp();
    ~UseCase_PowerUp();
    UseCase_PowerUp(const UseCase_PowerUp&) = delete;
    UseCase_PowerUp& operator=(const UseCase_PowerUp&) = delete;

    void Setup(Main* mainRoot);
    void SetupNewMode(World* world);
    void Reload();
    void OnUpdate();
    void OnClick(int32_t index);
    void OnPointerDown(int32_t index);
    void OnPointerUp(int32_t index);
    int32_t GetLevel(const PowerUpMaster& master) const;
    // Raises the portal by `steps` levels for free (the automatic portal upgrade).
    void PowerUpPortal(int32_t steps);
    void UpdateMaxCostIndividually();

    DungeonData* dungeon() const;
    StatsData* stats() const;
    bool isPanelOpen() const;

    Main* main = nullptr;
    IPowerUpListUI* listUI = nullptr;
    const std::vector<PowerUpMaster>* powerUpMasters = nullptr;
    UseCase_TapUnit* useCase_TapUnit = nullptr;
    UseCase_UseSkill* useCase_useSkill = nullptr;
    UseCase_Return* useCase_Return = nullptr;
    IGameMode* currentMode = nullptr;
    int32_t currentRowIndex = 0;

private:
    IGameMode* Mode() const;
    void RefreshRow(int32_t index);
    void SetLevel(int32_t index, int32_t level);
    // What the depth progress calls for the automatic portal (registered by Setup).
    std::unique_ptr<UseCase_PowerUp_Portal> portalSeam_;
};

}  // namespace solvane
