#pragma once
// The parameter rows of every monster, reached by key.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "masterdata/ParamMasterBase.h"

namespace solvane {

class MonsterParamMaster : public ParamMasterBase {
public:
    bool flipX = false;
    int32_t coinRate = 0;
    int32_t exp = 0;
    // Strength rating, read by the game modes when they size a spawn.
    int32_t strength = 0;
    bool isBoss = false;
    float atkRangeDefend = 0;
    int32_t hpDefend = 0;
    bool defendPop = false;
    int32_t doubleAttackProp = 0;
    int32_t doubleAttack2Prop = 0;
    int32_t doubleAttack3Prop = 0;

    void Read(FieldReader& r) override;

    // "monster/<key>/<key>", built once.
    std::string Prefix() const override;
    // A monster has one look: an elite plays the animations of its kind.
    std::string ElitePrefix() const override { return Prefix(); }
    std::string nameKey() const override;
    std::string descKey() const override;

    // The localized name of a monster by key.
    static std::string GetName(std::string_view bossKey);

private:
    mutable std::string prefix_;
};

class MonsterParamTable : public MasterTable<MonsterParamMaster> {
public:
    static constexpr std::string_view AssetKey = "master/MonsterParamTable";

    MonsterParamTable() = default;
    MonsterParamTable(const MonsterParamTable& other) : MasterTable(other) {
        if (!other.key2master_.empty()) CreateCache();
    }
    MonsterParamTable& operator=(const MonsterParamTable& other);
    MonsterParamTable(MonsterParamTable&&) = default;
    MonsterParamTable& operator=(MonsterParamTable&&) = default;

    // Indexes the rows by key. Two rows with one key are a data fault: MasterDataError naming the
    // second row.
    void CreateCache();
    void OnLoaded() override { CreateCache(); }

    const MonsterParamMaster* Get(std::string_view key) const;
    bool TryGet(std::string_view key, const MonsterParamMaster*& row) const;
    bool Contains(std::string_view key) const { return Get(key) != nullptr; }
    using MasterTable::Contains;

    const std::unordered_map<std::string, const MonsterParamMaster*>& key2master() const {
        return key2master_;
    }

private:
    std::unordered_map<std::string, const MonsterParamMaster*> key2master_;
};

}  // namespace solvane
