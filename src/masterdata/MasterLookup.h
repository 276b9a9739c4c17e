#pragma once
// The look-ups that rows make into other tables and into the master manager's indexes. The master
// manager answers them once it has loaded its tables and registered itself; until then (and in
// tests that register nothing) every look-up finds nothing, and the rows fall back as they do for
// a missing row. Each operation is named after the look-up it stands for.
#include <cstdint>
#include <optional>
#include <string>

#include "masterdata/AbilityCategoryType.h"
#include "masterdata/AbilityType.h"
#include "masterdata/CurrencyType.h"
#include "masterdata/GameModeType.h"

namespace solvane {

class RewardBase;
class CurrencyMaster;
class GameEventMaster;
class ShopArtifactMaster;

class IMasterLookup {
public:
    virtual ~IMasterLookup() = default;
    // MasterManager.FindRewardById: the reward row of any kind with that id, or none.
    virtual const RewardBase* FindRewardById(int32_t rewardId) const = 0;
    // MasterManager.FindCurrencyById: the currency row of a price.
    virtual const CurrencyMaster* FindCurrencyById(CurrencyType type, int32_t eventId) const = 0;
    // gameEventTable.Find: the event with that id.
    virtual const GameEventMaster* FindGameEvent(int32_t eventId) const = 0;
    // gameEventTable[position], none outside the rows.
    virtual const GameEventMaster* GameEventAt(int32_t position) const = 0;
    // shopArtifactTable.FindByRewardId.
    virtual const ShopArtifactMaster* FindShopArtifactByRewardId(int32_t rewardId) const = 0;
    // AbilityExtensions.CheckCategory: the category of the type's ability-type row.
    virtual AbilityCategoryType CheckCategory(AbilityType type) const = 0;
    // The localized name of skillTable.Find(skillIndex); the empty text when there is none.
    virtual std::string SkillName(int32_t skillIndex) const = 0;
    // The `name` of playerTable at that position; the empty text when there is none.
    virtual std::string PlayerName(int32_t position) const = 0;
    // The `nameKey` of soldierAbilityTable.FindGeneral(rewardId), or none.
    virtual std::optional<std::string> GeneralSoldierAbilityNameKey(int32_t rewardId) const = 0;
    // StageMaster.TryParseStageAbilityIndex.
    virtual bool TryParseStageAbilityIndex(int32_t index, GameModeType& mode, int32_t& stage) const = 0;
};

class MasterLookup {
public:
    // The look-up in use (not owned), or none.
    static const IMasterLookup* Get();
    static void Set(const IMasterLookup* lookup);
};

}  // namespace solvane
