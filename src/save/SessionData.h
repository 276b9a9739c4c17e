#pragma once
// The launch state: who is logged in, which mode was, is and will be played, the event being
// played, and the last errors. Never saved; one per process, kept across scene reloads by the
// session manager.
#include <cstdint>
#include <string>

#include "foundation/CryptoFloat.h"
#include "foundation/CryptoInt.h"
#include "masterdata/types/CampaignType.h"
#include "masterdata/types/GameModeType.h"
#include "server/TarvoServerCode.h"

namespace solvane {

class SessionData {
public:
    SessionData() { Initialize(); }

    void Initialize();
    void Reset() { Initialize(); }
    // Also tells the crash reporter the mode ("GameMode").
    void SetNewMode(GameModeType next);
    GameModeType GetNextMode() const {
        return nextModeType == GameModeType::None ? GameModeType::Normal : nextModeType;
    }
    GameModeType CurrentModeType() const { return currentModeType_; }
    bool IsInEvent() const { return currentEventIndex != -1; }
    void ChangeCurrentEvent(int eventId, CampaignType campaign);
    void FinishCurrentEvent();

    // The registered session (the session manager registers its own), or a process-wide one
    // while none is set up (tools and tests that run without the app core).
    static SessionData& Current();

    std::string backendPlayerId;
    GameModeType prevModeType = GameModeType::None;
    GameModeType nextModeType = GameModeType::None;
    CryptoInt currentEventIndex = -1;
    CampaignType currentEventCampaign = CampaignType::None;
    CryptoFloat lastBackUpTimeOnBossDefeat = -2147483648.0f;
    bool isSocialLogin = false;
    // The result code of the last failed login ("None" while no login has failed).
    TarvoServerCode lastLoginErrorCode = TarvoServerCode::None();
    int32_t lastAdsErrorCode = -1;
    std::string lastAdsErrorResponseId;
    int32_t returnCount = 0;
    bool isBarVisitCountIncrementReserved = false;
    bool debugStopRanking = false;

private:
    GameModeType currentModeType_ = GameModeType::None;
};

}  // namespace solvane
