/*
 * Carries out the cheat commands that change the player's saved state, all through the context
 * handed to them. A typical command returns early if a record it needs is missing, changes that
 * record in memory, calls the matching save hook and then the hooks that refresh the views.
 * Commands over all unique soldiers share one walk of the soldier index, and the clock commands
 * share one routine that also keeps the last login date behind the new time. Two commands receive
 * the menu-unlocking function from their caller and run it after their own save.
 */
#include "debug/DebugStateCommands.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/BigInteger.h"
#include "foundation/DateTime.h"
#include "foundation/SolvaneConst.h"
#include "foundation/TimeSpan.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "masterdata/types/InheritanceType.h"
#include "masterdata/types/PlayStatsCategory.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/ConsumeData.h"
#include "save/FlagType.h"
#include "save/LimitedEventData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SeasonalShopData.h"
#include "save/SessionData.h"
#include "save/SoldierData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "server/ServerManager.h"
#include "soldiers/BarLogic.h"
#include "soldiers/UniqueLevelLogic.h"

namespace solvane {

namespace {

void StateSavePlay(DebugCommandContext& c) {
    if (c.savePlay) c.savePlay();
}
void StateSaveBar(DebugCommandContext& c) {
    if (c.saveBar) c.saveBar();
}
void StateSaveAll(DebugCommandContext& c) {
    if (c.saveAll) c.saveAll();
}
// Calling an empty std::function throws, so optional hooks go through this check and an unset one
// is skipped.
void StateRun(const std::function<void()>& flow) {
    if (flow) flow();
}
// Without a clock the current time is DateTime::MinValue, so dates worked out from it lie at the
// very start of the calendar.
DateTime StateNow(DebugCommandContext& c) {
    return c.clockNow ? c.clockNow() : DateTime::MinValue;
}
// The perk ends ten seconds from now.
void StateEndSoon(DebugCommandContext& c, DateTime PlayData::*end) {
    if (!c.play) return;
    // The member pointer selects which end date is written, so the ads trial and the game speed
    // trial share this code.
    c.play->*end = StateNow(c) + TimeSpan::FromSeconds(10);
    StateSavePlay(c);
}

// Every soldier of the index, in list order; one whose record does not load is skipped. The list
// is a copy, so the walk may remove soldiers.
template <class Each>
void StateEverySoldier(DebugCommandContext& c, Each each) {
    if (!c.uniqueIndex) return;
    for (const auto& entry : c.uniqueIndex->GetIndexes()) {
        if (!entry) continue;
        const std::int32_t id = entry->UniqueId();
        UniqueSoldierData* soldier = nullptr;
        if (!c.uniqueIndex->TryLoadSoldierData(id, soldier) || !soldier) continue;
        // The walk itself saves nothing: the callback saves each soldier, or the caller saves
        // everything once the walk is over.
        each(id, *soldier);
    }
}
void StateSaveSoldier(DebugCommandContext& c, std::int32_t id) {
    if (c.uniqueIndex) c.uniqueIndex->SaveSoldier(id, true);
}
// Every capable unique ability at its maximum level.
void StateMaxCapableAbilities(UniqueSoldierData& soldier) {
    for (const UniqueSoldierAbilityMaster* row : soldier.GetCapableAbilities())
        if (row) soldier.soldierData.AddAbility(row->rewardId, row->maxLevel, row->maxLevel);
}
void StateAddAp(UniqueSoldierData& soldier, std::int32_t added) {
    soldier.soldierData.ap = static_cast<std::int32_t>(soldier.soldierData.ap) + added;
}
// The charge counts up towards BarLogic::GoalAdsRecruitCoolMsecs, so a smaller value means a
// longer wait. The notification is set last, after the new charge has been stored.
void StateSetRecruitCharge(DebugCommandContext& c, std::int32_t msecs) {
    if (!c.bar) return;
    c.bar->adsRecruitCoolMsecs = msecs;
    StateSaveBar(c);
    StateRun(c.setAdsRecruitNotification);
}
// False, with a log line, both when there is no server object and when its time has not been
// fetched yet.
bool StateHasServerTime(DebugCommandContext& c) {
    if (c.server && c.server->hasServerTimeFetched()) return true;
    engine::Log::Error("No server connected.");
    return false;
}
// Takes soldiers out of the slots that are not unlocked; -1 marks an empty slot. Slots past the
// end of the unlock list count as locked: with the list {true, false, true}, slot 1 and every slot
// from 3 up to the maximum are emptied.
void StateEmptyLockedSlots(const BarData& bar, UniqueSoldierFormingData& forming) {
    const auto slots = static_cast<std::int32_t>(bar.isUnlockForming.size());
    for (std::int32_t slot = 0; slot < SolvaneConst::MaxFormingSoldierNum; ++slot) {
        const bool open = slot < slots && bar.isUnlockForming[static_cast<std::size_t>(slot)];
        if (!open && forming[slot] != -1) forming.Set(slot, -1);
    }
}

// SellAllIAPPack removes these two shop ids by number, whether or not their rows are marked as
// packs.
constexpr std::int32_t kSecretBossTicketShopId = 9007;
constexpr std::int32_t kSecondTicketShopId = 9008;
constexpr std::int32_t kStorySoldierRecruit = 14;
constexpr std::int32_t kDefeatCoinUpAbilityId = 303000804;
// Milliseconds: 5 x 60 x 1000, five minutes.
constexpr std::int32_t kTimeAttackLeftMs = 300000;

}  // namespace

// Spends up to totalPoint points on one status and returns the points left over. With 10 points,
// room for 5 levels and steps of 2, the sum runs 2, 4, 6; the third step reaches the limit, 5
// levels are added and 7 points come back. A total of 0 or less spends nothing and is returned
// unchanged.
int32_t DebugUseStatusPointToMaxStatus(UniqueSoldierData& soldier, BattleStatusType type,
                                       int32_t totalPoint) {
    UniqueStatusData& status = soldier.uniqueStatus;
    const float total = status.GetTotalLevel(type);
    const float room = UniqueLevelLogic::GetMaxBasicStatusLevel(type) - total;
    const float initial = status.GetInitialLevel(type);
    float current = status.GetCurrentLevel(type);
    float added = 0;
    int32_t used = 0;
    if (totalPoint >= 1) {
        float sum = 0;
        while (used < totalPoint) {
            // The size of a step depends on the level reached so far, so the points are played
            // through one at a time on a local copy. The soldier's status is written once, after
            // the loop.
            const float step = UniqueLevelLogic::CalcBasicStatusLevelUp(type, initial, current);
            sum += step;
            current += step;
            ++used;
            if (sum >= room) break;
        }
        // The last step may overshoot the maximum, so the gain is cut to the room that was left.
        added = sum >= room ? room : sum;
    }
    status.AddLevel(type, added);
    // The first level is the running one before the cut to the maximum, the second is read back
    // from the status, so the two can differ.
    engine::Log::InfoF("Use {} points to {} -> {}", used, current, status.GetCurrentLevel(type));
    return totalPoint - used;
}

void DebugMoveForwardTime(DebugCommandContext& c, double seconds) {
    // A login date at or after the present is first pulled back to now, so that it lies behind the
    // clock once the time has moved ahead. This must happen before the move, while the clock still
    // gives the old time.
    if (c.play && c.play->lastLoginDate >= StateNow(c)) debug_state::ResetLastLoginDate(c);
    const DateTime prev = StateNow(c);
    if (c.moveClock) c.moveClock(seconds);
    // The clock is read again instead of adding the seconds to the old time, so the toast shows
    // what the move really did.
    const DateTime next = StateNow(c);
    // Each date is written after two blanks.
    if (c.toast)
        c.toast("Prev:  " + prev.ToString("yyyy/MM/dd HH:mm:ss") +
                "\nNew:  " + next.ToString("yyyy/MM/dd HH:mm:ss"));
}

// The match is exact and case-sensitive. When no name matches, the caller's flag keeps its value.
bool DebugTryParseFlag(std::string_view name, FlagType& flag) {
// Expanded once for each entry of the flag list, so a flag added there can be found by name with
// no change here. The number of the entry is not needed for the comparison.
#define SOLVANE_DEBUG_FLAG_BY_NAME_(member, value) \
    if (name == #member) {                         \
        flag = FlagType::member;                   \
        return true;                               \
    }
    SOLVANE_FLAG_TYPE(SOLVANE_DEBUG_FLAG_BY_NAME_)
#undef SOLVANE_DEBUG_FLAG_BY_NAME_
    return false;
}

void DebugSetFlag(DebugCommandContext& c, const std::string& flagName, bool isOn) {
    engine::Log::Info("FlagType: " + flagName);
    FlagType flag = FlagType::None;
    if (!DebugTryParseFlag(flagName, flag)) {
        engine::Log::Error("Requested value '" + flagName + "' was not found.");
        return;
    }
    // A name that parses to None changes nothing and saves nothing.
    if (flag == FlagType::None || !c.play) return;
    if (isOn)
        c.play->flag.SetOn(flag);
    else
        c.play->flag.SetOff(flag);
    StateSavePlay(c);
}

void DebugStopRanking(DebugCommandContext& c, bool toggleOn) {
    if (c.session) c.session->debugStopRanking = toggleOn;
    // The toast tells the state of the sending, the reverse of the switch: toggle on reads "Off".
    if (c.toastMiddle) c.toastMiddle(std::string("ランキング送信 ") + (toggleOn ? "Off" : "On"));
}

namespace debug_state {

void StartTimeAttack(DebugCommandContext& c) {
    StateRun(c.startTimeAttack);
}

void PlayRandomDamageYou300(DebugCommandContext& c) {
    if (!c.playDamageNumbers) return;
    std::vector<BigInteger> values;
    values.reserve(300);
    // Each value is a random fraction of ten million. All 300 are collected first and handed over
    // in one call.
    for (int round = 0; round < 300; ++round)
        values.emplace_back(static_cast<double>(engine::Random::value() * 10000000.0f));
    c.playDamageNumbers(values);
}

void ElapseAdsTrial(DebugCommandContext& c) {
    StateEndSoon(c, &PlayData::endRemoveAdsDate);
}
void ElapseGameSpeedUpTrial(DebugCommandContext& c) {
    StateEndSoon(c, &PlayData::endGameSpeedUpDate);
}
void ElapseShopAdsCoolTime(DebugCommandContext& c) {
    if (!c.play) return;
    // Clears the elapsed time of every shop id in the map, whatever the item is.
    c.play->shopId2elapsedMillisecs.clear();
    StateSavePlay(c);
}

void SellAllIAPPack(DebugCommandContext& c) {
    if (!c.play) return;
    // Without the master data the packs cannot be listed, but the two ticket ids and the resale
    // flags below are still cleared.
    if (c.master)
        for (const auto& row : c.master->shopTable.rows)
            if (row.isPack) c.play->RemovePurchaseItem(row.shopId);
    c.play->RemovePurchaseItem(kSecretBossTicketShopId);
    c.play->RemovePurchaseItem(kSecondTicketShopId);
    c.play->resalePurchaseItemFlags.clear();
    StateSavePlay(c);
}

void SetAdsRemoveOn(DebugCommandContext& c) {
    if (!c.play) return;
    c.play->flag.SetOn(FlagType::NoLimitAdsRemoved);
    c.play->flag.SetOn(FlagType::ShopRemoveAdsOneDay);
    // MinValue wipes the end date of a timed trial, such as the one ElapseAdsTrial writes; the
    // flags carry the removal.
    c.play->endRemoveAdsDate = DateTime::MinValue;
    c.play->flag.SetOn(FlagType::ShopRemoveAds);
    c.play->endRemoveAdsDate = DateTime::MinValue;
    StateSavePlay(c);
}
// Mirrors SetAdsRemoveOn flag by flag. The end date is wiped here too, so a trial still running is
// ended together with the purchases.
void SetAdsRemoveOff(DebugCommandContext& c) {
    if (!c.play) return;
    c.play->flag.SetOff(FlagType::NoLimitAdsRemoved);
    c.play->flag.SetOff(FlagType::ShopRemoveAdsOneDay);
    c.play->endRemoveAdsDate = DateTime::MinValue;
    c.play->flag.SetOff(FlagType::ShopRemoveAds);
    c.play->endRemoveAdsDate = DateTime::MinValue;
    StateSavePlay(c);
}

void UnlockShopAndTrialPack(DebugCommandContext& c, void (*unlockAllMenu)(DebugCommandContext&)) {
    if (!c.play) return;
    c.play->flag.SetOn(FlagType::Stage3Clear);
    c.play->flag.SetOn(FlagType::Stage10Clear);
    // The stage flags are saved before the menus are unlocked. The function pointer is called
    // without a check, so the caller must pass a real function.
    StateSavePlay(c);
    unlockAllMenu(c);
}

void SetAutoMeteor(DebugCommandContext& c) {
    StateRun(c.switchAutoFirstSkill);
}

void ThrowException(DebugCommandContext&) {
    // An ordinary C++ exception that a caller can catch, unlike ForceCrash, which hands over to
    // the crash hook.
    throw std::runtime_error(kDebugTestExceptionMessage);
}

void ForceCrash(DebugCommandContext& c) {
    StateRun(c.crash);
}

// Also called by DebugMoveForwardTime before it moves the clock; the date is saved at once.
void ResetLastLoginDate(DebugCommandContext& c) {
    if (!c.play) return;
    c.play->lastLoginDate = StateNow(c);
    StateSavePlay(c);
}
void MoveForward1Day(DebugCommandContext& c) {
    // Seconds: 24 x 60 x 60 = 86400. The hour and minute commands differ in this number alone.
    DebugMoveForwardTime(c, 86400);
}
void MoveForward1Hour(DebugCommandContext& c) {
    DebugMoveForwardTime(c, 3600);
}
void MoveForward1Minute(DebugCommandContext& c) {
    DebugMoveForwardTime(c, 60);
}

void ReceiveSpecialLoginBonus(DebugCommandContext& c) {
    StateRun(c.receiveSpecialLoginBonus);
}
// Does what ElapseSpecialLoginBonusTime does and also clears the bonuses, then saves both changes
// together.
void ResetSpecialLoginBonusData(DebugCommandContext& c) {
    if (!c.limited) return;
    c.limited->Debug_ElapseLoginBonusTimes();
    c.limited->Debug_ClearLoginBonuses();
    if (c.saveLimited) c.saveLimited();
}
void ElapseSpecialLoginBonusTime(DebugCommandContext& c) {
    if (!c.limited) return;
    c.limited->Debug_ElapseLoginBonusTimes();
    if (c.saveLimited) c.saveLimited();
}

void ShowSecretData(DebugCommandContext& c) {
    if (!c.showMessage) return;
    // Only the ids' last four characters: both are login credentials.
    const std::string userId = DebugMaskedId(c.secureGet ? c.secureGet("userId") : "");
    // Without the secure storage hook both ids are taken as empty and the dialog still opens.
    const std::string backupKey = DebugMaskedId(c.secureGet ? c.secureGet("backupKey") : "");
    c.showMessage("SecretData", "<color=#aaa>userId: </color>" + userId +
                                    "\n<color=#aaa>backupKey: </color>" + backupKey);
}
void RemoveSecretData(DebugCommandContext& c) {
    // Removes the same two keys that ShowSecretData reads; the play records are not touched.
    if (c.secureRemove) {
        c.secureRemove("userId");
        c.secureRemove("backupKey");
    }
    if (c.toast) c.toast("Deleted");
}

void GetTimeAttackRewards(DebugCommandContext& c) {
    // The daily reward must count as not yet received before the result is shown, or a reward
    // already taken today would still be marked as taken.
    if (c.cache) c.cache->dailyData.isRecieveTimeAttackDailyReward = false;
    if (c.showTimeAttackResult) c.showTimeAttackResult(kTimeAttackLeftMs);
}

void FinishNormalStoriesAndTutorials(DebugCommandContext& c,
                                     void (*unlockAllMenu)(DebugCommandContext&)) {
    if (!c.play) return;
    // Flags are turned on here and none is turned off. The stage flags run from 1 to 10 and from
    // 21 to 30; 11 to 20 are not in the list.
    for (FlagType flag :
         {FlagType::Tutorial0,         FlagType::Tutorial1,         FlagType::Tutorial_You,
          FlagType::TrainingTutorial1, FlagType::TrainingTutorial2, FlagType::UnlockArtifact,
          FlagType::UnlockMenuCooking, FlagType::UnlockMenuEvent,   FlagType::HardUnlocked,
          FlagType::Stage1Clear,       FlagType::Stage2Clear,       FlagType::Stage3Clear,
          FlagType::Stage4Clear,       FlagType::Stage5Clear,       FlagType::Stage6Clear,
          FlagType::Stage7Clear,       FlagType::Stage8Clear,       FlagType::Stage9Clear,
          FlagType::Stage10Clear,      FlagType::Stage21Clear,      FlagType::Stage22Clear,
          FlagType::Stage23Clear,      FlagType::Stage24Clear,      FlagType::Stage25Clear,
          FlagType::Stage26Clear,      FlagType::Stage27Clear,      FlagType::Stage28Clear,
          FlagType::Stage29Clear,      FlagType::Stage30Clear,      FlagType::ReUnionElie,
          FlagType::FirstDead,         FlagType::FirstYouDead}) {
        c.play->flag.SetOn(flag);
    }
    // As in UnlockShopAndTrialPack, the save comes before the unlock, and the function must not be
    // null.
    StateSavePlay(c);
    unlockAllMenu(c);
}

void ResetSeasonalMissionData(DebugCommandContext& c) {
    StateRun(c.resetSeasonalMission);
}
void ResetSeasonShopBuyCount(DebugCommandContext& c) {
    if (!c.seasonalShop) return;
    c.seasonalShop->seasonalShopId2BuyCount.clear();
    c.seasonalShop->seasonalShopIndex2NextUpdateTicks.clear();
    // The rows are rebuilt last, once the buy counts and the update times are both empty, so that
    // they start from the cleared data.
    StateRun(c.recreateSeasonalShopRows);
}

void GoToBar(DebugCommandContext& c) {
    StateRun(c.goToBar);
}

void GetUniqueSoldierAP999(DebugCommandContext& c) {
    // The walk makes this check as well; it is repeated so that a missing index does not still set
    // off a full save.
    if (!c.uniqueIndex) return;
    StateEverySoldier(c, [](std::int32_t, UniqueSoldierData& s) { StateAddAp(s, 999); });
    StateSaveAll(c);
}
void GetUniqueSoldierStatusPoint999(DebugCommandContext& c) {
    if (!c.uniqueIndex) return;
    StateEverySoldier(c, [](std::int32_t, UniqueSoldierData& s) { s.uniqueStatus.AddPoint(999); });
    StateSaveAll(c);
}
void SetLifeSpan(DebugCommandContext& c) {
    // Each soldier is saved on its own inside the walk. With no index the walk does nothing, so no
    // check or full save is needed around it.
    StateEverySoldier(c, [&c](std::int32_t id, UniqueSoldierData& s) {
        s.lifeSpan = 0;
        StateSaveSoldier(c, id);
    });
}

void RemoveAllUniqueSoldier(DebugCommandContext& c) {
    if (!c.uniqueIndex) return;
    // Walks the index directly instead of through StateEverySoldier, which skips soldiers whose
    // record does not load; here those must go too. The list is a copy, so removing entries does
    // not disturb the loop.
    for (const auto& entry : c.uniqueIndex->GetIndexes()) {
        if (!entry) continue;
        const std::int32_t id = entry->UniqueId();
        // The formations are cleared first, so that none is left holding the id of a removed
        // soldier.
        c.uniqueIndex->RemoveSoldiersFromAllFormingData(id);
        c.uniqueIndex->RemoveUniqueSoldierAndSave(id);
    }
    StateRun(c.clearRunUniquePlayers);
    // -1 stands for no soldier; the old id would point to one just removed. It is set before the
    // save so that it is stored with the rest.
    c.uniqueIndex->sophieUniqueId = -1;
    StateSaveAll(c);
    StateRun(c.returnUniqueViews);
    StateRun(c.setBarPlayerView);
}

void LockBar(DebugCommandContext& c) {
    if (!c.play) return;
    FlagData& flag = c.play->flag;
    // Takes the player back to before the bar opened: its menu flag goes off, while the training
    // flags below go on, so that those tutorials count as done.
    flag.SetOff(FlagType::UnlockMenuBar);
    for (FlagType on : {FlagType::TrainingSoldier, FlagType::TrainingTutorial1,
                        FlagType::TrainingTutorial2, FlagType::UnlockForestDefender})
        flag.SetOn(on);
    c.play->playStats.UpdateMaxValue(PlayStatsCategory::MaxDepth, 390);
    flag.SetOff(FlagType::Tutorial_Immortal);
    StateSavePlay(c);
    // Both footers are updated after the menu flag has changed, so that they show the bar as
    // locked.
    StateRun(c.updateFooterUnlock);
    StateRun(c.updateRebirthFooterUnlock);
    for (FlagType off :
         {FlagType::UniqueSoldierFirstDead, FlagType::Tutorial_Bar, FlagType::FirstZovovoStory,
          FlagType::MeetSophie, FlagType::ReunionBartender, FlagType::IntimateBartender,
          FlagType::TalkBartenderWhat, FlagType::IntimateBartender2, FlagType::TalkBartenderWhen,
          FlagType::BartenderPresent, FlagType::AboutMemory, FlagType::BartenderPain,
          FlagType::SophieDetail, FlagType::BartenderSilent})
        flag.SetOff(off);
    if (c.bar) {
        c.bar->sophieClearCount = 0;
        StateSaveBar(c);
    }
    // Comes last, when the story flags are off and the clear count is back to 0.
    StateRun(c.resetSophieEvent);
}

void UnlockFormingAllIndex(DebugCommandContext& c) {
    if (!c.bar) return;
    // Sets the entries the list already has; its length does not change, so it decides how many
    // slots open.
    std::fill(c.bar->isUnlockForming.begin(), c.bar->isUnlockForming.end(), true);
    c.bar->barExp = 0;
    c.bar->barLevel = 1;
    StateSaveBar(c);
    StateRun(c.reloadViewBar);
}

void LockFormingAllIndex(DebugCommandContext& c) {
    if (!c.bar) return;
    std::fill(c.bar->isUnlockForming.begin(), c.bar->isUnlockForming.end(), false);
    // Validate runs before the formations are emptied, so the slots follow the unlock list as it
    // stands after validation.
    c.bar->Validate();
    if (c.uniqueIndex) {
        StateEmptyLockedSlots(*c.bar, c.uniqueIndex->GetMainFormingData());
        // Each event has a formation of its own beside the main one. Without the master data the
        // events are unknown and the main formation alone is emptied.
        if (c.master)
            for (const auto& event : c.master->gameEventTable.rows)
                StateEmptyLockedSlots(*c.bar, c.uniqueIndex->GetEventFormingData(event.eventId));
    }
    StateSaveBar(c);
    // The formations belong to the soldier index, so it needs its own save after the bar's; the
    // view is reloaded once both are done.
    if (c.saveUniqueIndex) c.saveUniqueIndex();
    StateRun(c.reloadViewBar);
}

void SetNextFreeRecruitTimeNow(DebugCommandContext& c) {
    StateSetRecruitCharge(c, BarLogic::GoalAdsRecruitCoolMsecs);
}
void SetNextFreeRecruitTimeNowMax(DebugCommandContext& c) {
    StateSetRecruitCharge(c, BarLogic::MaxAdsRecruitCoolMsecs);
}
void SetNextFreeRecruitTimeAfter3Minutes(DebugCommandContext& c) {
    // 3 x 60 x 1000 = 180000 milliseconds short of the goal. Without a fetched server time the
    // charge stays as it is.
    if (StateHasServerTime(c)) StateSetRecruitCharge(c, BarLogic::GoalAdsRecruitCoolMsecs - 180000);
}
void SetNextFreeRecruitTimeAfter10seconds(DebugCommandContext& c) {
    // 10000 milliseconds, ten seconds, short of the goal.
    if (StateHasServerTime(c)) StateSetRecruitCharge(c, BarLogic::GoalAdsRecruitCoolMsecs - 10000);
}
void SetNextTutorialDraw(DebugCommandContext& c) {
    StateRun(c.setNextTutorialDraw);
}
void UniqueSoldierInstantDie(DebugCommandContext& c) {
    StateRun(c.killPartyUniqueSoldiers);
}

void ResetExpandLodging(DebugCommandContext& c) {
    if (!c.bar) return;
    // Sets the limit and the expansion count back, and the bar's level and experience with them.
    // Soldiers already lodged are not touched.
    c.bar->lodgingMax = BarData::defaultLodgingMax;
    c.bar->expandLodgingDiaCount = 0;
    c.bar->barExp = 0;
    c.bar->barLevel = 1;
    StateSaveBar(c);
}

void SetNextRecruitSophie(DebugCommandContext& c) {
    if (!c.bar) return;
    // Set before the charge is filled, because that call saves the bar and so stores this value as
    // well.
    c.bar->currentRecruitSophie = kStorySoldierRecruit;
    SetNextFreeRecruitTimeNow(c);
}

void ReinforceAllUniqueSoldiers(DebugCommandContext& c) {
    StateEverySoldier(c, [&c](std::int32_t id, UniqueSoldierData& s) {
        // Adds the gap to the maximum for each status: with a maximum of 100 and a total of 62, 38
        // levels are added. The points, AP and abilities below come on top.
        for (BattleStatusType type : BattleStatusTypeExtensions::All())
            s.uniqueStatus.AddLevel(type, UniqueLevelLogic::GetMaxBasicStatusLevel(type) -
                                              s.uniqueStatus.GetTotalLevel(type));
        s.uniqueStatus.AddPoint(999);
        StateAddAp(s, 1000);
        StateMaxCapableAbilities(s);
        StateSaveSoldier(c, id);
    });
}

void ReinforceAllUniqueSoldiersBalanced(DebugCommandContext& c) {
    StateEverySoldier(c, [&c](std::int32_t id, UniqueSoldierData& s) {
        const UniquePlayerParamMaster* master = s.Master();
        // Soldiers of the Soldier type put their first points into Hp; the other types, and a
        // soldier without a master row, put them into Atk.
        const BattleStatusType first = master && master->type == FighterType::Soldier
                                           ? BattleStatusType::Hp
                                           : BattleStatusType::Atk;
        // What the first status does not use is carried over: if it reaches its maximum after 120
        // of the 300 points, 180 are left and BaseCost may use up to 480. Points left after
        // BaseCost are dropped.
        const int32_t left = DebugUseStatusPointToMaxStatus(s, first, 300);
        DebugUseStatusPointToMaxStatus(s, BattleStatusType::BaseCost, left + 300);
        s.uniqueStatus.AddPoint(999);
        StateAddAp(s, 1000);
        StateMaxCapableAbilities(s);
        StateSaveSoldier(c, id);
    });
}

void MaxUniqueSoldierInheritanceLevel(DebugCommandContext& c) {
    if (!c.master) return;
    const MasterManager& master = *c.master;
    StateEverySoldier(c, [&c, &master](std::int32_t id, UniqueSoldierData& s) {
        for (BattleStatusType type : BattleStatusTypeExtensions::All()) {
            const float before = s.uniqueStatus.GetInheritanceLevel(type);
            const auto* item = master.uniqueSoldierInheritanceStatus.Find(
                InheritanceTypeExtensions::ToInheritanceType(type));
            // A status with no inheritance item in the table is skipped and keeps its level.
            if (!item) continue;
            const std::int32_t held = s.GetInheritanceItemNum(item->rewardId);
            // The number of items missing up to the cap: with a cap of 100 and 30 held, 70. A
            // soldier at or above the cap gets 0, so a second run does not push it further.
            const std::int32_t size =
                std::max(0, UniqueLevelLogic::MaxInheritanceStatusItemNum - held);
            // The level and the item count are raised by the same number, which keeps the two in
            // step.
            s.uniqueStatus.LevelUpByInheritanceItem(type, size);
            s.AddInheritanceItemNum(item->rewardId, size,
                                    UniqueLevelLogic::MaxInheritanceStatusItemNum);
            // The held count and the level were read before the change, so the line shows both
            // sides of it.
            engine::Log::InfoF("{}->{} level: {}=>{}", held,
                               s.GetInheritanceItemNum(item->rewardId), before,
                               s.uniqueStatus.GetInheritanceLevel(type));
        }
        StateSaveSoldier(c, id);
    });
}

void AddDefeatCoinUpAbilitiesAndMax(DebugCommandContext& c) {
    if (!c.master) return;
    const UniqueSoldierAbilityMaster* row =
        c.master->uniqueSoldierAbilityTable.Find(kDefeatCoinUpAbilityId);
    // Without the ability row the soldiers would list an id no ability answers.
    if (!row) {
        engine::Log::Error("AddDefeatCoinUpAbilitiesAndMax: no unique ability " +
                           std::to_string(kDefeatCoinUpAbilityId));
        return;
    }
    StateEverySoldier(c, [&c, row](std::int32_t id, UniqueSoldierData& s) {
        // The id joins the acquired list and the ability itself goes into the soldier data at the
        // row's maximum level; the save after them stores both.
        s.acquiredAbilityIds.emplace_back(kDefeatCoinUpAbilityId);
        s.soldierData.AddAbility(kDefeatCoinUpAbilityId, row->maxLevel, row->maxLevel);
        StateSaveSoldier(c, id);
    });
}

void GetAllInheritanceItem9999(DebugCommandContext& c) {
    if (!c.master || !c.consume) return;
    for (const auto& row : c.master->uniqueSoldierInheritanceStatus.rows) {
        // Indexing the map creates an entry for an item not held yet, and the reference writes the
        // new count straight into it. With 12 held, the count becomes 10011.
        CryptoInt& held = c.consume->inheritanceItem[CryptoInt(row.rewardId)];
        held = static_cast<std::int32_t>(held) + 9999;
    }
}

void SetNextRecruit(DebugCommandContext& c) {
    StateRun(c.showNextRecruitScreen);
}

void ResetUniqueSoldierReviveCoolDown(DebugCommandContext& c) {
    // The play record holds one value for this, not one per soldier, so a single write is enough.
    if (c.play) c.play->uniqueReviveMilliSec = -1;
}

}  // namespace debug_state

}  // namespace solvane
