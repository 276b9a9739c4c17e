#pragma once
// Now and then a treasure pops up on the lane; tapping it opens a popup that pays its reward at
// once or, after a rewarded ad, times a rate; an untouched treasure vanishes after a while. The
// rules live with the run flow (src/run).
#include <cstdint>
#include <optional>

#include "engine/Task.h"
#include "foundation/BigInteger.h"

namespace solvane {

class Main;
class World;
class IWorldCamera;
class TreasureView;

class UseCase_AdsTreasure {
public:
    void Setup(Main* mainRoot);
    void CalcTreasureIntervalTime();
    void OnUpdate();
    void PopTreasure();
    void TouchTresure();
    void ShowUI(TreasureView* treasure);
    engine::Task<> PlayAdsAsync(TreasureView* treasure, int32_t rewardId,
                                BigInteger adsRewardValue);
    void GetReward(TreasureView* treasure, int32_t rewardId, const BigInteger& rewardValue);
    void VanishTreasure(TreasureView* treasure);
    void ReturnAll();

    float treasureIntervalBaseTime = 300.0f;
    float treasureVanishTime = 120.0f;
    float treasureIntervalTime = 0;
    float intervalCounter = 0;
    bool isPopTreasure = false;
    bool isShowUI = false;
    Main* main = nullptr;
    World* world = nullptr;
    IWorldCamera* worldCamera = nullptr;
    int32_t layerMask = 0;
    // Treasures popped in this scene (the headless report).
    int32_t poppedCount = 0;

private:
    // What the open popup offers: the treasure as it was when the popup opened. A treasure that
    // vanished (or was rented again) meanwhile still pays once, and touches nothing else.
    struct Offer {
        TreasureView* view = nullptr;
        std::uint64_t serial = 0;
        int32_t rewardId = 0;
        BigInteger rewardValue;
        BigInteger adsRate;
    };
    std::optional<Offer> offer_;
};

}  // namespace solvane
