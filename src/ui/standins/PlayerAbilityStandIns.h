#pragma once
// The plain stand-in of the drop-rate screen a soldier type's ability screen leads to: it logs
// the rates it is given.
#include <cstdint>
#include <functional>
#include <string>

#include "app/screens/PlayerAbilityScreens.h"

namespace solvane {

class StandInPlayerAbilityRateUI : public IPlayerAbilityRateUI {
public:
    void Setup(std::function<float(const SoldierAbilityMaster&)> dropRate) override;
    void UpdateAbilityList(int32_t playerIndex, const RandomAbilityMaster* draw) override;
    void Show() override;

private:
    std::function<float(const SoldierAbilityMaster&)> dropRate_;
    int32_t playerIndex_ = -1;
};

// Among the scene's stand-ins.
void BuildPlayerAbilityStandIns();

}  // namespace solvane
