/*
 * Asks the play record's daily bonus whether it is receivable and passes resets on to it; with no
 * save manager the answer is false and a reset does nothing.
 */
#include "app/usecases/UseCase_LoginBonus.h"

#include "foundation/Mgr.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {

bool UseCase_LoginBonus::CanReceive() const {
    const SaveManager* save = Mgr::SaveOrNull();
    return save && save->Get<PlayData>(SaveRecordSlot::play).dailyBonus.IsReceivable();
}

void UseCase_LoginBonus::ResetLoginBonus() {
    SaveManager* save = Mgr::SaveOrNull();
    if (save) save->Get<PlayData>(SaveRecordSlot::play).dailyBonus.ResetLastReceiveDate();
}

}  // namespace solvane
