#pragma once
// The special-ability screen of a soldier type, opened from the soldier list once soldier
// training is open: learning and levelling abilities with the type's ability points, the random
// draw and the reset (their own flows), level-limit breaks, and the save and refresh when the
// screen closes. Showing a type tops its ability points up to what the player's abilities grant.
// The rules live with the soldiers (src/soldiers).
#include <cstdint>

namespace solvane {

class Main;
class World;
class IGameMode;
class IPlayerAbilityUI;
class IPlayerAbilityRateUI;
class RewardBase;
class PlayerParamMaster;
class SoldierAbilityMaster;
class SoldierLvLimitBreakMaster;
class SoldierData;

class UseCase_ViewPlayerAbility {
public:
    void Setup(Main* mainRoot);
    void SetupCurrentMode(World* world);
    // Nothing without the type's growth record.
    void OpenPlayerAbility(int32_t playerIndex);
    void OnShowAbility(const PlayerParamMaster& master, SoldierData& data);
    // A row's button, by the kind of the row's master.
    void OnClick(const RewardBase& master);
    void OnExit();
    void OnIconClick();

    IGameMode* currentMode() const;

    Main* main = nullptr;
    IPlayerAbilityUI* playerAbilityUI = nullptr;
    IPlayerAbilityRateUI* playerAbilityRateUI = nullptr;
    // The next learn or level-up costs nothing (set by a story command).
    bool isFreeNextLevelUp = false;
    const PlayerParamMaster* playerMaster = nullptr;
    SoldierData* soldierData = nullptr;

private:
    void LearnOrLevelUp(const SoldierAbilityMaster& master);
    void LevelUp(const SoldierAbilityMaster& master, int32_t cost, int32_t currentLv,
                 int32_t newLevel);
    void BreakLevelLimit(const SoldierLvLimitBreakMaster& master);
};

}  // namespace solvane
