#pragma once
// Ability totals by lookup key. Every owned source of an ability (artifacts, the run's dishes,
// each soldier kind's learnt abilities, the party's unique-soldier abilities) is a list of master
// rows; an accumulator turns the rows of one source into sums under the keys the queries read, so
// a query is a dictionary read and never walks the rows. An accumulator is rebuilt whole (cleared,
// then every row added again) whenever its source changes; nothing is ever subtracted.
#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "foundation/DefaultDictionary.h"
#include "masterdata/types/AbilityType.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/GameModeType.h"
#include "masterdata/types/RarityType.h"

namespace solvane {

class EquipMaster;
class SoldierAbilityTable;
class UniqueSoldierAbilityTable;
class ItemData;
class CharaData;
class UniqueSoldierData;
class IGameMode;
class PlayData;

class IAbilityAccumulator {
public:
    virtual ~IAbilityAccumulator() = default;
    virtual int64_t Get(AbilityType type) const = 0;
    virtual int64_t GetEventAbility(int32_t eventId, AbilityType type) const = 0;
    virtual int64_t GetAttrAbility(AttrType subType, AttrType opType, AbilityType type) const = 0;
    virtual int64_t GetAttrAbility(int32_t playerIndex, AttrType opType,
                                   AbilityType type) const = 0;
    virtual int64_t Get(RarityType rarityType, AbilityType type) const = 0;
    virtual int64_t Get(FighterType fType, AbilityType type) const = 0;
    // Under the player index, or with `unique` under the unique soldier's id.
    virtual int64_t Get(int32_t playerIndex, AbilityType type, bool unique) const = 0;
    virtual int64_t GetQuestRequiredMsecs(int32_t questId) const = 0;
    virtual int32_t GetSkillUp(int32_t skillIndex) const = 0;
    virtual int32_t GetSkillCoolTime(int32_t skillIndex) const = 0;
    virtual int32_t GetSkillFxTime(int32_t skillIndex) const = 0;
    virtual int64_t GetStageAbility(GameModeType mode, int32_t stageIndex,
                                    AbilityType type) const = 0;
    virtual int64_t GetSkillAbility(int32_t skillIndex, AbilityType type) const = 0;
    virtual void ClearCache() = 0;
};

class AbilityAccumulatorBase : public IAbilityAccumulator {
public:
    static constexpr int32_t SkillCount = 4;

    int64_t Get(AbilityType type) const override;
    int64_t GetEventAbility(int32_t eventId, AbilityType type) const override;
    int64_t GetAttrAbility(AttrType subType, AttrType opType, AbilityType type) const override;
    int64_t GetAttrAbility(int32_t playerIndex, AttrType opType, AbilityType type) const override;
    int64_t Get(RarityType rarityType, AbilityType type) const override;
    int64_t Get(FighterType fType, AbilityType type) const override;
    int64_t Get(int32_t playerIndex, AbilityType type, bool unique) const override;
    int64_t GetQuestRequiredMsecs(int32_t questId) const override;
    int32_t GetSkillUp(int32_t skillIndex) const override;
    int32_t GetSkillCoolTime(int32_t skillIndex) const override;
    int32_t GetSkillFxTime(int32_t skillIndex) const override;
    int64_t GetStageAbility(GameModeType mode, int32_t stageIndex, AbilityType type) const override;
    int64_t GetSkillAbility(int32_t skillIndex, AbilityType type) const override;
    void ClearCache() override;

    // Adds the value of row `e` to the table its target and its ability's category choose. A row
    // of a unique soldier (targetUniqueId not -1) that names a target index is filed under that
    // soldier's own id.
    void UpdateParamValueAt(const EquipMaster& e, int32_t value, int32_t targetUniqueId);
    // Adds the row's value at `level` when the level is 1 or more.
    void UpdateParamAt(const EquipMaster& e, int32_t level, int32_t overrideTargetIndex);

protected:
    using Sum = int64_t;
    template <class K>
    using Table = DefaultDictionary<K, Sum>;

    template <class K>
    static Sum Read(const Table<K>& table, const K& key) {
        // Most keys of most sources are never written: skip the hashing then.
        if (table.empty()) return 0;
        auto it = table.find(key);
        return it == table.end() ? 0 : it->second;
    }
    static int32_t ReadSkill(const std::array<int32_t, SkillCount>& values, int32_t index) {
        return index >= 0 && index < SkillCount ? values[static_cast<std::size_t>(index)] : 0;
    }
    // The skill entry of a row; none (with an error) for an index outside the four skills.
    static int32_t* SkillEntry(std::array<int32_t, SkillCount>& values, const EquipMaster& e);

