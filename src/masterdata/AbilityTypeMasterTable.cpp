/*
 * Keeps a hash index from ability type number to row beside the rows. The index holds addresses of
 * this table's own rows, so loading and copying rebuild it, and code that changes the rows must
 * call CreateCache again. Get reads the index, while Keys and Values walk the rows in table order.
 */
#include "masterdata/AbilityTypeMasterTable.h"

namespace solvane {

AbilityTypeMasterTable& AbilityTypeMasterTable::operator=(const AbilityTypeMasterTable& other) {
    if (this != &other) {
        MasterTable::operator=(other);
        CreateCache();
    }
    return *this;
}

void AbilityTypeMasterTable::CreateCache() {
    // Filled aside and moved in at the end, so a duplicate type that throws leaves the previous
    // index in place.
    std::unordered_map<int32_t, const AbilityTypeMaster*> dict;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!dict.emplace(static_cast<int32_t>(rows[i].key), &rows[i]).second)
            throw MasterDataError(std::string(AssetKey), "row " + std::to_string(i),
                                  "a second row of ability type " + EnumName(rows[i].key));
    }
    dict_ = std::move(dict);
}

const AbilityTypeMaster* AbilityTypeMasterTable::Get(AbilityType type) const {
    auto it = dict_.find(static_cast<int32_t>(type));
    return it == dict_.end() ? nullptr : it->second;
}

bool AbilityTypeMasterTable::ContainsValue(const AbilityTypeMaster& row) const {
    const auto* found = Get(row.key);
    // Compares addresses, so an equal copy of a row does not count as contained.
    return found == &row;
}

bool AbilityTypeMasterTable::TryGetValue(AbilityType type, const AbilityTypeMaster*& row) const {
    row = Get(type);
    return row != nullptr;
}

std::vector<AbilityType> AbilityTypeMasterTable::Keys() const {
    std::vector<AbilityType> keys;
    for (const auto& r : rows) keys.push_back(r.key);
    return keys;
}

std::vector<const AbilityTypeMaster*> AbilityTypeMasterTable::Values() const {
    std::vector<const AbilityTypeMaster*> values;
    for (const auto& r : rows) values.push_back(&r);
    return values;
}

}  // namespace solvane
