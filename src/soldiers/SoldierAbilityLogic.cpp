/*
 * Decides how far an ability row has come for a soldier, and carries out the two purchases that
 * follow: an ability level and a level limit break. CheckFound is the centre: it asks
 * CheckCondition about the row's hidden and found conditions and records each passed stage in the
 * soldier data. TryBreakLevelLimit goes through CheckFound itself, whereas TryLevelUp tests only
 * the maximum, so its caller must have established that the row is found. In both purchases the
 * refusals come before anything is spent.
 */
#include "soldiers/SoldierAbilityLogic.h"

#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "growth/ISoldierData.h"
#include "masterdata/ISoldierAbility.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/types/CurrencyType.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "ui/ToastManager.h"

namespace solvane {

bool SoldierAbilityLogic::CheckCondition(AbilityFoundCondType foundCondType, int64_t value,
                                         const PlayerParamMasterBase& playerMaster,
                                         ISoldierData& soldierData) {
    switch (foundCondType) {
        case AbilityFoundCondType::None:
            return true;
        case AbilityFoundCondType::Lv:
            return int64_t{soldierData.Level()} >= value;
        case AbilityFoundCondType::SoloReachBoss:
            return int64_t{soldierData.SoloReachBossIndex()} >= value;
        case AbilityFoundCondType::OnlyDefeatBoss:
            return int64_t{soldierData.OnlyDefeatBossIndex()} >= value;
        case AbilityFoundCondType::AbilityIdxAndLv: {
            // value = ability index x 10000 + the level it must have reached.
            const auto abilityIndex = static_cast<int32_t>(value / 10000);
            // A value of 30005 splits into index 3 and level 5, so the level part can reach 9999
            // at most.
            const int64_t level = value % 10000;
            // Abilities of a unique soldier are identified by the index alone; for the others the
            // reward id also depends on the soldier kind's own index.
            const int32_t rewardId =
                playerMaster.uniqueSoldier()
                    ? UniqueSoldierAbilityMaster::ToRewardId(abilityIndex)
                    : SoldierAbilityMaster::ToRewardId(playerMaster.index, abilityIndex);
            return int64_t{soldierData.GetAbilityLevel(rewardId)} >= level;
        }
        case AbilityFoundCondType::HasArtifact: {
            SaveManager* save = Mgr::SaveOrNull();
            // With no save manager the artifact cannot be looked up, and the condition counts as
            // not met.
            if (save == nullptr) return false;
            return save->Get<PlayData>(SaveRecordSlot::play).GetSize(static_cast<int>(value)) >= 1;
        }
        default:
            // An unsupported condition type fails, which keeps its row hidden or not found.
            return false;
    }
}

// The returned status is not a levelInt: 0 means hidden in the record but NotFound as a status,
// and -2 means shown in the record but Hidden as a status. Never feed one back as the other.
AbilityStatusType SoldierAbilityLogic::CheckFound(const ISoldierAbility& ability,
                                                  const PlayerParamMasterBase& playerMaster,
                                                  ISoldierData& soldierData, int32_t levelInt) {
    // Tested first, so a finished row reports MaxLevel whatever its conditions say now.
    if (ability.CheckMaxLevel(soldierData, levelInt)) return AbilityStatusType::MaxLevel;
    if (levelInt != -2) {
        // Found and learnt rows (-1 or above 0) leave here without their conditions being tested
        // again.
        if (levelInt != 0) return AbilityStatusType::CanLevelUp;
        if (!CheckCondition(ability.HiddenCondType(), ability.HiddenCondValue(), playerMaster,
                            soldierData))
            return AbilityStatusType::Hidden;
        // Falls through to the found test, so one call can take a row from hidden to CanLevelUp.
        // If the found test then fails, the row still stays shown.
        ability.SetHidden(soldierData, false);
    }
    if (!CheckCondition(ability.FoundCondType(), ability.FoundCondValue(), playerMaster,
                        soldierData))
        return AbilityStatusType::NotFound;
    ability.SetFound(soldierData);
    return AbilityStatusType::CanLevelUp;
}

bool SoldierAbilityLogic::TryLevelUp(const SoldierAbilityMaster& master, int32_t cost,
                                     int32_t currentLv, int32_t /*newLevel*/,
                                     ISoldierData& soldierData) {
    if (currentLv >= master.maxLevel) return false;
    // The ignored newLevel has no effect: one call pays `cost` once and adds a step of 1, with the
    // row's maximum passed along.
    soldierData.Consume(cost);
    soldierData.AddAbility(master.rewardId, 1, master.maxLevel);
    return true;
}

bool SoldierAbilityLogic::TryBreakLevelLimit(IGameMode* currentMode,
                                             const SoldierLvLimitBreakMaster& master,
                                             const PlayerParamMasterBase& playerMaster,
                                             ISoldierData& soldierData) {
    // Passing -2 skips the hidden stage and tests the found condition afresh. A success is written
    // to the record even if the price check below then refuses.
    if (CheckFound(master, playerMaster, soldierData, -2) != AbilityStatusType::CanLevelUp) {
        engine::Log::Error("未発見アビリティは習得できない.");
        return false;
    }
    const BigInteger price(master.price);
    // A zero price is caught before the balance is looked at and gives the same message as a lack
    // of funds.
    if (master.price == 0 || !Utils::CheckIfIsEnough(currentMode, master.priceType, price)) {
        if (ToastManager* toast = Mgr::ToastOrNull())
            toast->ShowMsg(CurrencyTypeExtensions::GetInsufficientMessage(master.priceType), 2.0f);
        return false;
    }
    if (master.LevelIndex() < soldierData.LevelLimitIndex()) return false;
    // The mode and its play record may both be absent; the payment is then made without statistics
    // to update.
    OnePlayData* one = currentMode != nullptr ? currentMode->one() : nullptr;
    Utils::ConsumeCurrency(master.priceType, price, one != nullptr ? &one->stats : nullptr, -1);
    // The currency actually charged, so its display refreshes (not always Dia).
    if (currentMode != nullptr) currentMode->OnCurrencyChanged(master.priceType);
    // A row with LevelIndex() 2 stores 3, so offering the same row again fails the comparison
    // above (2 < 3) before any payment.
    soldierData.SetLevelLimitIndex(master.LevelIndex() + 1);
    return true;
}

}  // namespace solvane
