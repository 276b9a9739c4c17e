#include "story/commands/ProgressCommands.h"

#include "foundation/Mgr.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane::events {

engine::Task<> SetFlag::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    FlagData& flags = Mgr::Save().Get<PlayData>(SaveRecordSlot::play).flag;
    if (isOn)
        flags.SetOn(flagType);
    else
        flags.SetOff(flagType);
    co_return;
}

engine::Task<> EvSavePlayData::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    Mgr::Save().Get<PlayData>(SaveRecordSlot::play).Save(false);
    co_return;
}

}  // namespace solvane::events
