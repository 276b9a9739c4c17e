#include "ui/standins/PlayerAbilityStandIns.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "app/Main.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "save/CachedData.h"
#include "save/SaveManager.h"
#include "save/SoldierData.h"
#include "ui/HudCommon.h"
#include "ui/standins/StandInSlot.h"

namespace solvane {

// --- the logging stand-ins ----------------------------------------------------------------

void StandInPlayerAbilityRateUI::Setup(std::function<float(const SoldierAbilityMaster&)> dropRate) {
    dropRate_ = std::move(dropRate);
}

void StandInPlayerAbilityRateUI::UpdateAbilityList(int32_t playerIndex,
                                                   const RandomAbilityMaster* draw) {
    (void)draw;
    playerIndex_ = playerIndex;
}

void StandInPlayerAbilityRateUI::Show() {
    MasterManager* master = Mgr::MasterOrNull();
    const EachSoldierAbilityTable* each =
        master ? master->soldierAbilityTable.GetEachTable(playerIndex_) : nullptr;
    std::string line = "PlayerAbilityRateUI:";
    if (each && dropRate_)
        for (const SoldierAbilityMaster& row : each->randomRows) {
            char rate[32];
            std::snprintf(rate, sizeof rate, "%.3f", static_cast<double>(dropRate_(row)));
            line += " " + row.key + " " + rate;
        }
    engine::Log::Info(line);
}

// --- building -----------------------------------------------------------------------------

void BuildPlayerAbilityStandIns() {
    AddStandIn<IPlayerAbilityRateUI, StandInPlayerAbilityRateUI>();
}

}  // namespace solvane
