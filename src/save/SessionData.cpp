#include "save/SessionData.h"

#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "platform/AnalyticsManager.h"

namespace solvane {

void SessionData::Initialize() {
    backendPlayerId.clear();
    prevModeType = GameModeType::None;
    currentModeType_ = GameModeType::None;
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
    prevModeType = currentModeType_;
    currentModeType_ = next;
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
    if (auto* session = engine::Service<SessionData>::Find()) return *session;
    // No session registered (or the slots were just reset): a fresh process-wide record takes
    // the slot, so a reset between tests also starts this one anew.
    static SessionData standalone;
    standalone = SessionData();
    engine::Service<SessionData>::Set(&standalone);
    return standalone;
}

}  // namespace solvane
