#pragma once
// The owned abilities of the player, summed over every source: artifacts, the run's dishes, the
// soldier kinds' learnt abilities and the party's unique-soldier abilities. It answers every
// ability query of the game (the plain sum, or the sum passed through the running game mode's
// adjustment), rebuilds a source's totals when that source changes, and computes the formulas in
// which several abilities combine (coins, quest coins, quest time, tap attack). Registered with
// Mgr::SetAbility.
//
// The plain type query and the two attribute queries are virtual so that tests of the callers can
// answer them with a fake.
#include <cstdint>
#include <memory>

#include "foundation/BigInteger.h"
#include "growth/AbilityAccumulator.h"
#include "masterdata/types/AbilityType.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/GameModeType.h"
#include "masterdata/types/RarityType.h"

namespace solvane {

class MasterManager;
class IGameMode;
class IPlayerParams;
class PlayerParamMasterBase;
struct QuestMaster;
class EncryptedQuestData;
class ItemData;

class AbilityManager {
public:
    AbilityManager() = default;
    // Leaves the registry when it is still the registered one.
    virtual ~AbilityManager();
    AbilityManager(const AbilityManager&) = delete;
    AbilityManager& operator=(const AbilityManager&) = delete;

    // Makes the four accumulators anew over the master manager's rows (at every creation of the
    // main scene, after the master data is loaded; the master manager must outlive them) and
    // registers this manager with Mgr::SetAbility.
    void Setup(const MasterManager& master);
    // Over the registered master manager.
    void Setup();

    void SetCurrentMode(IGameMode* gameMode);
    IGameMode* currentMode() const { return currentMode_; }

    // Rebuilds the artifact and cooking totals from the run's item record, then the soldier and
    // unique-soldier totals. Each caller updates the cached parameters afterwards.
    void UpdateAllEquipCache(IGameMode& mode);
    void UpdateArtifactCache(const ItemData* item);
    void UpdateCookingCache(const ItemData* item);
    void UpdateSoldierAbilityCache(IGameMode& mode);
    void UpdateUniqueSoldierAbilityCache(IGameMode& mode);
    void LogQuestTime(int32_t questId) const;

    // --- plain sums over every source ---
    virtual int64_t Get(AbilityType type) const { return accums.Get(type); }
    int64_t Get(FighterType fType, AbilityType type) const { return accums.Get(fType, type); }
    virtual int64_t Get(RarityType rarityType, AbilityType type) const {
        return accums.Get(rarityType, type);
    }
    // Under the player index, or with `unique` under the unique soldier's id.
    virtual int64_t Get(int32_t playerIndex, AbilityType type, bool unique) const {
        return accums.Get(playerIndex, type, unique);
    }
    int64_t GetUnique(int32_t uniqueId, AbilityType type) const;
    // The row's fighter-type part plus its own part.
    virtual int64_t Get(const PlayerParamMasterBase& playerMaster, AbilityType type) const;
    // The record's fighter-type part plus its per-soldier part (a unique soldier's by its id).
    int64_t Get(const IPlayerParams& param, AbilityType type) const;
    // eventId -1 is the plain sum.
    int64_t GetEventAbility(int32_t eventId, AbilityType type) const;
    virtual int64_t GetAttrAbility(AttrType subType, AttrType opType, AbilityType type) const {
        return accums.GetAttrAbility(subType, opType, type);
    }
    virtual int64_t GetAttrAbility(int32_t playerIndex, AttrType opType, AbilityType type) const {
        return accums.GetAttrAbility(playerIndex, opType, type);
    }
    int64_t GetSkillAbility(int32_t skillIndex, AbilityType type) const {
        return accums.GetSkillAbility(skillIndex, type);
    }
    int64_t GetStageAbility(GameModeType mode, int32_t stageIndex, AbilityType type) const {
        return accums.GetStageAbility(mode, stageIndex, type);
    }
    // The quest's duration in milliseconds after its own and the general reductions; at least 1.
    int64_t GetQuestRequiredMsecs(int32_t questId) const;

    // --- sums adjusted by the running mode (a programming fault before SetCurrentMode) ---
    int64_t GetInMode(AbilityType type) const;
    int64_t GetInModeCoin(AbilityType type) const;
    int32_t GetInModeSkill(int32_t index) const;
    int32_t GetInModeSkillCoolTime(int32_t index) const;
    int32_t GetInModeSkillFxTime(int32_t index) const;
    int64_t GetInMode(FighterType fType, AbilityType type) const;
    int64_t GetInMode(int32_t playerIndex, AbilityType type, bool unique) const;
    int64_t GetInMode(RarityType rarityType, AbilityType type) const;
    // Each of the two parts adjusted by itself.
    int64_t GetInMode(const IPlayerParams& param, AbilityType type) const;
    int64_t GetInModeWalk(FighterType fType, AbilityType type) const;
    int64_t GetInModeWalk(const IPlayerParams& param, AbilityType type) const;
    // The percentage by which a draw weight of the rarity rises (Legend, Illusion, God only).
    float GetSoliderWeightUp(RarityType rarity) const;

    // --- formulas ---
    BigInteger CalcCoin(int32_t areaIndex) const;
    // The bonuses of a defeated monster's or a coin reward's coins.
    BigInteger ApplyCoinUp(const BigInteger& value) const;
    // The bonuses of a quest reward's coins.
    BigInteger GetQuestCoin(const BigInteger& value) const;
    BigInteger CalcCoinReward(const QuestMaster& master, int32_t level) const;
    // At the quest's current level.
    BigInteger CalcCoinReward(const EncryptedQuestData& quest, const QuestMaster& master) const;
    // The damage of one tap; level -1 is the run's tap power-up level.
    BigInteger CalcTapAtk(int32_t level) const;

    // value x (x as a float + 100) / 100: one percentage factor.
    static BigInteger ApplyPercent(const BigInteger& value, int64_t x);
    // Two totals named for one factor: their floats are added before 100 is.
    static BigInteger ApplyPercent(const BigInteger& value, int64_t x, int64_t y);

    AbilityAccumulatorList accums;
    std::unique_ptr<AbilityAccumulator> artifact;
    std::unique_ptr<AbilityAccumulator> cooking;
    std::unique_ptr<SoldierAbilityAccumulator> soldierAbility;
    std::unique_ptr<UniqueSoldierAbilityAccumulator> uniqueSoldierAbility;

private:
    const IGameMode& Mode() const;
    // The fighter-type part and the per-soldier part of a record's total.
    void Parts(const IPlayerParams& param, AbilityType type, int64_t& typePart,
               int64_t& ownPart) const;

    IGameMode* currentMode_ = nullptr;
};

}  // namespace solvane
