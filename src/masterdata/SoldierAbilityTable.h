#pragma once
// The abilities of each soldier kind (learned with ability points or drawn at random) and the
// general abilities not bound to one kind.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/EquipMaster.h"
#include "masterdata/ISoldierAbility.h"
#include "masterdata/MasterTable.h"
#include "masterdata/types/AbilityAcquireType.h"
#include "masterdata/types/AbilityBufType.h"
#include "masterdata/types/FighterCategory.h"

namespace solvane {

class PlayerParamMaster;

class SoldierAbilityMaster : public EquipMaster, public ISoldierAbility {
public:
    // The player index of rows not bound to one kind.
    static constexpr int32_t GeneralPlayerIndex = 999;

    AbilityAcquireType acquireType{};
    AbilityFoundCondType foundCondType{};
    int64_t foundCondValue = 0;
    AbilityFoundCondType hiddenCondType{};
    int64_t hiddenCondValue = 0;
    bool isTargetPlayer = false;
    AbilityBufType bufType{};
    std::vector<int32_t> targetPlayerIndexes;
    FighterType targetFighterType{};
    FighterCategory excludeCategory{};
    FighterCategory targetCategory{};
    // Grade shown after the name; 0 shows none.
    int32_t abilityLevel = 0;
    int32_t maxLevel = 0;
    int32_t baseCostExp = 0;
    // Stem of the name key.
    std::string baseKey;
    // Weight in the random-ability draw.
    float weight = 0;
    std::vector<int32_t> excludePlayerIndexes;

    void Read(FieldReader& r) override;

    std::string baseIconKey() const override { return "items/abilities/" + key; }
    std::string nameKey() const override { return "r-name-" + baseKey; }
    // A star (hollow below Illusion, filled from Illusion up), the name, then the grade text.
    std::string name() const override;
    RewardMetaType rewardMetaType() const override;
    using EquipMaster::GetDesc;
    using EquipMaster::GetLevelUpDesc;
    std::string GetDesc(int32_t newLevel) const override;
    std::string GetLevelUpDesc(int32_t oldLevel, int32_t newLevel) const override;
    // Names the buff's target in an effect text, by `bufType`.
    std::string GetDescCommon(const std::string& effect) const;
    virtual int32_t MaxLevel() const { return maxLevel; }

    int32_t PlayerIndex() const { return ToPlayerIndex(rewardId); }
    static int32_t ToPlayerIndex(int32_t rewardId) {
        return rewardId / 1000 - (rewardId / 1000000) * 1000;
    }
    static int32_t ToRewardId(int32_t playerIndex, int32_t abilityIndex) {
        return 302000000 + playerIndex * 1000 + abilityIndex;
    }
    static int32_t ToGeneralRewardId(int32_t abilityIndex) { return abilityIndex + 302999000; }

    bool IsBuff() const { return bufType != AbilityBufType::None; }
    // Whether the buff reaches the kind: exclusions first, then any target rule.
    bool IsTargetPlayer(const PlayerParamMaster& kind) const;

    void SetFound(ISoldierData& soldier) const override;
    void SetHidden(ISoldierData& soldier, bool hidden) const override;
    bool CheckMaxLevel(const ISoldierData&, int32_t level) const override {
        return level >= maxLevel;
    }
    bool ShowNameIfNotFound() const override { return false; }
    AbilityFoundCondType HiddenCondType() const override { return hiddenCondType; }
    int64_t HiddenCondValue() const override { return hiddenCondValue; }
    AbilityFoundCondType FoundCondType() const override { return foundCondType; }
    int64_t FoundCondValue() const override { return foundCondValue; }
};

// The abilities of one soldier kind.
class EachSoldierAbilityTable {
public:
    // Learned with ability points.
    std::vector<SoldierAbilityMaster> rows;
    // Drawn at random.
    std::vector<SoldierAbilityMaster> randomRows;

    void Read(FieldReader& r) {
        r.Read("rows", rows);
        r.Read("randomRows", randomRows);
    }

    // A point-learned row before a random row with the same id.
    const SoldierAbilityMaster* Find(int32_t rewardId) const;
    const std::vector<SoldierAbilityMaster>& GetApMasters() const { return rows; }
    const std::vector<SoldierAbilityMaster>& GetRandomMasters() const { return randomRows; }
    // Table preparation only.
    void Add(const SoldierAbilityMaster& row) { rows.push_back(row); }
    void AddRandomAbility(const SoldierAbilityMaster& row) { randomRows.push_back(row); }
};

class SoldierAbilityTable : public MasterTable<SoldierAbilityMaster> {
public:
    static constexpr std::string_view AssetKey = "master/SoldierAbilityTable";

    // The per-kind tables, indexed by player index.
    std::vector<EachSoldierAbilityTable> playerIndex2abilities;

    void Read(FieldReader& doc) override;
    // Checks that every row sits where its reward id says: general rows carry player index 999,
    // per-kind rows the index of their table, point rows acquire by points and random rows at
    // random. A misplaced row is reported with its list and position.
    void OnLoaded() override;

    const EachSoldierAbilityTable* GetEachTable(int32_t playerIndex) const;
    const SoldierAbilityMaster* Find(int32_t rewardId) const;
    const SoldierAbilityMaster* FindGeneral(int32_t rewardId) const {
        return FirstWhere([&](const SoldierAbilityMaster& m) { return m.rewardId == rewardId; });
    }
};

}  // namespace solvane
