/*
 * Brings loaded save data back in line with the progress it records. ValidateOnSaveDataLoaded
 * drops inconsistent soldier index entries, while Validate turns on missing flags, resets one
 * event goal and fills missing status caches. Validate changes the records in memory first, noting
 * which ones were touched, and saves only those at the end.
 */
#include "app/GameProgressValidator.h"

#include "app/Main.h"
#include "app/MainParts.h"
#include "engine/Log.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "save/BarData.h"
#include "save/CharaData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierIndexData.h"

namespace solvane {

namespace {

// Saves from this depth on count as past the early game.
constexpr int kShallowBelowDepth = 31;
// The event whose main-goal progress an old text fault could have advanced.
constexpr int kResetGoalEventId = 2;

// Changes the flag in memory only; the caller has to set progressChanged or the change is not
// saved here.
void TurnOn(FlagData& flag, FlagType type, const char* log) {
    flag.SetOn(type);
    engine::Log::Info(log);
}

}  // namespace

void GameProgressValidator::ValidateOnSaveDataLoaded() {
    SaveManager& save = Mgr::Save();
    auto& index = save.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    // When nothing was removed, no transaction is opened and nothing is written.
    if (!index.RemoveInconsistentData()) return;
    auto transaction = save.Transaction();
    index.Save(false);
    transaction.Commit();
}

void GameProgressValidator::Validate(Main* main) {
    SaveManager& save = Mgr::Save();
    PlayData& play = save.Get<PlayData>(SaveRecordSlot::play);
    FlagData& flag = play.flag;
    bool progressChanged = false;
    bool soldiersChanged = false;
    bool barChanged = false;

    const int maxDepth = TruncateToInt(play.playStats.GetValue(PlayStatsCategory::MaxDepth));
    // The comparison is strict: depth 30 is still shallow, 31 is not.
    const bool shallow = maxDepth < kShallowBelowDepth;

    if (flag.IsFalse(FlagType::Tutorial0) && save.HasOneData()) {
        // The cast gives null if the current run is of another type, and the tutorial flag is then
        // left as it is.
        auto* one = dynamic_cast<OnePlayData*>(save.one());
        if (one && one->chara.totalNumber >= 1) {
            TurnOn(flag, FlagType::Tutorial0, "GameProgressValidator.Tutorial0 and reboot");
            progressChanged = true;
        }
    }
    if (!shallow) {
        if (flag.IsFalse(FlagType::UnlockMenuShop)) {
            TurnOn(flag, FlagType::UnlockMenuShop, "GameProgressValidator.UnlockMenuShop");
            progressChanged = true;
        }
        if (flag.IsFalse(FlagType::UnlockMenuQuest)) {
            TurnOn(flag, FlagType::UnlockMenuQuest, "GameProgressValidator.UnlockMenuQuest");
            progressChanged = true;
        }
    }
    // Reading index 2 needs at least three entries, so a shorter list is skipped.
    if (static_cast<int>(play.eventId2data.size()) > kResetGoalEventId) {
        GameEventData& event = play.eventId2data[kResetGoalEventId];
        if (event.mainGoalIndex > 0) {
            event.mainGoalIndex = 0;
            engine::Log::Info("GameProgressValidator.AsmodeusLangugeError");
            progressChanged = true;
        }
    }
    // This block runs once per save: DinamicTutorial is turned on at its end whether or not the
    // inner flags were, so later calls skip it.
    if (flag.IsFalse(FlagType::DinamicTutorial)) {
        if (!shallow && flag.IsFalse(FlagType::Tutorial_LevelUp))
            TurnOn(flag, FlagType::Tutorial_LevelUp, "GameProgressValidator.Tutorial_LevelUp");
        AbilityManager* ability = Mgr::AbilityOrNull();
        if (ability && ability->Get(AbilityType::GameSpeedUpNormal) >= 1 &&
            flag.IsFalse(FlagType::Tutorial_SpeedUp))
            TurnOn(flag, FlagType::Tutorial_SpeedUp, "GameProgressValidator.Tutorial_SpeedUp");
        TurnOn(flag, FlagType::DinamicTutorial, "GameProgressValidator.DinamicTutorial");
        progressChanged = true;
    }

    auto& index = save.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    for (const auto& entry : index.GetIndexes()) {
        if (!entry || entry->InitializedStatusCache) continue;
        UniqueSoldierData* soldier = nullptr;
        // A soldier that cannot be loaded keeps its entry without a cache, so the next call tries
        // it again.
        if (!index.TryLoadSoldierData(entry->UniqueId(), soldier) || !soldier) continue;
        entry->SetStatusLevelCache(*soldier);
        soldiersChanged = true;
    }

    if (flag.IsTrue(FlagType::FirstRecruit))
        barChanged = save.Get<BarData>(SaveRecordSlot::bar).EnableAdsRecruitIfNeeded();

    // All flag and event changes above live in the play record, so one save covers them. The
    // footer is refreshed because menu unlock flags may have changed, and main may be null.
    if (progressChanged) {
        play.Save(false);
        if (main && main->ui) main->ui->UpdateFooterUnlock();
    }
    if (soldiersChanged) index.Save(false);
    if (barChanged) save.Get<BarData>(SaveRecordSlot::bar).Save(false);
}

}  // namespace solvane
