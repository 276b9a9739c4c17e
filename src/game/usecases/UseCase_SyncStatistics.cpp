/*
 * Sends a few play statistics to the server at a regular interval while the player is logged in.
 * OnUpdate counts the time and starts UpdateStatistics, which refills the shared map through
 * Create and sends it. The isChecking flag keeps a second run from clearing that map while a send
 * is still under way.
 */
#include "app/usecases/UseCase_SyncStatistics.h"

#include "engine/Time.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

bool LoggedIn() {
    ServerManager* server = Mgr::ServerOrNull();
    return server && server->isLoggedIn();
}

}  // namespace

void UseCase_SyncStatistics::Setup(Main* mainRoot) {
    main = mainRoot;
    statistics.clear();
}

void UseCase_SyncStatistics::OnUpdate() {
    // Logged out, the counter pauses and keeps its value.
    if (!LoggedIn()) return;
    autoCounter += engine::Time::deltaTime();
    if (autoCounter > autoUpdateSecs) {
        autoCounter = 0;
        UpdateStatistics().Forget();
    }
}

engine::Task<> UseCase_SyncStatistics::UpdateStatistics() {
    if (isChecking || !LoggedIn()) co_return;
    isChecking = true;
    statistics.clear();
    for (PlayStatsCategory category : {PlayStatsCategory::PlayTime, PlayStatsCategory::MaxDepth,
                                       PlayStatsCategory::Rebirth, PlayStatsCategory::WatchAds})
        Create(category);
    // A failed send is tried again at the next interval.
    const std::shared_ptr<bool> alive = alive_;
    // The object may be gone when the send returns, so the local copy of the shared flag is tested
    // before a member is touched.
    co_await Mgr::Server().SendStatisticsAsync(statistics);
    if (*alive) isChecking = false;
}

void UseCase_SyncStatistics::Create(PlayStatsCategory category) {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save) return;
    const int32_t value =
        TruncateToInt(save->Get<PlayData>(SaveRecordSlot::play).playStats.GetValue(category));
    // A value of -1 means nothing to report and leaves the category out; 0 is sent.
    if (value == -1) return;
    statistics[std::string(EnumName(category))] = value;
}

}  // namespace solvane
