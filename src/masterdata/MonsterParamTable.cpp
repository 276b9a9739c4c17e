/*
 * Loads monster rows, builds their picture and text keys, and keeps an index from key to row. The
 * index holds pointers into the table's own rows, so it has to be built again whenever those rows
 * are replaced or reallocated. Lookups go through the index alone and find nothing until
 * CreateCache has run.
 */
#include "masterdata/MonsterParamTable.h"

#include "masterdata/MasterText.h"

namespace solvane {

void MonsterParamMaster::Read(FieldReader& r) {
    ParamMasterBase::Read(r);
    r.Read("flipX", flipX);
    r.Read("coinRate", coinRate);
    r.Read("exp", exp);
    r.Read("strength", strength);
    r.Read("isBoss", isBoss);
    r.Read("atkRangeDefend", atkRangeDefend);
    r.Read("hpDefend", hpDefend);
    r.Read("defendPop", defendPop);
    r.Read("doubleAttackProp", doubleAttackProp);
    r.Read("doubleAttack2Prop", doubleAttack2Prop);
    r.Read("doubleAttack3Prop", doubleAttack3Prop);
}

std::string MonsterParamMaster::Prefix() const {
    // Built on first use and then kept, so a key changed afterwards does not show. Key "slime"
    // gives "monster/slime/slime".
    if (prefix_.empty()) prefix_ = "monster/" + key + "/" + key;
    return prefix_;
}
std::string MonsterParamMaster::nameKey() const {
    return "monster-name-" + key;
}
std::string MonsterParamMaster::descKey() const {
    return "monster-desc-" + key;
}

std::string MonsterParamMaster::GetName(std::string_view bossKey) {
    return MasterText::Get("monster-name-" + std::string(bossKey));
}

MonsterParamTable& MonsterParamTable::operator=(const MonsterParamTable& other) {
    if (this != &other) {
        MasterTable::operator=(other);
        // The old pointers refer to the replaced rows, and the other table's pointers to its rows,
        // so neither can be kept. The index is rebuilt only if the source had one.
        key2master_.clear();
        if (!other.key2master_.empty()) CreateCache();
    }
    return *this;
}

void MonsterParamTable::CreateCache() {
    // Filled aside and moved in at the end, so a duplicate key throws with the previous index
    // unchanged.
    std::unordered_map<std::string, const MonsterParamMaster*> map;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!map.emplace(rows[i].key, &rows[i]).second)
            throw MasterDataError(std::string(AssetKey),
                                  "row " + std::to_string(i) + " (key \"" + rows[i].key + "\")",
                                  "a second row with the same key");
    }
    key2master_ = std::move(map);
}

const MonsterParamMaster* MonsterParamTable::Get(std::string_view key) const {
    auto it = key2master_.find(std::string(key));
    return it == key2master_.end() ? nullptr : it->second;
}

bool MonsterParamTable::TryGet(std::string_view key, const MonsterParamMaster*& row) const {
    row = Get(key);
    return row != nullptr;
}

}  // namespace solvane
