#pragma once
// One soldier's summary entry in the unique-soldier index: the single home of its name,
// nickname, level, age, flags, human type, favourite mark and master index, plus cached status
// levels so soldier lists can be shown and sorted without loading the soldier's file.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/CryptoInt.h"
#include "foundation/DefaultDictionary.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/EvalRankType.h"
#include "save/UniqueSoldierVisualData.h"

namespace solvane {

class UniqueSoldierData;
class World;

class UniqueSoldierIndexDataIndex : public UniqueSoldierVisualData {
public:
    using Json = nlohmann::json;

    // An entry as a file read fills it.
    UniqueSoldierIndexDataIndex() = default;
    explicit UniqueSoldierIndexDataIndex(std::int32_t id) : uniqueId(id) {}

    bool IsDirty() const override { return isDirty; }
    // The index holding this entry was written.
    void ClearDirty() { isDirty = false; }
    void SetDirty() override { isDirty = true; }
    std::int32_t UniqueId() const override { return uniqueId; }
    std::int32_t NameIndex() const override { return nameIndex; }
    void SetNameIndex(std::int32_t value) override {
        AssignAndSetDirty(nameIndex, CryptoInt(value));
    }
    std::string Nickname() const override { return nickname; }
    void SetNickname(const std::string& value) override { AssignAndSetDirty(nickname, value); }
    bool Alive() const override { return alive; }
    void SetAlive(bool value) override { AssignAndSetDirty(alive, value); }
    bool IsImmortal() const override { return isImmortal; }
    void SetIsImmortal(bool value) override { AssignAndSetDirty(isImmortal, value); }
    BigInteger Age() const override { return age; }
    void SetAge(const BigInteger& value) override { AssignAndSetDirty(age, value); }
    std::int32_t Level() const override { return level; }
    void SetLevel(std::int32_t value) override { AssignAndSetDirty(level, CryptoInt(value)); }
    RecruitHumanType HumanType() const override { return humanType; }
    void SetHumanType(RecruitHumanType value) override { AssignAndSetDirty(humanType, value); }
    bool IsFavorite() const override { return isFavorite; }
    void SetIsFavorite(bool value) override { AssignAndSetDirty(isFavorite, value); }
    std::int32_t MasterIndex() const override { return masterIndex; }
    void SetMaster(const UniquePlayerParamMaster& master) override;

    // Copies the summary of any soldier view; the status caches and the dirty mark stay.
    void CopyFrom(const UniqueSoldierVisualData& visualData);
    // Caches the total status levels and the evaluation score of the soldier; not a change of
    // the summary (the entry does not become dirty).
    void SetStatusLevelCache(const UniqueSoldierData& data);
    float GetStatusLevel(BattleStatusType type);
    EvalRankType GetStatusRank(BattleStatusType type);
    float GetTotalStatusLevel() const { return TotalStatusLevelCache; }
    EvalRankType GetTotalStatusRank() const;
    // Whether the soldier holds a slot in the world's current party.
    static bool IsForming(const World& world, const UniqueSoldierIndexDataIndex& index);

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    float TotalStatusLevelCache = 0.0f;
    bool InitializedStatusCache = false;
    DefaultDictionary<BattleStatusType, float> statusLevel;

private:
    template <class T>
    void AssignAndSetDirty(T& field, const T& value) {
        isDirty = true;
        field = value;
    }

    bool isDirty = false;
    CryptoInt uniqueId = 0;
    CryptoInt masterIndex = 1;
    CryptoInt nameIndex = 0;
    std::string nickname;
    bool alive = true;
    bool isImmortal = false;
    BigInteger age = 0;
    CryptoInt level = 0;
    RecruitHumanType humanType = RecruitHumanType::Normal;
    bool isFavorite = false;
};

}  // namespace solvane
