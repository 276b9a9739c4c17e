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
    explicit UniqueSoldierIndexDataIndex(std::int32_t id) : uniqueId_(id) {}

    bool IsDirty() const override { return isDirty_; }
    // The index holding this entry was written.
    void ClearDirty() { isDirty_ = false; }
    void SetDirty() override { isDirty_ = true; }
    std::int32_t UniqueId() const override { return uniqueId_; }
    std::int32_t NameIndex() const override { return nameIndex_; }
    void SetNameIndex(std::int32_t value) override {
        AssignAndSetDirty(nameIndex_, CryptoInt(value));
    }
    std::string Nickname() const override { return nickname_; }
    void SetNickname(const std::string& value) override { AssignAndSetDirty(nickname_, value); }
    bool Alive() const override { return alive_; }
    void SetAlive(bool value) override { AssignAndSetDirty(alive_, value); }
    bool IsImmortal() const override { return isImmortal_; }
    void SetIsImmortal(bool value) override { AssignAndSetDirty(isImmortal_, value); }
    BigInteger Age() const override { return age_; }
    void SetAge(const BigInteger& value) override { AssignAndSetDirty(age_, value); }
    std::int32_t Level() const override { return level_; }
    void SetLevel(std::int32_t value) override { AssignAndSetDirty(level_, CryptoInt(value)); }
    RecruitHumanType HumanType() const override { return humanType_; }
    void SetHumanType(RecruitHumanType value) override { AssignAndSetDirty(humanType_, value); }
    bool IsFavorite() const override { return isFavorite_; }
    void SetIsFavorite(bool value) override { AssignAndSetDirty(isFavorite_, value); }
    std::int32_t MasterIndex() const override { return masterIndex_; }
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
        isDirty_ = true;
        field = value;
    }

    bool isDirty_ = false;
    CryptoInt uniqueId_ = 0;
    CryptoInt masterIndex_ = 1;
    CryptoInt nameIndex_ = 0;
    std::string nickname_;
    bool alive_ = true;
    bool isImmortal_ = false;
    BigInteger age_ = 0;
    CryptoInt level_ = 0;
    RecruitHumanType humanType_ = RecruitHumanType::Normal;
    bool isFavorite_ = false;
};

}  // namespace solvane
