/*
 * Works out which login-bonus row comes next, whether it can be received now, and how the calendar
 * moves on afterwards. The rank picks a track in the master table and the index picks a row in it,
 * so both are used together. GetNextBonusMaster has to be read before ApplyReceived, which moves
 * the index and may change the track.
 */
#include "save/DailyBonusData.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "masterdata/LoginBonusTable.h"
#include "masterdata/MasterManager.h"
#include "save/DebugData.h"
#include "save/RecordFields.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"

namespace solvane {

const LoginBonusMaster* DailyBonusData::GetNextBonusMaster() const {
    const auto list = MasterManager::Current().loginBonus.Find(currentRank);
    if (list.empty()) return nullptr;
    const int64_t index = static_cast<int32_t>(currentIndex);
    const auto count = static_cast<int64_t>(list.size());
    if (index >= 0 && index < count) return list[static_cast<std::size_t>(index)];
    // An update that cut the track's rows would otherwise stop every later bonus: the position
    // wraps onto the rows that are left.
    const int64_t wrapped = ((index % count) + count) % count;
    // With 5 rows, a position of 7 gives row 2. The stored index is not corrected here;
    // ApplyReceived computes the next one from it.
    engine::Log::Warning("login bonus position " + std::to_string(index) + " is past its " +
                         std::to_string(count) + " rows; using row " + std::to_string(wrapped));
    return list[static_cast<std::size_t>(wrapped)];
}

// Packs track and position into one number: rank value 1 at index 3 gives 1003. Values stay
// distinct between tracks only while the index is within 0 to 999.
int DailyBonusData::GenerateStoryConditionalValue() const {
    return static_cast<int32_t>(currentRank) * 1000 + static_cast<int32_t>(currentIndex);
}

bool DailyBonusData::IsReceivable() const {
    const ServerManager* server = Mgr::ServerOrNull();
    if (!server || !server->hasServerTimeFetched()) return false;
    const SaveManager* save = Mgr::SaveOrNull();
    if (save && save->Get<DebugData>(SaveRecordSlot::debug).IsForceDailyBonus()) return true;
    // Whole dates are compared, so a bonus taken at 23:50 is followed by another at 00:10, while a
    // server date equal to or before the stored one offers nothing.
    return lastReceiveDate.Date() < server->serverTimeNow().Date();
}

void DailyBonusData::ApplyReceived(DateTime today) {
    lastReceiveDate = today;
    const auto count =
        static_cast<int64_t>(MasterManager::Current().loginBonus.Find(currentRank).size());
    // A negative position (a damaged file) starts the track over; a track without rows wraps at
    // once instead of dividing by zero.
    const int64_t current = std::max<int64_t>(0, static_cast<int32_t>(currentIndex));
    const auto next = count == 0 ? 0 : static_cast<int32_t>((current + 1) % count);
    currentIndex = next;
    if (next == 0 && currentRank == LoginBonusRankType::First)
        currentRank = LoginBonusRankType::General;
}

template <class V>
void DailyBonusData::Fields(V& v) {
    v("lastReceiveDate", lastReceiveDate);
    v("currentRank", currentRank);
    v("currentIndex", currentIndex);
}

void DailyBonusData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void DailyBonusData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
