#pragma once
// The lasting growth of one soldier type: experience, level, ability points and the state of
// each ability. Saved inside its owner (the player record, or a unique soldier's record).
//
// Ability states, under the ability's reward id (a missing id reads 0):
//   0 hidden, -2 revealed but not found, -1 found at level 0, n > 0 found at level n.
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/CryptoInt.h"
#include "foundation/OrderedMap.h"
#include "growth/ISoldierData.h"

namespace solvane {

class SoldierAbilityMaster;

// Implements the growth interface the ability rows call; the rest of its operations are its own.
class SoldierData : public ISoldierData {
public:
    using Json = nlohmann::json;

    SoldierData() { Initialize(); }

    int32_t Level() const override { return level; }
    CryptoInt Ap() const { return ap; }
    void SetAp(CryptoInt value) { ap = value; }
    int32_t SoloReachBossIndex() const override { return soloReachBossIndex; }
    int32_t OnlyDefeatBossIndex() const override { return onlyDefeatBossIndex; }
    int32_t LevelLimitIndex() const override { return levelLimitIndex; }
    void SetLevelLimitIndex(int32_t value) override { levelLimitIndex = value; }
    CryptoInt MaxLevel() const;
    bool IsRandomAbilityAllMax();
    int GetAbilityLevel(int rewardId) override;
    void SetFound(int32_t rewardId) override;
    void SetHidden(int32_t rewardId, bool isHidden) override;
    int GetAbilityLevelInt(int rewardId);
    bool IsAbilityFound(int rewardId);
    int AddAbility(int rewardId, int addedSize, int maxLevel) override;
    int DecreaseAbility(int rewardId, int size);
    void ResetAbility(const std::vector<const SoldierAbilityMaster*>& candidates);
    void ResetAp(int inheritanceAp);
    bool CheckAbilityAp(int newAbilityAp);
    bool CheckIfApIsEnough(int cost) const;
    bool Consume(int cost) override;
    bool IsMaxLevel() const;
    bool IsAbilityMaxLevel(const SoldierAbilityMaster& master);
    void CheckIsRandomAbilityAllMax();

    // Ability state by reward id (a unique soldier's record hands it out as its own).
    OrderedMap<CryptoInt, CryptoInt>& AbilityId2Level() { return abilities_; }

    void Initialize();
    void Reset() { Initialize(); }
    bool Validate();

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    CryptoInt exp = 0;
    CryptoInt level = 0;
    CryptoInt ap = 0;
    CryptoInt abilityAp = 0;
    CryptoInt soloReachBossIndex = -1;
    CryptoInt onlyDefeatBossIndex = -1;
    CryptoInt levelLimitIndex = 0;
    bool isCached = false;

private:
    // Reading a missing id inserts it with 0, as the saved record has always done.
    CryptoInt& State(int rewardId);

    OrderedMap<CryptoInt, CryptoInt> abilities_;
    bool randomAbilityAllMax_ = false;
};

}  // namespace solvane
