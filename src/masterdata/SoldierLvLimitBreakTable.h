#pragma once
// The level-limit breaks of each soldier kind: break n lifts the level cap from n x 100 + 99 to
// n x 100 + 199.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/ISoldierAbility.h"
#include "masterdata/MasterTable.h"
#include "masterdata/RewardBase.h"
#include "masterdata/types/CurrencyType.h"

namespace solvane {

class PlayerParamMaster;

class SoldierLvLimitBreakMaster : public RewardBase, public ISoldierAbility {
public:
    static inline const std::string LvLimitDescKey = "r-desc-level_limit_break";

    AbilityFoundCondType foundCondType{};
    int64_t foundCondValue = 0;
    CurrencyType priceType{};
    int32_t price = 0;

    SoldierLvLimitBreakMaster() = default;
    // The break `levelIndex` of a kind.
    SoldierLvLimitBreakMaster(const PlayerParamMaster& kind, int32_t levelIndex);

    void Read(FieldReader& r) override;

    std::string baseIconKey() const override { return "items/others/level_limit_break"; }
    std::string GetDesc(int32_t newLevel) const override;

    int32_t LevelIndex() const { return ToLevelIndex(rewardId); }
    int32_t PlayerIndex() const { return ToPlayerIndex(rewardId); }
    static int32_t ToLevelIndex(int32_t rewardId) { return rewardId % 1000; }
    static int32_t ToPlayerIndex(int32_t rewardId) {
        return rewardId / 1000 - (rewardId / 1000000) * 1000;
    }
    // The cap this break lifts, and the cap after it.
    int32_t BreakMaxLevel() const { return LevelIndex() * 100 + 99; }
    int32_t NextMaxLevel() const { return LevelIndex() * 100 + 199; }

    void SetFound(ISoldierData&) const override {}
    void SetHidden(ISoldierData&, bool) const override {}
    // Done when the soldier has already broken past it.
    bool CheckMaxLevel(const ISoldierData& soldier, int32_t level) const override;
    bool ShowNameIfNotFound() const override { return true; }
    AbilityFoundCondType HiddenCondType() const override { return AbilityFoundCondType::Lv; }
    int64_t HiddenCondValue() const override { return BreakMaxLevel(); }
    AbilityFoundCondType FoundCondType() const override { return foundCondType; }
    int64_t FoundCondValue() const override { return foundCondValue; }
};

// The breaks of one soldier kind.
class EachSoldierLvLimitBreakTable : public MasterTable<SoldierLvLimitBreakMaster> {
public:
    const SoldierLvLimitBreakMaster* Find(std::string_view key) const {
        return FirstWhere([&](const SoldierLvLimitBreakMaster& m) { return m.key == key; });
    }
    // Table preparation only.
    void Add(const SoldierLvLimitBreakMaster& row) { rows.push_back(row); }
};

class SoldierLvLimitBreakTable : public MasterTable<SoldierLvLimitBreakMaster> {
public:
    static constexpr std::string_view AssetKey = "master/SoldierLvLimitBreakTable";

    // The per-kind tables, indexed by player index.
    std::vector<EachSoldierLvLimitBreakTable> playerIndex2eachTable;

    void Read(FieldReader& doc) override;
    // Every per-kind break must carry the player index of its table and sit at the position of
    // its level index; a misplaced row is reported with its position.
    void OnLoaded() override;

    const EachSoldierLvLimitBreakTable* GetEachTable(int32_t playerIndex) const;
};

}  // namespace solvane
