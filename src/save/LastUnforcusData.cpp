/*
 * Records the focus-loss moment from server time and lets a debug call plant a moment of its own.
 * The two paths meet in skipNextUpdate, which is checked before anything else.
 */
#include "save/LastUnforcusData.h"

#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "save/RecordFields.h"
#include "server/ServerManager.h"

namespace solvane {

void LastUnforcusData::UpdateLastUnfocusDate(bool save) {
    if (skipNextUpdate) {
        engine::Log::Info(kSkipMessage);
        skipNextUpdate = false;
        return;
    }
    const ServerManager* server = Mgr::ServerOrNull();
    // With no server time the previous stamp stays; the device clock is not used instead.
    if (server == nullptr || !server->hasServerTimeFetched()) return;
    lastUnfocusDate_ = server->serverTimeNow();
    if (save) Save(false);
}

void LastUnforcusData::Debug_UpdateLastUnfocusDateForce(DateTime dateTime) {
    lastUnfocusDate_ = dateTime;
    // Without the skip, the next ordinary update could overwrite the planted moment.
    skipNextUpdate = true;
    Save(false);
}

template <class V>
void LastUnforcusData::Fields(V& v) {
    v("lastUnfocusDate", lastUnfocusDate_);
}

void LastUnforcusData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void LastUnforcusData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
