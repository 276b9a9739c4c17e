#pragma once
// The stand-in of the run end's rebirth footer, until the real footer exists: it has no buttons
// and answers every call with nothing. One row of the main scene (ui/standins/StandInSlot.h).
#include "app/screens/RunEndScreens.h"

namespace solvane {

// The rebirth footer has no buttons: opening a tab does nothing.
class StandInRebirthMenuFooterBtnUI : public IRebirthMenuFooterBtnUI {
public:
    void OnClickBar() override {}
    void OnClickAfterDeadShop() override {}
    void UpdateUnlock() override {}
};

}  // namespace solvane
