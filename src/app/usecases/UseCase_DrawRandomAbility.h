#pragma once
// The random special-ability draw of a soldier type on its ability screen: one ability below its
// maximum, chosen by weight, gains a level; the day's first draw is free, later ones cost dia.
// The rules live with the items (src/items).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Task.h"
#include "foundation/WAM.h"

namespace solvane {

class Main;
class IGameMode;
class IPlayerAbilityUI;
class SoldierData;
class PlayerParamMasterBase;
class RandomAbilityMaster;
class SoldierAbilityMaster;

class UseCase_DrawRandomAbility {
public:
    void Setup(Main* mainRoot);
    void OnOpenSoldierAbility(const PlayerParamMasterBase& player,
                              const std::vector<SoldierAbilityMaster>& candidateRows,
                              SoldierData& data);
    void SetupWAM();
    float GetDropRate(const SoldierAbilityMaster& row) const;
    int32_t GetTotalCount() const { return totalCount; }
    // None when every candidate is at its maximum.
    const SoldierAbilityMaster* ChooseRandomAbility() const;
    engine::Task<> DrawRandomAbilityAsync(const RandomAbilityMaster& row, IGameMode* mode);

    Main* main = nullptr;
    IPlayerAbilityUI* playerAbilityUI = nullptr;
    bool isDrawing = false;
    // Built while some candidate is below its maximum.
    std::optional<WAM> wam;
    std::vector<float> weights;
    float totalWeight = 0;
    int32_t totalCount = 0;
    const PlayerParamMasterBase* currentPlayer = nullptr;
    const std::vector<SoldierAbilityMaster>* candidates = nullptr;
    SoldierData* soldierData = nullptr;
};

}  // namespace solvane
