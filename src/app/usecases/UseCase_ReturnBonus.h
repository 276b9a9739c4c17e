#pragma once
// The return bonus: coins for the time the game was away, as if the run's unlocked quests had
// kept running (six hours at most), offered with a larger amount for an ad; and the local
// notification that tells when six hours' worth will be waiting, pushed ahead while the game
// runs. The rules live with the run flow (src/run).
#include <cstdint>

#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "foundation/TimeSpan.h"

namespace solvane {

class Main;
class EncryptedQuestData;
class ILogoutRewardUI;

class UseCase_ReturnBonus {
public:
    static constexpr int32_t MaxTotalSeconds = 21600;
    static constexpr int32_t CoinRewardId = 100000000;

    void Setup(Main* mainRoot);
    // The periodic refresh (every frame).
    void OnUpdate();

    // Offers the bonus for an absence of `logoutSpan`; true when an offer was shown and closed.
    engine::Task<bool> ReceiveLogoutReward(TimeSpan logoutSpan);
    BigInteger CalcReturnCoin(float idleSecs, int32_t maxTotalSeconds) const;
    // Replaces the notification of the capped bonus, due six hours from now.
    void SetNextMaxReturnBonus();
    // The offer screen's actions.
    void GetReturnBonus(const BigInteger& coin);
    engine::Task<> PlayAdsAsync(BigInteger coin);
    // Offers the bonus of `minute` minutes away (development builds only).
    void Test_Receive(int32_t minute);

    EncryptedQuestData* quest() const;

    float autoCheckInterval = 10.0f;
    Main* main = nullptr;
    ILogoutRewardUI* logoutRewardUI = nullptr;
    bool isChecking = false;
    float autoCheckCounter = 0.0f;
    int32_t receiveButtonPressedFrame = -1;

    // Calls so far (the modes' tests count them).
    int receivedCount = 0;
    int nextMaxCount = 0;
    TimeSpan lastLogoutSpan;
    // Grants made, and the coins of the last one (the headless report prints them).
    int grantCount = 0;
    BigInteger lastGrantedCoin;

private:
    void Grant(const BigInteger& coin);
    // The offer being shown: one grant per offer, whichever of its buttons gives it.
    bool offerGranted_ = false;
};

}  // namespace solvane
