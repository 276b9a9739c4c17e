#pragma once
// Turns the battle's events into the run's bookkeeping and rewards: damage, kill and hit
// counters, the tracked boss hit points, what a monster kill pays, the first-death help, the
// hero's death, catch-up warps and summons. The handlers live with the run flow (src/run).
#include <cstdint>

#include "engine/Task.h"

namespace solvane {

class Main;
class Fighter;
class IGameMode;
struct DefendInfo;
class BigInteger;
class MonsterFighter;
class PlayData;
class SoldierData;
struct StageMaster;

// A boss beaten by one unit alone (solo) or by one soldier kind only: who, and whether it is a
// new record of that kind.
struct LoneVictory {
    bool found = false;
    bool isNew = false;
    int32_t playerIndex = -1;
    SoldierData* data = nullptr;
};

class UseCase_Battle {
public:
    UseCase_Battle() = default;
    UseCase_Battle(const UseCase_Battle&) = delete;
    UseCase_Battle& operator=(const UseCase_Battle&) = delete;
    // Removes the subscriptions Setup made.
    ~UseCase_Battle();

    // Subscribes to the five battle events once; a second call does nothing.
    void Setup(Main* mainRoot);
    void Teardown();

    void OnFighterSecUpdate(Fighter& fighter);
    void OnFighterAttack(Fighter& attacker, Fighter& defender, const BigInteger& damage);
    void OnFighterDefend(Fighter& defender, const DefendInfo& info);
    void OnFighterDefeat(Fighter& fighter);
    void OnSummon(Fighter& summoner);

    // The lone-victory checks of a boss of `stage` (the solo check raises the solo record of a
    // single soldier's new victory itself).
    LoneVictory CheckSoloMission(const StageMaster& stage, PlayData& play);
    LoneVictory CheckOnlyMission(const StageMaster& stage, PlayData& play);
    // Both checks and their records, saved, and the toast of the victory found.
    void CheckLoneVictory(const StageMaster& stage, PlayData& play);

    // After a boss kill: the stored defeat, the main goal, the end of a time attack or of a
    // secret fight, the win screen, the boss-defeat story and the analytics. Started without
    // waiting; what it needs of the boss is read before its first wait (the fighter goes back to
    // its pool).
    engine::Task<> OnNextStoryBossDefeatAsync(MonsterFighter& boss);
    // The stage boss of that index counts as defeated in the run and on the mode's route.
    void SaveDefeatBossIndex(int32_t stageBossIndex);
    void LogBossDefeatEvent(int32_t nextMainGoalIndex);
    // Starts the boss-defeat flow for a boss; false for any other monster.
    bool CheckBoss(MonsterFighter& monster);

    // The run being played (none before a mode is set up).
    IGameMode* currentMode() const;

    Main* main = nullptr;
    bool cachedTapMonsterFlag = false;
    bool isSetup = false;
    bool isSoldierTrainingUnlocked = false;

private:
    void OnPlayerDefeat(Fighter& fighter);
    void OnMonsterDefeat(Fighter& fighter);

    // The battle events' tokens, in subscription order.
    uint64_t tokens_[5] = {};
};

}  // namespace solvane
