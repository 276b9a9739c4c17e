#pragma once
// Presents from the shared store to one unique soldier in the bar: status items (inheritance
// levels, ability or status points, life span), ability items (one unique ability) and the
// immortal potion. The rules live with the items (src/items/UseCase_PresentInheritanceItem.cpp).
#include <cstdint>
#include <memory>

#include "app/usecases/PlaceUseCaseBase.h"
#include "engine/Task.h"
#include "masterdata/types/BattleStatusType.h"

namespace solvane {

class RewardBase;
class UniqueSoldierData;
class UseCase_ViewBar;

class UseCase_PresentInheritanceItem : public PlaceUseCaseBase {
public:
    static constexpr int32_t ShopIdImmortalPotion = 9009;
    static constexpr int32_t ImmortalPotionId = 115000000;

    void Setup(Main* mainRoot) override;
    engine::Task<> ShowItemListAysnc(UniqueSoldierData& soldier);
    void ShowConfirmPopup(const RewardBase& row, int64_t held);
    void PresentInheritanceItem(const RewardBase& row, int32_t number);
    void StatusUp(BattleStatusType type, int32_t number);
    void FinishPresent(const RewardBase& row, int32_t number);

    Main* main = nullptr;
    UniqueSoldierData* currentUniqueSoldierdata = nullptr;
    UseCase_ViewBar* viewBar = nullptr;

private:
    void HideList();
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace solvane
