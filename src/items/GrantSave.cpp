/*
 * Sorts the reward ids by kind to learn which extra records were touched, then saves those with
 * the run and consume records in one transaction. The ids serve only for that choice, so the
 * caller must have applied the grants in memory beforehand.
 */
#include "items/GrantSave.h"

#include "foundation/Mgr.h"
#include "masterdata/types/RewardType.h"
#include "modes/IGameMode.h"
#include "save/BarData.h"
#include "save/ConfigData.h"
#include "save/ConsumeData.h"
#include "save/SaveManager.h"
#include "save/SeasonalMissionData.h"

namespace solvane {

void SaveGrants(IGameMode* mode, std::span<const int32_t> rewardIds,
                const std::function<void(SaveManager&)>& ownRecords) {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || save->fatalErrorOnLoad() || save->startFailed()) return;
    // Marks are collected first so that each record is written once: two bar rewards in the list
    // still make a single bar save.
    bool bar = false;
    bool season = false;
    bool config = false;
    for (const int32_t rewardId : rewardIds) {
        switch (RewardTypeExtensions::ToRewardType(rewardId)) {
            case RewardType::ExpandLodging:
            case RewardType::UnlockForming:
            case RewardType::BarExp:
                bar = true;
                break;
            case RewardType::SeasonPass:
            case RewardType::SeasonProgress:
                season = true;
                break;
            case RewardType::CharacterUnlock:
            case RewardType::CharacterLock:
                config = true;
                break;
            default:
                break;
        }
    }
    auto transaction = save->Transaction();
    if (mode)
        mode->SavePlayingData();
    else
        save->SavePlayAndCacheData(true);
    save->Get<ConsumeData>(SaveRecordSlot::consume).Save(true);
    if (bar) save->Get<BarData>(SaveRecordSlot::bar).Save(false);
    if (season) save->Get<SeasonalMissionData>(SaveRecordSlot::seasonalMission).Save(false);
    if (config) save->Get<ConfigData>(SaveRecordSlot::config).Save(false);
    // Runs before Commit so that the caller's records join the same transaction. It is not called
    // when the check at the top returns early.
    if (ownRecords) ownRecords(*save);
    transaction.Commit();
}

}  // namespace solvane
