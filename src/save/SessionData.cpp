#include "save/SessionData.h"

#include "app/SessionManager.h"
#include "foundation/Mgr.h"
#include "platform/AnalyticsManager.h"

namespace solvane {

void SessionData::Initialize() {
    backendPlayerId.clear();
    prevModeType = GameModeType::None;
    currentModeType = GameModeType::None;
    nextModeType = GameModeType::None;
    currentEventIndex = -1;
    currentEventCampaign = CampaignType::None;
    lastBackUpTimeOnBossDefeat = -2147483648.0f;
    isSocialLogin = false;
    lastLoginErrorCode = TarvoServerCode::None();
    lastAdsErrorCode = -1;
    lastAdsErrorResponseId.clear();
    debugStopRanking = false;
}

void SessionData::SetNewMode(GameModeType next) {
    prevModeType = currentModeType;
    currentModeType = next;
    if (auto* analytics = Mgr::AnalyticsOrNull())
        analytics->SetCrashReportKey("GameMode", EnumName(next));
}

void SessionData::ChangeCurrentEvent(int eventId, CampaignType campaign) {
    currentEventIndex = CryptoInt(eventId);
    currentEventCampaign = campaign;
}

void SessionData::FinishCurrentEvent() {
    currentEventIndex = -1;
    currentEventCampaign = CampaignType::None;
}

SessionData& SessionData::Current() {
    if (auto* session = Mgr::SessionOrNull()) return session->data;
    static SessionData standalone;
    return standalone;
}

}  // namespace solvane
