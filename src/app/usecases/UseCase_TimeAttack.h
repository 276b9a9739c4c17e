#pragma once
// The time attack: a ten-minute challenge laid over a normal or hard run after a rebirth. It
// decides whether one begins, counts its clock while the world runs, scores the run's depth when
// the time is up, sends it to the mode's board and pays the depth rewards once a day. The rules
// are in missions/.
#include <cstdint>
#include <map>

#include "engine/Task.h"
#include "masterdata/types/AbilityType.h"
#include "masterdata/types/RankingType.h"

namespace solvane {

class Main;
class World;
class IGameMode;

class UseCase_TimeAttack {
public:
    static constexpr int32_t kPowerUpRowHidden = 6;

    void Setup(Main* mainRoot);
    // The clock, every frame.
    void OnUpdate();
    void SetupNewMode(World* world);
    AbilityType GetAbilityType() const;

    engine::Task<> CheckStartTimeAttackAsync();
    engine::Task<> EndTimeAttackAsync();
    // Ends the time attack without a result (a rebirth, an event's start, the end itself).
    void FinishTimeAttackMode();
    // `leftSeconds` is the count of milliseconds the time attack ran.
    engine::Task<> ShowResultAndReceiveRewardsAsync(int32_t leftSeconds);
    // depth × 10000 plus the time left's minutes × 100 and seconds.
    static int32_t GetTimeAttackScore(int32_t depth, int64_t leftMillisecs);

    // The rewards of a depth on the route's table (rows in ascending depth) and the highest tier.
    struct Rewards {
        std::map<int32_t, int64_t> amounts;
        RankingType rank = RankingType::Bronze0;
    };
    static Rewards CollectRewards(int32_t depth, int32_t routeType);

    // Development commands: a time attack with 5 seconds left, and its time up at the next frame.
    void Test_StartTimeAttack();
    void Test_FinishTimeAttack();

    Main* main = nullptr;
    int32_t timeAttackMilisec = 600000;
    IGameMode* currentMode = nullptr;

private:
    void ShowHud(bool shown);
};

}  // namespace solvane
