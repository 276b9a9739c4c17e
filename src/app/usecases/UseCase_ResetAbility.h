#pragma once
// The special-ability reset, for dia confirmed on the shop's confirmation screen: a soldier
// type's (or a unique soldier's) special abilities go back to their starting levels and every
// ability point it earned is handed back. The rules live with the soldiers (src/soldiers).
#include <cstdint>
#include <vector>

namespace solvane {

class Main;
class IGameMode;
class IPlayerAbilityUI;
class ResetAbilityMaster;
class SoldierAbilityMaster;
class SoldierData;
class UniqueSoldierData;

class UseCase_ResetAbility {
public:
    // The inheritance item that gives a unique soldier one ability point.
    static constexpr int32_t ApItemRewardId = 305000011;

    void Setup(Main* mainRoot);
    void OnOpenSoldierAbility(const std::vector<SoldierAbilityMaster>& candidateRows,
                              SoldierData& data, int32_t index);
    // `data` is the unique soldier of the detail screen, none for a soldier type.
    void OnClickResetBtn(const ResetAbilityMaster& master, IGameMode* currentMode,
                         UniqueSoldierData* data);
    void ResetAbility(const ResetAbilityMaster& master, IGameMode* currentMode,
                      UniqueSoldierData* data);
    void ResetNormalSoldierAbility(IGameMode* currentMode);
    void ResetUniqueSoldierAbility(IGameMode* currentMode, UniqueSoldierData& data);

    Main* main = nullptr;
    IPlayerAbilityUI* playerAbilityUI = nullptr;
    const std::vector<SoldierAbilityMaster>* candidates = nullptr;
    SoldierData* soldierData = nullptr;
    int32_t playerIndex = -1;
};

}  // namespace solvane
