#pragma once
// The look-ups that rows make into other tables and into the master manager's indexes. The master
// manager answers them once it has loaded its tables and registered itself; until then (and in
// tests that register nothing) every look-up finds nothing, and the rows fall back as they do for
// a missing row. Each operation is named after the look-up it stands for.
#include <cstdint>
#include <string>

#include "masterdata/types/AbilityType.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/GameModeType.h"

namespace solvane {

class RewardBase;
class CurrencyMaster;
class GameEventMaster;
class ShopArtifactMaster;
struct AbilityTypeMaster;
struct StageMaster;
struct PowerUpMaster;
class SoldierAbilityMaster;
class UniqueSoldierAbilityMaster;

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
    // abilityTypeTable.Get: the row of an ability type, or none.
    virtual const AbilityTypeMaster* FindAbilityType(AbilityType type) const = 0;
    // The localized name of skillTable.Find(skillIndex); the empty text when there is none.
    virtual std::string SkillName(int32_t skillIndex) const = 0;
    // The `name` of playerTable at that position; the empty text when there is none.
    virtual std::string PlayerName(int32_t position) const = 0;
    // soldierAbilityTable.FindGeneral: the general soldier ability row with that id, or none.
    virtual const SoldierAbilityMaster* FindGeneralSoldierAbility(int32_t rewardId) const = 0;
    // stageTable[position] (the normal-mode stages), none outside the rows.
    virtual const StageMaster* NormalStageAt(int32_t position) const = 0;
    // powerUpTable[position], none outside the rows.
    virtual const PowerUpMaster* PowerUpAt(int32_t position) const = 0;
    // uniqueSoldierAbilityTable.Find: the unique ability with that id, or none. By default the
    // reward row of that id when it is a unique ability.
    virtual const UniqueSoldierAbilityMaster* FindUniqueSoldierAbility(int32_t rewardId) const;
};

class MasterLookup {
public:
    // The look-up in use (not owned), or none.
    static const IMasterLookup* Get();
    static void Set(const IMasterLookup* lookup);
};

}  // namespace solvane
