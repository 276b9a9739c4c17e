#pragma once
// The detail popup of one unique soldier: its statuses with point training and the status reset
// for dia, its abilities with AP training, the favourite mark, and whether a soldier's icon
// carries a training badge. The rules live with the unique soldiers
// (src/soldiers/UseCase_ViewUniqueSoldierDetail.cpp).
#include <cstdint>
#include <functional>
#include <memory>

#include "masterdata/types/BattleStatusType.h"

namespace solvane {

class Main;
class IGameMode;
class IUniqueSoldierDetailUI;
class RewardBase;
class SoldierData;
class UniqueSoldierData;
class UniqueSoldierAbilityMaster;

class UseCase_ViewUniqueSoldierDetail {
public:
    static constexpr int32_t StatusResetId = 710000000;
    static constexpr int32_t StatusResetPrice = 500;
    // The inheritance item that gives a unique soldier one status point.
    static constexpr int32_t StatusPointItemId = 305000012;

    void Setup(Main* mainRoot) { main = mainRoot; }
    // A roster soldier; `index` is its slot in the running party, or -1.
    void OpenAbilityUI(int32_t uniqueId, int32_t index, std::function<void()> onExit);
    // A recruit candidate not in the roster yet, on tab toggleNo.
    void OpenAbilityUI(UniqueSoldierData* data, int32_t toggleNo, std::function<void()> onExit);
    bool GetHasBadge(UniqueSoldierData& data) const;
    static bool CanAbilityLevelUp(const UniqueSoldierAbilityMaster& master,
                                  SoldierData& soldierData);

    void OnClickStatusReinforce(BattleStatusType statusType);
    void OnClickStatusReset(const RewardBase& rewardBase);
    void ResetStatus();
    void OnClickAbilityTrain(const RewardBase& row);
    void OnFavorite(bool on);
    void UpdateAbilityUI(int32_t newAp);
    void ValidateAbility(UniqueSoldierData& data);
    void OnHidden();
    void OnUpdate();

    IGameMode* currentMode() const;

    Main* main = nullptr;
    int32_t currentTargetFormingIndex = -1;
    UniqueSoldierData* currentTargetData = nullptr;
    IUniqueSoldierDetailUI* currentPopup = nullptr;
    bool currentIsCandidate = false;

private:
    void Open(UniqueSoldierData& data, bool candidate, std::function<void()> onExit);
    void ReloadRunSlot();
};

}  // namespace solvane
