/*
 * Defines the plain reward rows, which mostly differ from RewardBase in where their icons are
 * kept, and the tables that search them. RewardTable holds the two searches as protected methods,
 * and each table publishes under the name Find the ones its callers may use. Rows with extra
 * columns extend Read, while the season rows have no table here.
 */
#pragma once
// The simple reward rows (currencies, materials, other rewards, potions, season passes) and their
// tables.
#include <string_view>

#include "masterdata/MasterTable.h"
#include "masterdata/RewardBase.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/CurrencyType.h"

namespace solvane {

// Finders shared by the reward tables: the first row with that key or reward id, or none.
template <class Row>
class RewardTable : public MasterTable<Row> {
protected:
    // Searches row by row through FirstWhere. The `this->` is required because the base class
    // depends on the template parameter.
    const Row* FindKey(std::string_view key) const {
        return this->FirstWhere([&](const Row& r) { return r.key == key; });
    }
    const Row* FindRewardId(int32_t rewardId) const {
        return this->FirstWhere([&](const Row& r) { return r.rewardId == rewardId; });
    }
};

class CurrencyMaster : public RewardBase {
public:
    std::string baseIconKey() const override { return "items/currencies/icon-" + key; }
    // The currency of the row's kind (kind - 100).
    CurrencyType ToCurrencyType() const {
        // A rewardType numbered 103 gives the currency numbered 3. The cast checks nothing, so the
        // row's kind must be one that stands for a currency.
        return static_cast<CurrencyType>(ToInt(rewardType) - 100);
    }
};

// Searchable by reward id only; the key search stays hidden from callers.
class CurrencyTable : public RewardTable<CurrencyMaster> {
public:
    static constexpr std::string_view AssetKey = "master/CurrencyTable";
    const CurrencyMaster* Find(int32_t rewardId) const { return FindRewardId(rewardId); }
};

class MaterialMaster : public RewardBase {
public:
    int32_t index = 0;
    AcquisitionRouteType routeType = AcquisitionRouteType::None;
    void Read(FieldReader& r) override {
        // The base fields must be read here too, since this override replaces RewardBase::Read;
        // without the call key and rewardId would keep their defaults.
        RewardBase::Read(r);
        r.Read("index", index);
        r.Read("routeType", routeType);
    }
    std::string baseIconKey() const override { return "items/materials/icon-" + key; }
};

class MaterialTable : public RewardTable<MaterialMaster> {
public:
    static constexpr std::string_view AssetKey = "master/MaterialTable";
    // The argument's type picks the search: text looks for the key, a number for the reward id.
    const MaterialMaster* Find(std::string_view key) const { return FindKey(key); }
    const MaterialMaster* Find(int32_t rewardId) const { return FindRewardId(rewardId); }
};

class OtherRewardMaster : public RewardBase {
public:
    std::string baseIconKey() const override { return "items/others/icon-" + key; }
};

class OtherRewardTable : public RewardTable<OtherRewardMaster> {
public:
    static constexpr std::string_view AssetKey = "master/OtherRewardTable";
    const OtherRewardMaster* Find(std::string_view key) const { return FindKey(key); }
    const OtherRewardMaster* Find(int32_t rewardId) const { return FindRewardId(rewardId); }
};

class PotionMaster : public RewardBase {
public:
    int32_t index = 0;
    int32_t useTime = 0;
    int32_t value0 = 0;
    int32_t value1 = 0;
    void Read(FieldReader& r) override {
        // Reads the shared reward fields before the potion's own columns, as MaterialMaster does.
        RewardBase::Read(r);
        r.Read("index", index);
        r.Read("useTime", useTime);
        r.Read("value0", value0);
        r.Read("value1", value1);
    }
    // Potions keep their pictures without the "icon-" prefix.
    std::string baseIconKey() const override { return "items/potions/" + key; }
};

// Potions are looked up by key only, here with no search by reward id.
class PotionTable : public RewardTable<PotionMaster> {
public:
    static constexpr std::string_view AssetKey = "master/PotionTable";
    const PotionMaster* Find(std::string_view key) const { return FindKey(key); }
};

// Season passes and their progress exist only as rewards the master manager generates.
class SeasonPassMaster : public RewardBase {
public:
    // Fixed keys that ignore `key`, so all season passes share one picture and one pair of texts
    // unless an override is set on the row.
    std::string baseIconKey() const override { return "items/others/icon-season_pass"; }
    std::string nameKey() const override { return "r-name-season_pass"; }
    std::string descKey() const override { return "r-desc-season_pass"; }
};

// Works like SeasonPassMaster: every progress reward resolves to the same icon and texts, whatever
// its key.
class SeasonProgressMaster : public RewardBase {
public:
    std::string baseIconKey() const override { return "items/others/icon-season_progress"; }
    std::string nameKey() const override { return "r-name-season_progress"; }
    std::string descKey() const override { return "r-desc-season_progress"; }
};

}  // namespace solvane
