/*
 * Gives each panel action a free function that takes the shared DebugCommandContext by reference
 * and returns nothing, so one function-pointer type fits nearly all of them. Two commands also
 * take a callback for the full menu unlock, so a table of that pointer type needs a small wrapper
 * around them that supplies the callback. The callback has the shape of an ordinary command, which
 * lets a command pass its own context on to it. The header keeps no state of its own.
 */
#pragma once
// The developer panel's commands on the clock, timed perks, login bonuses, time attack, shop,
// progress flags, seasonal resets, secure store, crash tests, bar and unique soldiers. The table
// of src/debug/DebugCommands.cpp lists them by name.
#include "debug/DebugCommands.h"

namespace solvane::debug_state {

// The void return carries no result, so a caller learns of an outcome through the context, the
// changed game state or an exception. Changing this signature for one command takes it out of the
// common function-pointer type.
void StartTimeAttack(DebugCommandContext& c);
void PlayRandomDamageYou300(DebugCommandContext& c);
void ElapseAdsTrial(DebugCommandContext& c);
void ElapseGameSpeedUpTrial(DebugCommandContext& c);
void ElapseShopAdsCoolTime(DebugCommandContext& c);
void SellAllIAPPack(DebugCommandContext& c);
void SetAdsRemoveOn(DebugCommandContext& c);
void SetAdsRemoveOff(DebugCommandContext& c);
// Runs the panel's full menu unlock after its own flags.
void UnlockShopAndTrialPack(DebugCommandContext& c, void (*unlockAllMenu)(DebugCommandContext&));
void SetAutoMeteor(DebugCommandContext& c);
void ThrowException(DebugCommandContext& c);
void ForceCrash(DebugCommandContext& c);
void ResetLastLoginDate(DebugCommandContext& c);
void MoveForward1Day(DebugCommandContext& c);
void MoveForward1Hour(DebugCommandContext& c);
void MoveForward1Minute(DebugCommandContext& c);
void ReceiveSpecialLoginBonus(DebugCommandContext& c);
void ResetSpecialLoginBonusData(DebugCommandContext& c);
void ElapseSpecialLoginBonusTime(DebugCommandContext& c);
void ShowSecretData(DebugCommandContext& c);
void RemoveSecretData(DebugCommandContext& c);
void GetTimeAttackRewards(DebugCommandContext& c);
// The callback is a plain function pointer: a free function, a static member or a lambda without
// captures fits, a capturing lambda does not. Whatever the unlock needs must travel in the
// context. Taking it as an argument keeps this header free of a dependency on the code that
// defines the unlock.
void FinishNormalStoriesAndTutorials(DebugCommandContext& c,
                                     void (*unlockAllMenu)(DebugCommandContext&));
void ResetSeasonalMissionData(DebugCommandContext& c);
void ResetSeasonShopBuyCount(DebugCommandContext& c);

void GoToBar(DebugCommandContext& c);
void GetUniqueSoldierAP999(DebugCommandContext& c);
void GetUniqueSoldierStatusPoint999(DebugCommandContext& c);
void SetLifeSpan(DebugCommandContext& c);
void RemoveAllUniqueSoldier(DebugCommandContext& c);
void LockBar(DebugCommandContext& c);
void UnlockFormingAllIndex(DebugCommandContext& c);
void LockFormingAllIndex(DebugCommandContext& c);
void SetNextFreeRecruitTimeNow(DebugCommandContext& c);
void SetNextFreeRecruitTimeNowMax(DebugCommandContext& c);
void SetNextFreeRecruitTimeAfter3Minutes(DebugCommandContext& c);
void SetNextFreeRecruitTimeAfter10seconds(DebugCommandContext& c);
void SetNextTutorialDraw(DebugCommandContext& c);
void UniqueSoldierInstantDie(DebugCommandContext& c);
void ResetExpandLodging(DebugCommandContext& c);
void SetNextRecruitSophie(DebugCommandContext& c);
void ReinforceAllUniqueSoldiers(DebugCommandContext& c);
void ReinforceAllUniqueSoldiersBalanced(DebugCommandContext& c);
void MaxUniqueSoldierInheritanceLevel(DebugCommandContext& c);
void AddDefeatCoinUpAbilitiesAndMax(DebugCommandContext& c);
void GetAllInheritanceItem9999(DebugCommandContext& c);
void SetNextRecruit(DebugCommandContext& c);
void ResetUniqueSoldierReviveCoolDown(DebugCommandContext& c);

}  // namespace solvane::debug_state
