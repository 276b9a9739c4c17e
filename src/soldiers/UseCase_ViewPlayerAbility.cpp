// The soldier ability screen's opening: the type's growth record and its ability-point top-up.
#include "app/usecases/UseCase_ViewPlayerAbility.h"

#include <cstddef>

#include "actions/ActionRecords.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "save/PlayData.h"
#include "save/SoldierData.h"

namespace solvane {

void UseCase_ViewPlayerAbility::OpenPlayerAbility(int32_t playerIndex) {
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    MasterManager* master = Mgr::MasterOrNull();
    SoldierData* data = nullptr;
    if (!play || !master || playerIndex < 0 ||
        static_cast<std::size_t>(playerIndex) >= master->playerTable.rows.size() ||
        !play->TryGetSoldierData(playerIndex, data) || !data)
        return;
    OnShowAbility(master->playerTable.rows[static_cast<std::size_t>(playerIndex)], *data);
}

void UseCase_ViewPlayerAbility::OnShowAbility(const PlayerParamMaster& master, SoldierData& data) {
    AbilityManager* ability = Mgr::AbilityOrNull();
    const auto granted = static_cast<int>(ability ? ability->Get(AbilityType::SoldierApUp) : 0);
    if (data.CheckAbilityAp(granted))
        if (PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play)) play->Save(true);
    playerMaster = &master;
    soldierData = &data;
}

}  // namespace solvane
