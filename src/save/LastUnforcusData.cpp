#include "save/LastUnforcusData.h"

#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "server/ServerManager.h"

namespace solvane {

void LastUnforcusData::UpdateLastUnfocusDate(bool save) {
    if (skipNextUpdate) {
        engine::Log::Info(kSkipMessage);
        skipNextUpdate = false;
        return;
    }
    const ServerManager* server = Mgr::ServerOrNull();
    if (server == nullptr || !server->hasServerTimeFetched()) return;
    lastUnfocusDate = server->serverTimeNow();
    if (save) Save(false);
}

void LastUnforcusData::Debug_UpdateLastUnfocusDateForce(DateTime dateTime) {
    lastUnfocusDate = dateTime;
    skipNextUpdate = true;
    Save(false);
}

void LastUnforcusData::WriteFields(Json& data) const {
    WriteField(data, "lastUnfocusDate", lastUnfocusDate);
}

void LastUnforcusData::ReadFields(const Json& data) {
    ReadField(data, "lastUnfocusDate", lastUnfocusDate);
}

}  // namespace solvane