    Table<AbilityType> ability2value_;
    Table<std::pair<FighterType, AbilityType>> fighterAbility2value_;
    Table<std::pair<RarityType, AbilityType>> rarityAbility2value_;
    Table<std::pair<int32_t, AbilityType>> playerIndexAbility2value_;
    Table<std::pair<int32_t, AbilityType>> uniquePlayerIndexAbility2value_;
    Table<std::pair<int32_t, AbilityType>> skillIndexAbility2value_;
    Table<std::pair<int32_t, AbilityType>> eventId2value_;
    Table<std::tuple<int32_t, int32_t, AbilityType>> attrTypeAndAbility2value_;
    Table<std::tuple<int32_t, int32_t, AbilityType>> playerIndexAndAttr2value_;
    Table<int32_t> questId2msecs_;
    Table<std::pair<int32_t, AbilityType>> stage2value_;
    std::array<int32_t, SkillCount> skillUp_{};
    std::array<int32_t, SkillCount> skillCoolTime_{};
    std::array<int32_t, SkillCount> skillFxTime_{};
};

// The base with no source of its own.
class SimpleAbilityAccumulator : public AbilityAccumulatorBase {};

// Artifacts or dishes: rows whose level is the owned count.
class AbilityAccumulator : public AbilityAccumulatorBase {
public:
    explicit AbilityAccumulator(std::vector<const EquipMaster*> masters)
        : equipMasters(std::move(masters)) {}

    // Rebuilds from the rows, each at its owned level (`item` is the run's item record).
    void UpdateEquipCache(const ItemData* item);

    const std::vector<const EquipMaster*> equipMasters;
};

// The abilities each soldier kind has learnt, some of them buffs that grow with the roster.
class SoldierAbilityAccumulator : public AbilityAccumulatorBase {
public:
    explicit SoldierAbilityAccumulator(const SoldierAbilityTable& abilities) : table(&abilities) {}

    void SetGameMode(IGameMode* mode) { currentMode = mode; }
    // Rebuilds from the learnt levels in the player record and the run's roster.
    void UpdateFinalValue(const CharaData& charaData);

    const SoldierAbilityTable* table;
    IGameMode* currentMode = nullptr;
};

// The abilities of the unique soldiers that count in the mode.
class UniqueSoldierAbilityAccumulator : public AbilityAccumulatorBase {
public:
    explicit UniqueSoldierAbilityAccumulator(const UniqueSoldierAbilityTable& abilities)
        : table(&abilities) {}

    void SetGameMode(IGameMode* mode) { currentMode = mode; }
    void UpdateFinalValue(const CharaData& charaData,
                          const std::vector<UniqueSoldierData*>& uniqueSoldierList);
    // This accumulator's entry under the unique soldier's id alone.
    int64_t GetUnique(int32_t uniqueId, AbilityType type) const {
        return Read(uniquePlayerIndexAbility2value_, {uniqueId, type});
    }

    const UniqueSoldierAbilityTable* table;
    IGameMode* currentMode = nullptr;
};

// The sum over several accumulators, asked in list order.
class AbilityAccumulatorList : public IAbilityAccumulator {
public:
    void AddAccumulator(IAbilityAccumulator* accumulator) { accumulators.push_back(accumulator); }

    int64_t Get(AbilityType type) const override;
    int64_t GetEventAbility(int32_t eventId, AbilityType type) const override;
    int64_t GetAttrAbility(AttrType subType, AttrType opType, AbilityType type) const override;
    int64_t GetAttrAbility(int32_t playerIndex, AttrType opType, AbilityType type) const override;
    int64_t Get(RarityType rarityType, AbilityType type) const override;
    int64_t Get(FighterType fType, AbilityType type) const override;
    int64_t Get(int32_t playerIndex, AbilityType type, bool unique) const override;
    int64_t GetQuestRequiredMsecs(int32_t questId) const override;
    int32_t GetSkillUp(int32_t skillIndex) const override;
    int32_t GetSkillCoolTime(int32_t skillIndex) const override;
    int32_t GetSkillFxTime(int32_t skillIndex) const override;
    int64_t GetStageAbility(GameModeType mode, int32_t stageIndex, AbilityType type) const override;
    int64_t GetSkillAbility(int32_t skillIndex, AbilityType type) const override;
    void ClearCache() override;

    // Not owned.
    std::vector<IAbilityAccumulator*> accumulators;
};

}  // namespace solvane
